// Tests of the quantity calculator: scaling, volumes, dashes, captions, clipboard text.
#include "core/rules/QuantityCalculator.h"

#include "RulesFixture.h"
#include "core/rules/RecipeIngredients.h"

#include <gtest/gtest.h>

#include <map>

using namespace tarvo;

namespace {

// Fixed recipe lines given as name, measure kind and amount. In ounce mode an amount of 4 prints
// as 1.00 oz.; in centilitre mode it prints as 4 cl.
const RecipeIngredient kGin4{"Gin", kMeasureLiquid, 4};
const RecipeIngredient kVodka20{"Vodka", kMeasureLiquid, 20};
const RecipeIngredient kBitters2{"Bitters", kMeasureDash, 2};
const RecipeIngredient kBitters1{"Bitters", kMeasureDash, 1};
const RecipeIngredient kBitters3{"Bitters", kMeasureDash, 3};
const RecipeIngredient kSugar10{"Sugar", kMeasureGrams, 10};
const RecipeIngredient kOlive1{"Olive", kMeasurePieces, 1};
const RecipeIngredient kIce{"Ice", kMeasureNone, 0};
const RecipeIngredient kJuice16{"Juice", kMeasureLiquid, 16};

// Names for the ounces flag of QuantityRequest, so the table below reads as a mode.
enum Mode : bool { Centilitres = false, Ounces = true };

} // namespace

TEST(QuantityCalculator, ScalesEveryKindOfLine)
{
    // Worked numbers: 3 glasses of 4 cl give 12 cl, which in GB pints is 12 / 56.8 = .21. The 5 cl
    // case scales Vodka 20 and Gin 4 by 5 / 24, giving 4.17 and .83, and values below 1 print
    // without a leading zero.
    struct Case {
        const char *what;
        bool ounces;
        int amount;
        int in;
        // Dash cases: Bitters 1 at scale 5 / 20 is .25 and is raised to 1 dash, and Bitters 3 at
        // scale 10 / 20 is 1.5 and is written as 2 dashes. 20 dashes with divisor 12 are 1.67
        // units, shown as 1.67 cl or, at four units to the ounce, as .42 oz.
        int out;
        std::vector<RecipeIngredient> ingredients;
        const char *headline;
        const char *lines;
    } cases[] = {
        {"oz.: 2 glasses of 1 oz. -> 2.00 oz.", Ounces, 2, 0, 0, {kGin4}, "2 glasses Drink", "2.00 oz. Gin\n"},
        {"cl: 3 glasses of 4 cl -> 12 cl, no decimals", Centilitres, 3, 0, 0, {kGin4}, "3 glasses Drink",
         "12 cl Gin\n"},
        {"cl: 3 glasses of 4 cl in liters -> .12 lit.", Centilitres, 3, 0, 1, {kGin4}, "3 glasses Drink",
         ".12 lit. Gin\n"},
        {"cl: in pints (GB), divisor 56.8", Centilitres, 3, 0, 2, {kGin4}, "3 glasses Drink", ".21 pt. Gin\n"},
        {"oz.: pints (US) output", Ounces, 2, 0, 1, {kJuice16}, "2 glasses Drink", ".50 pt. Juice\n"},
        {"oz.: 2 liters are 67.63 US fl. oz.", Ounces, 2, 3, 0, {kVodka20}, "2 liters Drink",
         "67.63 oz. Vodka\n"},
        {"oz.: 5 US fl. oz. in liters", Ounces, 1, 0, 2, {kVodka20}, "1 glass Drink", ".15 lit. Vodka\n"},
        {"oz.: 3 pints (US) of a 20-unit recipe", Ounces, 3, 2, 0, {kVodka20}, "3 pints Drink", "48.00 oz. Vodka\n"},
        {"oz.: 8 oz. input", Ounces, 8, 1, 0, {kVodka20}, "8 oz. Drink", "8.00 oz. Vodka\n"},
        {"cl: 1 pint (GB) of a 20 cl recipe", Centilitres, 1, 3, 0, {kVodka20}, "1 pint Drink", "57 cl Vodka\n"},
        {"cl: 2 liters of a 20 cl recipe", Centilitres, 2, 2, 0, {kVodka20}, "2 liters Drink", "200 cl Vodka\n"},
        {"cl: scale below 1 gives two decimals", Centilitres, 5, 1, 0, {kVodka20, kGin4}, "5 cl Drink",
         "4.17 cl Vodka\n.83 cl Gin\n"},
        {"dashes: 2 x 3 glasses -> 6 dashes", Centilitres, 3, 0, 0, {kBitters2}, "3 glasses Drink",
         "6 dashes Bitters\n"},
        {"dashes: 1 x 0.25 is raised to 1 dash", Centilitres, 5, 1, 0, {kVodka20, kBitters1}, "5 cl Drink",
         "5.00 cl Vodka\n1 dash Bitters\n"},
        {"dashes: 1.5 is written 2 and takes the plural", Centilitres, 10, 1, 0, {kVodka20, kBitters3}, "10 cl Drink",
         "10.00 cl Vodka\n2 dashes Bitters\n"},
        {"dashes: 20 of divisor 12 become .42 oz.", Ounces, 10, 0, 0, {kBitters2}, "10 glasses Drink",
         ".42 oz. Bitters\n"},
        {"dashes: ounce mode in liters converts to cl", Ounces, 10, 0, 2, {kBitters2}, "10 glasses Drink",
         "1.67 cl Bitters\n"},
        {"dashes: cl mode in centiliters converts to cl", Centilitres, 10, 0, 0, {kBitters2}, "10 glasses Drink",
         "1.67 cl Bitters\n"},
        {"dashes: cl mode in pints (GB) converts to oz.", Centilitres, 10, 0, 2, {kBitters2}, "10 glasses Drink",
         ".42 oz. Bitters\n"},
        {"grams and pieces, cl mode", Centilitres, 2, 0, 0, {kSugar10, kOlive1}, "2 glasses Drink",
         "20 g Sugar\n2  Olive\n"},
        {"grams and pieces, ounce mode always two decimals", Ounces, 2, 0, 0, {kSugar10, kOlive1}, "2 glasses Drink",
         "20.00 g Sugar\n2.00  Olive\n"},
        {"no quantity: the name alone, in slot order", Ounces, 1, 0, 0, {kGin4, kIce, kSugar10}, "1 glass Drink",
         "1.00 oz. Gin\nIce\n10.00 g Sugar\n"},
        {"no liquid, volume asked: one glass's quantities", Centilitres, 1, 2, 0, {kSugar10, kIce}, "1 liter Drink",
         "10 g Sugar\nIce\n"},
        {"no slots: no lines", Ounces, 4, 0, 0, {}, "4 glasses Drink", ""},
    };
    // SCOPED_TRACE tags any failure with the case's description, and every case uses a dash
    // divisor of 12.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QuantityRequest request;
        request.recipeName = "Drink";
        request.ingredients = c.ingredients;
        // LiquidTotal gives the sum the scale divides by when a volume is asked rather than
        // glasses.
        request.liquidTotal = LiquidTotal(c.ingredients);
        request.amount = c.amount;
        request.inputUnit = c.in;
        request.outputUnit = c.out;
        request.ounces = c.ounces;
        request.dashDivisor = 12;
        const QuantityResult result = CalculateQuantities(request);
        EXPECT_EQ(result.headline, c.headline);
        EXPECT_EQ(result.lines, c.lines);
    }
}

