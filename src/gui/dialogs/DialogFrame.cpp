// Loading the frame pictures and painting the skinned dialog frame of a motif.
#include "gui/dialogs/DialogFrame.h"

#include <QFont>
#include <QPainter>

namespace tarvo {

bool FramePictures::isComplete() const
{
    return !top.isNull() && !bottom.isNull() && !right.isNull() && !left.isNull();
}

bool loadFramePictures(const QString &dataDirectory, const QString &setName, FramePictures &out)
{
    // The set name is a file prefix: for "ORI_F" the files are "ORI_FO.BMP", "ORI_FU.BMP",
    // "ORI_FR.BMP" and "ORI_FL.BMP". The directory must already end in a separator.
    const QString base = dataDirectory + setName;
    FramePictures loaded;
    // Loading goes into a local copy and stops at the first failure, so a partly loaded set never
    // reaches `out`.
    if (!loaded.top.load(base + QStringLiteral("O.BMP")) || !loaded.bottom.load(base + QStringLiteral("U.BMP"))
        || !loaded.right.load(base + QStringLiteral("R.BMP")) || !loaded.left.load(base + QStringLiteral("L.BMP")))
        return false;
    out = std::move(loaded);
    return true;
}

QString dialogFrameLoadError(const QString &dataDirectory, const QString &setName)
{
    return QStringLiteral("Cannot load the file ") + dataDirectory + setName + QStringLiteral("!");
}

QString mainFrameLoadError(const QString &dataDirectory, const QString &setName)
{
    return QStringLiteral("Cannot load the file ") + dataDirectory + setName + QStringLiteral("_??.BMP!");
}

QString dialogFrameSetName(int motif)
{
    // Motifs 3 and 6 share TOP2_F. Any value outside 1..7 falls back to ORI_F, the same as motif
    // 1.
    switch (motif) {
    case 1: return QStringLiteral("ORI_F");
    case 2: return QStringLiteral("BEACH_F");
    case 3: return QStringLiteral("TOP2_F");
    case 4: return QStringLiteral("BEA2_F");
    case 5: return QStringLiteral("TOP_F");
    case 6: return QStringLiteral("TOP2_F");
    case 7: return QStringLiteral("LOW_F");
    default: return QStringLiteral("ORI_F");
    }
}

QColor motifAccentColour(int motif)
{
    // Only motifs 2, 4, 5 and 7 have their own colour. Motifs 1, 3, 6 and any other value get the
    // default.
    switch (motif) {
    case 2: return QColor(0, 167, 128);
    case 4: return QColor(207, 87, 0);
    case 5: return QColor(190, 110, 30);
    case 7: return QColor(0, 128, 128); // teal
    default: return QColor(14, 25, 123);
    }
}

QFont formFont()
{
    QFont font;
    // Qt uses the first of these families that is installed. The pixel size keeps the text height
    // the same at any dpi.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(11);
    return font;
}

QFont arialFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Above 100 pixels per inch the window itself is scaled, so the frame's texts
// shrink their point size to keep their pixel size.
int captionPointSize(int pixelsPerInch)
{
    // For example, 96 dpi gives 11 and 120 dpi gives int(96/120*11) + 1 = int(8.8) + 1 = 9. At
    // exactly 100 dpi the size is still 11.
    return pixelsPerInch <= 100 ? 11 : static_cast<int>(96.0 / pixelsPerInch * 11) + 1;
}

int helpMarkPointSize(int pixelsPerInch)
{
    // Unlike the caption, there is no +1 here: at 120 dpi, int(6.4) gives 6.
    return pixelsPerInch <= 100 ? 8 : static_cast<int>(96.0 / pixelsPerInch * 8);
}

void drawTiled(QPainter &painter, const QRect &target, const QImage &picture, const QRect &source)
{
    // The source is clipped to the picture. An empty source or target draws nothing, which also
    // keeps the loops from stepping by zero.
    const QRect src = source.intersected(picture.rect());
    if (src.isEmpty() || target.isEmpty())
        return;
    // Right and bottom are inclusive in QRect, hence the +1. For example, a 10-wide source over a
    // 25-wide target is drawn at x offsets 0, 10 and 20 with widths 10, 10 and 5.
    for (int y = target.top(); y <= target.bottom(); y += src.height()) {
        const int h = std::min(src.height(), target.bottom() + 1 - y);
        for (int x = target.left(); x <= target.right(); x += src.width()) {
            const int w = std::min(src.width(), target.right() + 1 - x);
            painter.drawImage(QPoint(x, y), picture, QRect(src.left(), src.top(), w, h));
        }
    }
}

namespace {

// Rectangles below are (left, top)-(right, bottom) with right and bottom excluded.
QRect span(int left, int top, int right, int bottom)
{
    // Converts the exclusive corner to QRect's inclusive one: span(0, 0, 3, 23) is 3 pixels wide
    // and 23 high.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void hLine(QPainter &p, const QColor &c, int x1, int x2, int y)
{
    p.setPen(c);
    p.drawLine(x1, y, x2, y);
}

void vLine(QPainter &p, const QColor &c, int x, int y1, int y2)
{
    p.setPen(c);
    p.drawLine(x, y1, x, y2);
}

// A 3D box with its outer edge on (l, t)-(r, b), the last row and column inside.
void bevel(QPainter &p, const QPalette &pal, int l, int t, int r, int b, bool raised)
{
    // When raised, the top and left edges are Light, the bottom and right edges Shadow, with a
    // Dark line just inside. When sunken, Dark and then Shadow form the top and left edges, and
    // Light forms the bottom and right. Later lines overwrite the shared corner pixels, so the
    // order matters.
    const QColor light = pal.color(QPalette::Light);
    const QColor shadow = pal.color(QPalette::Dark);
    const QColor frame = pal.color(QPalette::Shadow);
    if (raised) {
        hLine(p, light, l, r - 1, t);
        vLine(p, light, l, t, b - 1);
        hLine(p, frame, l, r, b);
        vLine(p, frame, r, t, b);
        hLine(p, shadow, l + 1, r - 1, b - 1);
        vLine(p, shadow, r - 1, t + 1, b - 1);
    } else {
        hLine(p, shadow, l, r - 1, t);
        vLine(p, shadow, l, t, b - 1);
        hLine(p, frame, l + 1, r - 2, t + 1);
        vLine(p, frame, l + 1, t + 1, b - 2);
        hLine(p, light, l, r, b);
        vLine(p, light, r, t, b);
    }
}

void stripe(QPainter &p, const QPalette &pal, int x, int top, int bottom)
{
    // Column x+1 is left unpainted here; paintDialogFrame later draws the accent line into it.
    vLine(p, pal.color(QPalette::Light), x, top, bottom);
    vLine(p, pal.color(QPalette::Button), x + 2, top, bottom);
    vLine(p, pal.color(QPalette::Dark), x + 3, top, bottom);
}

void drawEdges(QPainter &p, int cw, int ch, const FramePictures &pic)
{
    const QImage &top = pic.top, &bottom = pic.bottom, &right = pic.right, &left = pic.left;
    // Draws the corners and edges from the pictures. The left edge uses all but the last 3 rows of
    // its picture, and those 3 rows form the bottom-left corner. The right edge and bottom edge
    // take the outer 7 columns or rows. The bottom-right corner is a 15×7 piece of the right
    // picture. The top band, whose middle skips 5 columns at each end of its picture, is drawn
    // last so it covers the upper ends of the side edges.
    drawTiled(p, span(0, 0, 3, 23), top, span(0, 0, 3, 23));
    drawTiled(p, span(0, 11, 7, ch - 3), left, span(0, 0, 7, left.height() - 3));
    drawTiled(p, span(0, ch - 3, 7, ch), left, span(0, left.height() - 3, 7, left.height()));
    drawTiled(p, span(cw - 7, 24, cw, ch), right,
              span(right.width() - 7, 0, right.width(), right.height() - 3));
    drawTiled(p, span(7, ch - 7, cw - 1, ch), bottom, span(0, bottom.height() - 7, bottom.width(), bottom.height()));
    drawTiled(p, span(cw - 15, ch - 7, cw, ch), right,
              span(right.width() - 15, right.height() - 7, right.width(), right.height()));
    drawTiled(p, span(3, 0, cw - 3, 24), top, span(5, 0, top.width() - 5, 24));
    drawTiled(p, span(cw - 3, 0, cw, 24), top, span(top.width() - 3, 0, top.width(), 24));
}

} // namespace

QRect closeBoxHitArea(const QRect &client)
{
    const int cw = client.width();
    // Columns cw-32..cw-14 and rows 31..45, three columns wider than the drawn box. For example,
    // cw = 340 gives x from 308 to 326.
    return span(cw - 32, 31, cw - 13, 46);
}

QRect helpBoxHitArea(const QRect &client)
{
    const int cw = client.width();
    // Rows 47..61 sit directly under the close box with row 46 in neither area, so a click never
    // matches both.
    return span(cw - 32, 47, cw - 13, 62);
}

void paintDialogFrame(QPainter &p, const QRect &client, const FramePictures &pictures, const DialogFrameStyle &style)
{
    p.save();
    // Translating lets all drawing below use client-relative coordinates. The save/restore pair
    // hands the painter back unchanged. Antialiasing is off so that single-pixel lines land
    // exactly.
    p.translate(client.topLeft());
    p.setRenderHint(QPainter::Antialiasing, false);
    const int cw = client.width();
    const int ch = client.height();
    const QPalette &pal = style.palette;
    // First row of the long stripes: just below the close box (which ends at row 45) or below the
    // help box (which ends at row 61).
    const int b = style.hasHelp ? 65 : 49;

    p.fillRect(QRect(0, 0, cw, ch), pal.color(QPalette::Button));

    // Sunken well from (8, 25) to (cw-9, ch-9).
    bevel(p, pal, 8, 25, cw - 9, ch - 9, false);
    // The boxes and stripes stand on a raised bar that hangs from the top edge
    // and closes the well on the right, so they read as part of the frame
    // rather than as stray lines across the well's border.
    p.fillRect(span(cw - 35, 24, cw - 8, ch - 8), pal.color(QPalette::Button));
    vLine(p, pal.color(QPalette::Light), cw - 35, 24, ch - 10);
    hLine(p, pal.color(QPalette::Dark), cw - 34, cw - 10, ch - 10);
    vLine(p, pal.color(QPalette::Dark), cw - 10, 24, ch - 10);
    hLine(p, pal.color(QPalette::Shadow), cw - 35, cw - 9, ch - 9);
    vLine(p, pal.color(QPalette::Shadow), cw - 9, 24, ch - 9);
    const int railEnd = ch - 11; // above the bar's lower edge
    // The close box. The help box below it is drawn only when there is help.
    bevel(p, pal, cw - 32, 31, cw - 17, 45, true);
    if (style.hasHelp)
        bevel(p, pal, cw - 32, 47, cw - 17, 61, true);
    // Each stripe is drawn twice: a long rail from b to railEnd and a short piece in rows 24..29
    // above the close box.
    for (int x : {cw - 32, cw - 26, cw - 20}) {
        stripe(p, pal, x, b, railEnd);
        stripe(p, pal, x, 24, 29);
    }

    p.setPen(pal.color(QPalette::WindowText));
    // Four lines, each pair one pixel apart, draw a two-pixel-thick X inside the close box.
    p.drawLine(cw - 28, 35, cw - 21, 42);
    p.drawLine(cw - 29, 35, cw - 22, 42);
    p.drawLine(cw - 29, 41, cw - 22, 34);
    p.drawLine(cw - 28, 41, cw - 21, 34);

    // These columns are each stripe's x+1, the gap that stripe() leaves, so the accent sits in the
    // middle of each stripe.
    for (int x : {cw - 31, cw - 25, cw - 19}) {
        vLine(p, style.accent, x, b, railEnd);
        vLine(p, style.accent, x, 24, 29);
    }

    // Without all four pictures, the frame stays the flat bevelled one drawn above.
    if (pictures.isComplete())
        drawEdges(p, cw, ch, pictures);

    if (style.hasHelp) {
        QFont mark = formFont();
        mark.setPointSize(helpMarkPointSize(style.pixelsPerInch));
        mark.setBold(true);
        p.setFont(mark);
        p.setPen(pal.color(QPalette::WindowText));
        p.drawText(QRect(cw - 29, 48, 12, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("?"));
    }

    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPointSize(captionPointSize(style.pixelsPerInch));
    captionFont.setBold(true);
    p.setFont(captionFont);
    // The width keeps the caption clear of the right-hand bar. It is clamped so a very narrow
    // window gets an empty rectangle rather than a negative one.
    const QRect captionRect(11, 6, std::max(0, cw - 50), 20);
    // Black is drawn first and white one pixel up and to the left on top of it, giving a shadowed
    // caption. Reversing the order would hide the white text.
    p.setPen(Qt::black);
    p.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, style.caption);
    p.setPen(Qt::white);
    p.drawText(captionRect.translated(-1, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, style.caption);
    p.restore();
}

} // namespace tarvo
