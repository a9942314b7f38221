/*
 * Paints drink pictures in a design space 200 units high. Each glass in a fixed table is the right
 * half of its outline, turned into a closed path by lathe; its inside comes from cavityHalf, which
 * moves the outline inwards by the wall. paintDrink looks up the glass by name, maps design units
 * onto the target rectangle and paints back to front: shadow, far handle, stem, the back of the
 * glass, the drink, ice, straw and garnish inside, then the front of the glass, with the rim
 * garnishes last. drinkPhoto puts one painted drink on a backdrop in a 140×200 image. Random
 * placement comes from hash01 draws keyed by the drink's seed, the item's index and a separate
 * number for each use.
 */
#include "Drinks.h"

#include "Garnish.h"
#include "Paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

namespace {

// Every design x is measured from this line, and paintDrink maps it to the centre of the target
// rectangle.
constexpr double Cx = 70;      // design centre line
// Tumbler bodies end on this y, stemmed feet sit 2 above it, and drinkPhoto places this line on
// its counter.
constexpr double Floor = 182;  // design floor: every glass stands here
// Example: a rim of half width 27 gives an ellipse 54 wide and 2·27·0.17 = 9.18 high.
constexpr double Tilt = 0.17;  // ellipse height / width: the view from slightly above

// Only Glass shows the drink through its side. The other materials show just the surface and are
// filled by metal(). Ceramic gets the tiki face and the default brown palette, and Pewter gets
// frost.
enum class Material { Glass, Copper, Pewter, Ceramic };

// A glass in design units (200 high). `body` is the right half of the outer
// outline as (half width, y) from the rim down; a tumbler's body ends on the
// floor, a stemmed glass's body ends where the stem begins.
struct Glass {
    const char *name;
    // The first point is the rim. y must increase from point to point, because halfWidthAt and
    // cavityHalf walk the list downwards.
    std::vector<QPointF> body;
    double wall = 1.6;
    double base = 0;          // bottom thickness of a tumbler
    double footHalfWidth = 0; // stemmed glasses: the foot on the floor
    double stemHalfWidth = 2.2;
    // The liquid reaches from this y down to the cavity's bottom, and ice, straw, garnish depths
    // and condensation are all placed relative to it.
    double fill = 0;          // y of the drink's surface
    Material material = Material::Glass;
    bool handle = false;
    bool straw = false;       // tall drinks get a straw when iced
    // Read only by drinkPhoto, which multiplies its scale by this.
    double zoom = 1.0;        // small glasses are shown larger in a photo
};

const std::vector<Glass> &glasses()
{
    // Entries are filled positionally in field order: name, body, wall, base, footHalfWidth,
    // stemHalfWidth, fill, material, handle, straw, zoom. Fields left off keep their defaults. For
    // example, highball reads wall 1.8, base 9, no foot, stem 0, fill 68, Glass, no handle, straw.
    // A zero footHalfWidth is what makes an entry a tumbler.
    static const std::vector<Glass> list = {
        {"cocktail", {{46, 64}, {30, 84}, {14, 104}, {3, 118}}, 1.4, 0, 27, 2.2, 72},
        {"coupe", {{44, 84}, {43, 92}, {37, 103}, {24, 113}, {8, 119}, {3, 121}}, 1.4, 0, 26, 2.2, 90},
        {"margarita", {{47, 66}, {42, 74}, {30, 81}, {18, 86}, {15, 92}, {11, 104}, {4, 112}, {3, 114}}, 1.4, 0, 26,
         2.2, 72},
        {"flute", {{15, 38}, {16, 60}, {15.5, 96}, {12, 118}, {5, 130}, {2.5, 134}}, 1.2, 0, 22, 2.0, 50},
        {"wine", {{27, 54}, {31, 66}, {34, 82}, {32, 98}, {25, 110}, {12, 118}, {3, 122}}, 1.3, 0, 26, 2.2, 84},
        {"snifter", {{24, 86}, {33, 96}, {40, 110}, {39, 126}, {30, 138}, {14, 146}, {5, 149}}, 1.4, 0, 26, 3.5,
         120, Material::Glass, false, false, 1.12},
        {"highball", {{27, 58}, {26.5, 110}, {25.5, Floor}}, 1.8, 9, 0, 0, 68, Material::Glass, false, true},
        {"collins", {{22, 40}, {21.8, 100}, {21, Floor}}, 1.8, 9, 0, 0, 50, Material::Glass, false, true},
        {"oldfashioned", {{35, 100}, {34, 140}, {32, Floor}}, 2.2, 13, 0, 0, 112, Material::Glass, false, false,
         1.12},
        {"shot", {{19, 122}, {17, 150}, {15, Floor}}, 2.4, 16, 0, 0, 130, Material::Glass, false, false, 1.55},
        {"hurricane", {{24, 36}, {25, 46}, {20, 70}, {17, 90}, {22, 112}, {26, 126}, {22, 142}, {12, 152}, {4, 158}},
         1.5, 0, 24, 4, 50, Material::Glass, false, true},
        {"mug", {{29, 76}, {29.5, 120}, {29, Floor}}, 2.2, 9, 0, 0, 86, Material::Glass, true},
        {"punchcup", {{34, 112}, {33, 130}, {28, 150}, {20, 164}, {16, 168}}, 1.8, 0, 17, 10, 120,
         Material::Glass, true, false, 1.2},
        {"tiki", {{27, 60}, {30, 78}, {31, 120}, {30, 160}, {27, Floor}}, 2.5, 10, 0, 0, 64, Material::Ceramic,
         false, true},
        {"copper", {{29, 88}, {32, 110}, {32, 150}, {29, Floor}}, 2.5, 8, 0, 0, 92, Material::Copper, true},
        {"julep", {{27, 80}, {26, 130}, {23, 172}, {25, Floor}}, 2.2, 8, 0, 0, 84, Material::Pewter, false, true},
        {"irish", {{28, 58}, {28, 76}, {24, 104}, {18, 124}, {8, 134}, {4, 138}}, 1.8, 0, 24, 3.5, 64,
         Material::Glass, true},
        {"beer", {{28, 36}, {30, 50}, {28, 64}, {21, Floor}}, 2.0, 10, 0, 0, 48},
    };
    return list;
}

// The match ignores case. An unknown name falls back to the highball, so any text in a drink's
// glass field still paints a glass.
const Glass &glassByName(const QString &name)
{
    for (const auto &g : glasses())
        if (name.compare(QLatin1String(g.name), Qt::CaseInsensitive) == 0)
            return g;
    for (const auto &g : glasses())
        if (QLatin1String(g.name) == QLatin1String("highball"))
            return g;
    return glasses().front();
}

bool stemmed(const Glass &g)
{
    // A foot marks a stemmed glass: its body stops at the stem, its cavity closes just above, and
    // its outline is not rounded at the bottom.
    return g.footHalfWidth > 0;
}

// Half width of a half-outline at height y (linear between the points).
double halfWidthAt(const std::vector<QPointF> &half, double y)
{
    // Above the first point the first width holds, and below the last point the last width holds.
    // Example on the highball body (27,58),(26.5,110),(25.5,182) at y 146: t = 36/72 = 0.5, so the
    // width is 26.5 − 1·0.5 = 26.
    if (y <= half.front().y())
        return half.front().x();
    for (size_t i = 1; i < half.size(); ++i) {
        if (y <= half[i].y()) {
            const double t = (y - half[i - 1].y()) / (half[i].y() - half[i - 1].y());
            return half[i - 1].x() + (half[i].x() - half[i - 1].x()) * t;
        }
    }
    return half.back().x();
}

// A smooth closed outline from a right half (Catmull-Rom through the points),
// its left half mirrored; a flat end gets the curve of an ellipse seen from above.
QPainterPath lathe(const std::vector<QPointF> &half, bool roundBottom)
{
    // The left side is the mirror image, reversed so that the path runs down the right side and
    // back up the left side without crossing.
    auto side = [&](bool right) {
        std::vector<QPointF> pts;
        for (const auto &pt : half)
            pts.emplace_back(Cx + (right ? pt.x() : -pt.x()), pt.y());
        if (!right)
            std::reverse(pts.begin(), pts.end());
        return pts;
    };
    QPainterPath path;
    const auto right = side(true), left = side(false);
    // Each span is a Catmull-Rom segment written as a cubic Bézier with control points
    // p1+(p2−p0)/6 and p2−(p3−p1)/6. The first and last points stand in for their missing
    // neighbours.
    auto curve = [&](const std::vector<QPointF> &pts, bool first) {
        if (first)
            path.moveTo(pts.front());
        else
            path.lineTo(pts.front());
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const QPointF p0 = pts[i ? i - 1 : i], p1 = pts[i], p2 = pts[i + 1],
                          p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
            path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
        }
    };
    curve(right, true);
    const double bottomHalf = half.back().x();
    // The arc starts at 0° (the right end, the current point) and sweeps −180° through the lowest
    // point, so the bottom bulges toward the viewer. Example: the highball's bottom of half width
    // 25.5 dips 25.5·0.17 ≈ 4.3 below the floor.
    if (roundBottom && bottomHalf > 1) {
        const double y = half.back().y();
        path.arcTo(QRectF(Cx - bottomHalf, y - bottomHalf * Tilt, 2 * bottomHalf, 2 * bottomHalf * Tilt), 0, -180);
    }
    curve(left, false);
    path.closeSubpath();
    return path;
}

