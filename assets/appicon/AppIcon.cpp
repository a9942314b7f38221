/*
 * Holds one fixed list of shapes on a 256-unit canvas and renders it two ways: svg() writes each
 * shape as an SVG element, and paint() draws the same list with QPainter at any pixel size. Both
 * functions walk shapes() in list order, so later entries cover earlier ones. Both give the Tile
 * the vertical kTileTop-to-kTileBottom gradient instead of its own fill. An invalid fill or stroke
 * colour means no fill or no outline in both outputs, which keeps the SVG and the PNGs matching.
 */
#include "AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace appicon {

namespace {

// One drawable element. What points holds depends on kind: a Tile has two opposite corners, a
// Polygon or Line has its vertices in order, and a Circle has only its centre.
struct Shape {
    enum Kind { Tile, Polygon, Line, Circle } kind;
    std::vector<QPointF> points; // Circle: the centre
    qreal radius = 0;            // Tile: the corner radius
    QColor fill;                 // invalid: no fill
    QColor stroke;               // invalid: no outline
    qreal strokeWidth = 0;
};

// The tile gradient, shared by the SVG defs block and paint's QLinearGradient; this is why the
// Tile entry in shapes() leaves its fill empty.
const QColor kTileTop(0x24, 0x4a, 0x66);
const QColor kTileBottom(0x0e, 0x1f, 0x2d);

const std::vector<Shape> &shapes()
{
    const QColor glass(0xe8, 0xf1, 0xf5);
    // Built once on the first call. The order is the paint order: the tile comes first and the
    // cherry circle comes last, so the cherry covers the end of the line drawn just before it.
    static const std::vector<Shape> list = {
        {Shape::Tile, {{16, 16}, {240, 240}}, 44, {}, {}, 0},
        {Shape::Polygon, {{48, 62}, {208, 62}, {128, 150}}, 0, QColor(0xe8, 0xf1, 0xf5, 0x40), glass, 9},
        {Shape::Polygon, {{70, 80}, {186, 80}, {128, 142}}, 0, QColor(0xe8, 0x55, 0x3a), {}, 0},
        {Shape::Line, {{128, 150}, {128, 206}}, 0, {}, glass, 11},
        {Shape::Line, {{88, 210}, {168, 210}}, 0, {}, glass, 11},
        {Shape::Line, {{148, 92}, {190, 34}}, 0, {}, QColor(0xd9, 0xb3, 0x77), 6},
        {Shape::Circle, {{158, 72}}, 18, QColor(0xc2, 0x18, 0x2b), QColor(0x7a, 0x0c, 0x19), 3},
    };
    return list;
}

QString colour(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

QString paintAttributes(const Shape &s)
{
    // A missing fill is written as fill="none" because the SVG default fill is black, which would
    // otherwise fill the polylines.
    QString a = s.fill.isValid() ? QStringLiteral(" fill=\"%1\"").arg(colour(s.fill)) : QStringLiteral(" fill=\"none\"");
    // HexRgb drops alpha, so a partly transparent fill gets fill-opacity with two decimals; the
    // glass fill's alpha 0x40 gives 64/255, written as 0.25.
    if (s.fill.isValid() && s.fill.alpha() != 255)
        a += QStringLiteral(" fill-opacity=\"%1\"").arg(s.fill.alphaF(), 0, 'f', 2);
    if (s.stroke.isValid())
        a += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"")
                 .arg(colour(s.stroke))
                 .arg(s.strokeWidth);
    return a;
}

// Writes "x,y" pairs separated by spaces, for example {48,62},{208,62} becomes "48,62 208,62";
// whole coordinates print without decimals.
QString pointList(const std::vector<QPointF> &points)
{
    QStringList parts;
    for (const QPointF &p : points)
        parts << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return parts.join(QLatin1Char(' '));
}

} // namespace

QString svg()
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
                                 "  <defs>\n"
                                 "    <linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
                                 "      <stop offset=\"0\" stop-color=\"%2\"/>\n"
                                 "      <stop offset=\"1\" stop-color=\"%3\"/>\n"
                                 "    </linearGradient>\n"
                                 "  </defs>\n")
                      .arg(kCanvas)
                      .arg(colour(kTileTop), colour(kTileBottom));
    for (const Shape &s : shapes()) {
        switch (s.kind) {
        case Shape::Tile: {
            // The two points are the top-left and bottom-right corners, so {16,16},{240,240} gives
            // x=16, y=16, width and height 224, rx 44.
            const QRectF r(s.points[0], s.points[1]);
            out += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"url(#tile)\"/>\n")
                       .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(s.radius);
            break;
        }
        case Shape::Polygon:
            // The two-argument arg() fills %1 and %2 in one pass, so text already substituted is
            // not scanned again for markers.
            out += QStringLiteral("  <polygon points=\"%1\"%2/>\n").arg(pointList(s.points), paintAttributes(s));
            break;
        case Shape::Line:
            out += QStringLiteral("  <polyline points=\"%1\"%2/>\n").arg(pointList(s.points), paintAttributes(s));
            break;
        case Shape::Circle:
            out += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\"%4/>\n")
                       .arg(s.points[0].x()).arg(s.points[0].y()).arg(s.radius).arg(paintAttributes(s));
            break;
        }
    }
    return out + QStringLiteral("</svg>\n");
}

QImage paint(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 256-unit canvas onto size pixels, which scales stroke widths too; for size 48 each
    // unit becomes 0.1875 px.
    p.scale(qreal(size) / kCanvas, qreal(size) / kCanvas);
    for (const Shape &s : shapes()) {
        // Brush and pen are set before the switch from the shape's colours; the Tile case then
        // replaces the brush with its gradient.
        p.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
        p.setPen(s.stroke.isValid() ? QPen(s.stroke, s.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                    : QPen(Qt::NoPen));
        switch (s.kind) {
        case Shape::Tile: {
            const QRectF r(s.points[0], s.points[1]);
            // Runs from top-left to bottom-left, a vertical gradient that matches the SVG's x1=0
            // y1=0 x2=0 y2=1 in bounding-box units.
            QLinearGradient gradient(r.topLeft(), r.bottomLeft());
            gradient.setColorAt(0, kTileTop);
            gradient.setColorAt(1, kTileBottom);
            p.setBrush(gradient);
            p.drawRoundedRect(r, s.radius, s.radius);
            break;
        }
        case Shape::Polygon:
            p.drawPolygon(s.points.data(), int(s.points.size()));
            break;
        case Shape::Line:
            p.drawPolyline(s.points.data(), int(s.points.size()));
            break;
        case Shape::Circle:
            p.drawEllipse(s.points[0], s.radius, s.radius);
            break;
        }
    }
    return image;
}

} // namespace appicon
