/*
 * Paints cocktail garnishes with QPainter from a free-text garnish name. Each public function
 * lowercases the name and tests substrings in a fixed order, so the first matching branch wins.
 * garnishPlacement sorts a name into a Placement. paintGarnish draws a standalone picture inside
 * the largest square centred in a box. paintSurfaceGarnish puts a topping or scattered grains on a
 * drink's liquid surface, and paintRimCrust dots grains around a rim ellipse. The anonymous
 * helpers each draw one shape scaled from their box or radius, and each public function wraps its
 * drawing in save/restore so the caller's painter state comes back unchanged.
 */
#include "Garnish.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace pictures {

namespace {

// Helper angles are in radians for cos/sin. They are converted with 180 / Pi where Qt's path arcs
// want degrees, while drawArc takes sixteenths of a degree.
constexpr double Pi = 3.14159265358979323846;

// A pair of colours for a fruit cross-section. The named fruits below are fixed, and paintGarnish
// also builds pairs on the fly for cucumber, kiwi, banana and passion fruit.
struct Citrus {
    // rind fills the outer disc and, shaded, its outline; flesh fills the segments or the inner
    // half disc.
    QColor rind, flesh;
};

// Lemon is also the fallback that citrusOf returns.
const Citrus Lemon{QColor(246, 214, 40), QColor(250, 238, 150)};
const Citrus Lime{QColor(96, 160, 36), QColor(196, 226, 120)};
const Citrus Orange{QColor(244, 136, 20), QColor(250, 178, 76)};
const Citrus Grapefruit{QColor(240, 150, 80), QColor(238, 112, 100)};

// A case-insensitive substring test, so a word also matches inside longer words.
bool has(const QString &name, const char *word)
{
    return name.contains(QLatin1String(word), Qt::CaseInsensitive);
}

// Checks run in the order lime, orange, grapefruit, so a name that mentions both lime and orange
// gets Lime. Any other name, including one with no fruit word such as "twist", gets Lemon.
Citrus citrusOf(const QString &name)
{
    if (has(name, "lime"))
        return Lime;
    if (has(name, "orange"))
        return Orange;
    if (has(name, "grapefruit"))
        return Grapefruit;
    return Lemon;
}

// A ball lit from the top left with a small gleam.
void ball(QPainter &p, QPointF c, double r, const QColor &colour)
{
    // The gradient centre sits 0.35 r up and left of the ball, with radius 1.4 r, so the light
    // side is up-left. For r = 10 the centre is offset by (-3.5, -3.5) and the radius is 14. The
    // outline width floors at 0.5 so tiny balls keep an edge.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    g.setColorAt(0, shade(colour, 1.5));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, shade(colour, 0.45));
    p.setPen(QPen(shade(colour, 0.35), std::max(0.5, r * 0.06)));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // The gleam is drawn last, with no pen, over the shading. The helper leaves the painter with
    // NoPen and a translucent white brush, so every caller sets its own pen and brush before
    // drawing more.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(c - QPointF(r * 0.38, r * 0.4), r * 0.22, r * 0.15);
}

// Draws a cross-section: a rind disc, then a pale disc at 0.88 r. With cucumber or kiwi it draws a
// seed ring instead of segments. Kiwi is tested first in every ternary, so it wins when both flags
// are set.
void wheel(QPainter &p, QPointF c, double r, const Citrus &fruit, bool cucumber = false, bool kiwi = false)
{
    p.setPen(QPen(shade(fruit.rind, 0.6), r * 0.04));
    p.setBrush(fruit.rind);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(kiwi ? QColor(120, 180, 40) : cucumber ? QColor(214, 236, 190) : QColor(252, 250, 236));
    p.drawEllipse(c, r * 0.88, r * 0.88);
    if (cucumber || kiwi) {
        p.setBrush(kiwi ? QColor(236, 240, 200) : QColor(190, 220, 150));
        p.drawEllipse(c, r * 0.35, r * 0.35);
        p.setBrush(kiwi ? QColor(20, 20, 10) : QColor(226, 236, 200));
        // Fourteen seeds sit evenly on a circle of 0.45 r, each an unrotated 0.05 r by 0.08 r
        // ellipse.
        for (int i = 0; i < 14; ++i) {
            const double a = i * 2 * Pi / 14;
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.45, r * 0.05, r * 0.08);
        }
        // Returning here skips the citrus segments below.
        return;
    }
    // Nine segments of 2Pi/9 rad each, trimmed by 0.06 rad on each side, which leaves pale gaps.
    // Each spans about 0.578 rad, roughly 33 degrees. Each path starts 0.1 r out along its
    // mid-angle, so the segments do not meet at the centre.
    for (int i = 0; i < 9; ++i) {
        const double a0 = i * 2 * Pi / 9 + 0.06, a1 = (i + 1) * 2 * Pi / 9 - 0.06;
        QPainterPath seg;
        seg.moveTo(c + QPointF(std::cos((a0 + a1) / 2), std::sin((a0 + a1) / 2)) * r * 0.1);
        // Qt arc angles run counter-clockwise on screen, while cos/sin with y pointing down run
        // clockwise. The angles are negated so the arc lines up with the start point computed
        // above.
        seg.arcTo(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6), -a0 * 180 / Pi,
                  -(a1 - a0) * 180 / Pi);
        seg.closeSubpath();
        QRadialGradient g(c, r * 0.8);
        g.setColorAt(0, shade(fruit.flesh, 1.15));
        g.setColorAt(1, fruit.flesh);
        p.setBrush(g);
        p.drawPath(seg);
    }
}