// With input unit 3 in ounce mode, one liter stands for 135.26 recipe units, so a 20-unit recipe
// scales by 135.26 / 20. With no liquid the scale is 1, and the quantities stay as written.
TEST(QuantityCalculator, ScaleFactorOfAVolume)
{
    QuantityRequest request;
    request.ingredients = {kVodka20};
    request.liquidTotal = 20;
    request.inputUnit = 3; // liters in ounce mode
    EXPECT_DOUBLE_EQ(CalculateQuantities(request).scale, 135.26 / 20);
    request.liquidTotal = 0;
    EXPECT_DOUBLE_EQ(CalculateQuantities(request).scale, 1.0);
}

// A dash divisor of 0 gives the same ".42 oz." that divisor 12 gives in the ounce-mode ten-glass
// case, so 0 is replaced rather than used as a divisor.
TEST(QuantityCalculator, DamagedDashDivisorCountsAsTwelve)
{
    QuantityRequest request;
    request.ingredients = {kBitters2};
    request.amount = 10;
    request.dashDivisor = 0;
    EXPECT_EQ(CalculateQuantities(request).lines, ".42 oz. Bitters\n");
}

// Each of the kMaxIngredients slots yields one line ending in a newline, so counting newlines
// counts lines. The last slot, one unit at scale 1, prints as .25 oz.
TEST(QuantityCalculator, TwentySlotsGiveTwentyLines)
{
    QuantityRequest request;
    for (int i = 0; i < kMaxIngredients; ++i)
        request.ingredients.push_back({"I" + std::to_string(i), kMeasureLiquid, 1});
    request.liquidTotal = LiquidTotal(request.ingredients);
    const std::string lines = CalculateQuantities(request).lines;
    int count = 0;
    for (std::size_t at = lines.find("\n"); at != std::string::npos; at = lines.find("\n", at + 1))
        ++count;
    EXPECT_EQ(count, kMaxIngredients);
    EXPECT_NE(lines.find(".25 oz. I19\n"), std::string::npos);
}