// The inside of the glass: the body moved in by the wall, ending above the
// tumbler's base or where a stemmed bowl closes.
std::vector<QPointF> cavityHalf(const Glass &g)
{
    std::vector<QPointF> inner;
    // Highball example: 182 − 9 = 173. The points at 58 and 110 become (25.2,58) and (24.7,110),
    // and the closing point is 25.625 − 1.8 = 23.825 at 173. Cocktail example: the bottom is 118 −
    // 1.4 = 116.6, and the closing width is 4.1 − 1.4 = 2.7.
    const double bottom = stemmed(g) ? g.body.back().y() - g.wall : Floor - g.base;
    for (const auto &pt : g.body) {
        if (pt.y() >= bottom)
            break;
        inner.emplace_back(std::max(0.0, pt.x() - g.wall), pt.y());
    }
    // The last point always lies exactly on the bottom, and paintLiquid and paintIce read
    // inner.back().y() as the cavity's bottom.
    inner.emplace_back(std::max(0.0, halfWidthAt(g.body, bottom) - g.wall), bottom);
    return inner;
}

QRectF ellipseAt(double y, double half)
{
    // The bounding box of a circle of radius half at height y, seen from above and flattened by
    // Tilt.
    return QRectF(Cx - half, y - half * Tilt, 2 * half, 2 * half * Tilt);
}

