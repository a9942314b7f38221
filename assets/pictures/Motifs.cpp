#include "Motifs.h"

#include "Paint.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace pictures {

namespace {

constexpr double Pi = 3.14159265358979323846;
using G = FrameGeometry;

enum class Side { Top, Left, Bottom, Right };
enum class Surface { Smooth, Grain, Speckle };
enum class Trim { None, Inlay, Rope, Wrap, Stars, Deco };
enum class Header { Arabesque, Carved, Rattan, Driftwood, Waves, Leather, Skyline, Deco, Plain };

// One frame set. The moulding across an edge (d = distance from the outside):
// d 0 outline, d 1..5 a rounded bead (with the trim on it), d 6 a groove,
// d 7 an accent line, d 8..9 a flat lip, d 10.. the inner shadow. A dialog
// shows d 0..6 only, so the bead and groove alone must read as a frame.
struct FrameStyle {
    const char *name;
    QColor outline, body, accent;
    QColor headerBase, headerAccent;
    Surface surface;
    Trim trim;
    Header header;
    bool lowColour;
    std::uint32_t seed;
};

// Set usage (motif → main set / dialog set):
//  1 Oriental ORI_D / ORI_F, 2 Beachcomber BEACH_D / BEACH_F,
//  3 Top of the World TOP_D / TOP2_F, 4 Shepard BEACH_D / BEA2_F,
//  5 Raffles ORI_F / TOP_F, 6 Lexington BEA2_F / TOP2_F, 7 Route 256 LOW_D / LOW_F.
// A motif's two sets must look like one family, so shared sets bridge their
// motifs: ORI_F is red mahogany with gold (crimson Oriental, colonial Raffles),
// TOP_F the same mahogany round a cane weave, BEA2_F dark walnut with green
// leather and brass, TOP2_F black lacquer with a deep green-blue top and brass
// (night and club). White captions and banner names stand on the header rows,
// so headers stay dark and their ornaments a muted bronze: every text keeps
// 4.5:1 against nearly all the pixels behind it.
const std::vector<FrameStyle> &styles()
{
    static const QColor bronze(150, 104, 40);
    static const std::vector<FrameStyle> list = {
        {"ORI_D", QColor(48, 6, 8), QColor(158, 26, 30), QColor(222, 178, 66),
         QColor(118, 16, 22), bronze, Surface::Smooth, Trim::Inlay, Header::Arabesque, false, 11},
        {"ORI_F", QColor(42, 10, 6), QColor(130, 40, 28), QColor(214, 170, 70),
         QColor(96, 26, 18), bronze, Surface::Grain, Trim::Inlay, Header::Carved, false, 12},
        {"BEACH_D", QColor(52, 44, 34), QColor(150, 136, 114), QColor(206, 184, 134),
         QColor(98, 86, 72), QColor(206, 184, 134), Surface::Grain, Trim::Rope, Header::Driftwood, false, 13},
        {"BEACH_F", QColor(14, 52, 82), QColor(214, 190, 142), QColor(0, 167, 128),
         QColor(24, 92, 138), QColor(236, 248, 250), Surface::Speckle, Trim::Rope, Header::Waves, false, 14},
        {"TOP_D", QColor(4, 6, 20), QColor(30, 36, 82), QColor(198, 204, 224),
         QColor(10, 14, 44), QColor(198, 204, 224), Surface::Smooth, Trim::Stars, Header::Skyline, false, 15},
        {"TOP_F", QColor(42, 10, 6), QColor(130, 40, 28), QColor(214, 170, 70),
         QColor(112, 68, 32), QColor(214, 170, 70), Surface::Grain, Trim::Wrap, Header::Rattan, false, 16},
        {"TOP2_F", QColor(8, 6, 4), QColor(46, 34, 26), QColor(204, 164, 76),
         QColor(16, 44, 34), bronze, Surface::Smooth, Trim::Deco, Header::Deco, false, 17},
        {"BEA2_F", QColor(24, 14, 6), QColor(82, 52, 28), QColor(206, 166, 74),
         QColor(22, 58, 42), QColor(206, 166, 74), Surface::Grain, Trim::None, Header::Leather, false, 18},
        {"LOW_D", QColor(0, 0, 0), QColor(192, 192, 192), QColor(255, 255, 255),
         QColor(0, 128, 128), QColor(255, 255, 255), Surface::Smooth, Trim::None, Header::Plain, true, 19},
        {"LOW_F", QColor(0, 0, 0), QColor(192, 192, 192), QColor(255, 255, 255),
         QColor(0, 128, 128), QColor(255, 255, 255), Surface::Smooth, Trim::None, Header::Plain, true, 20},
    };
    return list;
}

const FrameStyle *findStyle(const QString &name)
{
    for (const auto &s : styles())
        if (name == QLatin1String(s.name))
            return &s;
    return nullptr;
}

double frac(double v) { return v - std::floor(v); }

// Surface brightness factor around 1 at position t along an edge that repeats
// every `period` pixels (a multiple of the ornament repeat).
double surfaceFactor(const FrameStyle &s, double t, int d, int period)
{
    const int cells = period * 3 / G::Ornament;
    switch (s.surface) {
    case Surface::Grain:
        return 0.84 + 0.32 * periodicFbm(t * 3.0 / G::Ornament, d * 0.9, cells, 64, 3, s.seed);
    case Surface::Speckle:
        return 0.9 + 0.2 * hash01(std::uint32_t(std::lround(t)) % std::uint32_t(period), std::uint32_t(d), s.seed);
    case Surface::Smooth:
        break;
    }
    return 0.97 + 0.06 * periodicNoise(t * 3.0 / G::Ornament, d * 0.5, cells, 64, s.seed);
}

// The trim painted over the bead (d 1..5); returns false where it leaves the bead.
bool trimColour(const FrameStyle &s, double t, int d, double lightSign, QColor &out)
{
    const double u = std::fmod(t, double(G::Ornament));
    switch (s.trim) {
    case Trim::Inlay: {
        const double diamond = std::abs(u - 20.5) / 3.2 + std::abs(d - 3) / 1.7;
        const double dot = std::min(u, G::Ornament - u);
        if (diamond <= 1.0 || (dot < 1.3 && d == 3)) {
            out = shade(s.accent, 1.0 + 0.18 * lightSign * (3 - d));
            return true;
        }
        if (diamond <= 1.45) {
            out = shade(s.body, 0.55);
            return true;
        }
        return false;
    }
    case Trim::Rope: {
        // Strands of a twisted rope: diagonal, six to an ornament repeat.
        const double f = frac((t + (d - 1) * 1.7) / (G::Ornament / 6.0));
        out = f < 0.2 ? shade(s.accent, 0.42) : shade(s.accent, 0.7 + 0.5 * std::sin(Pi * (f - 0.2) / 0.8) + 0.08 * lightSign);
        return true;
    }
    case Trim::Wrap: {
        if (u < 14 || u > 27)
            return false;
        const double f = frac((t + d) / 2.6);
        out = f < 0.3 ? shade(s.accent, 0.62) : shade(s.accent, 0.92 + 0.08 * lightSign);
        return true;
    }
    case Trim::Stars: {
        const int du = int(std::lround(std::abs(u - 20.0))), dd = std::abs(d - 3);
        if (du + dd == 0) {
            out = QColor(255, 255, 255);
            return true;
        }
        if (du + dd == 1) {
            out = mix(s.body, QColor(255, 255, 255), 0.6);
            return true;
        }
        return false;
    }
    case Trim::Deco:
        if (d == 3) {
            out = shade(s.accent, 1.0 + 0.1 * lightSign);
            return true;
        }
        return false;
    case Trim::None:
        break;
    }
    return false;
}

QColor edgeColour(const FrameStyle &s, int d, double t, Side side, int period)
{
    const double lightSign = (side == Side::Top || side == Side::Left) ? 1.0 : -1.0;
    const QColor body = shade(s.body, surfaceFactor(s, t, d, period));
    if (d == 0)
        return s.outline;
    if (d <= 5) {
        QColor trim;
        if (trimColour(s, t, d, lightSign, trim))
            return trim;
        const double slope = std::cos(Pi * (d - 0.5) / 5.0);
        return shade(body, 1.0 + 0.32 * slope * lightSign);
    }
    if (d == 6)
        return shade(body, 0.5);
    if (d == 7)
        return shade(s.accent, 1.0 + 0.12 * lightSign);
    if (d <= 9)
        return shade(body, d == 8 ? 0.86 + 0.08 * lightSign : 0.74);
    return mix(s.outline, body, d == 10 ? 0.35 : 0.2);
}

// ---- header band (top picture rows 4..44) ---------------------------------
// Rows 4..22 carry the dialog caption and the main window's top-left block
// (rows < 11, where everything must repeat every 205 columns); rows 24..41
// stand behind the title banner and beside the mark box (repeat 410).

constexpr int BandATop = 4, BandAEnd = 23, BandBTop = 24, BandBEnd = 42;
constexpr int RepeatA = 205, RepeatB = 410;

QColor woodGrain(const QColor &base, double u, int r, int repeat, std::uint32_t seed, double contrast)
{
    const int cells = repeat * 3 / G::Ornament;
    const double n = periodicFbm(u * 3.0 / G::Ornament, r * 0.45, cells, 64, 4, seed);
    const double ring = 0.5 + 0.5 * std::sin(2 * Pi * (r / 7.0 + 2.2 * n));
    return shade(base, 1.0 - contrast + contrast * (0.8 * n + 0.6 * ring));
}

QColor arabesqueBand(const FrameStyle &s, double u, int r)
{
    if (r < BandAEnd) {
        const double y = r - BandATop;
        const QColor base = shade(s.headerBase, 0.86 + 0.22 * std::sin(Pi * (y + 0.5) / 19.0));
        const double a = frac((u + y) / 20.5), b = frac((u - y) / 20.5);
        const double line = std::min({a, 1 - a, b, 1 - b}) * 20.5;
        if (line < 0.7)
            return mix(base, s.headerAccent, 0.45);
        return base;
    }
    const double y = r - 35.0, x = std::fmod(u, double(G::Ornament)) - 20.5;
    const QColor base = shade(s.headerBase, 0.72);
    const double radius = std::hypot(x, y), angle = std::atan2(y, x);
    const double star = 4.6 + 1.6 * std::cos(8 * angle);
    if (radius <= star)
        return shade(s.headerAccent, 1.1 - 0.08 * radius);
    if (radius <= star + 0.9)
        return shade(s.headerBase, 0.4);
    const double vine = 35 + 4.5 * std::sin(2 * Pi * u / G::Ornament + Pi / 2);
    if (std::abs(r - vine) < 0.6 && std::abs(x) > 7)
        return mix(base, s.headerAccent, 0.7);
    return base;
}

QColor carvedBand(const FrameStyle &s, double u, int r)
{
    const bool a = r < BandAEnd;
    QColor c = woodGrain(a ? s.headerBase : shade(s.headerBase, 0.8), u, r, a ? RepeatA : RepeatB, s.seed, 0.35);
    if (!a) {
        const double phase = 2 * Pi * u / G::Ornament;
        const double vine = 34.5 + 3.6 * std::sin(phase);
        if (std::abs(r - vine) < 0.75)
            return shade(s.headerAccent, 1.05);
        const double leafU = std::fmod(u + 10.25, 20.5) - 10.25;
        const double leafY = r - (34.5 + 3.6 * std::sin(phase) + (std::sin(phase) > 0 ? -3 : 3));
        if ((leafU * leafU) / 9.0 + (leafY * leafY) / 2.2 <= 1.0)
            return shade(s.headerAccent, 0.85);
    }
    return c;
}

QColor rattanBand(const FrameStyle &s, double u, int r)
{
    const double cw = RepeatA / 24.0, ch = 6.0; // a whole number of weave repeats in 205
    const int cx = int(std::floor(u / cw)), cy = int(std::floor((r - BandATop) / ch));
    const double fx = frac(u / cw), fy = frac((r - BandATop) / ch);
    const bool horizontal = ((cx + cy) & 1) == 0;
    const double across = horizontal ? fy : fx;
    if (across < 0.12 || across > 0.92)
        return shade(s.headerBase, 0.45);
    const double round = std::sin(Pi * (across - 0.12) / 0.8);
    const QColor strand = horizontal ? s.headerBase : shade(s.headerBase, 0.88);
    return shade(strand, 0.8 + 0.35 * round);
}

QColor driftwoodBand(const FrameStyle &s, double u, int r)
{
    const bool a = r < BandAEnd;
    QColor c = woodGrain(s.headerBase, u, r, a ? RepeatA : RepeatB, s.seed + (a ? 0 : 7), 0.28);
    const double nail = std::hypot(std::fmod(u, 102.5) - 6.0, r - (a ? 13.5 : 33.0));
    if (nail < 1.8)
        return shade(QColor(80, 70, 62), nail < 0.8 ? 1.5 : 1.0);
    return c;
}

QColor wavesBand(const FrameStyle &s, double u, int r)
{
    if (r >= BandAEnd) {
        const QColor sand(210, 186, 138);
        return shade(sand, 0.9 + 0.2 * hash01(std::uint32_t(std::lround(u)) % RepeatB, std::uint32_t(r), s.seed));
    }
    const double y = r - BandATop;
    QColor c = mix(shade(s.headerBase, 1.1), shade(s.headerBase, 0.75), y / 19.0);
    for (int k = 0; k < 2; ++k) {
        const double crest = 14 + 4 * k + 1.5 * std::sin(2 * Pi * u / G::Ornament + k * 2.1);
        const double dist = r - BandATop - crest;
        // Faint crests: the caption is written across them.
        if (dist > -0.6 && dist < 0.6)
            c = mix(c, s.headerAccent, 0.16);
        else if (dist >= 0.6 && dist < 2.5)
            c = mix(c, s.headerAccent, 0.06 * (2.5 - dist) / 1.9);
    }
    return c;
}

QColor leatherBand(const FrameStyle &s, double u, int r)
{
    const bool a = r < BandAEnd;
    const int cells = (a ? RepeatA : RepeatB) * 8 / G::Ornament;
    const double n = periodicFbm(u * 8.0 / G::Ornament, r * 0.35, cells, 64, 3, s.seed);
    QColor c = shade(s.headerBase, 0.8 + 0.4 * n);
    if (!a) {
        const double stud = std::hypot(std::fmod(u, double(G::Ornament)) - 20.5, r - 35.0);
        if (stud < 2.8) {
            const double light = std::hypot(std::fmod(u, double(G::Ornament)) - 19.5, r - 34.0);
            return shade(s.headerAccent, 1.25 - 0.22 * light);
        }
        if (stud < 3.6)
            return shade(s.headerBase, 0.5);
    }
    return c;
}

// A skyline 410 columns wide for the night header: building tops and lit windows.
struct Building {
    int left, width, height;
};

const std::vector<Building> &skyline()
{
    static const std::vector<Building> list = [] {
        std::vector<Building> b;
        int x = 0, i = 0;
        while (x < RepeatB) {
            int w = 8 + int(hash01(std::uint32_t(i), 1, 99) * 20);
            if (x + w > RepeatB)
                w = RepeatB - x;
            const int h = 5 + int(hash01(std::uint32_t(i), 2, 99) * 14);
            b.push_back({x, w, h});
            x += w + int(hash01(std::uint32_t(i), 3, 99) * 3);
            ++i;
        }
        return b;
    }();
    return list;
}

QColor skylineBand(const FrameStyle &s, double u, int r)
{
    const int ui = int(std::lround(u));
    const double y = (r - BandATop) / 40.0;
    QColor c = mix(s.headerBase, QColor(40, 52, 110), y * y);
    if (r >= BandBTop) {
        for (const auto &b : skyline()) {
            const int px = ((ui % RepeatB) + RepeatB) % RepeatB;
            if (px < b.left || px >= b.left + b.width)
                continue;
            const int top = 44 - b.height;
            const bool antenna = b.height > 15 && px == b.left + b.width / 2 && r >= top - 4;
            if (r < top && !antenna)
                break;
            const int wx = px - b.left - 2, wy = r - top - 2;
            if (wx >= 0 && wy >= 0 && wx < b.width - 4 && wx % 3 == 0 && wy % 3 == 0 &&
                hash01(std::uint32_t(px), std::uint32_t(r), 7) < 0.38)
                return QColor(255, 214, 120);
            return QColor(8, 8, 18);
        }
    }
    const int repeat = r < BandAEnd ? RepeatA : RepeatB;
    const double star = hash01(std::uint32_t(((ui % repeat) + repeat) % repeat), std::uint32_t(r), s.seed);
    if (star > 0.982)
        return mix(c, QColor(255, 255, 240), 0.4 + 25 * (star - 0.982));
    return c;
}

QColor decoBand(const FrameStyle &s, double u, int r)
{
    if (r < BandAEnd) {
        const QColor c = mix(shade(s.headerBase, 1.25), s.headerBase, (r - BandATop) / 19.0);
        if (r == 19 || r == 21)
            return mix(c, s.headerAccent, 0.55);
        return c;
    }
    const double x = std::fmod(u, double(G::Ornament)) - 20.5, y = 42.0 - r;
    const double radius = std::hypot(x, y);
    const double angle = std::atan2(y, x) * 180 / Pi;
    QColor c = shade(s.headerBase, 0.9);
    if (radius < 15 && radius > 3 && std::abs(std::fmod(angle + 180, 22.5) - 11.25) < 1.6)
        return mix(c, s.headerAccent, 0.7 * (1 - radius / 18));
    if (std::abs(radius - 15.5) < 0.6 || std::abs(radius - 3) < 0.7)
        return mix(c, s.headerAccent, 0.75);
    return c;
}

QColor headerColour(const FrameStyle &s, double u, int r)
{
    if (r >= 43)
        return s.outline;
    const bool lines = s.header != Header::Skyline;
    if (lines && (r == BandAEnd || r == BandBEnd))
        return s.header == Header::Plain ? QColor(0, 0, 0) : s.headerAccent;
    switch (s.header) {
    case Header::Arabesque: return arabesqueBand(s, u, r);
    case Header::Carved: return carvedBand(s, u, r);
    case Header::Rattan: return rattanBand(s, u, r);
    case Header::Driftwood: return driftwoodBand(s, u, r);
    case Header::Waves: return wavesBand(s, u, r);
    case Header::Leather: return leatherBand(s, u, r);
    case Header::Skyline: return skylineBand(s, u, r);
    case Header::Deco: return decoBand(s, u, r);
    case Header::Plain: break;
    }
    return s.headerBase;
}

// ---- the four pictures ------------------------------------------------------

QImage finish(const FrameStyle &s, const QImage &image)
{
    return s.lowColour ? toPalette(image, vgaPalette()) : image;
}

QImage topPicture(const FrameStyle &s)
{
    QImage img(G::TopWidth, G::TopHeight, QImage::Format_RGB32);
    for (int r = 0; r < img.height(); ++r) {
        for (int c = 0; c < img.width(); ++c) {
            const int fromRight = img.width() - 1 - c;
            QColor colour;
            // Columns from 5 on are also the tiled top edge, so only the outer
            // five columns turn the corner into the left edge.
            if (c < 5 && c <= r)
                colour = edgeColour(s, c, r, Side::Left, G::LeftHeight - 3);
            else if (fromRight < 3 && fromRight <= r) // last 3 columns: the right moulding
                colour = edgeColour(s, fromRight, r, Side::Right, G::RightHeight - 3);
            else if (r < G::TopMoulding)
                colour = edgeColour(s, r, c - 5, Side::Top, RepeatA);
            else
                colour = headerColour(s, c - 5, r);
            img.setPixel(c, r, colour.rgb());
        }
    }
    return finish(s, img);
}

QImage bottomPicture(const FrameStyle &s)
{
    QImage img(G::BottomWidth, G::EdgeThickness, QImage::Format_RGB32);
    for (int r = 0; r < img.height(); ++r)
        for (int c = 0; c < img.width(); ++c)
            img.setPixel(c, r, edgeColour(s, img.height() - 1 - r, c, Side::Bottom, G::BottomWidth).rgb());
    return finish(s, img);
}

// Left and right: all rows but the last 3 tile (a multiple of 41); the bottom
// rows turn the corner into the bottom moulding. The right picture's corner
// (last 11 rows) lies inside its tiled rows and would show in an edge only on
// a lower panel taller than about 2500 pixels.
QImage sidePicture(const FrameStyle &s, bool right)
{
    const int width = right ? G::RightWidth : G::EdgeThickness;
    const int height = right ? G::RightHeight : G::LeftHeight;
    const int tile = height - 3;
    QImage img(width, height, QImage::Format_RGB32);
    for (int r = 0; r < img.height(); ++r) {
        const int fromBottom = img.height() - 1 - r;
        for (int c = 0; c < width; ++c) {
            const int d = right ? width - 1 - c : c;
            const int cornerRows = right ? G::EdgeThickness : 3;
            QColor colour;
            if (fromBottom < cornerRows && d > fromBottom)
                colour = edgeColour(s, fromBottom, c, Side::Bottom, G::BottomWidth);
            else
                colour = edgeColour(s, std::min(d, 11), r % tile, right ? Side::Right : Side::Left, tile);
            img.setPixel(c, r, colour.rgb());
        }
    }
    return finish(s, img);
}

// ---- backgrounds --------------------------------------------------------------
// Tiled from the text area's top-left corner, so every picture repeats
// seamlessly at 256 x 256.

constexpr int Tile = 256;

// Eight-pointed stars on a 64-pixel lattice with connecting strap lines.
double lattice(int x, int y)
{
    const double fx = std::fmod(x, 64.0) - 32, fy = std::fmod(y, 64.0) - 32;
    const double radius = std::hypot(fx, fy), angle = std::atan2(fy, fx);
    const double star = 11 + 4 * std::cos(8 * angle);
    double v = 0;
    if (std::abs(radius - star) < 1.2)
        v = 1;
    else if (radius < 3)
        v = 1;
    const double gx = std::fmod(x + 32, 64.0) - 32, gy = std::fmod(y + 32, 64.0) - 32;
    const double diamond = std::abs(gx) + std::abs(gy);
    if (std::abs(diamond - 13) < 1.1)
        v = 0.8;
    const double a = frac((x + y) / 64.0 + 0.5), b = frac((x - y) / 64.0 + 0.5);
    if ((std::min(a, 1 - a) * 64 < 0.8 || std::min(b, 1 - b) * 64 < 0.8) && radius > star + 2 &&
        diamond > 15)
        v = std::max(v, 0.5);
    return v;
}

QImage backgroundTile(int number, bool dark)
{
    QImage img(Tile, Tile, QImage::Format_RGB32);
    const std::uint32_t seed = std::uint32_t(number * 10 + (dark ? 1 : 2));
    for (int y = 0; y < Tile; ++y) {
        for (int x = 0; x < Tile; ++x) {
            QColor c;
            switch (number) {
            case 1: { // arabesque damask: burgundy or ivory
                const QColor base = dark ? QColor(66, 18, 20) : QColor(244, 234, 212);
                const double n = periodicFbm(x / 32.0, y / 32.0, 8, 8, 3, seed);
                c = shade(base, 0.93 + 0.12 * n);
                const double l = lattice(x, y);
                if (l > 0)
                    c = dark ? mix(c, QColor(150, 96, 50), 0.32 * l) : mix(c, QColor(196, 160, 110), 0.3 * l);
                break;
            }
            case 2: { // planked wood: dark walnut or pale driftwood
                const QColor base = dark ? QColor(60, 41, 27) : QColor(226, 214, 190);
                // Planks 64 high, their joints away from the tile's edges.
                const int plank = ((y + 32) / 64) % 4, inPlank = (y + 32) % 64;
                const double n = periodicFbm(x * 4.0 / Tile, y * 24.0 / Tile, 4, 24, 4, seed + uint(plank));
                const double ring = 0.5 + 0.5 * std::sin(2 * Pi * (y * 12.0 / Tile + 1.6 * n + plank * 0.3));
                c = shade(base, (dark ? 0.84 : 0.93) + (dark ? 0.3 : 0.12) * (0.6 * n + 0.4 * ring));
                const int joint = plank % 2 ? 192 : 64; // plank ends, away from the tile's edge
                if (inPlank == 63 || x == joint)
                    c = shade(base, dark ? 0.55 : 0.82);
                else if (inPlank == 0)
                    c = shade(c, dark ? 1.08 : 1.02);
                break;
            }
            default: { // sky: stars at night, light clouds by day
                const double n = periodicFbm(x / 64.0, y / 64.0, 4, 4, 5, seed);
                if (dark) {
                    c = mix(QColor(10, 14, 42), QColor(38, 30, 78), std::pow(n, 2.0) * 0.9);
                    const double s = hash01(std::uint32_t(x), std::uint32_t(y), seed);
                    if (s > 0.9975)
                        c = mix(c, QColor(255, 255, 235), 0.35 + 0.6 * hash01(std::uint32_t(y), std::uint32_t(x), 5));
                } else {
                    c = mix(QColor(214, 226, 244), QColor(250, 251, 255), std::clamp((n - 0.35) * 2.0, 0.0, 1.0));
                }
                break;
            }
            }
            img.setPixel(x, y, c.rgb());
        }
    }
    if (number == 3 && dark) { // a few brighter stars with rays, away from the tile edges
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 5; ++i) {
            const QPointF at(20 + hash01(uint(i), 1, 3) * 216, 20 + hash01(uint(i), 2, 3) * 216);
            p.setPen(QPen(QColor(255, 255, 240, 150), 0.8));
            p.drawLine(at - QPointF(3, 0), at + QPointF(3, 0));
            p.drawLine(at - QPointF(0, 3), at + QPointF(0, 3));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 245));
            p.drawEllipse(at, 1.0, 1.0);
        }
    }
    return img;
}

} // namespace

QStringList frameSetNames()
{
    QStringList names;
    for (const auto &s : styles())
        names << QLatin1String(s.name);
    return names;
}

QImage framePicture(const QString &set, char part)
{
    const FrameStyle *s = findStyle(set);
    if (!s)
        return {};
    switch (part) {
    case 'O': return topPicture(*s);
    case 'U': return bottomPicture(*s);
    case 'R': return sidePicture(*s, true);
    case 'L': return sidePicture(*s, false);
    default: return {};
    }
}

QImage backgroundPicture(int number, bool dark)
{
    return backgroundTile(number, dark);
}

bool writeMotifs(const QString &dataDir)
{
    bool ok = true;
    for (const auto &name : frameSetNames())
        for (const char part : {'O', 'U', 'R', 'L'})
            ok &= saveBmp(framePicture(name, part), dataDir + "/" + name + part + ".BMP");
    for (int k = 1; k <= 3; ++k) {
        ok &= saveBmp(backgroundPicture(k, true), dataDir + QString("/K%1_D.BMP").arg(k));
        ok &= saveBmp(backgroundPicture(k, false), dataDir + QString("/K%1_H.BMP").arg(k));
    }
    return ok;
}

} // namespace pictures
