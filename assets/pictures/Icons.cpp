/*
 * Draws the small interface pictures in code and saves them as PNG files: eleven tool button
 * glyphs in a shaded and a flat style, a bookmark mark, seven rating faces, two list arrows and a
 * hand cursor. Shapes are built with the rect, ellipse and polygon path helpers and drawn through
 * Pen, which chooses between gradient fills with anti-aliasing and plain fills with hard edges.
 * toolGlyph maps the 40 x 40 design grid into the button size. For the flat style, lowColour
 * reduces the finished ARGB image to the VGA palette plus a transparent index. writeIcons renders
 * each picture and writes it to its own file.
 */
#include "Icons.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace pictures {

namespace {

// Draws shapes either shaded (high colour) or flat (low colour): one set of
// pictograms serves both tool button sets.
class Pen {
public:
    // Anti-aliasing follows the style and is set once here, so every later fill and line on this
    // painter has hard edges in the flat style and smooth ones otherwise.
    Pen(QPainter &p, bool flat) : m_p(p), m_flat(flat)
    {
        m_p.setRenderHint(QPainter::Antialiasing, !flat);
    }
    bool flat() const { return m_flat; }
    QPainter &painter() { return m_p; }

    // Fills `path` with `colour`, lit from the top left, outlined in `outline`.
    void fill(const QPainterPath &path, const QColor &colour, const QColor &outline = QColor(30, 30, 30),
              double width = 1.0)
    {
        // Flat style fills with the plain colour. Shaded style spans a gradient over the path's
        // bounding box, from shade(colour, 1.45) at the top left, through the colour itself at
        // 0.45, to shade(colour, 0.62) at the bottom right.
        if (m_flat) {
            m_p.setBrush(colour);
        } else {
            const QRectF b = path.boundingRect();
            QLinearGradient g(b.topLeft(), b.bottomRight());
            g.setColorAt(0, shade(colour, 1.45));
            g.setColorAt(0.45, colour);
            g.setColorAt(1, shade(colour, 0.62));
            m_p.setBrush(g);
        }
        // An outline with alpha 0, as callers pass with QColor(0, 0, 0, 0), means no outline at
        // all. In flat style the outline is always 1 unit wide, whatever width is asked for.
        m_p.setPen(outline.alpha() ? QPen(outline, m_flat ? 1.0 : width) : Qt::NoPen);
        m_p.drawPath(path);
    }
    void line(QPointF a, QPointF b, const QColor &colour, double width)
    {
        // Flat style rounds the width to a whole number of design units, never below 1, so 1.2
        // becomes 1 and 2.4 becomes 2. Round caps extend each end by half the width.
        m_p.setPen(QPen(colour, m_flat ? std::max(1.0, std::round(width)) : width, Qt::SolidLine, Qt::RoundCap));
        m_p.drawLine(a, b);
    }
    // A white gleam; low colour pictures have none.
    void gleam(const QPainterPath &path)
    {
        if (m_flat)
            return;
        // The gleam is translucent white (alpha 110) with no outline, laid over what is already
        // drawn, so it must come after the shape it lights.
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(QColor(255, 255, 255, 110));
        m_p.drawPath(path);
    }

private:
    // This is a reference, not an owned painter: the QPainter must outlive the Pen, and the pen
    // and brush that Pen sets stay on it afterwards. Glyph code that draws straight on painter()
    // sets its own pen and brush.
    QPainter &m_p;
    bool m_flat;
};

QPainterPath rect(double x, double y, double w, double h, double r = 0)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// All pictograms are drawn on a 40 x 40 design grid mapped into the target.
void card(Pen &pen)
{
    // A paper card at (7, 4), 24 by 31 units, with five ruled lines every 5 units from y = 11 to y
    // = 31.
    pen.fill(rect(7, 4, 24, 31, 2), QColor(250, 248, 238), QColor(90, 90, 90));
    for (int i = 0; i < 5; ++i)
        pen.line({11, 11.0 + 5 * i}, {27, 11.0 + 5 * i}, QColor(120, 130, 170), 1.2);
}

// Every proportion follows size: the bowl is size wide and 0.7 size deep, the drink inside is
// inset to 0.7 of the half width, and the stem runs down to 1.05 size. With top 9 and size 12, the
// bowl ends at y = 17.4 and the foot sits at y = 21.6.
void martini(Pen &pen, double cx, double top, double size, const QColor &drink)
{
    const double w = size / 2;
    pen.fill(polygon({{cx - w, top}, {cx + w, top}, {cx, top + size * 0.7}}), QColor(230, 240, 250, 230),
             QColor(60, 70, 90));
    pen.fill(polygon({{cx - w * 0.7, top + size * 0.2}, {cx + w * 0.7, top + size * 0.2}, {cx, top + size * 0.65}}),
             drink, QColor(0, 0, 0, 0));
    pen.line({cx, top + size * 0.7}, {cx, top + size * 1.05}, QColor(60, 70, 90), size / 14);
    pen.line({cx - w * 0.55, top + size * 1.05}, {cx + w * 0.55, top + size * 1.05}, QColor(60, 70, 90), size / 12);
}

void magnifier(Pen &pen, double cx, double cy, double r)
{
    pen.line({cx + r * 0.7, cy + r * 0.7}, {cx + r * 1.75, cy + r * 1.75}, QColor(90, 55, 25), r * 0.45);
    QPainterPath ring = ellipse(cx, cy, r, r);
    // Under the path's default odd-even fill, a second, smaller ellipse in the same path becomes a
    // hole, leaving a ring 0.22 r wide.
    ring.addEllipse(QPointF(cx, cy), r * 0.78, r * 0.78);
    pen.fill(ring, QColor(150, 150, 160), QColor(40, 40, 50));
    pen.fill(ellipse(cx, cy, r * 0.78, r * 0.78), QColor(200, 228, 250, pen.flat() ? 255 : 150), QColor(0, 0, 0, 0));
    pen.gleam(ellipse(cx - r * 0.3, cy - r * 0.3, r * 0.28, r * 0.18));
}

void badge(Pen &pen, double cx, double cy, const QColor &colour, bool cross)
{
    pen.fill(ellipse(cx, cy, 7.5, 7.5), colour, QColor(30, 30, 30));
    if (cross) {
        pen.line({cx - 3.5, cy - 3.5}, {cx + 3.5, cy + 3.5}, Qt::white, 2.4);
        pen.line({cx - 3.5, cy + 3.5}, {cx + 3.5, cy - 3.5}, Qt::white, 2.4);
    } else {
        pen.line({cx - 4, cy}, {cx + 4, cy}, Qt::white, 2.4);
        pen.line({cx, cy - 4}, {cx, cy + 4}, Qt::white, 2.4);
    }
}

// The bottle stands on bottom with its left side at x. Its walls run straight up to 0.62 h, then a
// curved shoulder leads to a neck between 0.32 and 0.68 of the width, whose top is at full height
// h. The label covers 0.23 h to 0.45 h above the bottom.
void bottle(Pen &pen, double x, double bottom, double w, double h, const QColor &glass, const QColor &label)
{
    QPainterPath body;
    body.moveTo(x, bottom);
    body.lineTo(x, bottom - h * 0.62);
    body.quadTo(x, bottom - h * 0.75, x + w * 0.32, bottom - h * 0.8);
    body.lineTo(x + w * 0.32, bottom - h);
    body.lineTo(x + w * 0.68, bottom - h);
    body.lineTo(x + w * 0.68, bottom - h * 0.8);
    body.quadTo(x + w, bottom - h * 0.75, x + w, bottom - h * 0.62);
    body.lineTo(x + w, bottom);
    body.closeSubpath();
    pen.fill(body, glass, QColor(20, 20, 20));
    pen.fill(rect(x + 1, bottom - h * 0.45, w - 2, h * 0.22), label, QColor(0, 0, 0, 0));
    pen.gleam(rect(x + 1.2, bottom - h * 0.6, w * 0.18, h * 0.5, 1));
}

// Draws tool button glyph n on the 40 x 40 grid. Numbers outside 1..11 fall to the default case
// and draw nothing, which leaves a transparent image.
void drawGlyph(Pen &pen, int n)
{
    switch (n) {
    case 1: // add new recipe
        card(pen);
        badge(pen, 29, 29, QColor(30, 150, 40), false);
        break;
    case 2: { // edit current recipe
        card(pen);
        QPainterPath pencil;
        pencil.moveTo(36, 9);
        pencil.lineTo(40, 13);
        pencil.lineTo(20, 33);
        pencil.lineTo(14, 35);
        pencil.lineTo(16, 29);
        pencil.closeSubpath();
        pen.fill(pencil, QColor(240, 190, 40), QColor(60, 40, 10));
        pen.fill(polygon({{14, 35}, {16, 29}, {20, 33}}), QColor(240, 210, 170), QColor(60, 40, 10));
        pen.fill(polygon({{36, 9}, {40, 13}, {38, 15}, {34, 11}}), QColor(230, 120, 130), QColor(60, 40, 10));
        break;
    }
    case 3: // define search criteria
        magnifier(pen, 17, 16, 12);
        martini(pen, 17, 9, 12, QColor(220, 60, 70));
        break;
    case 4: // clear search criteria
        magnifier(pen, 17, 16, 12);
        martini(pen, 17, 9, 12, QColor(220, 60, 70));
        badge(pen, 31, 30, QColor(200, 30, 30), true);
        break;
    case 5: // home bar: a shelf of bottles
        pen.fill(rect(2, 33, 36, 4), QColor(140, 90, 45), QColor(60, 35, 15));
        bottle(pen, 4, 33, 9, 27, QColor(40, 120, 50), QColor(240, 230, 200));
        bottle(pen, 15, 33, 10, 31, QColor(150, 80, 30), QColor(230, 40, 40));
        bottle(pen, 27, 33, 9, 24, QColor(60, 110, 190), QColor(250, 250, 250));
        break;
    case 6: { // cocktail assistant: a glass with a magic star
        martini(pen, 17, 8, 24, QColor(240, 120, 40));
        QPainterPath star;
        // Ten points every 36 degrees, starting straight up at -pi/2 and alternating between outer
        // radius 8 and inner radius 3.2, make a five-pointed star around (31, 11). The first point
        // starts the path and the others extend it.
        for (int i = 0; i < 10; ++i) {
            const double a = -3.14159 / 2 + i * 3.14159 / 5, r = i % 2 ? 3.2 : 8;
            const QPointF pt(31 + r * std::cos(a), 11 + r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        pen.fill(star, QColor(250, 210, 30), QColor(120, 80, 0));
        pen.line({34, 26}, {36, 28}, QColor(250, 210, 30), 1.5);
        pen.line({5, 5}, {7, 7}, QColor(250, 210, 30), 1.5);
        break;
    }
    case 7: { // calculate quantity: a measuring jug with a scale
        QPainterPath jug;
        jug.moveTo(8, 6);
        jug.lineTo(30, 6);
        jug.lineTo(28, 37);
        jug.lineTo(10, 37);
        jug.closeSubpath();
        pen.fill(jug, QColor(225, 238, 250, 235), QColor(50, 60, 80));
        pen.fill(polygon({{9.2, 18}, {28.8, 18}, {28, 36}, {10, 36}}), QColor(230, 150, 40), QColor(0, 0, 0, 0));
        for (int i = 0; i < 5; ++i)
            pen.line({20, 10.0 + 5.5 * i}, {27, 10.0 + 5.5 * i}, QColor(40, 40, 90), 1.2);
        QPainterPath handle;
        handle.moveTo(30, 11);
        handle.cubicTo(40, 11, 40, 27, 29, 27);
        // The handle is an open curve, so it is stroked directly with no brush rather than through
        // Pen::fill, which would fill the area it encloses.
        pen.painter().setBrush(Qt::NoBrush);
        pen.painter().setPen(QPen(QColor(50, 60, 80), pen.flat() ? 2 : 2.6));
        pen.painter().drawPath(handle);
        pen.gleam(rect(11, 8, 3, 26, 1.5));
        break;
    }
    case 8: { // BAC assistant: a gauge running into the red
        QPainterPath dial;
        dial.moveTo(20, 30);
        // The path starts at (20, 30), the centre of the 34 x 34 rectangle, arcs from 0 to 180
        // degrees and closes, which gives the upper half disc of the dial.
        dial.arcTo(QRectF(3, 13, 34, 34), 0, 180);
        dial.closeSubpath();
        pen.fill(dial, QColor(245, 245, 235), QColor(40, 40, 40));
        const QColor zones[] = {QColor(40, 170, 60), QColor(240, 200, 30), QColor(210, 40, 30)};
        for (int z = 0; z < 3; ++z) {
            QPainterPath arc;
            // Three 60 degree arcs run clockwise from the left: green 180..120, yellow 120..60 and
            // red 60..0. arcMoveTo places each start without a connecting line.
            arc.arcMoveTo(QRectF(6, 16, 28, 28), 180 - 60 * z);
            arc.arcTo(QRectF(6, 16, 28, 28), 180 - 60 * z, -60);
            pen.painter().setBrush(Qt::NoBrush);
            pen.painter().setPen(QPen(zones[z], pen.flat() ? 3 : 3.5, Qt::SolidLine, Qt::FlatCap));
            pen.painter().drawPath(arc);
        }
        // The needle from the centre to (31, 20) points about 42 degrees above the right
        // horizontal, inside the red zone.
        pen.line({20, 30}, {31, 20}, QColor(20, 20, 20), 2.2);
        pen.fill(ellipse(20, 30, 2.5, 2.5), QColor(60, 60, 60), QColor(20, 20, 20));
        // a small wine glass above the dial
        pen.fill(polygon({{14, 2}, {26, 2}, {24, 9}, {16, 9}}), QColor(150, 20, 40), QColor(50, 10, 20));
        pen.line({20, 9}, {20, 12}, QColor(50, 50, 60), 1.5);
        break;
    }
    case 9: { // barman's dictionary: a book with a glass on the cover
        pen.fill(rect(9, 4, 26, 33, 2), QColor(250, 246, 230), QColor(80, 70, 60));
        pen.fill(rect(6, 3, 26, 33, 2), QColor(30, 70, 150), QColor(15, 30, 70));
        pen.fill(rect(6, 3, 4, 33, 1), QColor(20, 45, 110), QColor(0, 0, 0, 0));
        martini(pen, 20, 10, 13, QColor(250, 200, 60));
        pen.fill(polygon({{26, 36}, {30, 36}, {30, 40}, {28, 38}, {26, 40}}), QColor(210, 30, 30), QColor(0, 0, 0, 0));
        break;
    }
    case 10: // print: a printer with a sheet
        pen.fill(rect(11, 3, 18, 14), QColor(255, 255, 255), QColor(80, 80, 80));
        pen.fill(rect(3, 14, 34, 16, 3), QColor(170, 170, 180), QColor(40, 40, 50));
        pen.fill(rect(9, 26, 22, 11), QColor(255, 255, 255), QColor(80, 80, 80));
        for (int i = 0; i < 3; ++i)
            pen.line({12, 29.5 + 2.5 * i}, {28, 29.5 + 2.5 * i}, QColor(100, 100, 120), 1);
        pen.fill(ellipse(32, 19, 1.6, 1.6), QColor(40, 200, 60), QColor(0, 0, 0, 0));
        break;
    case 11: { // options: a cog wheel
        QPainterPath cog;
        for (int i = 0; i < 32; ++i) {
            // Thirty-two points every 11.25 degrees change radius every second point, since (i /
            // 2) % 2 gives 17, 17, 13, 13 and so on. This makes 8 teeth at radius 17 with gaps at
            // 13.
            const double a = i * 3.14159 * 2 / 32, r = (i / 2) % 2 ? 13 : 17;
            const QPointF pt(20 + r * std::cos(a), 20 + r * std::sin(a));
            i ? cog.lineTo(pt) : cog.moveTo(pt);
        }
        cog.closeSubpath();
        cog.addEllipse(QPointF(20, 20), 5, 5);
        pen.fill(cog, QColor(150, 155, 170), QColor(40, 40, 50));
        break;
    }
    default:
        break;
    }
}

// Low-colour pictures: the VGA colours plus index 16, fully transparent.
QImage lowColour(const QImage &argb)
{
    // Translucent pixels are first drawn over white, so their colour is blended before the opaque
    // copy is mapped to the VGA palette by toPalette.
    QVector<QRgb> palette = vgaPalette();
    QImage opaque(argb.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, argb);
    QImage out = toPalette(opaque, palette);
    // A transparent entry is appended after the palette colours and the extended table is set on
    // the result. The indices produced by toPalette still point at the same colours.
    palette.append(qRgba(0, 0, 0, 0));
    out.setColorTable(palette);
    // Every pixel under half opacity in the original (alpha below 128) is set to that transparent
    // entry, index 16, so each edge pixel ends up either fully shown or fully transparent.
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) < 128)
                out.setPixel(x, y, 16);
    return out;
}

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

} // namespace