// The disc is a box-width square at the top of the box. Only its lower half is drawn, sweeping
// from 180 to 360 degrees through the bottom, so box height beyond half the width is not used.
void wedge(QPainter &p, const QRectF &box, const Citrus &fruit)
{
    // A wedge seen from the side: a half disc of flesh under an arc of rind.
    const QRectF disc(box.left(), box.top(), box.width(), box.width());
    QPainterPath rind;
    rind.moveTo(disc.center());
    rind.arcTo(disc, 180, 180);
    rind.closeSubpath();
    p.setPen(QPen(shade(fruit.rind, 0.55), box.width() * 0.02));
    p.setBrush(fruit.rind);
    p.drawPath(rind);
    QPainterPath flesh;
    // The flesh is inset by 7% of the width on each side, so a rim of rind shows around it.
    const QRectF inner = disc.adjusted(box.width() * 0.07, box.width() * 0.07, -box.width() * 0.07, -box.width() * 0.07);
    flesh.moveTo(inner.center());
    flesh.arcTo(inner, 180, 180);
    flesh.closeSubpath();
    QLinearGradient g(inner.center(), QPointF(inner.center().x(), inner.bottom()));
    g.setColorAt(0, shade(fruit.flesh, 1.2));
    g.setColorAt(1, fruit.flesh);
    p.setPen(QPen(QColor(255, 255, 240, 200), box.width() * 0.015));
    p.setBrush(g);
    p.drawPath(flesh);
    // Four divider lines at 36, 72, 108 and 144 degrees fan downward from the centre. They reach
    // 0.47 of the inner width, just short of its 0.5 edge.
    for (int i = 1; i < 5; ++i) {
        const double a = Pi * i / 5;
        p.drawLine(inner.center(), inner.center() + QPointF(-std::cos(a), std::sin(a)) * inner.width() * 0.47);
    }
}

// The ribbon is 60 straight pieces. Each piece is drawn twice: first a wider, darker stroke as its
// outline, then a narrower stroke as its face.
void peel(QPainter &p, const QRectF &box, const QColor &rind, bool spiral)
{
    // A strip of peel: a twisted ribbon whose width follows the turn of the
    // strip, hanging in a corkscrew (spiral) or a loose curl (twist).
    const double w = box.width(), h = box.height();
    // Spiral mode makes 4 turns at a fixed radius of 0.3 w about the centre. Twist mode makes 1.3
    // turns, its radius shrinking to 65% while its centre drifts from 0.3 w to 0.6 w. Both descend
    // from 8% to 92% of the height, squashed vertically to 0.35 of the radius.
    const int steps = 60;
    const double turns = spiral ? 4.0 : 1.3;
    const double band = std::min(w, h) * (spiral ? 0.12 : 0.13);
    QPointF last;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps, a = t * turns * 2 * Pi;
        const double radius = (spiral ? 0.3 : 0.34 * (1 - 0.35 * t)) * w;
        const QPointF at(box.left() + w * (spiral ? 0.5 : 0.3 + 0.3 * t) + radius * std::cos(a),
                         box.top() + h * (0.08 + 0.84 * t) + radius * 0.35 * std::sin(a));
        if (i > 0) {
            // Stroke width follows |sin a|, so the ribbon looks edge-on where sin is near zero.
            // For a spiral in a 100-unit square, band = 12 and the face width ranges from 4.2 to
            // 12. Pieces with sin a > 0 (lower on screen) show the rind; the others show a pale
            // pith colour.
            const double face = std::abs(std::sin(a));
            const bool front = std::sin(a) > 0;
            p.setPen(QPen(shade(rind, front ? 0.62 : 0.48), band * (0.35 + 0.65 * face) + 1.0, Qt::SolidLine,
                          Qt::RoundCap));
            p.drawLine(last, at);
            p.setPen(QPen(front ? shade(rind, 1.1) : QColor(250, 246, 226), band * (0.35 + 0.65 * face),
                          Qt::SolidLine, Qt::RoundCap));
            p.drawLine(last, at);
        }
        last = at;
    }
}

// The leaf is built in a local frame moved to base and rotated by angle degrees, so -90 points
// straight up. Two cubics make a lens whose half-width peaks at 0.75 of width, since the Bezier
// midpoint is (0 + 3w + 3w + 0) / 8. save/restore keeps the transform from leaking.
void leaf(QPainter &p, QPointF base, double length, double angle, double width, const QColor &colour)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(length * 0.3, -width, length * 0.7, -width, length, 0);
    path.cubicTo(length * 0.7, width, length * 0.3, width, 0, 0);
    QLinearGradient g(0, -width, 0, width);
    g.setColorAt(0, shade(colour, 1.3));
    g.setColorAt(1, shade(colour, 0.7));
    p.setPen(QPen(shade(colour, 0.5), std::max(0.4, width * 0.1)));
    p.setBrush(g);
    p.drawPath(path);
    p.setPen(QPen(shade(colour, 1.5), std::max(0.3, width * 0.08)));
    p.drawLine(QPointF(0, 0), QPointF(length * 0.9, 0));
    p.restore();
}

