#pragma once

// Contrast of two colours as the accessibility guidelines measure it, and a
// colour nudged until it reads on a given background.

#include <QColor>

namespace tarvo {

// The ratio text needs against its background to read comfortably (WCAG AA).
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor &colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor &a, const QColor &b);

// `colour` itself when it reaches `ratio` on `background`; else the same hue
// darkened (on a light background) or lightened (on a dark one) just enough.
QColor readableOn(const QColor &colour, const QColor &background, double ratio = kReadableContrast);

} // namespace tarvo