QColor average(const QList<QColor> &colours)
{
    // Averages red, green and blue only and drops alpha. An empty list divides by 1 and gives
    // black.
    double r = 0, g = 0, b = 0;
    for (const auto &c : colours) {
        r += c.redF();
        g += c.greenF();
        b += c.blueF();
    }
    const double n = std::max<qsizetype>(1, colours.size());
    return QColor::fromRgbF(float(r / n), float(g / n), float(b / n));
}

void paintLiquid(QPainter &p, const Glass &g, const QPainterPath &cavity, const std::vector<QPointF> &inner,
                 const QList<QColor> &layers)
{
    // The caller guarantees that layers is not empty; both n and layers.back() depend on that.
    // layers[0] is the bottom layer and the last entry forms the surface.
    const double bottom = inner.back().y();
    const double height = bottom - g.fill;
    const int n = int(layers.size());
    for (int i = n - 1; i >= 0; --i) {
        // Layer i (0 = bottom) reaches from its top down to the bottom; the
        // next layer up is painted first and covered where this one lies.
        const double top = g.fill + height * (n - 1 - i) / n;
        const double half = halfWidthAt(inner, top);
        QPainterPath region;
        // The fill covers the cavity from this layer's top downward, 200 units deep, so each later
        // (lower) layer paints over the part below it.
        region.addRect(QRectF(Cx - 80, top, 160, 200));
        QPainterPath lower;
        lower.addEllipse(ellipseAt(top, half));
        QPainterPath upper;
        upper.addRect(QRectF(Cx - 80, top - 40, 160, 40));
        region = region.united(lower.subtracted(upper));
        if (i != n - 1)
            region = region.subtracted(upper);
        QColor c = layers[i];
        c.setAlpha(g.material == Material::Glass ? 228 : 255);
        p.fillPath(cavity.intersected(region), c);
    }
    // Roundness: darker toward both sides, a soft light band left of centre.
    const double half = halfWidthAt(inner, (g.fill + bottom) / 2);
    // The shading spans the cavity's width at mid-depth and is laid over all layers from the
    // surface down, clipped to the cavity.
    QLinearGradient across(Cx - half, 0, Cx + half, 0);
    across.setColorAt(0, QColor(0, 0, 0, 95));
    across.setColorAt(0.28, QColor(255, 255, 255, 45));
    across.setColorAt(0.5, QColor(0, 0, 0, 0));
    across.setColorAt(0.85, QColor(0, 0, 0, 55));
    across.setColorAt(1, QColor(0, 0, 0, 110));
    QPainterPath liquid;
    liquid.addRect(QRectF(Cx - 80, g.fill, 160, 200));
    p.fillPath(cavity.intersected(liquid), across);
    // The surface, lit from above.
    const QRectF surface = ellipseAt(g.fill, halfWidthAt(inner, g.fill));
    QLinearGradient top(surface.topLeft(), surface.bottomRight());
    top.setColorAt(0, shade(layers.back(), 1.35));
    top.setColorAt(1, shade(layers.back(), 1.05));
    p.setPen(QPen(shade(layers.back(), 0.8), 0.5));
    p.setBrush(top);
    p.drawEllipse(surface);
}

