// Tests of a drink's alcohol content, halves rounding to the even neighbour.
#include "core/rules/AlcoholContent.h"

#include <gtest/gtest.h>

#include <map>

using namespace tarvo;

namespace {

// Codes of the test table.
enum : int {
    kSpirit80 = 1,
    kJuice = 2,
    kBitter90 = 3,
    kSpirit40 = 4,
    kWine25 = 5,
    kSugarGrams = 6,
    kOlivePieces = 7,
    kIceNone = 8,
    // Kind 7 lies outside the known measure kinds, and kUnknown has no table entry.
    kOddKind = 9,
    kUnknown = 99,
};

// The non-liquid entries carry proof 150, so any mistaken counting of them would show in the
// results.
const std::map<int, IngredientDetails> kTable = {
    {kSpirit80, {"Spirit", kMeasureLiquid, 80}}, {kJuice, {"Juice", kMeasureLiquid, 0}},
    {kBitter90, {"Bitter", kMeasureDash, 90}},   {kSpirit40, {"Forty", kMeasureLiquid, 40}},
    {kWine25, {"Wine", kMeasureLiquid, 25}},     {kSugarGrams, {"Sugar", kMeasureGrams, 150}},
    {kOlivePieces, {"Olive", kMeasurePieces, 150}}, {kIceNone, {"Ice", kMeasureNone, 150}},
    {kOddKind, {"Odd", 7, 150}},
};

// Adapts the table to the lookup signature: a missing code gives nullopt.
std::optional<IngredientDetails> find(int code)
{
    const auto it = kTable.find(code);
    return it == kTable.end() ? std::nullopt : std::optional<IngredientDetails>(it->second);
}

} // namespace

TEST(AlcoholContent, Cases)
{
    // Worked example: the liquid volume is 4 + 8 + 2/12 = 12.17 units, and the alcohol is 4*80 +
    // (2/12)*90 = 335. 335 / 12.17 = 27.53, which rounds to 28. Dashes count quantity/divisor
    // units. Volume 0 or below gives 0, and a divisor of 0 is treated as 12.
    struct Case {
        const char *what;
        std::vector<IngredientSlot> slots;
        int divisor;
        int expected;
    } cases[] = {
        {"worked example: 4 cl at 80, 8 cl juice, 2 dashes at 90 -> 27.53", {{kSpirit80, 4}, {kJuice, 8}, {kBitter90, 2}}, 12, 28},
        {"all liquids at 0 proof", {{kJuice, 8}, {kJuice, 3}}, 12, 0},
        {"equal parts 40 and 0 give exactly 20", {{kSpirit40, 5}, {kJuice, 5}}, 12, 20},
        {"12.5 rounds to even 12", {{kWine25, 1}, {kJuice, 1}}, 12, 12},
        {"270 / 20 = 13.5 rounds to even 14", {{kSpirit40, 1}, {kWine25, 6}, {kSpirit80, 1}, {kJuice, 12}}, 12, 14},
        {"twelve dashes count as one unit", {{kBitter90, 12}}, 12, 90},
        {"dashes weigh by the divisor", {{kBitter90, 12}, {kJuice, 1}}, 12, 45},
        {"divisor 6 doubles the dash weight", {{kBitter90, 6}, {kJuice, 1}}, 6, 45},
        {"grams, pieces, none and odd kinds add nothing",
         {{kSpirit80, 2}, {kSugarGrams, 100}, {kOlivePieces, 3}, {kIceNone, 5}, {kOddKind, 9}}, 12, 80},
        {"unknown codes add nothing", {{kSpirit80, 2}, {kUnknown, 50}}, 12, 80},
        {"no volume at all gives 0", {{kSugarGrams, 10}, {kIceNone, 0}}, 12, 0},
        {"liquid with quantity 0 only gives 0", {{kSpirit80, 0}}, 12, 0},
        {"empty recipe gives 0", {}, 12, 0},
        {"a divisor of 0 counts as 12", {{kBitter90, 12}, {kJuice, 1}}, 0, 45},
        {"negative volumes from damaged cells give 0", {{kSpirit80, -4}}, 12, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AlcoholContent(c.slots, find, c.divisor), c.expected) << c.what;
}

TEST(AlcoholContent, HalvesGoToTheEvenNeighbour)
{
    // 1 unit at p proof and 1 unit at 0 proof give p / 2: odd p lands on a half.
    const std::map<int, int> expected = {{25, 12}, {27, 14}, {1, 0}, {3, 2}, {199, 100}, {197, 98}};
    for (const auto &[proof, alk] : expected) {
        // The lookup answers for every code: code 1 gets the proof under test and every other code
        // gets 0.
        const IngredientLookup lookup = [proof](int code) -> std::optional<IngredientDetails> {
            return IngredientDetails{"x", kMeasureLiquid, code == 1 ? proof : 0};
        };
        // The two single units average to proof/2. For proof 27 that is 13.5, which goes to 14;
        // for 25 it is 12.5, which goes to 12.
        EXPECT_EQ(AlcoholContent({{1, 1}, {2, 1}}, lookup, 12), alk) << proof;
    }
    // An empty lookup function finds no ingredient, so no liquid volume is counted and the result
    // is 0.
    EXPECT_EQ(AlcoholContent({{1, 1}}, IngredientLookup{}, 12), 0);
}
