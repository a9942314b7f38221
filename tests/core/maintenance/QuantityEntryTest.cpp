// The recipe editor's quantity field and working ingredient lines.
#include "core/maintenance/RecipeEditing.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// The second member is the ounce flag; in these cases it changes the unit only for the liquid
// measure.
const QuantityMeasure kOunceLiquid{kMeasureLiquid, true};
const QuantityMeasure kClLiquid{kMeasureLiquid, false};
const QuantityMeasure kPieces{kMeasurePieces, true};
const QuantityMeasure kGrams{kMeasureGrams, false};
const QuantityMeasure kDash{kMeasureDash, true};
const QuantityMeasure kNone{kMeasureNone, true};

TEST(QuantityEntry, TheFieldKeepsDigitsAndOneOuncePoint)
{
    struct Case {
        const char *typed;
        QuantityMeasure measure;
        const char *text;
        int caret;
    };
    // Only the ounce liquid keeps a point: a comma becomes one and at most two digits follow it
    // (1.257 becomes 1.25), while cl and dash drop it, so 1.5 cl becomes 15 cl. Digits typed after
    // the unit move into the number, signs and letters are dropped, five digits are still
    // accepted, and a measure of none shows only none. In every case the caret lands at the end of
    // the number, so 2.5 gives 3 and an empty number gives 0.
    const Case cases[] = {
        {"2,5 oz.", kOunceLiquid, "2.5 oz.", 3},
        {"1.257 oz.", kOunceLiquid, "1.25 oz.", 4},
        {"\xBE oz.", kOunceLiquid, " oz.", 0},      // the glyph is not typed, only read back
        {"", kOunceLiquid, " oz.", 0},
        {"x.5 oz.", kOunceLiquid, "5 oz.", 1},      // a dropped character before the point drops it
        {"1.5 oz.2", kOunceLiquid, "1.52 oz.", 4},
        {"   12 g", kGrams, "12 g", 2},
        {"abc3 ", kPieces, "3 ", 1},
        {"99999 cl", kClLiquid, "99999 cl", 5},
        {"-5 cl", kClLiquid, "5 cl", 1},
        {"1.5 cl", kClLiquid, "15 cl", 2},          // centilitres are whole numbers
        {"2,5 dash", kDash, "25 dash", 2},
        {"7 cl", kNone, "none", 0},
    };
    // Text and caret are checked together, each failure naming the typed input.
    for (const Case &c : cases) {
        const QuantityFieldText got = FilterQuantityText(c.typed, c.measure);
        EXPECT_EQ(got.text, c.text) << c.typed;
        EXPECT_EQ(got.caret, c.caret) << c.typed;
    }
}

TEST(QuantityEntry, PresetAndLabelFollowTheMeasure)
{
    // The preset is one unit with the measure's suffix; pieces have an empty suffix, leaving only
    // the trailing space, and none shows only the word.
    EXPECT_EQ(PresetQuantityText(kOunceLiquid), "1 oz.");
    EXPECT_EQ(PresetQuantityText(kClLiquid), "1 cl");
    EXPECT_EQ(PresetQuantityText(kPieces), "1 ");
    EXPECT_EQ(PresetQuantityText(kGrams), "1 g");
    EXPECT_EQ(PresetQuantityText(kDash), "1 dash");
    EXPECT_EQ(PresetQuantityText(kNone), "none");
}

