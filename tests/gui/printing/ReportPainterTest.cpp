// The report painter: pages painted into images and written as PDF files.
#include "core/printing/ReportLayout.h"
#include "gui/printing/ReportPainter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvo;
using namespace tarvo::printing;

namespace {

// Builds a recipe-card record in which only the name, picture key and memo vary, so every row of
// pdfFiles can look for the same category, quantity and ingredient texts in the PDF.
PrintRecord card(const std::string &name, const std::string &bild, const std::string &memo)
{
    PrintRecord r;
    r.name = name;
    r.bild = bild;
    r.s1 = "Tropical";
    r.s2 = "24 pr.";
    r.s5 = "5\xBE oz.";
    r.lines = {"1\xBD oz.  Rum", "3 oz.  Pineapple juice", "1\xBC oz.  Coconut cream"};
    r.memo = memo;
    return r;
}

// Repeats "word " count times, so words(4000) gives 20000 characters: far more memo than one card
// band holds, which lets cardPaintsInsideItsBand check where the text stops.
std::string words(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "word ";
    return text;
}

// Runs a poppler tool and returns its standard output.
QString poppler(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    // A run past 30 seconds or a non-zero exit turns the output into a marker naming the tool and
    // its error output. The comparisons then fail showing that message instead of comparing empty
    // text.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfInfo(const QString &pdf, const QString &key)
{
    // pdfinfo prints one "Key: value" line per property, and the part after the colon is trimmed,
    // so "Pages:          3" gives "3". An absent key gives an empty string, which toInt turns
    // into 0.
    for (const QString &line : poppler(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

// Share of non-white pixels in a rectangle of the image.
double ink(const QImage &image, const QRect &r)
{
    int dark = 0, all = 0;
    // Both bounds of a QRect are inclusive, so a 200 x 40 rectangle counts 8000 pixels, and a
    // lightness below 200 counts as ink. An empty rectangle gives 0 rather than a division by
    // zero.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++all)
            dark += image.pixelColor(x, y).lightness() < 200;
    return all ? double(dark) / all : 0;
}

} // namespace

class ReportPainterTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // One metrics object serves the layouts of every test in the run.
    PrintTextMetrics metrics;

    // Turns a name under the temporary directory into the std::string the painting and layout code
    // takes.
    std::string path(const QString &relative) const { return dir.filePath(relative).toStdString(); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // These are the own-photo, photo-library and data folders; every CardPhotos below is built
        // from them in the order OWN, PIC, DATA.
        QDir(dir.path()).mkpath(QStringLiteral("PIC/05"));
        QDir(dir.path()).mkpath(QStringLiteral("OWN"));
        QDir(dir.path()).mkpath(QStringLiteral("DATA"));
        QImage red(140, 200, QImage::Format_RGB32);
        red.fill(Qt::red);
        // The red JPEG is the picture the "523" key reaches. JPEG compression is why
        // cardPaintsInsideItsBand compares colours with a tolerance.
        QVERIFY(red.save(dir.filePath(QStringLiteral("PIC/05/523.JPG")), "JPG"));
        QImage blue(140, 200, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        // The blue bitmap under DATA is what the rows whose own picture is missing or unreadable
        // expect in the photo's place.
        QVERIFY(blue.save(dir.filePath(QStringLiteral("DATA/DEFAULT.BMP")), "BMP"));
        QFile corrupt(dir.filePath(QStringLiteral("OWN/BROKEN.JPG")));
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        // Plain text under a .JPG name, so loading it as an image fails.
        corrupt.write("not a picture");
    }

    // A card painted at 4 pixels per millimetre: the photo in its corner,
    // ink in the name's place, and nothing below the band however long the text.
    void cardPaintsInsideItsBand_data()
    {
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QColor>("photo");
        // "524" has no file under PIC and "-BROKEN" names the unreadable file under OWN; both rows
        // expect the blue picture from DATA.
        QTest::newRow("library photo") << "523" << QColor(Qt::red);
        QTest::newRow("missing photo") << "524" << QColor(Qt::blue);
        QTest::newRow("corrupt own photo") << "-BROKEN" << QColor(Qt::blue);
    }

    void cardPaintsInsideItsBand()
    {
        QFETCH(QString, bild);
        QFETCH(QColor, photo);
        PrintSettings settings;
        settings.paper = Paper::A4;
        const Report report =
            LayOutRecipeCards({card("Pi\xF1" "a Colada", bild.toStdString(), words(4000))},
                              settings, metrics);
        // An A4 sheet at 4 pixels per millimetre: 210 x 297 mm become 840 x 1188 pixels, and each
        // layout rectangle in millimetres is multiplied by 4 below.
        QImage image(210 * 4, 297 * 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        CardPhotos photos(path("OWN/"), path("PIC/"), path("DATA/"));
        {
            // The painter lives in its own scope so it has ended before the image is read back.
            QPainter painter(&image);
            paintPage(painter, QRectF(0, 0, image.width(), image.height()), report, 0, photos);
        }
        const Element *photoElement = report.pages[0].find("QBild");
        QVERIFY(photoElement);
        // The centre of the QBild rectangle in pixels; a rectangle at left 10 mm with width 30 mm
        // gives x = (10 + 15) * 4 = 100.
        const QPoint middle(int((photoElement->rect.left + photoElement->rect.width / 2) * 4),
                            int((photoElement->rect.top + photoElement->rect.height / 2) * 4));
        const QColor got = image.pixelColor(middle);
        // Only the red and blue channels are compared, each within 40. That still tells the red
        // picture from the blue one despite JPEG loss.
        QVERIFY2(std::abs(got.red() - photo.red()) < 40 && std::abs(got.blue() - photo.blue()) < 40,
                 qPrintable(got.name()));
        const Element *name = report.pages[0].find("LName");
        // A strip 200 pixels (50 mm) wide from the name's corner, as tall as the name, must be
        // more than 5 % ink.
        QVERIFY(ink(image, QRect(int(name->rect.left * 4), int(name->rect.top * 4), 200, int(name->rect.height * 4)))
                > 0.05);
        // The band ends 16 mm above the sheet's bottom; the text stops there.
        const int bandBottom = int((15 + 266) * 4);
        // bandBottom is 281 * 4 = 1124 pixels, and the 40 rows above it must hold ink, which shows
        // the long memo runs all the way to the band's end.
        QVERIFY(ink(image, QRect(0, bandBottom - 40, image.width(), 40)) > 0.05);
        // From 2 pixels below the band to the sheet's bottom, 1188 - 1126 = 62 rows, not one pixel
        // may be dark.
        QCOMPARE(ink(image, QRect(0, bandBottom + 2, image.width(), image.height() - bandBottom - 2)), 0.0);
    }

    // Cards and a bar menu written as PDF files: pages, paper and texts.
    void pdfFiles_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("pages"); // 0: as many as laid out, more than one
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("texts");
        // Each of these texts must appear somewhere in the pdftotext output of every card row.
        const QStringList cardTexts = {QStringLiteral("Piña Colada"), QStringLiteral("1½ oz."), QStringLiteral("Rum"),
                                       QStringLiteral("Category:"), QStringLiteral("Tropical"),
                                       QStringLiteral("Quantity:"), QStringLiteral("5¾ oz."),
                                       QStringLiteral("Shake well")};
        // Three records give three pages; Letter is 612 x 792 points.
        QTest::newRow("cards, Letter") << 0 << int(Paper::Letter) << 0 << 3 << "612 x 792 pts (letter)" << cardTexts;
        // Orientation 1 turns Legal's 612 x 1008 points into 1008 x 612, which pdfinfo names no
        // standard size for.
        QTest::newRow("cards, Legal landscape")
            << 0 << int(Paper::Legal) << 1 << 3 << "1008 x 612 pts" << cardTexts;
        // An A5 card layout still comes out on A4 sheets, so the expected size is A4's.
        QTest::newRow("cards, DIN A5 on A4") << 0 << int(Paper::A5) << 0 << 3 << "595 x 842 pts (A4)"
                                             << cardTexts;
        // Thirty entries overflow one menu page, and pages 0 makes the test use the laid-out count
        // and require more than one.
        QTest::newRow("bar menu, A4")
            << 1 << int(Paper::A4) << 0 << 0 << "595 x 842 pts (A4)"
            << QStringList{QStringLiteral("Tarvo Cocktails"), QStringLiteral("Piña Colada"),
                           QStringLiteral("Rum, Pineapple juice"), QStringLiteral("House special")};
    }

    void pdfFiles()
    {
        QFETCH(int, layout);
        QFETCH(int, paper);
        QFETCH(int, orientation);
        QFETCH(int, pages);
        QFETCH(QString, size);
        QFETCH(QStringList, texts);
        PrintSettings settings;
        settings.layout = Layout(layout);
        settings.paper = Paper(paper);
        settings.orientation = Orientation(orientation);
        settings.separator = Separator::Stars;
        std::vector<PrintRecord> records;
        // The three cards differ only in picture key, including the red library photo and the
        // unreadable own file, so writing must succeed whatever the photo lookup finds.
        if (settings.layout == Layout::RecipeCards) {
            for (const char *bild : {"523", "-BROKEN", "e"})
                records.push_back(card("Pi\xF1" "a Colada", bild, "Shake well."));
        } else {
            PrintRecord r;
            r.name = "Pi\xF1" "a Colada";
            r.lines = {"Rum, Pineapple juice, Coconut cream", "", "*"};
            r.memo = "House special";
            records.assign(30, r);
        }
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        CardPhotos photos(path("OWN/"), path("PIC/"), path("DATA/"));
        const Report report = LayOutReport(records, settings, metrics);
        if (pages == 0) {
            pages = int(report.pages.size());
            QVERIFY(pages > 1);
        }
        // The result must be a success and its ".part" file gone before the page count and size
        // are read back with pdfinfo.
        const Result<PrintOutcome> written = writePdf(pdf, report, photos);
        QVERIFY2(written, written ? "" : written.errorString().c_str());
        QVERIFY(!QFile::exists(pdf + QStringLiteral(".part")));
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")).toInt(), pages);
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Page size")), size);
        // With "-" as the output name, pdftotext writes the text to standard output, which poppler
        // returns.
        const QString text = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const QString &expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text.left(600)));
    }

    void unwritablePdfLeavesNothing()
    {
        // The "missing" folder is never created, so the file cannot be opened.
        const QString pdf = dir.filePath(QStringLiteral("missing/out.pdf"));
        CardPhotos photos(path("OWN/"), path("PIC/"), path("DATA/"));
        const Result<PrintOutcome> written =
            writePdf(pdf, LayOutRecipeCards({card("A", "e", "")}, PrintSettings{}, metrics), photos);
        QVERIFY(!written);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(pdf + QStringLiteral(".part")));
        // A layout of no records fails to write as well and leaves no file behind.
        const Result<PrintOutcome> empty = writePdf(dir.filePath(QStringLiteral("empty.pdf")),
                                                    LayOutRecipeCards({}, PrintSettings{}, metrics), photos);
        QVERIFY(!empty);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("empty.pdf"))));
    }

    void cancelStopsAndLeavesNoFile()
    {
        const QString pdf = dir.filePath(QStringLiteral("cancel.pdf"));
        CardPhotos photos(path("OWN/"), path("PIC/"), path("DATA/"));
        int asked = 0;
        const std::vector<PrintRecord> records(20, card("A", "523", "x"));
        // writePdf calls the second callback, which answers true from its sixth call on. asked
        // ending at 6 shows the writer stops calling once told to cancel. Cancelling still counts
        // as a success with the cancelled flag set, and no output file or ".part" remains.
        const Result<PrintOutcome> written =
            writePdf(pdf, LayOutRecipeCards(records, PrintSettings{}, metrics), photos,
                     {nullptr, [&] { return ++asked > 5; }});
        QVERIFY(written);
        QVERIFY(written->cancelled);
        QCOMPARE(asked, 6);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(pdf + QStringLiteral(".part")));
    }
};

QTEST_MAIN(ReportPainterTest)
#include "ReportPainterTest.moc"
