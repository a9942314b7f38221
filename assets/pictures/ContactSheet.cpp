// An overview of the painted pictures, with the dialog frames drawn by the program's painter.
#include "ContactSheet.h"

#include "Paint.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/mainwindow/MainFrame.h"

#include <QDir>
#include <QPainter>

#include <algorithm>

namespace pictures {

namespace {

// The classic grey bevel colours, used both by raised() and by classicPalette().
const QColor Face(212, 208, 200), Highlight(255, 255, 255), Shadow(128, 128, 128), FrameLine(64, 64, 64);

// Motifs 1..7; their frame sets, backgrounds and accents are the program's own.
const char *const MotifNames[] = {"Oriental", "Beachcomber", "Top of the World", "Shepard",
                                  "Raffles",  "Lexington",   "Route 256"};

// The classic button colours the program's painters take from the palette.
QPalette classicPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Button, Face);
    palette.setColor(QPalette::Light, Highlight);
    palette.setColor(QPalette::Dark, Shadow);
    palette.setColor(QPalette::Shadow, FrameLine);
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

// The frame set `setName`; a set that is missing leaves the frame plain.
tarvo::FramePictures framePictures(const QString &dataDir, const QString &setName)
{
    // Loads relative to dataDir with a trailing slash. The success flag is dropped, and a default
    // FramePictures is returned in that case.
    tarvo::FramePictures pictures;
    (void)tarvo::loadFramePictures(dataDir + "/", setName, pictures);
    return pictures;
}

// A one-pixel bevel: light top and left with dark bottom and right, or with sunken the shadow at
// top and left and the highlight at bottom and right.
void raised(QPainter &p, const QRect &r, bool sunken = false)
{
    p.setPen(sunken ? Shadow : Highlight);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(sunken ? Highlight : FrameLine);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

void paintBanner(QPainter &p, int W, const QString &name)
{
    // The banner is at most 520 wide. For W = 600, w = 300 and left = 255 + 5/2 = 257, which lines
    // up with the recipe panel.
    const int w = std::min(520, W - 300), left = 255 + (W - w - 295) / 2;
    const QFont font = pixelFont("Liberation Sans", 26, true);
    p.setFont(font);
    const int t = p.fontMetrics().horizontalAdvance(name);
    // The title is centred; when it is too wide for the banner it starts at a fixed 14 px instead.
    int x = (w - t) / 2;
    if (x < 8)
        x = 14;
    p.setPen(Qt::black);
    // A black copy 2 px right and 2 px down, then the white text over it.
    p.drawText(left + x + 2, 5 + 4 + 27, name);
    p.setPen(Qt::white);
    p.drawText(left + x, 5 + 2 + 27, name);
    // Bevel bars fill the space on each side of the title, clipped to the banner width; an empty
    // side is skipped.
    for (const auto &[a, b] : {std::pair{left, left + x - 8}, std::pair{left + w - x + 8, left + 520}}) {
        const int right = std::min(b, left + w);
        if (right <= a)
            continue;
        raised(p, QRect(a, 24, right - a, 5));
    }
}

void paintRecipeText(QPainter &p, const QRect &area, const QImage &background, bool dark)
{
    p.save();
    p.setClipRect(area);
    if (background.isNull())
        p.fillRect(area, Face);
    else
        tarvo::drawTiled(p, area, background, background.rect());
    // With no background: black text and navy terms; on a dark background: white text and pale
    // green terms.
    const QColor text = background.isNull() ? QColor(0, 0, 0) : dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const QColor term = background.isNull() ? QColor(0, 0, 128) : dark ? QColor(200, 255, 200) : QColor(0, 0, 128);
    p.setFont(pixelFont("Liberation Sans", 13));
    const char *lines[] = {"4 cl  Gin", "2 cl  Orange liqueur", "2 cl  Lemon juice", "1 dash  Orange bitters", "",
                           "Alcohol content: 52 proof", "Category: Sour", "Garnish: Lemon twist", "", nullptr};
    int y = area.top() + 20;
    // The list ends at nullptr. Empty strings leave blank 16 px rows, and only the Category line
    // uses the term colour.
    for (const char **l = lines; *l; ++l, y += 16) {
        p.setPen(QString(*l).startsWith("Category") ? term : text);
        p.drawText(area.left() + 20, y, QString::fromLatin1(*l));
    }
    p.setPen(text);
    p.drawText(area.left() + 20, y, "Shake with ice and strain into a chilled");
    p.setPen(term);
    p.drawText(area.left() + 20, y + 16, "cocktail glass.");
    p.restore();
}

// A 600×400 mock of the main window: frame, banner, photo, recipe panel, entry field, and a list
// with its second row selected.
QImage mockMain(const QString &dataDir, int motif, bool dark, const QImage &photo)
{
    const int W = 600, H = 400;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    tarvo::paintMainFrame(p, img.size(), framePictures(dataDir, tarvo::mainFrameSetName(motif)), classicPalette());
    paintBanner(p, W, "White Lady");
    p.drawImage(41, 45, photo);
    const QString prefix = tarvo::backgroundPrefix(motif);
    // An empty prefix gives a null image, which paintRecipeText fills with Face; otherwise D.BMP
    // is the dark background and H.BMP the light one.
    const QImage background = prefix.isEmpty() ? QImage() : QImage(dataDir + "/" + prefix + (dark ? "D.BMP" : "H.BMP"));
    paintRecipeText(p, QRect(257, 72, W - 296, H - 111), background, dark);
    p.fillRect(QRect(36, 253, 150, 20), Qt::white);
    raised(p, QRect(36, 253, 150, 20), true);
    // List height H-253-52-20 is 75 px at H = 400.
    p.fillRect(QRect(36, 283, 150, H - 253 - 52 - 20), Qt::white);
    raised(p, QRect(36, 283, 150, H - 253 - 52 - 20), true);
    p.setPen(Qt::black);
    p.setFont(pixelFont("Liberation Sans", 11));
    const char *names[] = {"Whiskey Sour", "White Lady", "White Russian", "Yellow Bird", "Zombie"};
    for (int i = 0; i < 5; ++i) {
        if (i == 1)
            p.fillRect(QRect(37, 284 + 13 * i, 148, 13), QColor(0, 0, 128));
        p.setPen(i == 1 ? Qt::white : Qt::black);
        p.drawText(40, 294 + 13 * i, names[i]);
    }
    p.setPen(Qt::black);
    p.drawText(40, 266, "White Lady");
    const QImage mark(dataDir + "/ICONS/MARK.PNG");
    if (!mark.isNull())
        p.drawImage(W - 34, 18, mark);
    return img;
}

// A question box of motif `motif` (1..7) as the program frames it.
QImage mockDialog(const QString &dataDir, int motif, const QString &caption)
{
    // A 300×150 dialog with word-wrapped question text and two bevelled buttons, Yes at x 60 and
    // No at x 150.
    const int cw = 300, ch = 150;
    QImage img = blankImage(cw, ch);
    QPainter p(&img);
    tarvo::DialogFrameStyle style;
    style.caption = caption;
    style.hasHelp = true;
    style.accent = tarvo::motifAccentColour(motif);
    style.palette = classicPalette();
    tarvo::paintDialogFrame(p, img.rect(), framePictures(dataDir, tarvo::dialogFrameSetName(motif)), style);
    p.setFont(pixelFont("Liberation Sans", 11));
    p.drawText(QRect(20, 40, cw - 70, 60), Qt::AlignCenter | Qt::TextWordWrap,
               "Do you really want to clear all marks?");
    for (const auto &[x, text] : {std::pair{60, "Yes"}, std::pair{150, "No"}}) {
        raised(p, QRect(x, ch - 45, 75, 23));
        p.drawText(QRect(x, ch - 45, 75, 23), Qt::AlignCenter, text);
    }
    return img;
}

// Subfolders in name order with EXTRA skipped, then each folder's JPG files in name order.
QStringList photoFiles(const QString &picDir)
{
    QStringList files;
    const QDir root(picDir);
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (folder == "EXTRA")
            continue;
        for (const QString &f : QDir(root.filePath(folder)).entryList({"*.JPG"}, QDir::Files, QDir::Name))
            files << root.filePath(folder + "/" + f);
    }
    return files;
}

} // namespace

