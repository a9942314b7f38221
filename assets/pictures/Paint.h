#pragma once

// Small drawing helpers shared by every picture of the generator. Everything
// here is a pure function of its arguments, so a rerun writes the same bytes.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>

namespace pictures {

// Integer hash → [0, 1). Seeds are fixed numbers, never the clock.
double hash01(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);

// Value noise that repeats every `periodX` cells in x and `periodY` in y, so
// pictures built from it tile without seams. Returns [0, 1].
double periodicNoise(double x, double y, int periodX, int periodY, std::uint32_t seed);

// A few octaves of periodicNoise: the periods are the coarsest cell counts per
// tile, doubled per octave together with x and y, so the sum tiles alike.
double periodicFbm(double x, double y, int periodX, int periodY, int octaves, std::uint32_t seed);

// An RGB32 picture filled with `colour`: painting must never leave a pixel
// of uninitialised memory behind, or two runs would write different bytes.
QImage blankImage(int width, int height, const QColor &colour = QColor(0, 0, 0));

// Linear blend of two colours (t = 0 gives a, t = 1 gives b).
QColor mix(const QColor &a, const QColor &b, double t);
QColor shade(const QColor &c, double factor); // < 1 darker, > 1 lighter

// A fixed font by family, pixel size and weight; the families used are those
// of fonts-liberation and fonts-urw-base35.
QFont pixelFont(const QString &family, int pixels, bool bold = false, bool italic = false);

// The sixteen colours of a standard VGA palette, for the 256-colour pictures.
const QVector<QRgb> &vgaPalette();
// Maps every pixel to the nearest palette colour, without dithering.
QImage toPalette(const QImage &image, const QVector<QRgb> &palette);

// Writers. Each creates missing folders and reports failures on stderr.
bool saveBmp(const QImage &image, const QString &path);
bool saveJpeg(const QImage &image, const QString &path, int quality = 90);
bool savePng(const QImage &image, const QString &path);

} // namespace pictures
