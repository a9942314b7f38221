// Scaling a recipe to glasses or a volume, unit captions and the clipboard text.
#include "core/rules/QuantityCalculator.h"

#include "core/quantity/Quantity.h"
#include "core/text/LineEnds.h"

#include <algorithm>

namespace tarvo {

namespace {

// Ounce mode counts in US fluid ounces (29.5735 ml), the same ounce its pints
// are made of: a liter is 33.814 oz.
constexpr double kQuarterOuncesPerLiter = 135.26;

// Stored liquid units per unit, by button, for ounce mode and centilitre mode.
// The glasses button (index 0) has no fixed factor.
constexpr double kInputFactor[2][kInputUnits] = {{0, 1, 100, 56.8}, {0, 4, 64, kQuarterOuncesPerLiter}};
// Divisors turning scaled stored liquid units into each output unit. Row 0 is centilitre mode and
// row 1 is ounce mode, picked by the bool `ounces`, as in every table here. For example, 40 stored
// units shown as US pints in ounce mode: 40 / 64 = 0.625.
constexpr double kOutputDivisor[2][kOutputUnits] = {{1, 100, 56.8}, {4, 64, kQuarterOuncesPerLiter}};

// Button captions follow the kInputFactor order, with glasses at index 0 in both rows.
const char *const kInputCaption[2][kInputUnits] = {{"glasses", "centiliters", "liters", "pints (GB)"},
                                                   {"glasses", "oz.", "pints (US)", "liters"}};
const char *const kOutputCaption[2][kOutputUnits] = {{"centiliters", "liters", "pints (GB)"},
                                                     {"oz.", "pints (US)", "liters"}};
// Abbreviations for ingredient lines, in the same order as the output captions and divisors.
const char *const kOutputAbbreviation[2][kOutputUnits] = {{"cl", "lit.", "pt."}, {"oz.", "pt.", "lit."}};

// Headline words, singular and plural.
const char *const kUnitWord[2][kInputUnits][2] = {
    {{"glass", "glasses"}, {"cl", "cl"}, {"liter", "liters"}, {"pint", "pints"}},
    {{"glass", "glasses"}, {"oz.", "oz."}, {"pint", "pints"}, {"liter", "liters"}}};

// Used when the request carries a dash divisor of 0 or below.
constexpr int kDefaultDashDivisor = 12;

// Pulls a button index into 0..count-1, so a stray index picks the first or last unit (7 with 3
// output units gives 2). Count must be at least 1.
int clampUnit(int unit, int count)
{
    return std::clamp(unit, 0, count - 1);
}


// The line of a dash ingredient: whole dashes below the divisor, otherwise
// converted to ounces or centilitres, whichever family the output unit is of.
std::string dashLine(double dashes, int divisor, bool ounces, int outputUnit, const std::string &name)
{
    // Below one divisor's worth the amount stays in dashes, and a scaled amount under 1 still
    // reads "1 dash". For example, 0.4 becomes "1 dash" and 3 becomes "3 dashes".
    if (dashes < divisor) {
        dashes = std::max(dashes, 1.0);
        return FormatDecimal(dashes, false) + (dashes >= 1.5 ? " dashes " : " dash ") + name;
    }
    // In ounce mode every output except liters (2) writes ounces. In centilitre mode only pints
    // (2) does.
    const bool inOunces = ounces ? outputUnit != 2 : outputUnit == 2;
    const double perUnit = inOunces ? kUnitsPerOunce : 1;
    // `divisor` dashes make one centilitre; ounces divide that again by kUnitsPerOunce. With
    // divisor 12, 24 dashes give "2 cl".
    return FormatDecimal(dashes / divisor / perUnit, true) + (inOunces ? " oz. " : " cl ") + name;
}

} // namespace

// Keeps slot order and each slot's quantity, including slots whose code is not found; those keep
// kMeasureNone.
std::vector<RecipeIngredient> LookUpIngredients(const std::vector<IngredientSlot> &slots,
                                                const IngredientLookup &lookup)
{
    std::vector<RecipeIngredient> out;
    out.reserve(slots.size());
    for (const IngredientSlot &slot : slots) {
        // A lookup that tests false counts every code as not found.
        const std::optional<IngredientDetails> found = lookup ? lookup(slot.code) : std::nullopt;
        RecipeIngredient ingredient;
        ingredient.quantity = slot.quantity;
        if (found) {
            ingredient.name = TrimBlanks(found->name).substr(0, 30);
            // Only kinds in the liquid..dash range are kept, so a damaged kind prints the name
            // alone.
            ingredient.kind = found->kind >= kMeasureLiquid && found->kind <= kMeasureDash ? found->kind
                                                                                             : kMeasureNone;
        } else {
            ingredient.name = kUnknownIngredientName;
        }
        out.push_back(std::move(ingredient));
    }
    return out;
}

// Grams, pieces and dashes are left out; this sum is the volume a volume request divides by.
int LiquidTotal(const std::vector<RecipeIngredient> &ingredients)
{
    int total = 0;
    for (const RecipeIngredient &ingredient : ingredients)
        if (ingredient.kind == kMeasureLiquid)
            total += ingredient.quantity;
    return total;
}

// Any parsed value of 0 or below becomes 1, so the scale is never 0 from this input.
int QuantityAmount(const std::string &text)
{
    const int amount = NonNegativeNumber(text);
    return amount > 0 ? amount : 1;
}

std::string InputUnitCaption(int unit, bool ounces)
{
    return kInputCaption[ounces][clampUnit(unit, kInputUnits)];
}

std::string OutputUnitCaption(int unit, bool ounces)
{
    return kOutputCaption[ounces][clampUnit(unit, kOutputUnits)];
}

// The scale is the amount itself for glasses. For a volume it is amount × input factor / liquid
// total. For example, 2 US pints of a recipe holding 32 stored units gives 2 × 64 / 32 = 4. With
// no liquid the scale stays 1.0.
QuantityResult CalculateQuantities(const QuantityRequest &request)
{
    const bool ounces = request.ounces;
    const int in = clampUnit(request.inputUnit, kInputUnits);
    const int out = clampUnit(request.outputUnit, kOutputUnits);
    const double amount = request.amount;
    const double divisor = kOutputDivisor[ounces][out];
    // A damaged options record must not make every dash line a division by zero.
    const int dashDivisor = request.dashDivisor > 0 ? request.dashDivisor : kDefaultDashDivisor;

    QuantityResult result;
    if (in == 0)
        result.scale = amount;
    else if (request.liquidTotal > 0)
        result.scale = amount * kInputFactor[ounces][in] / request.liquidTotal;
    const double g = result.scale;
    // The flag passed to FormatDecimal is false only in centilitre mode, at scale 1 or more, with
    // centilitres as output (divisor 1). Liters (100) and pints (56.8) set it.
    const bool twoDecimals = ounces || g < 1 || divisor > 4;

    // Uses the request's amount as given. The word is singular only for exactly 1.
    result.headline = std::to_string(request.amount) + " " + kUnitWord[ounces][in][request.amount == 1 ? 0 : 1]
                      + " " + request.recipeName;

    for (const RecipeIngredient &ingredient : request.ingredients) {
        const double q = ingredient.quantity;
        const std::string &name = ingredient.name;
        std::string line;
        switch (ingredient.kind) {
        case kMeasureLiquid:
            // Liquids are converted into the output unit; grams and pieces are only scaled;
            // anything else prints just the name.
            line = FormatDecimal(q * g / divisor, twoDecimals) + " " + kOutputAbbreviation[ounces][out] + " " + name;
            break;
        case kMeasureGrams:
        case kMeasurePieces:
            line = FormatDecimal(q * g, twoDecimals) + " " + UnitWord(ingredient.kind) + " " + name;
            break;
        case kMeasureDash:
            line = dashLine(q * g, dashDivisor, ounces, out, name);
            break;
        default:
            line = name;
            break;
        }
        // Every line, including the last, ends in "\n".
        result.lines += line + "\n";
    }
    return result;
}

std::string QuantityClipboardText(const QuantityResult &result)
{
    // The blank line comes from the two "\n" joined after the headline.
    return WithLf(result.headline + "\n\n" + result.lines);
}

} // namespace tarvo
