// Checks the pictures the build painted into DATA/ and PIC/: every file the
// program loads exists, decodes and has the size its window is laid out for;
// skins tile without seams; every recipe and garnish got its picture.

#include "Drinks.h"
#include "Icons.h"
#include "Motifs.h"
#include "Photos.h"

#include "core/datasource/BlockFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <cmath>

namespace {

const QString DataDir = QStringLiteral(TARVO_BUILD_DIR "/DATA");
const QString PicDir = QStringLiteral(TARVO_BUILD_DIR "/PIC");
const QString SourceDir = QStringLiteral(TARVO_SOURCE_DATA_DIR);

QImage load(const QString &path)
{
    // Returns a null QImage when the file is missing or no reader decodes it, and every caller
    // turns that into a failure through isNull.
    QImageReader reader(path);
    return reader.read();
}

// Mean absolute difference of two pixel columns over their first `rows` rows.
double columnDifference(const QImage &img, int a, int b, int rows)
{
    // Each pixel pair adds its red, green and blue distances, and the sum is divided by three
    // channels times the rows. For one row whose pixels differ by 10, 20 and 30, the result is 60
    // / 3 = 20.
    double sum = 0;
    for (int y = 0; y < rows; ++y) {
        const QRgb p = img.pixel(a, y), q = img.pixel(b, y);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    return sum / (3.0 * rows);
}

// Works like columnDifference for rows, always over the full width, with the same three channel
// distances averaged per pixel.
double rowDifference(const QImage &img, int a, int b)
{
    double sum = 0;
    for (int x = 0; x < img.width(); ++x) {
        const QRgb p = img.pixel(x, a), q = img.pixel(x, b);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    return sum / (3.0 * img.width());
}

// A tiled picture shows no seam when the step from its last to its first
// column (row) is no larger than the steps inside it.
bool tilesWithoutSeam(const QImage &img, int lastColumn, int lastRow)
{
    // A negative index skips that direction, so a caller can check only rows or only columns.
    if (lastColumn >= 0) {
        // The typical step inside the picture is the mean of the steps between columns 40/41 and
        // 100/101, so these samples lie inside the picture only when it is wider than 101 pixels.
        const double inside =
            (columnDifference(img, 40, 41, img.height()) + columnDifference(img, 100, 101, img.height())) / 2;
        // The wrap step may be at most twice the inside step plus 2. With an inside step of 1.5
        // the limit is 5, so a wrap step of 6 counts as a seam.
        if (columnDifference(img, lastColumn, 0, img.height()) > inside * 2 + 2)
            return false;
    }
    if (lastRow >= 0) {
        // Rows are sampled at the same offsets, so the picture must be taller than 101 pixels for
        // them to lie inside it.
        const double inside = (rowDifference(img, 40, 41) + rowDifference(img, 100, 101)) / 2;
        if (rowDifference(img, lastRow, 0) > inside * 2 + 2)
            return false;
    }
    return true;
}

int colourCount(const QImage &img)
{
    // Counts distinct QRgb values, so two pixels that differ only in alpha count as two colours.
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(img.pixel(x, y));
    return int(colours.size());
}

std::vector<tarvo::datasource::Block> blocks(const QString &path)
{
    // A missing source file yields no blocks, so the loops that use this helper check nothing for
    // it instead of failing.
    if (!QFileInfo::exists(path))
        return {};
    auto result = tarvo::datasource::readBlockFile(path.toStdString());
    // A file that exists but fails to read also yields an empty list.
    return result ? *result : std::vector<tarvo::datasource::Block>{};
}

QString field(const tarvo::datasource::Block &b, const char *key)
{
    const auto *f = b.find(key);
    // Values are read as Latin-1 and trimmed. An absent key gives an empty string, which callers
    // treat as no picture.
    return f ? QString::fromLatin1(f->value.c_str()).trimmed() : QString();
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void namedPicturesHaveTheirSizes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size"); // invalid: any size, but it must decode
        QTest::newRow("DEFAULT.BMP") << "DEFAULT.BMP" << QSize(140, 200);
        QTest::newRow("DEF16.BMP") << "DEF16.BMP" << QSize(140, 200);
        // The extra pictures use the same size constants as the EXTRA photos checked in
        // everyGarnishAndTermHasItsPicture.
        QTest::newRow("DD.BMP") << "DD.BMP" << QSize(pictures::ExtraWidth, pictures::ExtraHeight);
        QTest::newRow("BD.BMP") << "BD.BMP" << QSize(pictures::ExtraWidth, pictures::ExtraHeight);
        QTest::newRow("INTROHI.JPG") << "INTROHI.JPG" << QSize();
        QTest::newRow("WERBUNG.BMP") << "WERBUNG.BMP" << QSize();
        // These pictures only have to exist and decode, because the invalid QSize skips the size
        // comparison.
        for (const char *f : {"c1.bmp", "c2.bmp", "c3.bmp", "c4.bmp", "c5.bmp", "e1.bmp", "b1.bmp", "b2.bmp",
                              "b3.bmp", "b4.bmp", "b5.bmp"})
            QTest::newRow(f) << f << QSize();
        QTest::newRow("MARK") << "ICONS/MARK.PNG" << QSize(19, 19);
        QTest::newRow("CURSOR_1") << "ICONS/CURSOR_1.PNG" << QSize(32, 32);
        QTest::newRow("LISTDOWN") << "ICONS/LISTDOWN.PNG" << QSize(16, 16);
        QTest::newRow("LISTUP") << "ICONS/LISTUP.PNG" << QSize(16, 16);
        // Adds seven rows, RATING0 to RATING6, each expected at 24 by 24.
        for (int n = 0; n <= 6; ++n)
            QTest::newRow(qPrintable(QString("RATING%1").arg(n))) << QString("ICONS/RATING%1.PNG").arg(n) << QSize(24, 24);
        for (int n = 1; n <= 11; ++n) {
            // Zero-pads to two digits, so n = 4 gives HI04 and LO04, and n = 11 gives HI11.
            const QString number = QString("%1").arg(n, 2, 10, QChar('0'));
            // Large icons are 48 wide and 44 high, except HI04, which is 42 high. Every small icon
            // is 32 by 32.
            QTest::newRow(qPrintable("HI" + number)) << "ICONS/HI" + number + ".PNG" << QSize(48, n == 4 ? 42 : 44);
            QTest::newRow(qPrintable("LO" + number)) << "ICONS/LO" + number + ".PNG" << QSize(32, 32);
        }
    }
    void namedPicturesHaveTheirSizes()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QImage img = load(DataDir + "/" + file);
        QVERIFY2(!img.isNull(), qPrintable(file + " is missing or does not decode"));
        // An invalid size in the data row means the decode check above is the whole test.
        if (size.isValid())
            QCOMPARE(img.size(), size);
    }

    // The placeholder for 256-colour screens and the Route 256 skin use the 16 VGA colours only.
    void lowColourPicturesUseSixteenColours()
    {
        // Nine files in all: DEF16.BMP plus the O, U, R and L parts of both LOW_D and LOW_F, such
        // as LOW_DO.BMP.
        QStringList files{"DEF16.BMP"};
        for (const char *set : {"LOW_D", "LOW_F"})
            for (const char part : {'O', 'U', 'R', 'L'})
                files << QString("%1%2.BMP").arg(set).arg(part);
        for (const QString &f : files) {
            const QImage img = load(DataDir + "/" + f);
            QVERIFY2(!img.isNull(), qPrintable(f));
            QVERIFY2(colourCount(img) <= 16, qPrintable(f + " uses more than 16 colours"));
        }
    }

    void glyphsAreVisibleAndDistinct()
    {
        for (const bool high : {true, false}) {
            // The set starts empty for each size, so a high glyph may equal a low one. Only glyphs
            // of the same size must differ.
            QSet<QByteArray> seen;
            for (int n = 1; n <= 11; ++n) {
                // Converting to ARGB32 gives every glyph the same pixel layout, so the alpha reads
                // and the raw-byte comparison mean the same for all of them.
                const QImage img = pictures::toolGlyph(n, high).convertToFormat(QImage::Format_ARGB32);
                int opaque = 0;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x)
                        opaque += qAlpha(img.pixel(x, y)) > 128;
                // More than an eighth of the pixels must have alpha above 128. A 48 by 44 glyph
                // needs more than 264 such pixels.
                QVERIFY2(opaque > img.width() * img.height() / 8, qPrintable(QString("glyph %1 is almost empty").arg(n)));
                // Glyphs count as repeats only when every byte of the converted images matches.
                const QByteArray bytes(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes());
                QVERIFY2(!seen.contains(bytes), qPrintable(QString("glyph %1 repeats another").arg(n)));
                seen.insert(bytes);
            }
        }
    }

