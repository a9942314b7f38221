// Scaling a recipe to a number of glasses or a volume, in a chosen unit.
#pragma once

#include "core/records/Encoding.h"

#include <string>
#include <vector>

// Scaling a recipe to a number of glasses or to a volume, and writing its
// ingredient lines in a chosen unit.
namespace tarvo {

// One ingredient slot of a recipe as the scaling needs it.
struct RecipeIngredient {
    std::string name; // trimmed, at most 30 characters
    int kind = kMeasureNone;
    int quantity = 0; // stored units
    bool operator==(const RecipeIngredient &) const = default;
};

// The slots in slot order with their names and measure kinds. A code with no
// ingredient record reads "not in the database!" and has no quantity kind;
// a damaged kind outside 0..4 counts as no quantity.
std::vector<RecipeIngredient> LookUpIngredients(const std::vector<IngredientSlot> &slots,
                                                const IngredientLookup &lookup);

// Sum of the liquid (kind 0) quantities: the recipe's total liquid quantity.
int LiquidTotal(const std::vector<RecipeIngredient> &ingredients);

// The amount typed by the user; 0, negative or not a number count as 1.
int QuantityAmount(const std::string &text);

constexpr int kInputUnits = 4;  // glasses, then three volumes
constexpr int kOutputUnits = 3;

// Captions of the unit buttons for the liquid unit (ounces or centilitres).
std::string InputUnitCaption(int unit, bool ounces);
std::string OutputUnitCaption(int unit, bool ounces);

struct QuantityRequest {
    std::string recipeName;
    std::vector<RecipeIngredient> ingredients;
    int liquidTotal = 0; // V, stored units
    int amount = 1;      // A, at least 1
    int inputUnit = 0;   // 0 glasses .. 3
    int outputUnit = 0;  // 0 .. 2
    bool ounces = true;  // liquid unit factor 4
    int dashDivisor = 12;
};

struct QuantityResult {
    std::string headline;
    std::string lines;  // one line per slot, each ended by "\n"
    double scale = 1.0; // g: glasses, or volume asked for over the recipe's volume
};

// Scales every slot. A volume asked of a recipe without liquid leaves the
// quantities of one glass (there is no volume to scale by).
QuantityResult CalculateQuantities(const QuantityRequest &request);

// What the clipboard receives: headline, an empty line, the lines.
std::string QuantityClipboardText(const QuantityResult &result);

} // namespace tarvo
