// A drink's alcohol content: the volume-weighted mean proof of its ingredients.
#include "core/rules/AlcoholContent.h"

#include <cmath>
#include <limits>

namespace tarvo {

namespace {

double roundHalfToEven(double x)
{
    const double lower = std::floor(x);
    const double diff = x - lower;
    if (diff > 0.5)
        return lower + 1;
    if (diff < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

} // namespace

int AlcoholContent(const std::vector<IngredientSlot> &slots, const IngredientLookup &lookup, int dashDivisor)
{
    // A divisor of 0 or below falls back to kDefaultDashDivisor, so dashes never divide by zero.
    const double divisor = dashDivisor > 0 ? dashDivisor : kDefaultDashDivisor;
    double alcohol = 0;
    double volume = 0;
    for (const IngredientSlot &slot : slots) {
        // An empty lookup counts like an unknown code, and the slot is skipped.
        const std::optional<IngredientDetails> ingredient = lookup ? lookup(slot.code) : std::nullopt;
        if (!ingredient)
            continue;
        double units = 0;
        if (ingredient->kind == kMeasureLiquid)
            units = slot.quantity;
        else if (ingredient->kind == kMeasureDash)
            units = slot.quantity / divisor;
        volume += units;
        alcohol += ingredient->proof * units;
    }
    // Only positive volumes make a mean; damaged negative quantities could
    // otherwise cancel out to nothing.
    if (!(volume > 0))
        return 0;
    // For example, 4 liquid units at proof 80, plus 6 dashes at proof 0 with divisor 12 (0.5
    // units), give 320 / 4.5 = 71.1, which rounds to 71.
    const double proof = roundHalfToEven(alcohol / volume);
    // Clamping first keeps the cast to int within range.
    if (proof >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (proof <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(proof);
}

} // namespace tarvo