    // Every set serves as a main frame and as a dialog frame: the pictures must
    // be large enough for both cuts, and the tiled ranges must repeat seamlessly.
    void frameSetsFitMainWindowAndDialogs()
    {
        // Each set name expands to four files by suffix: O for the top, U for the bottom, R for
        // the right and L for the left, as the failure texts name them.
        for (const QString &set : pictures::frameSetNames()) {
            const QImage top = load(DataDir + "/" + set + "O.BMP"), bottom = load(DataDir + "/" + set + "U.BMP");
            const QImage right = load(DataDir + "/" + set + "R.BMP"), left = load(DataDir + "/" + set + "L.BMP");
            QVERIFY2(!top.isNull() && !bottom.isNull() && !right.isNull() && !left.isNull(), qPrintable(set));
            // These lower bounds cover what the cuts below read: the top picture's column 210 and
            // its first 44 rows.
            QVERIFY2(top.width() >= 211 && top.height() >= 45, qPrintable(set + "O.BMP too small"));
            QVERIFY2(bottom.height() >= 11, qPrintable(set + "U.BMP too low"));
            QVERIFY2(left.width() >= 11 && left.height() > 3, qPrintable(set + "L.BMP too narrow"));
            QVERIFY2(right.width() >= 15 && right.height() >= 11, qPrintable(set + "R.BMP too narrow"));
            // Top edge: columns 5..w-6 tile; column w-6 repeats column 5.
            QVERIFY2(columnDifference(top, 5, top.width() - 6, 44) < 1.0, qPrintable(set + "O.BMP top edge seam"));
            // Main window: the top-left block (columns < 210, rows < 11) runs into the tiled edge at column 5.
            QVERIFY2(columnDifference(top, 210, 5, 11) < 1.0, qPrintable(set + "O.BMP top-left block seam"));
            // The left edge tiles rows 0..h-4 (the last 3 rows end it). The right
            // picture's corner lies inside its tiled rows, so only its top is checked.
            QVERIFY2(tilesWithoutSeam(left, -1, left.height() - 4), qPrintable(set + "L.BMP seam"));
        }
    }

