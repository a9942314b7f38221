#pragma once

#include <QImage>
#include <QString>

// The program icon: a cocktail glass with a cherry on a dark tile, drawn from
// one list of shapes both as SVG text and as a painted picture.
namespace appicon {

// The drawing is made on a 256 × 256 canvas.
constexpr int kCanvas = 256;

QString svg();
QImage paint(int size);

} // namespace appicon