TEST(QuantityEntry, ArrowsStayBetweenOneUnitAnd9999)
{
    struct Case {
        const char *text;
        QuantityMeasure measure;
        int direction;
        const char *result;
    };
    // One press moves one unit, a quarter ounce for ounces, so 1 oz. goes to 1.25 or .75; the
    // lower bound is one unit (.25 oz. or 1 cl) and the upper one 9999 units, which is 2499.75 oz.
    // or 9999 cl.
    const Case cases[] = {
        {"1 oz.", kOunceLiquid, +1, "1.25 oz."},
        {"1 oz.", kOunceLiquid, -1, ".75 oz."},
        {".25 oz.", kOunceLiquid, -1, ".25 oz."},
        {"2499.75 oz.", kOunceLiquid, +1, "2499.75 oz."},
        {"9999 cl", kClLiquid, +1, "9999 cl"},
        {"1 cl", kClLiquid, -1, "1 cl"},
        {"5 dash", kDash, -1, "4 dash"},
        {" g", kGrams, +1, "1 g"}, // an empty number starts again at one
        {"none", kNone, +1, "none"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StepQuantityText(c.text, c.measure, c.direction).text, c.result) << c.text << " " << c.direction;
}

TEST(QuantityEntry, LeavingRewritesOnlyOunceQuantities)
{
    // Ounces are rounded to the nearest quarter: 1.1 is 4.4 quarters and becomes 1 oz., 1.7 is 6.8
    // and becomes 1.75 oz.; other measures keep their text, leading zeros included.
    EXPECT_EQ(LeaveQuantityText("1.1 oz.", kOunceLiquid), "1 oz.");
    EXPECT_EQ(LeaveQuantityText("1.7 oz.", kOunceLiquid), "1.75 oz.");
    EXPECT_EQ(LeaveQuantityText(" oz.", kOunceLiquid), " oz."); // unreadable stays for the message
    EXPECT_EQ(LeaveQuantityText("007 cl", kClLiquid), "007 cl");
    EXPECT_EQ(LeaveQuantityText("3 dash", kDash), "3 dash");
}

TEST(QuantityEntry, AddingChecksTheCapTheChoiceAndTheQuantityInOrder)
{
    const IngredientChoice gin{104, "Gin", kMeasureLiquid};
    const IngredientChoice salt{7, "Salt", kMeasureNone};
    // Twenty lines fill the list, so the first case fails on the cap before its missing choice or
    // empty quantity is looked at.
    const std::vector<WorkingIngredient> full(20, WorkingIngredient{104, "Gin", kMeasureLiquid, 4});
    struct Case {
        std::vector<WorkingIngredient> list;
        std::optional<IngredientChoice> chosen;
        const char *quantity;
        bool ounces;
        std::string message; // empty: added with `units`
        int units;
    };
    // Ounce quantities are stored in quarters: 2.5 oz. gives 10, .5 gives 2 and 1.1 rounds to 4,
    // while 2500 oz. would be 10000 and is refused with the same message as unreadable text. A
    // none measure adds 0 whatever its text, and 19 lines still leave room for one more.
    const Case cases[] = {
        {full, std::nullopt, "", true, kTooManyIngredientsMessage, 0},
        {{}, std::nullopt, "1 oz.", true, kNoIngredientChosenMessage, 0},
        {{}, gin, " oz.", true, kOunceQuantityTooLargeMessage, 0},
        {{}, gin, "2500 oz.", true, kOunceQuantityTooLargeMessage, 0},
        {{}, gin, "99999 cl", false, kQuantityTooLargeMessage, 0},
        {{}, gin, " cl", false, kQuantityTooLargeMessage, 0},
        {{}, gin, "2499.75 oz.", true, "", 9999},
        {{}, gin, "2.5 oz.", true, "", 10},
        {{}, gin, ".5 oz.", true, "", 2},
        {{}, gin, "1.1 oz.", true, "", 4},
        {{}, gin, "9999 cl", false, "", 9999},
        {{}, salt, "none", true, "", 0},
        {std::vector<WorkingIngredient>(19, WorkingIngredient{}), gin, "1 cl", false, "", 1},
    };
    for (const Case &c : cases) {
        const Result<WorkingIngredient> got = IngredientToAdd(c.list, c.chosen, c.quantity, c.ounces);
        if (c.message.empty()) {
            ASSERT_TRUE(got.ok()) << c.quantity << ": " << got.errorString();
            EXPECT_EQ(got->quantity, c.units) << c.quantity;
            EXPECT_EQ(got->code, c.chosen->code);
        } else {
            ASSERT_FALSE(got.ok()) << c.quantity;
            EXPECT_EQ(got.errorString(), c.message) << c.quantity;
        }
    }
}

TEST(QuantityEntry, LinesShowQuantityUnitAndName)
{
    struct Case {
        WorkingIngredient line;
        bool ounces;
        bool decimals;
        const char *text;
    };
    // Ounce units are quarters shown with a fraction glyph unless decimals are on, so 6 gives 1.5
    // oz.; in cl the units print as they are and 0 leaves only the unit. Unit and name are two
    // spaces apart, pieces keep their empty unit between them, and a none measure shows only the
    // name.
    const Case cases[] = {
        {{1, "Gin", kMeasureLiquid, 6}, true, false, "1\xBD oz.  Gin"},
        {{1, "Gin", kMeasureLiquid, 6}, true, true, "1.5 oz.  Gin"},
        {{1, "Gin", kMeasureLiquid, 2}, true, false, "\xBD oz.  Gin"},
        {{1, "Gin", kMeasureLiquid, 6}, false, false, "6 cl  Gin"},
        {{1, "Gin", kMeasureLiquid, 0}, false, false, "cl  Gin"},
        {{2, "Olive", kMeasurePieces, 3}, true, false, "3   Olive"},
        {{3, "Sugar", kMeasureGrams, 10}, true, false, "10 g  Sugar"},
        {{4, "Bitters", kMeasureDash, 2}, true, false, "2 dash  Bitters"},
        {{5, "Salt", kMeasureNone, 0}, true, false, "Salt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WorkingIngredientText(c.line, c.ounces, c.decimals), c.text);
}

} // namespace
} // namespace tarvo
