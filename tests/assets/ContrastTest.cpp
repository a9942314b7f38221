// Every text the program draws over a motif's pictures must read: measures the
// contrast of the text colour against the painted pixels behind it.

#include "Motifs.h"

#include "gui/app/Contrast.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/mainwindow/MainFrame.h"
#include "gui/mainwindow/RecipeView.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace tarvo;

namespace {

// The ratio that all but the lowest 5 % of the pixels in `area` reach against
// `text`: a star or a thread of grain under a letter does not spoil it, a band
// that is too light everywhere does.
double contrastBehindText(const QImage &picture, const QRect &area, const QColor &text)
{
    std::vector<double> ratios;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ratios.push_back(contrastRatio(text, picture.pixelColor(x, y)));
    if (ratios.empty())
        return 0;
    const auto low = ratios.begin() + std::ptrdiff_t(ratios.size() / 20);
    std::nth_element(ratios.begin(), low, ratios.end());
    return *low;
}

// Rows of the top picture behind a dialog's caption (drawn from y 5, 11 pixel
// Arial bold) and behind the main window's banner name (rows 5..41), over the
// columns that are tiled along the edge.
QRect captionRows(const QImage &top) { return QRect(QPoint(5, 6), QPoint(top.width() - 6, 19)); }
QRect bannerRows(const QImage &top) { return QRect(QPoint(5, 7), QPoint(top.width() - 6, 40)); }

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT
private slots:
    void captionsAndNames_data();
    void captionsAndNames();
    void recipeText_data();
    void recipeText();
    void nudgedColourReads();
};

void ContrastTest::captionsAndNames_data()
{
    QTest::addColumn<int>("motif");
    for (int motif = 1; motif <= 7; ++motif)
        QTest::addRow("motif %d", motif) << motif;
}

// Dialog captions and the banner name: white over a black shadow.
void ContrastTest::captionsAndNames()
{
    QFETCH(int, motif);
    const QImage dialogTop = pictures::framePicture(dialogFrameSetName(motif), 'O');
    const QImage mainTop = pictures::framePicture(mainFrameSetName(motif), 'O');
    QVERIFY(!dialogTop.isNull() && !mainTop.isNull());
    const double caption = contrastBehindText(dialogTop, captionRows(dialogTop), Qt::white);
    const double banner = contrastBehindText(mainTop, bannerRows(mainTop), Qt::white);
    qInfo("motif %d: dialog caption %.2f, banner %.2f", motif, caption, banner);
    QVERIFY2(caption >= kReadableContrast, qPrintable(QString::number(caption)));
    QVERIFY2(banner >= kReadableContrast, qPrintable(QString::number(banner)));
}

void ContrastTest::recipeText_data()
{
    QTest::addColumn<int>("motif");
    QTest::addColumn<bool>("dark");
    for (int motif = 1; motif <= 7; ++motif)
        for (bool dark : {true, false})
            QTest::addRow("motif %d %s", motif, dark ? "dark" : "light") << motif << dark;
}

// Text and marked terms over the background picture, or on the face colour
// where the motif has none.
void ContrastTest::recipeText()
{
    QFETCH(int, motif);
    QFETCH(bool, dark);
    const QString prefix = backgroundPrefix(motif);
    QImage background;
    if (!prefix.isEmpty())
        background = pictures::backgroundPicture(prefix.mid(1, 1).toInt(), dark);
    else
        background = QImage(64, 64, QImage::Format_RGB32), background.fill(QApplication::palette().color(QPalette::Button));
    QVERIFY(!background.isNull());
    const TextColours colours = recipeTextColours(!prefix.isEmpty(), dark, QApplication::palette());
    const double text = contrastBehindText(background, background.rect(), colours.text);
    const double term = contrastBehindText(background, background.rect(), colours.term);
    qInfo("motif %d %s: text %.2f, terms %.2f", motif, dark ? "dark" : "light", text, term);
    QVERIFY2(text >= kReadableContrast, qPrintable(QString::number(text)));
    QVERIFY2(term >= kReadableContrast, qPrintable(QString::number(term)));
}

// The face-colour fallback: pale colours are darkened on light faces and
// lightened on dark ones, and a colour that already reads is kept.
void ContrastTest::nudgedColourReads()
{
    struct Case {
        QColor colour, background;
        bool kept;
    };
    const Case cases[] = {
        {QColor(48, 140, 198), QColor(239, 239, 239), false}, // Fusion's highlight on its face
        {QColor(80, 80, 200), QColor(30, 30, 30), false},     // a dark theme
        {QColor(0, 0, 128), QColor(192, 192, 192), true},
        {QColor(255, 255, 0), QColor(255, 255, 255), false},
    };
    for (const Case &c : cases) {
        const QColor nudged = readableOn(c.colour, c.background);
        QVERIFY(contrastRatio(nudged, c.background) >= kReadableContrast);
        QCOMPARE(nudged == c.colour.toRgb(), c.kept);
    }
    QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(contrastRatio(QColor(119, 119, 119), QColor(119, 119, 119)), 1.0);
}

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