// Sizes the image for the style, then maps the 40 x 40 grid into a centred square of 38 pixels
// (high colour) or 31 pixels (low colour). For 48 x 44 the offset is (5, 3) and the scale 0.95;
// for 32 x 32 the offset is (0.5, 0.5) and the scale 0.775.
QImage toolGlyph(int n, bool highColour)
{
    const int w = highColour ? 48 : 32, h = highColour ? (n == 4 ? 42 : 44) : 32;
    QImage img = canvas(w, h);
    {
        QPainter p(&img);
        const double size = highColour ? 38.0 : 31.0;
        p.translate((w - size) / 2, (h - size) / 2);
        p.scale(size / 40, size / 40);
        Pen pen(p, !highColour);
        drawGlyph(pen, n);
    }
    return highColour ? img : lowColour(img);
}

QImage markSymbol()
{
    QImage img = canvas(19, 19);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Pen pen(p, false);
    // A red bookmark ribbon with a gold star.
    pen.fill(polygon({{4, 0.5}, {15, 0.5}, {15, 18}, {9.5, 13.5}, {4, 18}}), QColor(205, 25, 35), QColor(90, 0, 0));
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = -3.14159 / 2 + i * 3.14159 / 5, r = i % 2 ? 1.6 : 3.8;
        const QPointF pt(9.5 + r * std::cos(a), 6.5 + r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    pen.fill(star, QColor(255, 215, 60), QColor(0, 0, 0, 0));
    return img;
}

// A value of 0 or below draws a grey face with a straight mouth and returns early. A positive
// value picks colours[value - 1], so the six colours serve ratings 1 to 6.
QImage ratingPicture(int value)
{
    QImage img = canvas(24, 24);
    QPainter p(&img);
    Pen pen(p, false);
    if (value <= 0) {
        pen.fill(ellipse(12, 12, 10.5, 10.5), QColor(200, 200, 200), QColor(110, 110, 110));
        pen.line({7, 12}, {17, 12}, QColor(100, 100, 100), 2.2);
        return img;
    }
    // 1 fantastic (green, big smile) .. 6 terrible (red, deep frown).
    const QColor colours[] = {QColor(40, 180, 60), QColor(130, 200, 50), QColor(220, 210, 40),
                              QColor(245, 160, 40), QColor(235, 100, 40), QColor(210, 40, 40)};
    pen.fill(ellipse(12, 12, 10.5, 10.5), colours[value - 1], QColor(60, 50, 30));
    pen.fill(ellipse(8.5, 9, 1.4, 2), QColor(30, 30, 30), QColor(0, 0, 0, 0));
    pen.fill(ellipse(15.5, 9, 1.4, 2), QColor(30, 30, 30), QColor(0, 0, 0, 0));
    // Value 1 gives a curve of 4.0: the control point drops to y = 19.5 and the corners rise to
    // 14.3, a smile. Value 6 gives -4.0: the control point is at 11.5 and the corners at 16.7, a
    // frown. Integer values never make it 0.
    const double curve = (3.5 - value) * 1.6; // positive smiles, negative frowns
    QPainterPath mouth;
    mouth.moveTo(7, 15.5 - curve * 0.3);
    mouth.quadTo(12, 15.5 + curve, 17, 15.5 - curve * 0.3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 30, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(mouth);
    return img;
}

QImage listArrow(bool down)
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    Pen pen(p, false);
    const QPainterPath arrow = down ? polygon({{5, 2}, {11, 2}, {11, 8}, {14.5, 8}, {8, 14.5}, {1.5, 8}, {5, 8}})
                                    : polygon({{5, 14}, {11, 14}, {11, 8}, {14.5, 8}, {8, 1.5}, {1.5, 8}, {5, 8}});
    pen.fill(arrow, QColor(40, 90, 170), QColor(10, 30, 70));
    return img;
}

QImage handCursor()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A pointing hand; the tip of the index finger is the hot spot.
    QPainterPath hand;
    hand.moveTo(7.5, 4);
    hand.quadTo(7.5, 1.5, 9.5, 1.5);
    hand.quadTo(11.5, 1.5, 11.5, 4);
    hand.lineTo(11.5, 12);
    hand.quadTo(13.5, 10.5, 15, 12);
    hand.quadTo(17, 10.8, 18.5, 12.5);
    hand.quadTo(20.5, 11.5, 22, 13.5);
    hand.lineTo(22, 21);
    hand.quadTo(22, 25, 19.5, 27.5);
    hand.lineTo(19.5, 29.5);
    hand.lineTo(10, 29.5);
    hand.lineTo(10, 27.5);
    hand.quadTo(5, 22, 3.5, 18);
    hand.quadTo(3, 15.5, 5, 15.5);
    hand.quadTo(6.5, 15.5, 7.5, 18);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 0.9));
    for (double x : {15.0, 18.5})
        p.drawLine(QPointF(x, 12.5), QPointF(x, 17));
    return img;
}

// Each file is attempted even after a failure. ok &= collects the results, so the return is false
// if any save failed.
bool writeIcons(const QString &iconDir)
{
    bool ok = true;
    for (int n = 1; n <= 11; ++n) {
        // The number is zero-padded to two digits, so glyph 1 is written as HI01.PNG and LO01.PNG,
        // and glyph 11 as HI11.PNG and LO11.PNG.
        const QString number = QString("%1").arg(n, 2, 10, QChar('0'));
        ok &= savePng(toolGlyph(n, true), iconDir + "/HI" + number + ".PNG");
        ok &= savePng(toolGlyph(n, false), iconDir + "/LO" + number + ".PNG");
    }
    for (int v = 0; v <= 6; ++v)
        ok &= savePng(ratingPicture(v), iconDir + QString("/RATING%1.PNG").arg(v));
    ok &= savePng(markSymbol(), iconDir + "/MARK.PNG");
    ok &= savePng(listArrow(true), iconDir + "/LISTDOWN.PNG");
    ok &= savePng(listArrow(false), iconDir + "/LISTUP.PNG");
    ok &= savePng(handCursor(), iconDir + "/CURSOR_1.PNG");
    return ok;
}

} // namespace pictures