QImage contactSheet(const QString &dataDir, const QString &picDir)
{
    const QStringList photos = photoFiles(picDir);
    const QStringList extras = QDir(picDir + "/EXTRA").entryList({"*.JPG"}, QDir::Files, QDir::Name);
    const int columns = 2, cellW = 620 + 310, cellH = 420;
    const int motifRows = (7 + columns - 1) / columns;
    // 2*930/146 = 12 photo columns, each 146 px wide.
    const int photoCols = columns * cellW / 146;
    const int shownPhotos = std::min<int>(int(photos.size()), photoCols * 6);
    // Ceiling division: 72 shown photos over 12 columns give 6 rows.
    const int photoRows = (shownPhotos + photoCols - 1) / photoCols;
    // 1860/166 = 11 extra columns, so at most 22 extras in two rows.
    const int extraCols = columns * cellW / 166;
    const int shownExtras = std::min<int>(int(extras.size()), extraCols * 2);
    const int extraRows = (shownExtras + extraCols - 1) / extraCols;
    // 4 motif rows give 4*420+10 = 1690, and the interface strip takes 480 px below that.
    const int uiTop = motifRows * cellH + 10;
    const int photoTop = uiTop + 480;
    const int extraTop = photoTop + photoRows * 206 + 10;
    QImage sheet(columns * cellW + 10, extraTop + extraRows * 126 + 10, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 64));
    QPainter p(&sheet);
    // Every mock main window uses the same photo, one third into the list, or DEFAULT.BMP when
    // there are no photos.
    const QImage photo = photos.isEmpty() ? QImage(dataDir + "/DEFAULT.BMP") : QImage(photos.value(photos.size() / 3));
    for (int i = 0; i < 7; ++i) {
        // Even-numbered motifs get the dark background and odd-numbered ones the light background.
        const int x = 10 + (i % columns) * cellW, y = 10 + (i / columns) * cellH;
        p.drawImage(x, y, mockMain(dataDir, i + 1, i % 2 == 0, photo));
        p.drawImage(x + 610, y, mockDialog(dataDir, i + 1, "Question"));
        p.drawImage(x + 610, y + 160, mockDialog(dataDir, i + 1, MotifNames[i]));
        if (const QString prefix = tarvo::backgroundPrefix(i + 1); !prefix.isEmpty()) {
            // The top-left 180×120 of each background is shrunk to 120×80.
            p.drawImage(QRect(x + 610, y + 320, 120, 80), QImage(dataDir + "/" + prefix + "D.BMP"),
                        QRect(0, 0, 180, 120));
            p.drawImage(QRect(x + 740, y + 320, 120, 80), QImage(dataDir + "/" + prefix + "H.BMP"),
                        QRect(0, 0, 180, 120));
        }
    }
    // Interface pictures: toolbars, splash, placeholders, wizard pictures.
    int x = 10, y = uiTop;
    p.fillRect(QRect(x, y, 11 * 56 + 10, 52), Face);
    p.fillRect(QRect(x, y + 56, 11 * 56 + 10, 52), Face);
    for (int n = 1; n <= 11; ++n) {
        // Icons are numbered 01 to 11 with a zero pad, placed 56 px apart; the LO icons are
        // centred in a 48×44 slot.
        p.drawImage(x + 5 + 56 * (n - 1), y + 4, QImage(dataDir + QString("/ICONS/HI%1.PNG").arg(n, 2, 10, QChar('0'))));
        const QImage lo(dataDir + QString("/ICONS/LO%1.PNG").arg(n, 2, 10, QChar('0')));
        p.drawImage(x + 5 + 56 * (n - 1) + (48 - lo.width()) / 2, y + 60 + (44 - lo.height()) / 2, lo);
    }
    int rx = x;
    for (int n = 0; n <= 6; ++n, rx += 30)
        p.drawImage(rx, y + 116, QImage(dataDir + QString("/ICONS/RATING%1.PNG").arg(n)));
    // Each icon gets a Face backdrop, and rx moves on by the icon width plus 8.
    for (const char *f : {"MARK.PNG", "CURSOR_1.PNG", "LISTDOWN.PNG", "LISTUP.PNG"}) {
        const QImage icon(dataDir + "/ICONS/" + f);
        p.fillRect(QRect(rx, y + 116, icon.width(), icon.height()), Face);
        p.drawImage(rx, y + 116, icon);
        rx += icon.width() + 8;
    }
    int wx = x;
    for (const char *f : {"DEFAULT.BMP", "DEF16.BMP", "DD.BMP", "BD.BMP"}) {
        const QImage img(dataDir + "/" + f);
        p.drawImage(wx, y + 150, img);
        wx += img.width() + 6;
    }
    for (const char *f : {"c1.bmp", "c2.bmp", "c3.bmp", "c4.bmp", "c5.bmp", "e1.bmp"}) {
        const QImage img(dataDir + "/" + f);
        // Scaled to 170 px high while keeping the aspect ratio; max(1, height) avoids division by
        // zero when an image fails to load.
        p.drawImage(QRect(wx, y + 150, img.width() * 170 / std::max(1, img.height()), 170), img);
        wx += img.width() * 170 / std::max(1, img.height()) + 6;
    }
    const QImage intro(dataDir + "/INTROHI.JPG");
    const int ix = 11 * 56 + 30;
    p.drawImage(QRect(ix, y, intro.width() * 140 / std::max(1, intro.height()), 140), intro);
    const QImage werbung(dataDir + "/WERBUNG.BMP");
    p.drawImage(QRect(ix + intro.width() * 140 / std::max(1, intro.height()) + 10, y,
                      werbung.width() * 140 / std::max(1, werbung.height()), 140), werbung);
    // BAC banners two by two, the warning picture beside them.
    for (int n = 1; n <= 5; ++n) {
        // Banners 1 to 4 sit in two columns 410 px apart and rows 70 px apart; banner 5 goes at
        // x+830.
        const QImage img(dataDir + QString("/b%1.bmp").arg(n));
        if (n == 5)
            p.drawImage(x + 830, y + 330, img);
        else
            p.drawImage(x + ((n - 1) % 2) * 410, y + 330 + (n - 1) / 2 * 70, img);
    }
    // An even sample over all photos, so that every kind of glass shows up.
    for (int i = 0; i < shownPhotos; ++i)
        p.drawImage(10 + (i % photoCols) * 146, photoTop + (i / photoCols) * 206,
                    QImage(photos[int(qint64(i) * photos.size() / shownPhotos)]));
    // Only the first shownExtras files, in name order.
    for (int i = 0; i < shownExtras; ++i)
        p.drawImage(10 + (i % extraCols) * 166, extraTop + (i / extraCols) * 126,
                    QImage(picDir + "/EXTRA/" + extras[i]));
    return sheet;
}

} // namespace pictures