// LookUpIngredients trims names, cuts them to 30 characters and turns an unknown measure kind into
// kMeasureNone. For a code the lookup does not know, it writes "not in the database!" with no
// measure and keeps the amount.
TEST(QuantityCalculator, LooksUpNamesAndKinds)
{
    const std::map<int, IngredientDetails> table = {
        {1, {"  Gin  ", kMeasureLiquid, 80}},
        {2, {"A very long ingredient name that goes on", kMeasureGrams, 0}},
        {3, {"Odd", 7, 0}},
    };
    // The lookup returns std::nullopt for code 99, which produces the placeholder line.
    const IngredientLookup lookup = [&](int code) -> std::optional<IngredientDetails> {
        const auto it = table.find(code);
        return it == table.end() ? std::nullopt : std::optional(it->second);
    };
    const std::vector<RecipeIngredient> found = LookUpIngredients({{1, 4}, {2, 5}, {3, 6}, {99, 7}}, lookup);
    const std::vector<RecipeIngredient> expected = {
        {"Gin", kMeasureLiquid, 4},
        {"A very long ingredient name th", kMeasureGrams, 5},
        {"Odd", kMeasureNone, 6},
        {"not in the database!", kMeasureNone, 7},
    };
    EXPECT_EQ(found, expected);
    // Only the liquid line counts toward the total, so the grams line and the unknown kinds add
    // nothing: 4.
    EXPECT_EQ(LiquidTotal(found), 4);
}

// QuantityAmount returns the typed whole number and falls back to 1 for zero, negative,
// non-numeric or empty text.
TEST(QuantityCalculator, AmountAndCaptions)
{
    EXPECT_EQ(QuantityAmount("12"), 12);
    EXPECT_EQ(QuantityAmount("0"), 1);
    EXPECT_EQ(QuantityAmount("abc"), 1);
    EXPECT_EQ(QuantityAmount("-3"), 1);
    EXPECT_EQ(QuantityAmount(""), 1);

    // The input captions depend on the mode. Ounce mode offers oz., US pints and liters,
    // centilitre mode offers centiliters, liters and GB pints, and both start with glasses.
    const char *const inOunces[] = {"glasses", "oz.", "pints (US)", "liters"};
    const char *const inCentilitres[] = {"glasses", "centiliters", "liters", "pints (GB)"};
    for (int i = 0; i < kInputUnits; ++i) {
        EXPECT_EQ(InputUnitCaption(i, true), inOunces[i]);
        EXPECT_EQ(InputUnitCaption(i, false), inCentilitres[i]);
    }
    const char *const outOunces[] = {"oz.", "pints (US)", "liters"};
    const char *const outCentilitres[] = {"centiliters", "liters", "pints (GB)"};
    for (int i = 0; i < kOutputUnits; ++i) {
        EXPECT_EQ(OutputUnitCaption(i, true), outOunces[i]);
        EXPECT_EQ(OutputUnitCaption(i, false), outCentilitres[i]);
    }
}

// The clipboard text is the headline, a blank line, then the lines unchanged.
TEST(QuantityCalculator, ClipboardText)
{
    QuantityResult result;
    result.headline = "2 glasses Martini";
    result.lines = "2.00 oz. Gin\nOlive\n";
    EXPECT_EQ(QuantityClipboardText(result), "2 glasses Martini\n\n2.00 oz. Gin\nOlive\n");
}

// RecipeIngredientsAt reads a record's code and amount cells from the tables and looks up each
// code. Code 5 is not in the ingredient table, so it becomes the placeholder line.
TEST(QuantityCalculator, ReadsTheIngredientsOfARecordAsTheTablesHoldThem)
{
    tarvo::testing::FixtureDatabase fx;
    fx.addIngredient(1, "Gin", 80, kMeasureLiquid);
    fx.addIngredient(2, "Olive", 0, kMeasurePieces);
    Recipe martini;
    martini.name = "Martini";
    // cells() joins one encoded cell per code; the amounts go into zmenge the same way, slot by
    // slot.
    martini.z = tarvo::testing::cells({2, 1, 5});
    martini.zmenge = tarvo::testing::cells({1, 6, 2});
    const int record = fx.addRecipe(martini);
    const std::vector<RecipeIngredient> expected = {
        {"Olive", kMeasurePieces, 1}, {"Gin", kMeasureLiquid, 6}, {"not in the database!", kMeasureNone, 2}};
    EXPECT_EQ(RecipeIngredientsAt(fx.db, record), expected);
    // Record 0, a record past the last one and a closed database all give no ingredients.
    EXPECT_TRUE(RecipeIngredientsAt(fx.db, 0).empty());
    EXPECT_TRUE(RecipeIngredientsAt(fx.db, record + 1).empty());
    ASSERT_TRUE(fx.db.close().ok());
    EXPECT_TRUE(RecipeIngredientsAt(fx.db, record).empty());
}
