// Tests of the BAC rules: portions, body weight, results, spoken clips, a worked example.
#include "core/rules/Bac.h"

#include <gtest/gtest.h>

using namespace tarvo;
using namespace tarvo::bac;

TEST(Bac, PortionsOfDrinks)
{
    // Each case pairs a request with the portion PortionOf should give; std::nullopt marks a
    // refused request. In ounces a glass volume counts quarter ounces, so 3 glasses of 10 make 30
    // quarters, or 7.5 oz. An 81 proof drink is expected to give the same 12 grams as 80 proof.
    struct Case {
        const char *what;
        PortionRequest request;
        std::optional<Portion> expected;
    } cases[] = {
        // amount, glasses, glass volume, proof, ounces, decimal ounces
        {"worked example: 3 glasses of 10 cl at 40 proof", {3, true, 10, 40, false, false}, Portion{"30 cl ", 43}},
        {"cl, liquid unit: 4 cl at 80 proof", {4, false, 0, 80, false, false}, Portion{"4 cl ", 12}},
        {"odd proof is halved and truncated", {4, false, 0, 81, false, false}, Portion{"4 cl ", 12}},
        {"ounces, liquid unit: 2 US fl. oz. at 80 proof", {2, false, 0, 80, true, false}, Portion{"2 oz. ", 17}},
        {"ounces, glasses count quarter ounces (fractions)", {3, true, 10, 40, true, false},
         Portion{"7\xBD oz. ", 32}},
        {"ounces, glasses count quarter ounces (decimals)", {3, true, 10, 40, true, true}, Portion{"7.5 oz. ", 32}},
        {"alcohol-free drink gives 0 grams", {2, true, 12, 0, false, false}, Portion{"24 cl ", 0}},
        {"glasses of a recipe without liquid: refused", {3, true, 0, 40, false, false}, std::nullopt},
        {"glasses of a recipe without liquid in ounces: refused", {1, true, 0, 40, true, false}, std::nullopt},
    };
    for (const Case &c : cases) {
        // All cases share one EXPECT line, so the trace labels any failure with the case text.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PortionOf(c.request), c.expected);
    }
}

TEST(Bac, ResultsAndSpokenClips)
{
    // The expected results fit grams / (7 × kg), less 0.015 per hour, held between 0 and .999 and
    // shown to three decimals. For example, 43 g at 70 kg gives 43 / 490 ≈ 0.0878, less 0.015 is
    // 0.0728, shown as .073. 9.997 × 49 g gives 0.9997, which would round to 1.000, so .999 is
    // expected.
    struct Case {
        const char *what;
        double grams;
        int weight;
        bool kilograms;
        int hours;
        const char *shown;
        // In every case the clips start 16, 4 and end 5, and the three between are 20 plus each
        // shown digit: .073 gives 20, 27, 23.
        std::vector<int> clips;
    } cases[] = {
        {"worked example, 70 kg, 1 hour", 43, 70, true, 1, ".073", {16, 4, 20, 27, 23, 5}},
        {"worked example, 150 pounds = 67 kg", 43, 150, false, 1, ".077", {16, 4, 20, 27, 27, 5}},
        {"nothing consumed", 0, 70, true, 2, ".000", {16, 4, 20, 20, 20, 5}},
        {"more eliminated than drunk is 0, not negative", 10, 70, true, 5, ".000", {16, 4, 20, 20, 20, 5}},
        {"a very high total stops at the ceiling", 10000, 70, true, 0, ".999", {16, 4, 29, 29, 29, 5}},
        {"just below 1 would round to 1.000: ceiling", 9.997 * 49, 70, true, 0, ".999", {16, 4, 29, 29, 29, 5}},
        {"just below the ceiling rounds normally", 9.984 * 49, 70, true, 0, ".998", {16, 4, 29, 29, 28, 5}},
        {"lighter body, higher result", 43, 50, true, 0, ".123", {16, 4, 21, 22, 23, 5}},
        {"no weight gives 0", 43, 0, true, 0, ".000", {16, 4, 20, 20, 20, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // SpokenResult is fed the formatted text, so the clips follow its rounding and ceiling.
        const std::string shown = FormatBac(Bac(c.grams, BodyWeightKilograms(c.weight, c.kilograms), c.hours));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(SpokenResult(shown), c.clips);
    }
}

TEST(Bac, WorkedExampleEndToEnd)
{
    const std::optional<Portion> portion = PortionOf({3, true, 10, 40, false, false});
    ASSERT_TRUE(portion);
    // A tolerance of 0.00005 checks the unrounded value to the fourth decimal, before FormatBac
    // rounds it.
    EXPECT_NEAR(Bac(portion->grams, 70, 1), 0.0728, 0.00005);
}

TEST(Bac, BodyWeightAndServingSize)
{
    EXPECT_EQ(BodyWeightKilograms(70, true), 70);
    // The pound cases fit pounds × 0.45, truncated: 150 gives 67.5 → 67, 10 gives 4.5 → 4, and 2
    // gives 0.9 → 0.
    EXPECT_EQ(BodyWeightKilograms(150, false), 67);
    EXPECT_EQ(BodyWeightKilograms(10, false), 4);
    EXPECT_EQ(BodyWeightKilograms(2, false), 0); // fewer than 3 pounds
    EXPECT_EQ(BodyWeightKilograms(3, false), 1);

    // A zero or negative size falls back to kDefaultGlass, and a positive size is kept as it is.
    EXPECT_EQ(ServingSize(0), kDefaultGlass);
    EXPECT_EQ(ServingSize(-4), kDefaultGlass);
    EXPECT_EQ(ServingSize(1), 1);
    EXPECT_EQ(ServingSize(35), 35);
}