void paintIce(QPainter &p, const Glass &g, const QPainterPath &cavity, const std::vector<QPointF> &inner,
              const QString &ice, const QColor &tint, unsigned seed)
{
    // Any other ice value, such as "none", paints nothing.
    if (ice != QLatin1String("cubes") && ice != QLatin1String("crushed"))
        return;
    const bool opaque = g.material != Material::Glass;
    p.save();
    p.setClipPath(cavity);
    const double bottom = inner.back().y();
    // Clipping is switched off because the cube tops stand above the cavity's opening, and only
    // two are drawn.
    if (opaque && ice == QLatin1String("cubes")) {
        // Only the tops of the cubes show above the drink in a metal or ceramic cup.
        p.setClipping(false);
        // Copper example: rim half width 29 gives size 14.5, within the clamp of 10 to 16.
        const double size = std::clamp(g.body.front().x() * 0.5, 10.0, 16.0);
        for (int i = 0; i < 2; ++i) {
            p.save();
            p.translate(Cx + (i ? 0.35 : -0.3) * g.body.front().x(), g.body.front().y() - size * 0.05);
            p.rotate(i ? 18 : -12);
            QPainterPath top;
            top.addRoundedRect(QRectF(-size / 2, -size / 2, size, size), size * 0.18, size * 0.18);
            QPainterPath above;
            // Keeps the cube from its top down to 0.1·size above its centre, the upper 40%, as if
            // the rest were under the drink.
            above.addRect(QRectF(-size, -size, 2 * size, size * 0.9));
            p.setPen(QPen(QColor(255, 255, 255, 200), 0.9));
            p.setBrush(mix(QColor(255, 255, 255, 150), tint, 0.2));
            p.drawPath(top.intersected(above));
            p.restore();
        }
    } else if (ice == QLatin1String("cubes")) {
        // Highball example: the inner half width at 68 is about 25.1, giving size ≈ 15.6.
        // (173−68)/14.0 = 7.5 gives int 7, plus 1 makes 8, clamped to 6 cubes.
        const double size = std::clamp(halfWidthAt(inner, g.fill) * 0.62, 8.0, 20.0);
        const int count = std::clamp(int((bottom - g.fill) / (size * 0.9)) + 1, 2, 6);
        for (int i = 0; i < count; ++i) {
            // The cubes are spaced evenly from just above the surface downwards, over 90% of the
            // depth less 0.6 size. In the highball, the first y is about 64.1 and the sixth about
            // 150.2.
            const double y = g.fill - size * 0.25 + (bottom - g.fill - size * 0.6) * i / std::max(1, count - 1) * 0.9;
            // Sideways jitter is kept within the cavity at the cube's centre height, never below
            // zero.
            const double room = std::max(0.0, halfWidthAt(inner, y + size / 2) - size * 0.55);
            const double x = Cx + (hash01(seed, uint(i), 31) * 2 - 1) * room;
            p.save();
            p.translate(x, y + size / 2);
            p.rotate(-25 + 50 * hash01(seed, uint(i), 32));
            const QRectF cube(-size / 2, -size / 2, size, size);
            p.setPen(QPen(QColor(255, 255, 255, 190), 0.9));
            p.setBrush(mix(QColor(255, 255, 255, 90), tint, 0.25));
            p.drawRoundedRect(cube, size * 0.18, size * 0.18);
            p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
            p.drawLine(QPointF(-size * 0.3, -size * 0.32), QPointF(size * 0.2, -size * 0.32));
            p.drawLine(QPointF(-size * 0.32, -size * 0.3), QPointF(-size * 0.32, size * 0.15));
            p.restore();
        }
    } else if (!opaque) {
        const double top = g.fill - 3;
        // The shard count grows with depth times width and is held between 20 and 90. In the
        // highball, 108·25.1/16 ≈ 169 is clamped to 90.
        const int count = int(std::clamp((bottom - top) * halfWidthAt(inner, g.fill) / 16.0, 20.0, 90.0));
        for (int i = 0; i < count; ++i) {
            const double y = top + (bottom - top) * hash01(seed, uint(i), 41);
            const double room = halfWidthAt(inner, y) - 1;
            const double x = Cx + (hash01(seed, uint(i), 42) * 2 - 1) * room;
            const double r = 1.6 + 2.2 * hash01(seed, uint(i), 43);
            QPolygonF shard;
            for (int k = 0; k < 5; ++k) {
                // 1.2566 is about a fifth of a turn, so five jittered corners make a rough
                // pentagon, flattened to 0.8 vertically.
                const double a = k * 1.2566 + hash01(seed, uint(i), 50 + uint(k));
                shard << QPointF(x + std::cos(a) * r, y + std::sin(a) * r * 0.8);
            }
            p.setPen(QPen(QColor(255, 255, 255, 150), 0.6));
            p.setBrush(QColor(255, 255, 255, 42));
            p.drawPolygon(shard);
        }
    }
    p.restore();
    // Drawn after the clip is restored so the mound can rise above the rim.
    if (ice == QLatin1String("crushed") && opaque) {
        // A mound of crushed ice over the rim of a metal or ceramic cup.
        const double half = g.body.front().x();
        const double rim = g.body.front().y();
        for (int i = 0; i < 70; ++i) {
            const double u = hash01(seed, uint(i), 61) * 2 - 1;
            const double x = Cx + u * (half - 3);
            // The mound is highest at the centre (u = 0) and falls to the rim at the sides. For
            // the julep, whose rim half width is 27, the top can sit up to 27·0.45 + 1 ≈ 13 above
            // the rim.
            const double y = rim - (1 - u * u) * half * 0.45 * hash01(seed, uint(i), 62) - 1;
            const double r = 1.8 + 2.0 * hash01(seed, uint(i), 63);
            p.setPen(QPen(QColor(190, 205, 220), 0.5));
            p.setBrush(QColor(246, 250, 255));
            p.drawEllipse(QPointF(x, y), r, r * 0.8);
        }
    }
}

// A horizontal band across the rim's width, from dark through a light stripe at 0.22 and back to
// dark, with a second mid-tone at 0.92 for the far side. Ceramic and Glass fall to the brown
// palette.
QLinearGradient metal(Material m, double half)
{
    QLinearGradient grad(Cx - half, 0, Cx + half, 0);
    QColor dark, mid, light;
    switch (m) {
    case Material::Copper: dark = QColor(96, 38, 14); mid = QColor(184, 96, 48); light = QColor(250, 182, 128); break;
    case Material::Pewter: dark = QColor(104, 110, 118); mid = QColor(176, 182, 190); light = QColor(246, 248, 250); break;
    default: dark = QColor(70, 40, 20); mid = QColor(138, 86, 44); light = QColor(200, 150, 96); break;
    }
    grad.setColorAt(0, dark);
    grad.setColorAt(0.22, light);
    grad.setColorAt(0.45, mid);
    grad.setColorAt(0.8, dark);
    grad.setColorAt(0.92, mid);
    grad.setColorAt(1, dark);
    return grad;
}