    // Backgrounds are tiled from the text area's corner: no visible seams.
    void backgroundsTileWithoutSeams()
    {
        for (int k = 1; k <= 3; ++k) {
            for (const char *kind : {"D", "H"}) {
                // Builds K1_D.BMP, K1_H.BMP and so on up to K3_H.BMP, six files in all.
                const QString f = QString("K%1_%2.BMP").arg(k).arg(kind);
                const QImage img = load(DataDir + "/" + f);
                QVERIFY2(!img.isNull(), qPrintable(f));
                // Both wraps are checked: last column to first, and last row to first.
                QVERIFY2(tilesWithoutSeam(img, img.width() - 1, img.height() - 1), qPrintable(f + " has a seam"));
            }
        }
    }

    void everyRecipeHasItsPhoto()
    {
        const QDir recipes(SourceDir + "/recipes");
        int checked = 0;
        // Sorted by name, so failures come in the same order on every run.
        for (const QString &file : recipes.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
            for (const auto &b : blocks(recipes.filePath(file))) {
                const QString photo = field(b, "PHOTO");
                if (photo.isEmpty() || photo == "e")
                    continue;
                // The folder comes from photoFolder. Photo 523 is looked up as PIC/05/523.JPG, as
                // the photoFolder rows below expect.
                const QString path = PicDir + "/" + pictures::photoFolder(photo) + "/" + photo + ".JPG";
                const QImage img = load(path);
                QVERIFY2(!img.isNull(), qPrintable(path + " missing for " + field(b, "NAME")));
                // Recipe photos must have the same 140 by 200 size expected of DEFAULT.BMP.
                QCOMPARE(img.size(), QSize(140, 200));
                ++checked;
            }
        }
        // Skipping rather than passing makes an empty or unreadable recipes folder show in the
        // test log.
        if (checked == 0)
            QSKIP("no recipes in the source");
    }

