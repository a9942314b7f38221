// Contrast ratio and luminance of sRGB colours.
#include "gui/app/Contrast.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

double linear(double channel)
{
    // Undoes the sRGB gamma curve: channels up to 0.04045 scale linearly, brighter ones follow the
    // power curve, so 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4 ≈ 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor c = colour.toRgb();
    // The three weights sum to 1, so white gives 1 and black 0.
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // Taking max over min makes the result independent of argument order and never below 1; black
    // on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &colour, const QColor &background, double ratio)
{
    const QColor target = relativeLuminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    QColor c = colour.toRgb();
    // Step towards black or white; twenty steps reach it, which always reads.
    for (int step = 1; step <= 20 && contrastRatio(c, background) < ratio; ++step) {
        // Each blend starts again from the original colour rather than from the previous step, so
        // step 10 lies exactly halfway to the target.
        const double t = step / 20.0;
        c = QColor::fromRgbF(float(colour.redF() + (target.redF() - colour.redF()) * t),
                             float(colour.greenF() + (target.greenF() - colour.greenF()) * t),
                             float(colour.blueF() + (target.blueF() - colour.blueF()) * t));
    }
    return c;
}

} // namespace tarvo