// Called twice by paintDrink: faint before the body (front false) so the glass covers its join,
// then stronger after the body.
void paintHandle(QPainter &p, const Glass &g, bool front)
{
    if (!g.handle)
        return;
    // Mug example: rim 76 gives top 88, and the bottom is min(166, 144) = 144. The handle attaches
    // at Cx + 29.15 − 1.
    const double top = g.body.front().y() + (stemmed(g) ? 4 : 12);
    const double bottom = stemmed(g) ? top + 34 : std::min(Floor - 16, top + 56);
    const double x = Cx + halfWidthAt(g.body, top) - 1;
    const double reach = stemmed(g) ? 14 : 17;
    QPainterPath handle;
    handle.moveTo(x, top);
    // The curve bulges out by about 1.4 times reach and returns 2 units inside the side, so its
    // end is hidden under the body.
    handle.cubicTo(x + reach * 1.4, top - 2, x + reach * 1.3, bottom + 2, x - 2, bottom);
    p.setBrush(Qt::NoBrush);
    if (g.material == Material::Glass) {
        p.setPen(QPen(QColor(120, 130, 145, front ? 170 : 90), 5.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
        p.setPen(QPen(QColor(255, 255, 255, front ? 150 : 60), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle.translated(-0.8, -0.8));
    } else {
        p.setPen(QPen(g.material == Material::Copper ? QColor(120, 50, 20) : QColor(110, 115, 122), 6,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
        p.setPen(QPen(g.material == Material::Copper ? QColor(236, 160, 110) : QColor(236, 240, 244), 2,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle.translated(-1, -1));
    }
}

void paintTikiFace(QPainter &p, const Glass &g)
{
    const double y = g.body.front().y() + 40;
    p.setPen(QPen(QColor(50, 26, 10), 1.4));
    p.setBrush(QColor(60, 30, 12));
    p.drawEllipse(QPointF(Cx - 11, y), 6, 4);
    p.drawEllipse(QPointF(Cx + 11, y), 6, 4);
    p.setBrush(QColor(180, 120, 60));
    p.drawEllipse(QPointF(Cx - 11, y), 2.5, 2);
    p.drawEllipse(QPointF(Cx + 11, y), 2.5, 2);
    p.setBrush(QColor(110, 64, 28));
    QPainterPath nose;
    nose.moveTo(Cx - 4, y - 6);
    nose.lineTo(Cx + 4, y - 6);
    nose.lineTo(Cx + 7, y + 16);
    nose.lineTo(Cx - 7, y + 16);
    nose.closeSubpath();
    p.drawPath(nose);
    p.setBrush(QColor(50, 26, 10));
    p.drawRoundedRect(QRectF(Cx - 16, y + 24, 32, 11), 4, 4);
    p.setPen(QPen(QColor(220, 200, 160), 1.2));
    for (int i = -3; i <= 3; ++i)
        p.drawLine(QPointF(Cx + i * 4, y + 25), QPointF(Cx + i * 4, y + 34));
    p.setPen(QPen(QColor(70, 36, 14), 1.2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(Cx - 22, y - 14 + i * 4), QPointF(Cx + 22, y - 14 + i * 4));
}

void paintStraw(QPainter &p, const Glass &g, unsigned seed)
{
    const double rimHalf = g.body.front().x();
    // The straw runs from 26 units under the surface, near the centre line, up and out past the
    // right rim.
    const QPointF bottom(Cx + rimHalf * 0.15, g.fill + 26), top(Cx + rimHalf + 10, g.body.front().y() - 34);
    const QColor colours[] = {QColor(220, 40, 50), QColor(40, 120, 210), QColor(40, 160, 80), QColor(240, 170, 30)};
    // The seed chooses one of the four colours, so one drink always gets the same straw.
    const QColor c = colours[seed % 4];
    p.setPen(QPen(shade(c, 0.6), 4.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(bottom, top);
    p.setPen(QPen(c, 3.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(bottom, top);
    // Qt measures dash lengths in pen widths, so 1.2 here is about 4.1 design units of white, then
    // the same of colour.
    QPen stripe(QColor(255, 255, 255, 230), 3.4, Qt::CustomDashLine, Qt::FlatCap);
    stripe.setDashPattern({1.2, 1.2});
    p.setPen(stripe);
    p.drawLine(bottom, top);
}

// Wisps of steam over a hot drink.
void paintSteam(QPainter &p, const Glass &g, unsigned seed)
{
    // Three wisps sit at −0.45, 0 and +0.45 of the rim's half width, with up to 2 units of jitter,
    // each fading out 28 units above the rim.
    const double rimY = g.body.front().y(), half = g.body.front().x();
    for (int i = 0; i < 3; ++i) {
        const double x = Cx + (i - 1) * half * 0.45 + (hash01(seed, uint(i), 81) - 0.5) * 4;
        QPainterPath wisp;
        wisp.moveTo(x, rimY - 2);
        const double sway = i % 2 ? 5 : -5;
        wisp.cubicTo(x + sway, rimY - 10, x - sway, rimY - 18, x + sway * 0.5, rimY - 28);
        QLinearGradient fade(0, rimY, 0, rimY - 28);
        fade.setColorAt(0, QColor(255, 255, 255, 120));
        fade.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(fade), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wisp);
    }
}

// Beads of condensation on a cold glass.
void paintCondensation(QPainter &p, const Glass &g, const QPainterPath &outline, unsigned seed)
{
    p.save();
    // Clipped to the outline so that beads falling beyond a narrowing side stay off the backdrop.
    // The beads are spread from 4 below the surface to 4 above the floor.
    p.setClipPath(outline);
    const double half = g.body.front().x();
    for (int i = 0; i < 34; ++i) {
        const QPointF at(Cx + (hash01(seed, uint(i), 91) * 2 - 1) * half,
                         g.fill + 4 + hash01(seed, uint(i), 92) * (Floor - g.fill - 8));
        const double r = 0.6 + 0.7 * hash01(seed, uint(i), 93);
        p.setPen(QPen(QColor(0, 0, 0, 45), 0.4));
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(at, r, r * 1.3);
    }
    p.restore();
}

// Pick, Sprig and Surface are painted before the front of the glass and Rim, Twist and Crust after
// it; paintDrink chooses which call handles which.
void paintGarnishOnDrink(QPainter &p, const Glass &g, const std::vector<QPointF> &inner, const Drink &d,
                         Placement where)
{
    const double rimY = g.body.front().y(), rimHalf = g.body.front().x();
    // Highball example: rim half width 27 gives 25.65, within the clamp of 22 to 34.
    const double size = std::clamp(rimHalf * 0.95, 22.0, 34.0);
    switch (where) {
    case Placement::Rim:
        paintGarnish(p, QRectF(Cx + rimHalf - size * 0.55, rimY - size * 0.62, size, size), d.garnish);
        break;
    case Placement::Twist:
        paintGarnish(p, QRectF(Cx + rimHalf - size * 0.5, rimY - size * 0.35, size * 0.85, size * 0.95), d.garnish);
        break;
    case Placement::Crust:
        paintRimCrust(p, ellipseAt(rimY, rimHalf), d.garnish, d.seed);
        break;
    case Placement::Surface:
        if (!d.layers.isEmpty())
            paintSurfaceGarnish(p, ellipseAt(g.fill, halfWidthAt(inner, g.fill)), d.garnish, d.seed);
        break;
    // A cocktail pick leans in from outside the rim. A red tip covers its first 8%, and the
    // garnish sits 78% of the way along.
    case Placement::Pick: {
        const QPointF from(Cx + rimHalf + 9, rimY - 24);
        // The pick ends at most 26 below the surface and 10 above the cavity's bottom. In the
        // highball, min(163, 94) = 94.
        const double deep = std::min(inner.back().y() - 10, g.fill + 26);
        const QPointF to(Cx - std::min(8.0, rimHalf * 0.3), deep);
        p.setPen(QPen(QColor(214, 180, 120), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        p.setPen(QPen(QColor(200, 30, 60), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, from + (to - from) * 0.08);
        const double s = std::clamp(rimHalf * 0.55, 13.0, 19.0);
        const QPointF at = from + (to - from) * 0.78;
        paintGarnish(p, QRectF(at.x() - s / 2, at.y() - s / 2, s, s), d.garnish);
        break;
    }
    case Placement::Sprig: {
        // Highball example: 27·1.6 = 43.2. The sprig's box ends 6 below min(fill, rim+4), which is
        // 68 here, so a sprig stands in the drink or just under the rim.
        const double h = std::clamp(rimHalf * 1.6, 34.0, 48.0);
        paintGarnish(p, QRectF(Cx + rimHalf * 0.3 - h * 0.35, std::min(g.fill, rimY + 4) + 6 - h, h * 0.7, h),
                     d.garnish);
        break;
    }
    case Placement::None:
        break;
    }
}

} // namespace

// The names come in table order; glassByName accepts them in any case.
QStringList glassNames()
{
    QStringList names;
    for (const auto &g : glasses())
        names << QLatin1String(g.name);
    return names;
}

// Parts are split on '/', with empty parts skipped and spaces trimmed. Only the #rrggbb form is
// read, and anything else becomes an amber default. Example: "#ff0000 / x" gives red at the
// bottom, then amber. Empty text gives no layers, which paints an empty glass.
QList<QColor> parseLayers(const QString &text)
{
    QList<QColor> layers;
    static const QRegularExpression hex("^#[0-9a-fA-F]{6}$");
    for (const QString &part : text.split('/', Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        layers << (hex.match(t).hasMatch() ? QColor(t) : QColor(214, 150, 60));
    }
    return layers;
}

// Each painted part covers the ones painted before it. Painter state is saved and restored around
// everything.
void paintDrink(QPainter &p, const QRectF &rect, const Drink &d)
{
    const Glass &g = glassByName(d.glass);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The rectangle's height spans the 200 design units, Cx lands on its horizontal centre, and
    // design y 0 lands at its top.
    const double scale = rect.height() / 200.0;
    p.translate(rect.center().x() - Cx * scale, rect.bottom() - 200 * scale);
    p.scale(scale, scale);

    const std::vector<QPointF> inner = cavityHalf(g);
    const QPainterPath outline = lathe(g.body, !stemmed(g));
    const QPainterPath cavity = lathe(inner, true);
    const double rimY = g.body.front().y(), rimHalf = g.body.front().x();
    // A pale colour stands in for an empty glass. It tints the metal cup's opening and the heavy
    // base.
    const QColor drinkColour = d.layers.isEmpty() ? QColor(230, 235, 240) : average(d.layers);
    const Placement where = garnishPlacement(d.garnish);

    // Shadow on the counter.
    const double footHalf = stemmed(g) ? g.footHalfWidth : g.body.back().x();
    QRadialGradient shadow(QPointF(Cx + 6, Floor), footHalf * 1.5);
    shadow.setColorAt(0, QColor(0, 0, 0, 110));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(Cx + 6, Floor), footHalf * 1.5, footHalf * 0.35);

    paintHandle(p, g, false);
    // The stem runs from 1 above the bowl's end into the top of the foot ellipse, so no gap shows
    // at either join.
    if (stemmed(g)) {
        const double stemTop = g.body.back().y(), foot = ellipseAt(Floor - 2, g.footHalfWidth).top();
        QLinearGradient stem(Cx - g.stemHalfWidth, 0, Cx + g.stemHalfWidth, 0);
        stem.setColorAt(0, QColor(150, 160, 175, 200));
        stem.setColorAt(0.4, QColor(255, 255, 255, 220));
        stem.setColorAt(1, QColor(130, 140, 155, 200));
        p.setBrush(stem);
        p.drawRect(QRectF(Cx - g.stemHalfWidth, stemTop - 1, 2 * g.stemHalfWidth, foot - stemTop + 3));
        const QRectF footRect = ellipseAt(Floor - 2, g.footHalfWidth);
        QLinearGradient footShade(footRect.topLeft(), footRect.bottomRight());
        footShade.setColorAt(0, QColor(255, 255, 255, 150));
        footShade.setColorAt(1, QColor(150, 160, 175, 150));
        p.setPen(QPen(QColor(110, 120, 135, 170), 0.8));
        p.setBrush(footShade);
        p.drawEllipse(footRect);
    }

    if (g.material == Material::Glass) {
        // The back of the glass and the rim's far edge.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 242, 250, 48));
        p.drawPath(outline);
        p.setPen(QPen(QColor(120, 130, 145, 110), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ellipseAt(rimY, rimHalf));
    } else {
        // The metal or ceramic body is opaque. Its opening shows as a dark ellipse inside the
        // wall.
        p.setPen(QPen(QColor(40, 30, 20, 160), 0.8));
        p.setBrush(metal(g.material, rimHalf));
        p.drawPath(outline);
        p.setBrush(shade(drinkColour, 0.45));
        p.drawEllipse(ellipseAt(rimY, rimHalf - g.wall));
    }

    // Through glass, all layers are shown. In an opaque cup, only the top layer is shown as a
    // surface 3 below the rim.
    if (!d.layers.isEmpty()) {
        if (g.material == Material::Glass) {
            paintLiquid(p, g, cavity, inner, d.layers);
        } else {
            // Only the surface shows inside a metal or ceramic cup.
            const QRectF surface = ellipseAt(rimY + 3, rimHalf - g.wall - 0.5);
            p.setPen(Qt::NoPen);
            p.setBrush(shade(d.layers.back(), 1.1));
            p.drawEllipse(surface);
        }
    }
    // For a tumbler with a thick bottom: the glass between outline and cavity, cut to a band
    // around the base. It is whitened, then tinted with the drink's average colour if there is a
    // drink.
    if (g.material == Material::Glass && !stemmed(g) && g.base > 0) {
        // The heavy bottom, tinted by the drink above it.
        QPainterPath base = outline.subtracted(cavity);
        QPainterPath band;
        band.addRect(QRectF(Cx - 80, Floor - g.base - 2, 160, g.base + 10));
        base = base.intersected(band);
        QColor tint = drinkColour;
        tint.setAlpha(d.layers.isEmpty() ? 0 : 70);
        p.fillPath(base, QColor(255, 255, 255, 70));
        p.fillPath(base, tint);
    }
    // Foam 12 units high above the surface, as wide as the cavity 9 units up.
    if (g.name == QLatin1String("beer") && !d.layers.isEmpty()) {
        // A head of foam above the beer.
        const double half = halfWidthAt(inner, g.fill - 9);
        QRectF foam(Cx - half, g.fill - 12, 2 * half, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 246, 232, 240));
        p.drawRect(foam);
        p.setBrush(QColor(255, 253, 244));
        p.drawEllipse(ellipseAt(g.fill - 12, half));
    }
    if (!d.layers.isEmpty())
        paintIce(p, g, cavity, inner, d.ice, drinkColour, d.seed);
    // A straw needs a drink, a glass marked for one, ice other than "none", and no sprig garnish.
    if (!d.layers.isEmpty() && g.straw && d.ice != QLatin1String("none") && where != Placement::Sprig)
        paintStraw(p, g, d.seed);
    // These garnishes sit in the drink, so they are painted before the front gleams and outline go
    // over them.
    if (where == Placement::Pick || where == Placement::Sprig || where == Placement::Surface)
        paintGarnishOnDrink(p, g, inner, d, where);

    if (g.material == Material::Glass) {
        // Front of the glass: outline, gleams and the near edge of the rim.
        p.save();
        p.setClipPath(outline);
        QLinearGradient gleam(Cx - rimHalf, 0, Cx + rimHalf, 0);
        gleam.setColorAt(0.1, QColor(255, 255, 255, 0));
        gleam.setColorAt(0.2, QColor(255, 255, 255, 150));
        gleam.setColorAt(0.27, QColor(255, 255, 255, 0));
        gleam.setColorAt(0.82, QColor(255, 255, 255, 0));
        gleam.setColorAt(0.88, QColor(255, 255, 255, 90));
        gleam.setColorAt(0.92, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(Cx - 80, rimY + 4, 160, 200), gleam);
        p.restore();
        p.setPen(QPen(QColor(100, 110, 125, 170), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
        QPainterPath nearRim;
        // From 180° the positive 180° sweep passes the lowest point to 0°, tracing the rim's near
        // half.
        nearRim.arcMoveTo(ellipseAt(rimY, rimHalf), 180);
        nearRim.arcTo(ellipseAt(rimY, rimHalf), 180, 180);
        p.setPen(QPen(QColor(255, 255, 255, 210), 1.2));
        p.drawPath(nearRim);
    } else {
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
        p.setBrush(Qt::NoBrush);
        QPainterPath nearRim;
        nearRim.arcMoveTo(ellipseAt(rimY, rimHalf), 180);
        nearRim.arcTo(ellipseAt(rimY, rimHalf), 180, 180);
        p.drawPath(nearRim);
        if (g.material == Material::Ceramic)
            paintTikiFace(p, g);
        // 120 fixed-size dots, clipped to the cup's outline, between 8 below the rim and 4 above
        // the floor.
        if (g.material == Material::Pewter) {
            // Frost on the cold metal.
            p.save();
            p.setClipPath(outline);
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 120; ++i) {
                p.setBrush(QColor(255, 255, 255, 70));
                p.drawEllipse(QPointF(Cx + (hash01(d.seed, uint(i), 71) * 2 - 1) * rimHalf,
                                      rimY + 8 + hash01(d.seed, uint(i), 72) * (Floor - rimY - 12)),
                              0.8, 0.8);
            }
            p.restore();
        }
    }
    paintHandle(p, g, true);
    // Condensation appears only on glass tumblers with a drink and ice other than "none"; stemmed
    // glasses stay dry.
    if (!d.layers.isEmpty() && g.material == Material::Glass && d.ice != QLatin1String("none") && !stemmed(g))
        paintCondensation(p, g, outline, d.seed);
    // Steam is drawn only for a mug or an irish glass with a drink and ice set to "none".
    const bool hotGlass = QLatin1String(g.name) == QLatin1String("mug") || QLatin1String(g.name) == QLatin1String("irish");
    if (!d.layers.isEmpty() && hotGlass && d.ice == QLatin1String("none"))
        paintSteam(p, g, d.seed);
    // Rim garnishes are painted last so that they hang over the front of the glass.
    if (where == Placement::Rim || where == Placement::Twist || where == Placement::Crust)
        paintGarnishOnDrink(p, g, inner, d, where);
    p.restore();
}

// The variant picks one of eight wall and counter colour schemes, wrapping around. The wall fills
// the top 88%, with a spotlight near the centre, and the counter fills the rest, with a lit edge
// line.
void paintBackdrop(QPainter &p, const QRectF &rect, unsigned variant)
{
    struct Scheme {
        QColor top, bottom, counter, counterEdge;
    };
    static const Scheme schemes[] = {
        {QColor(250, 236, 214), QColor(214, 178, 140), QColor(120, 80, 50), QColor(170, 120, 80)},
        {QColor(214, 236, 238), QColor(120, 168, 178), QColor(70, 80, 90), QColor(130, 140, 150)},
        {QColor(246, 222, 226), QColor(196, 140, 156), QColor(90, 60, 70), QColor(150, 110, 120)},
        {QColor(64, 72, 104), QColor(24, 28, 48), QColor(40, 34, 30), QColor(110, 96, 84)},
        {QColor(226, 236, 214), QColor(152, 176, 134), QColor(96, 84, 60), QColor(150, 136, 104)},
        {QColor(236, 234, 230), QColor(168, 164, 160), QColor(60, 60, 64), QColor(140, 140, 146)},
        {QColor(90, 52, 70), QColor(34, 18, 30), QColor(50, 30, 24), QColor(120, 84, 64)},
        {QColor(252, 226, 170), QColor(212, 140, 60), QColor(100, 56, 30), QColor(170, 110, 60)},
    };
    const Scheme &s = schemes[variant % 8];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // For a 200-high rectangle at the top, this is round(176) = 176.
    const double counterTop = std::round(rect.top() + rect.height() * 0.88);
    QLinearGradient wall(rect.topLeft(), QPointF(rect.left(), counterTop));
    wall.setColorAt(0, s.top);
    wall.setColorAt(1, s.bottom);
    p.fillRect(QRectF(rect.left(), rect.top(), rect.width(), counterTop - rect.top()), wall);
    // A soft spotlight behind the glass.
    QRadialGradient spot(QPointF(rect.center().x(), rect.top() + rect.height() * 0.45), rect.width() * 0.7);
    spot.setColorAt(0, QColor(255, 255, 255, 90));
    spot.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(rect.left(), rect.top(), rect.width(), counterTop - rect.top()), spot);
    QLinearGradient counter(QPointF(rect.left(), counterTop), rect.bottomLeft());
    counter.setColorAt(0, s.counterEdge);
    counter.setColorAt(0.15, s.counter);
    counter.setColorAt(1, shade(s.counter, 0.7));
    p.fillRect(QRectF(rect.left(), counterTop, rect.width(), rect.bottom() - counterTop), counter);
    p.setPen(QPen(shade(s.counterEdge, 1.3), 1));
    p.drawLine(QPointF(rect.left(), counterTop), QPointF(rect.right(), counterTop));
    p.restore();
}

// The glass is painted into a rectangle 200·scale high whose floor line lands at y 180 in the
// image.
QImage drinkPhoto(const Drink &drink, unsigned variant)
{
    QImage img = blankImage(140, 200);
    QPainter p(&img);
    paintBackdrop(p, QRectF(0, 0, 140, 200), variant);
    // A little larger than the design size (small glasses more so), standing
    // on the counter at 180; the design floor is 18 units above the bottom.
    const double scale = 1.11 * glassByName(drink.glass).zoom;
    // Zoom 1 example: scale is 1.11, bottom is 199.98, the top is 199.98 − 222 = −22.02, and the
    // floor is at −22.02 + 182·1.11 = 180. The shot (zoom 1.55) scales by about 1.72 and still
    // stands at 180.
    const double bottom = 180 + 18 * scale;
    paintDrink(p, QRectF(0, bottom - 200 * scale, 140, 200 * scale), drink);
    return img;
}

} // namespace pictures