// A stem rising from the bottom of `box` with leaves or needles.
void sprig(QPainter &p, const QRectF &box, const QColor &colour, int leaves, double leafLength, bool needles)
{
    // The stem leans 5% of the box width to the right at its top.
    const QPointF bottom(box.center().x(), box.bottom()), top(box.center().x() + box.width() * 0.05, box.top());
    p.setPen(QPen(shade(colour, 0.6), std::max(0.8, box.width() * 0.04), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(bottom, top);
    const double len = box.height() * leafLength;
    for (int i = 0; i < leaves; ++i) {
        // Leaves run from t = 0.15 up to the top. max(1, leaves - 1) keeps a single leaf from
        // dividing by zero, placing it at t = 0.15. Three leaves land at t = 0.15, 0.575 and 1.0.
        const double t = 0.15 + 0.85 * i / std::max(1, leaves - 1);
        const QPointF at = bottom + (top - bottom) * t;
        // Odd leaves point up-right at -35 degrees and even ones up-left at -145 degrees. Their
        // length shrinks toward the top by the factor 1.1 - 0.5 t. Needles are short pen strokes
        // instead.
        const double side = i % 2 ? 1 : -1;
        if (needles) {
            p.setPen(QPen(colour, std::max(0.7, box.width() * 0.035), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at, at + QPointF(side * len * 0.45, -len * 0.2));
        } else {
            leaf(p, at, len * (1.1 - 0.5 * t), side > 0 ? -35 : -145, len * 0.3, colour);
        }
    }
    // Leafy sprigs get an upright tip leaf; needle sprigs do not.
    if (!needles)
        leaf(p, top, len * 0.6, -90, len * 0.22, shade(colour, 1.1));
}

void cherry(QPainter &p, const QRectF &box, const QColor &colour)
{
    // r is 27% of the shorter side. The cherry sits on the box bottom, shifted left by 0.3 r to
    // leave room for the stem's curve.
    const double r = std::min(box.width(), box.height()) * 0.27;
    const QPointF c(box.center().x() - r * 0.3, box.bottom() - r);
    // NoBrush stops drawPath from filling the stem curve with whatever brush was set before. The
    // stem is drawn before the ball so the ball covers its base.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 110, 40), std::max(0.8, r * 0.16), Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem;
    stem.moveTo(c - QPointF(0, r * 0.8));
    stem.quadTo(c + QPointF(r * 0.2, -r * 2.2), c + QPointF(r * 1.1, -r * 2.6));
    p.drawPath(stem);
    ball(p, c, r, colour);
}

void berries(QPainter &p, const QRectF &box, const QColor &colour, int count, double size, bool bumpy)
{
    for (int i = 0; i < count; ++i) {
        // Berries spiral out in steps of 2.4 rad, with radius sqrt(i / count) of 0.3 of the side,
        // so the first berry sits at the centre. For count 3 the radii are 0, 0.577 and 0.816 of
        // that distance. The vertical offset is squeezed to 0.8.
        const double a = i * 2.4, rr = std::sqrt(double(i) / count) * std::min(box.width(), box.height()) * 0.3;
        const QPointF c = box.center() + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.8);
        const double r = std::min(box.width(), box.height()) * size;
        ball(p, c, r, colour);
        if (bumpy) {
            p.setPen(Qt::NoPen);
            p.setBrush(shade(colour, 1.25));
            // Bumpy berries get six drupelets about 60 degrees apart, placed at 0.55 r from the
            // centre.
            for (int k = 0; k < 6; ++k)
                p.drawEllipse(c + QPointF(std::cos(k * 1.05), std::sin(k * 1.05)) * r * 0.55, r * 0.22, r * 0.22);
        }
    }
}

void slice(QPainter &p, const QRectF &box, const QColor &skin, const QColor &flesh)
{
    // A crescent slice (apple, pear, peach, melon).
    QPainterPath outer;
    // The top arch goes left to right, and a shallower concave curve returns to the start, giving
    // a crescent.
    outer.moveTo(box.left(), box.bottom());
    outer.cubicTo(box.left(), box.top(), box.right(), box.top(), box.right(), box.bottom());
    outer.cubicTo(box.right() - box.width() * 0.2, box.top() + box.height() * 0.55,
                  box.left() + box.width() * 0.2, box.top() + box.height() * 0.55, box.left(), box.bottom());
    p.setPen(QPen(shade(skin, 0.5), std::max(0.5, box.width() * 0.015)));
    p.setBrush(skin);
    p.drawPath(outer);
    p.setBrush(flesh);
    p.setPen(Qt::NoPen);
    // The flesh is the crescent shifted down by 9% of the height and clipped to the crescent
    // itself, so a band of skin stays visible along the top edge.
    p.drawPath(outer.translated(0, box.height() * 0.09).intersected(outer));
}

void flag(QPainter &p, const QRectF &box, const QColor &fruit, bool pineapple)
{
    // The fruit piece takes the lower-left 75% by 60% of the box. A cherry fills the right 45% of
    // the box at the top.
    const QRectF half(box.left(), box.top() + box.height() * 0.25, box.width() * 0.75, box.height() * 0.6);
    if (pineapple) {
        p.setPen(QPen(QColor(150, 110, 20), 0.8));
        p.setBrush(QColor(250, 220, 80));
        p.drawPolygon(QPolygonF({half.bottomLeft(), QPointF(half.center().x(), half.top()), half.bottomRight()}));
    } else {
        // Non-pineapple flags use a wedge whose flesh is the fruit colour passed through shade
        // with factor 1.3.
        wedge(p, half, Citrus{fruit, shade(fruit, 1.3)});
    }
    cherry(p, QRectF(box.right() - box.width() * 0.45, box.top(), box.width() * 0.45, box.height() * 0.55),
           QColor(200, 10, 30));
}

void umbrella(QPainter &p, const QRectF &box)
{
    // The pole slants from the canopy tip to the bottom, 10% of the width right of centre.
    const QPointF tip(box.center().x(), box.top() + box.height() * 0.1);
    p.setPen(QPen(QColor(230, 200, 150), std::max(1.0, box.width() * 0.04)));
    p.drawLine(tip, QPointF(box.center().x() + box.width() * 0.1, box.bottom()));
    const QColor colours[] = {QColor(230, 40, 80), QColor(250, 200, 40), QColor(40, 170, 220), QColor(80, 200, 90)};
    const double w = box.width() * 0.5, h = box.height() * 0.3;
    // Six panels fan from the tip across the full box width. Colours cycle through four, so panels
    // 0 and 4 share a colour, and so do panels 1 and 5. Each panel's lower edge bows up to 0.8 h
    // between its ribs.
    for (int i = 0; i < 6; ++i) {
        const double x0 = tip.x() - w + 2 * w * i / 6, x1 = tip.x() - w + 2 * w * (i + 1) / 6;
        QPainterPath seg;
        seg.moveTo(tip);
        seg.lineTo(x0, tip.y() + h);
        seg.quadTo((x0 + x1) / 2, tip.y() + h * 0.8, x1, tip.y() + h);
        seg.closeSubpath();
        p.setPen(QPen(shade(colours[i % 4], 0.6), 0.6));
        p.setBrush(colours[i % 4]);
        p.drawPath(seg);
    }
}

void orchid(QPainter &p, const QRectF &box)
{
    const QPointF c = box.center();
    const double r = std::min(box.width(), box.height()) * 0.45;
    // Five petals at 72-degree steps, the first pointing straight up. The yellow centre is drawn
    // over them.
    for (int i = 0; i < 5; ++i)
        leaf(p, c, r, -90 + i * 72, r * 0.45, QColor(200, 80, 190));
    ball(p, c, r * 0.2, QColor(250, 220, 90));
}

void stick(QPainter &p, const QRectF &box, const QColor &colour, double width)
{
    // The stick runs from 35% of the width at the bottom to 65% at the top. It is stroked three
    // times: an outline 1.5 wider, the body, then a thin highlight offset 0.2 of the width to the
    // left.
    const QPointF a(box.left() + box.width() * 0.35, box.bottom()), b(box.left() + box.width() * 0.65, box.top());
    p.setPen(QPen(shade(colour, 0.5), width + 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(shade(colour, 1.4), width * 0.25, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a - QPointF(width * 0.2, 0), b - QPointF(width * 0.2, 0));
}

void star(QPainter &p, QPointF c, double r, int points, double inner, const QColor &colour)
{
    QPainterPath path;
    // 2 × points vertices alternate between radius r and r × inner, starting straight up at -Pi/2.
    // Five points give ten vertices 36 degrees apart. The first vertex opens the path with moveTo.
    for (int i = 0; i < points * 2; ++i) {
        const double a = -Pi / 2 + i * Pi / points, rr = i % 2 ? r * inner : r;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * rr;
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    p.setPen(QPen(shade(colour, 0.5), std::max(0.5, r * 0.05)));
    QRadialGradient g(c, r);
    g.setColorAt(0, shade(colour, 1.3));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.drawPath(path);
}

void pile(QPainter &p, const QRectF &box, const QColor &colour, unsigned seed, int count, double size)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // For each dot, u in -1..1 sets its horizontal place and v its height. x narrows by (1 -
        // 0.8 v) as dots rise, and the rise shrinks by (1 - |u|) toward the sides, which heaps the
        // dots into a mound on the box bottom. Dots keep a fixed radius of size.
        const double u = hash01(seed, uint(i), 1) * 2 - 1, v = hash01(seed, uint(i), 2);
        const double x = box.center().x() + u * box.width() * 0.45 * (1 - v * 0.8);
        const double y = box.bottom() - v * box.height() * 0.6 * (1 - std::abs(u));
        p.setBrush(shade(colour, 0.75 + 0.5 * hash01(seed, uint(i), 3)));
        p.drawEllipse(QPointF(x, y), size, size);
    }
}

void cream(QPainter &p, const QRectF &box)
{
    // Four puffs, 0.35 of the height tall. Each later one sits lower, is narrower and paints over
    // the earlier ones. The left edge moves right by 0.22 t of the width as the width shrinks by
    // 0.44 t, so every puff stays centred at 0.5 of the width.
    for (int i = 0; i < 4; ++i) {
        const double t = i / 4.0;
        const QRectF puff(box.left() + box.width() * (0.05 + t * 0.22), box.top() + box.height() * (0.15 + t * 0.7) * 0.8,
                          box.width() * (0.9 - t * 0.44), box.height() * 0.35);
        QRadialGradient g(puff.center() - QPointF(0, puff.height() * 0.3), puff.width() * 0.6);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(226, 220, 206));
        p.setPen(QPen(QColor(200, 190, 170), 0.6));
        p.setBrush(g);
        p.drawEllipse(puff);
    }
}

} // namespace

// The first matching group wins, so "sugar rim" is Crust and "orange peel" is Twist before any Rim
// test. "lime wedge" gives Rim, "cherry" gives Pick and "cinnamon stick" gives Sprig through
// "stick". "whipped cream" gives Surface, and a name matching nothing gives None. The tests are
// plain substrings, so "half" or "berr" inside any longer word also matches.
Placement garnishPlacement(const QString &name)
{
    const QString n = name.toLower();
    if (n.contains("rim"))
        return Placement::Crust;
    if (n.contains("twist") || n.contains("peel") || n.contains("spiral") || n.contains("ribbon"))
        return Placement::Twist;
    if (n.contains("wheel") || n.contains("wedge") || n.contains("slice") || n.contains("fan") ||
        n.contains("half"))
        return Placement::Rim;
    if (n.contains("cherry") || n.contains("olive") || n.contains("onion") || n.contains("berr") ||
        n.contains("melon") || n.contains("ginger") || n.contains("jalapeno") || n.contains("strawberry"))
        return Placement::Pick;
    if (n.contains("sprig") || n.contains("leaf") || n.contains("leaves") || n.contains("stalk") ||
        n.contains("stick") || n.contains("umbrella") || n.contains("orchid"))
        return Placement::Sprig;
    if (n.contains("nutmeg") || n.contains("dusting") || n.contains("shavings") || n.contains("beans") ||
        n.contains("cream") || n.contains("anise"))
        return Placement::Surface;
    return Placement::None;
}

// Returns false only when no branch matches; then nothing is drawn, but the painter is still
// restored. More specific names are tested before their shorter forms: "pineapple and cherry"
// before "pineapple", "cucumber ribbon" before "cucumber", "brandied" before "cherry", "olive
// trio" before "olive", "apple fan" before "apple", "spiral" before "twist". For example, "lime
// twist" draws a loose peel in Lime's rind colour.
bool paintGarnish(QPainter &p, const QRectF &box, const QString &name)
{
    bool known = true;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QString n = name.toLower();
    // Everything is sized from side, the largest centred square. An 80 × 40 box gives a 40-unit
    // square from x = 20 to 60, leaving margins to the left and right.
    const double side = std::min(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const QPointF c = box.center();
    // A rim picture is a translucent glass-mouth ellipse 0.3 of the side tall, crusted by
    // paintRimCrust with the fixed seed 9. The unlowered name is passed on; paintRimCrust
    // lowercases it itself.
    if (n.contains("rim")) {
        // A glass rim dipped in the crust.
        const QRectF rim(square.left(), c.y() - side * 0.15, side, side * 0.3);
        p.setPen(QPen(QColor(150, 170, 190), side * 0.02));
        p.setBrush(QColor(220, 235, 245, 120));
        p.drawEllipse(rim);
        paintRimCrust(p, rim, name, 9);
    } else if (n.contains("pineapple and cherry"))
        flag(p, square, QColor(250, 220, 80), true);
    else if (n.contains("cherry and orange"))
        flag(p, square, Orange.rind, false);
    else if (n.contains("pineapple leaves"))
        for (int i = 0; i < 5; ++i)
            leaf(p, QPointF(c.x(), square.bottom()), side * (0.7 + 0.1 * (i % 2)), -90 + (i - 2) * 14, side * 0.07,
                 QColor(60, 130, 60));
    else if (n.contains("pineapple")) {
        // A pineapple wedge is an inverted triangle under a brown rind band near the top.
        p.setPen(QPen(QColor(150, 110, 20), 0.8));
        p.setBrush(QColor(250, 220, 80));
        p.drawPolygon(QPolygonF({QPointF(square.left(), square.top() + side * 0.2),
                                 QPointF(square.right(), square.top() + side * 0.2),
                                 QPointF(c.x(), square.bottom())}));
        p.setBrush(QColor(170, 130, 40));
        p.drawRect(QRectF(square.left(), square.top() + side * 0.12, side, side * 0.1));
    } else if (n.contains("cucumber ribbon"))
        peel(p, square, QColor(110, 160, 70), true);
    else if (n.contains("cucumber"))
        wheel(p, c, side * 0.45, Citrus{QColor(40, 100, 40), QColor(214, 236, 190)}, true);
    else if (n.contains("kiwi"))
        wheel(p, c, side * 0.45, Citrus{QColor(130, 100, 50), QColor(120, 180, 40)}, false, true);
    else if (n.contains("spiral"))
        peel(p, square, citrusOf(n).rind, true);
    else if (n.contains("twist") || n.contains("peel")) {
        // Twists and peels use the loose curl. "flamed" adds a translucent scorch spot over the
        // peel.
        peel(p, square, citrusOf(n).rind, false);
        if (n.contains("flamed")) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(90, 50, 20, 120));
            p.drawEllipse(QPointF(square.left() + side * 0.45, square.top() + side * 0.6), side * 0.12, side * 0.08);
        }
    } else if (n.contains("wheel") || n.contains("orange slice"))
        wheel(p, c, side * 0.45, citrusOf(n));
    else if (n.contains("wedge"))
        wedge(p, QRectF(square.left(), square.top() + side * 0.2, side, side * 0.6), citrusOf(n));
    else if (n.contains("brandied"))
        cherry(p, square, QColor(90, 10, 30));
    else if (n.contains("cherry"))
        cherry(p, square, QColor(215, 10, 30));
    else if (n.contains("olive trio"))
        for (int i = 0; i < 3; ++i) {
            // Three olives sit at 25%, 50% and 75% across the square. Each has a pimento dot
            // offset up and to the left.
            ball(p, QPointF(square.left() + side * (0.25 + 0.25 * i), c.y()), side * 0.14, QColor(120, 150, 40));
            ball(p, QPointF(square.left() + side * (0.22 + 0.25 * i), c.y() - side * 0.03), side * 0.04,
                 QColor(210, 40, 30));
        }
    else if (n.contains("olive")) {
        ball(p, c, side * 0.3, QColor(120, 150, 40));
        ball(p, c - QPointF(side * 0.08, side * 0.08), side * 0.09, QColor(210, 40, 30));
    } else if (n.contains("onion"))
        ball(p, c, side * 0.3, QColor(236, 232, 214));
    else if (n.contains("mint"))
        sprig(p, square, QColor(60, 160, 60), n.contains("leaves") ? 4 : 7, 0.32, false);
    else if (n.contains("basil"))
        sprig(p, square, QColor(40, 130, 40), 3, 0.5, false);
    else if (n.contains("sage"))
        sprig(p, square, QColor(130, 160, 120), 3, 0.55, false);
    else if (n.contains("rosemary"))
        sprig(p, square, QColor(70, 110, 70), 18, 0.3, true);
    else if (n.contains("thyme"))
        sprig(p, square, QColor(100, 130, 80), 14, 0.16, true);
    else if (n.contains("lemongrass"))
        stick(p, square, QColor(200, 220, 140), side * 0.1);
    else if (n.contains("celery")) {
        stick(p, square, QColor(160, 210, 110), side * 0.12);
        leaf(p, QPointF(square.left() + side * 0.65, square.top()), side * 0.25, -60, side * 0.08, QColor(80, 160, 50));
        leaf(p, QPointF(square.left() + side * 0.65, square.top()), side * 0.25, -120, side * 0.08, QColor(80, 160, 50));
    } else if (n.contains("cinnamon stick"))
        stick(p, square, QColor(150, 80, 40), side * 0.12);
    else if (n.contains("banana"))
        wheel(p, c, side * 0.42, Citrus{QColor(240, 230, 150), QColor(250, 244, 200)}, true);
    else if (n.contains("strawberry")) {
        // The berry outline runs from a bottom point up both sides to a notch at 25% of the side.
        // Its seeds come from hash01 called with only the index and a fixed channel, with no seed,
        // so their layout depends on nothing but i.
        QPainterPath berry;
        berry.moveTo(c.x(), square.bottom());
        berry.cubicTo(square.left(), c.y(), square.left() + side * 0.1, square.top() + side * 0.2, c.x(),
                      square.top() + side * 0.25);
        berry.cubicTo(square.right() - side * 0.1, square.top() + side * 0.2, square.right(), c.y(), c.x(),
                      square.bottom());
        QRadialGradient g(c - QPointF(side * 0.1, side * 0.1), side * 0.5);
        g.setColorAt(0, QColor(250, 80, 80));
        g.setColorAt(1, QColor(170, 10, 20));
        p.setPen(QPen(QColor(120, 0, 10), 0.6));
        p.setBrush(g);
        p.drawPath(berry);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 230, 120));
        for (int i = 0; i < 12; ++i)
            p.drawEllipse(c + QPointF((hash01(uint(i), 1) - 0.5) * side * 0.5, (hash01(uint(i), 2) - 0.3) * side * 0.5),
                          side * 0.015, side * 0.025);
        star(p, QPointF(c.x(), square.top() + side * 0.24), side * 0.2, 5, 0.4, QColor(60, 150, 50));
    } else if (n.contains("raspberr"))
        berries(p, square, QColor(210, 40, 80), 3, 0.16, true);
    else if (n.contains("blackberr"))
        berries(p, square, QColor(50, 20, 50), 3, 0.16, true);
    else if (n.contains("blueberr"))
        berries(p, square, QColor(60, 70, 150), 5, 0.13, false);
    else if (n.contains("cranberr"))
        berries(p, square, QColor(190, 20, 40), 6, 0.1, false);
    else if (n.contains("apple fan"))
        for (int i = 0; i < 3; ++i)
            slice(p, QRectF(square.left() + side * 0.1 * i, square.top() + side * (0.2 + 0.12 * i), side * 0.8, side * 0.45),
                  QColor(200, 30, 30), QColor(250, 245, 210));
    else if (n.contains("apple"))
        slice(p, QRectF(square.left(), c.y() - side * 0.25, side, side * 0.5), QColor(200, 30, 30),
              QColor(250, 245, 210));
    else if (n.contains("pear"))
        slice(p, QRectF(square.left(), c.y() - side * 0.25, side, side * 0.5), QColor(180, 190, 60),
              QColor(250, 248, 220));
    else if (n.contains("peach"))
        slice(p, QRectF(square.left(), c.y() - side * 0.25, side, side * 0.5), QColor(230, 90, 60),
              QColor(250, 190, 90));
    else if (n.contains("melon"))
        ball(p, c, side * 0.3, QColor(150, 210, 90));
    else if (n.contains("passion")) {
        // Passion fruit reuses the cucumber-style wheel for its rind, covers it with a pulp disc
        // at 0.38 of the side, then piles 16 dark seeds using the fixed seed 7.
        wheel(p, c, side * 0.45, Citrus{QColor(90, 30, 70), QColor(240, 190, 40)}, true);
        p.setBrush(QColor(240, 190, 40));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, side * 0.38, side * 0.38);
        pile(p, QRectF(c.x() - side * 0.3, c.y() - side * 0.3, side * 0.6, side * 0.6), QColor(30, 20, 10), 7, 16,
             side * 0.03);
    } else if (n.contains("star fruit"))
        star(p, c, side * 0.45, 5, 0.55, QColor(240, 220, 60));
    else if (n.contains("star anise"))
        star(p, c, side * 0.42, 8, 0.35, QColor(120, 60, 30));
    else if (n.contains("orchid"))
        orchid(p, square);
    else if (n.contains("umbrella"))
        umbrella(p, square);
    else if (n.contains("nutmeg")) {
        // A nutmeg is a brown ball with five stacked half-ellipse arcs. The span 180 * 16 is half
        // a turn in drawArc's sixteenths of a degree.
        ball(p, c, side * 0.3, QColor(140, 90, 50));
        p.setPen(QPen(QColor(90, 50, 20), side * 0.02));
        for (int i = 0; i < 5; ++i)
            p.drawArc(QRectF(c.x() - side * 0.25, c.y() - side * 0.25 + i * side * 0.09, side * 0.5, side * 0.2),
                      0, 180 * 16);
    } else if (n.contains("coffee"))
        for (int i = 0; i < 3; ++i) {
            // The middle bean is raised by 0.1 of the side, and each bean gets a near-vertical
            // crease line.
            const QPointF at(square.left() + side * (0.25 + 0.25 * i), c.y() + (i == 1 ? -side * 0.1 : side * 0.05));
            ball(p, at, side * 0.12, QColor(80, 45, 20));
            p.setPen(QPen(QColor(40, 20, 5), side * 0.02));
            p.drawLine(at - QPointF(0, side * 0.09), at + QPointF(side * 0.02, side * 0.09));
        }
    else if (n.contains("chocolate"))
        for (int i = 0; i < 9; ++i) {
            // Nine curls in a 3 × 3 grid: i % 3 picks the column and i / 3 the row. The start
            // angle rotates 30 degrees per i % 4. A dark 250-degree arc is drawn first, then a
            // lighter 120-degree highlight starting 40 degrees later.
            const QRectF curl(square.left() + side * (0.1 + 0.25 * (i % 3)), square.top() + side * (0.25 + 0.18 * (i / 3)),
                              side * 0.22, side * 0.12);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(70, 36, 18), side * 0.05, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(curl, 30 * 16 * (i % 4), 250 * 16);
            p.setPen(QPen(QColor(150, 95, 60), side * 0.015, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(curl.adjusted(1, 1, -1, -1), 30 * 16 * (i % 4) + 40 * 16, 120 * 16);
        }
    else if (n.contains("cinnamon") || n.contains("cocoa"))
        pile(p, QRectF(square.left(), square.top() + side * 0.3, side, side * 0.65),
             n.contains("cocoa") ? QColor(100, 60, 35) : QColor(170, 100, 50), 3, 900, side * 0.022);
    else if (n.contains("whipped"))
        cream(p, square);
    else if (n.contains("ginger"))
        for (int i = 0; i < 3; ++i) {
            // Three rounded slices; the middle one is lifted by 0.1 of the side through i % 2.
            p.setPen(QPen(QColor(170, 120, 40), 0.8));
            p.setBrush(QColor(230, 190, 110));
            p.drawRoundedRect(QRectF(square.left() + side * (0.1 + 0.28 * i), c.y() - side * 0.1 * (i % 2),
                                     side * 0.24, side * 0.22),
                              side * 0.04, side * 0.04);
        }
    else if (n.contains("jalapeno")) {
        // The pepper body is closed from two cubics. A thick stem stroke is then drawn out from
        // its upper-left end.
        QPainterPath pepper;
        pepper.moveTo(square.left() + side * 0.2, square.top() + side * 0.3);
        pepper.cubicTo(square.left() + side * 0.6, square.top() + side * 0.15, square.right(), c.y(),
                       square.right() - side * 0.1, square.bottom() - side * 0.1);
        pepper.cubicTo(square.right() - side * 0.3, c.y() + side * 0.1, square.left() + side * 0.4,
                       square.top() + side * 0.45, square.left() + side * 0.2, square.top() + side * 0.3);
        QLinearGradient g(square.topLeft(), square.bottomRight());
        g.setColorAt(0, QColor(120, 190, 60));
        g.setColorAt(1, QColor(40, 110, 30));
        p.setPen(QPen(QColor(30, 80, 20), 0.8));
        p.setBrush(g);
        p.drawPath(pepper);
        p.setPen(QPen(QColor(110, 130, 60), side * 0.05, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(square.left() + side * 0.2, square.top() + side * 0.3),
                   QPointF(square.left() + side * 0.08, square.top() + side * 0.18));
    } else {
        // An unmatched name leaves known false and draws nothing.
        known = false;
    }
    p.restore();
    return known;
}

void paintSurfaceGarnish(QPainter &p, const QRectF &surface, const QString &name, unsigned seed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QString n = name.toLower();
    QPainterPath clip;
    clip.addEllipse(surface);
    if (n.contains("whipped")) {
        cream(p, QRectF(surface.left() + surface.width() * 0.1, surface.top() - surface.width() * 0.35,
                        surface.width() * 0.8, surface.width() * 0.5));
    } else if (n.contains("coffee") || n.contains("anise")) {
        paintGarnish(p, QRectF(surface.center().x() - surface.width() * 0.25, surface.top() - surface.height() * 0.2,
                               surface.width() * 0.5, surface.height() * 1.2),
                     name);
    } else {
        // Nutmeg is tested first, then cocoa or chocolate. Every other name, including unknown
        // ones, gets the default brown.
        const QColor colour = n.contains("nutmeg") ? QColor(130, 80, 40)
                              : n.contains("cocoa") || n.contains("chocolate") ? QColor(80, 45, 25)
                                                                                : QColor(160, 90, 40);
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        // Shavings are 26 ellipses of 2 by 0.9; anything else is 90 dots of 0.7 by 0.6. Both stay
        // within the central 70% of the surface's bounding box.
        const int count = n.contains("shavings") ? 26 : 90;
        for (int i = 0; i < count; ++i) {
            const double u = hash01(seed, uint(i), 11), v = hash01(seed, uint(i), 12);
            const QPointF at(surface.left() + surface.width() * (0.15 + 0.7 * u),
                             surface.top() + surface.height() * (0.15 + 0.7 * v));
            p.setBrush(shade(colour, 0.7 + 0.6 * hash01(seed, uint(i), 13)));
            if (n.contains("shavings"))
                p.drawEllipse(at, 2.0, 0.9);
            else
                p.drawEllipse(at, 0.7, 0.6);
        }
    }
    p.restore();
}

void paintRimCrust(QPainter &p, const QRectF &rim, const QString &name, unsigned seed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QString n = name.toLower();
    // The first matching word picks the colour. A name with none of these words gets the
    // near-white default.
    const QColor colour = n.contains("spiced")  ? QColor(220, 90, 50)
                          : n.contains("celery") ? QColor(200, 200, 170)
                          : n.contains("coconut") ? QColor(255, 255, 250)
                          : n.contains("sugar")   ? QColor(250, 250, 255)
                                                  : QColor(245, 245, 245);
    p.setPen(Qt::NoPen);
    // Three grains per unit of rim width: a rim 60 wide gets 180 grains. A zero-width rim gets
    // none.
    const int grains = int(rim.width() * 3);
    for (int i = 0; i < grains; ++i) {
        const double a = 2 * Pi * hash01(seed, uint(i), 21);
        // Each grain sits at a hashed angle on the rim ellipse's outline, then drops by up to
        // max(2, 6% of the width). This makes the crust hang below the rim line instead of forming
        // a thin ring.
        const double down = hash01(seed, uint(i), 22) * std::max(2.0, rim.width() * 0.06);
        const QPointF at(rim.center().x() + std::cos(a) * rim.width() / 2,
                         rim.center().y() + std::sin(a) * rim.height() / 2 + down);
        p.setBrush(shade(colour, 0.8 + 0.25 * hash01(seed, uint(i), 23)));
        p.drawEllipse(at, 0.9, 0.9);
    }
    p.restore();
}

} // namespace pictures
