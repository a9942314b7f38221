/*
 * Deterministic drawing helpers for the picture generator. A 32-bit integer hash feeds tileable
 * value noise and its octave sum. Colours are blended in floating-point RGBA, and a nearest-colour
 * quantiser maps RGB pictures onto a palette. The writers create the target folder, turn BMP and
 * JPEG output into 24-bit RGB (indexed BMPs stay indexed), and print a message on stderr when Qt's
 * writer fails.
 */
#include "Paint.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pictures {

double hash01(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // All three inputs are folded into one word, then shifts and multiplies spread every bit. The
    // low 24 bits over 2^24 give [0, 1), so 1.0 is never returned.
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFFu) / double(0x1000000);
}

static int wrap(int v, int period)
{
    // C++ % keeps the sign of v, so negative cells are moved up one period: wrap(-1, 4) gives 3.
    const int m = v % period;
    return m < 0 ? m + period : m;
}

double periodicNoise(double x, double y, int periodX, int periodY, std::uint32_t seed)
{
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    auto corner = [&](int dx, int dy) {
        return hash01(std::uint32_t(wrap(ix + dx, periodX)), std::uint32_t(wrap(iy + dy, periodY)), seed);
    };
    // Smoothstep 3f² − 2f³ has zero slope at 0 and 1, which hides the cell edges; fx = 0.5 still
    // gives 0.5.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * sx;
    const double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

double periodicFbm(double x, double y, int periodX, int periodY, int octaves, std::uint32_t seed)
{
    double sum = 0, amplitude = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        const int scale = 1 << o;
        sum += amplitude * periodicNoise(x * scale, y * scale, periodX * scale, periodY * scale,
                                        seed + std::uint32_t(o) * 101u);
        total += amplitude;
        amplitude *= 0.5;
    }
    // Dividing by the summed amplitudes keeps the result in [0, 1]; with three octaves total is 1
    // + 0.5 + 0.25 = 1.75. octaves must be at least 1, since total is the divisor.
    return sum / total;
}

QImage blankImage(int width, int height, const QColor &colour)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor shade(const QColor &c, double factor)
{
    // Below 1 the factor blends up from black, so 0.5 halves each channel. Above 1, factor − 1
    // blends toward white, so 1.5 is halfway and 2 or more is white. Alpha is kept.
    if (factor <= 1)
        return mix(QColor(0, 0, 0, c.alpha()), c, factor);
    return mix(c, QColor(255, 255, 255, c.alpha()), factor - 1);
}

QFont pixelFont(const QString &family, int pixels, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

const QVector<QRgb> &vgaPalette()
{
    static const QVector<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

QImage toPalette(const QImage &image, const QVector<QRgb> &palette)
{
    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            int best = 0;
            long bestDistance = -1;
            for (int i = 0; i < palette.size(); ++i) {
                const long dr = qRed(p) - qRed(palette[i]), dg = qGreen(p) - qGreen(palette[i]),
                           db = qBlue(p) - qBlue(palette[i]);
                // Weighted squared RGB distance, green counted most and blue least; the strict <
                // keeps the lowest index on a tie.
                const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (bestDistance < 0 || distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            out.setPixel(x, y, uint(best));
        }
    }
    return out;
}

static bool save(const QImage &image, const QString &path, const char *format, int quality)
{
    // mkpath's result is not checked; a folder that cannot be made shows up as the failing save
    // below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "pictures: cannot write %s\n", qPrintable(path));
    return false;
}

bool saveBmp(const QImage &image, const QString &path)
{
    // BMP has no alpha channel: flatten to 24-bit unless the picture is indexed.
    if (image.format() == QImage::Format_Indexed8)
        return save(image, path, "BMP", -1);
    return save(image.convertToFormat(QImage::Format_RGB888), path, "BMP", -1);
}

bool saveJpeg(const QImage &image, const QString &path, int quality)
{
    return save(image.convertToFormat(QImage::Format_RGB888), path, "JPEG", quality);
}

bool savePng(const QImage &image, const QString &path)
{
    return save(image, path, "PNG", -1);
}

} // namespace pictures