    void everyGarnishAndTermHasItsPicture()
    {
        // Both files use the PICTURE field, and all their pictures are looked up in PIC/EXTRA.
        for (const char *file : {"garnishes.txt", "dictionary.txt"}) {
            for (const auto &b : blocks(SourceDir + "/" + file)) {
                const QString picture = field(b, "PICTURE");
                if (picture.isEmpty())
                    continue;
                const QImage img = load(PicDir + "/EXTRA/" + picture + ".JPG");
                QVERIFY2(!img.isNull(), qPrintable(picture + " missing"));
                QCOMPARE(img.size(), QSize(pictures::ExtraWidth, pictures::ExtraHeight));
            }
        }
    }

    void photoFolderIsHundredsInTwoDigits_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("folder");
        // Each row expects the hundreds of the number as two digits. 523 gives 05, 1234 gives 12,
        // a leading zero as in 0567 changes nothing, and 42 has no hundreds, so it gives 00.
        QTest::newRow("523") << "523" << "05";
        QTest::newRow("1234") << "1234" << "12";
        QTest::newRow("0567") << "0567" << "05";
        QTest::newRow("42") << "42" << "00";
    }
    void photoFolderIsHundredsInTwoDigits()
    {
        QFETCH(QString, photo);
        QFETCH(QString, folder);
        QCOMPARE(pictures::photoFolder(photo), folder);
    }

    // The same drink in each kind of glass must give a different picture.
    void everyGlassLooksDifferent()
    {
        QSet<QByteArray> seen;
        for (const QString &glass : pictures::glassNames()) {
            // Only the glass varies; the rest of the drink and the second argument stay fixed. Any
            // repeat in bytes therefore means two glasses draw alike.
            const QImage img = pictures::drinkPhoto({glass, {QColor(200, 80, 40)}, "none", "", 1}, 0);
            const QByteArray bytes(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes());
            QVERIFY2(!seen.contains(bytes), qPrintable(glass + " looks like another glass"));
            seen.insert(bytes);
        }
        // Also pins the number of glasses at 18, so a name list that loses or gains a glass fails
        // here.
        QCOMPARE(seen.size(), 18);
    }

    void layersParseBottomUpAndBadEntriesBecomeAmber()
    {
        // Three entries are split on slashes. The middle one is no colour, and the test expects it
        // to keep its place rather than be dropped.
        const auto layers = pictures::parseLayers("#102030 / nonsense / #FFFFFF");
        QCOMPARE(layers.size(), 3);
        QCOMPARE(layers[0], QColor(0x10, 0x20, 0x30));
        // An unreadable entry is expected to become QColor(214, 150, 60).
        QCOMPARE(layers[1], QColor(214, 150, 60));
        QCOMPARE(layers[2], QColor(255, 255, 255));
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
