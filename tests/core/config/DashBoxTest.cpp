// The options dialog's dash box: what it shows, what leaving it and OK store.
#include "core/config/DashBox.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

constexpr int kOunces = 4;
constexpr int kCentilitres = 1;

TEST(DashBoxTest, ShowsDashesPerOunceOrPerCentilitre)
{
    EXPECT_EQ(dashBoxText(12, kOunces), "48");
    EXPECT_EQ(dashUnitLabel(kOunces), "of an oz.");
    EXPECT_EQ(dashBoxText(12, kCentilitres), "12");
    EXPECT_EQ(dashUnitLabel(kCentilitres), "of a cl");
}

TEST(DashBoxTest, LeavingTheBox)
{
    struct Case {
        std::string typed;
        int factor;
        DashBoxState expected; // box text and divisor after leaving, from divisor 12
    };
    const Case cases[] = {
        {"40", kOunces, {"40", 10}},          // 40 per ounce is 10 per quarter ounce
        {"41", kOunces, {"41", 10}},          // div: the remainder is dropped
        {"40", kCentilitres, {"40", 40}},
        {" 20 ", kCentilitres, {" 20 ", 20}}, // blanks around a number are no letters
        {"abc", kOunces, {"48", 12}},         // letters: the box shows 48 in either unit
        {"abc", kCentilitres, {"48", 12}},
        {"4x", kCentilitres, {"48", 12}},
        {"2.5", kCentilitres, {"48", 12}},
        {"0", kCentilitres, {"48", 12}},      // a divisor of 0 would divide by zero
        {"3", kOunces, {"48", 12}},           // 3 div 4 is 0 as well
        {"-8", kCentilitres, {"48", 12}},
        {"256", kCentilitres, {"48", 12}},    // the record keeps the divisor in one byte
        {"1020", kOunces, {"1020", 255}},
        {"", kCentilitres, {"", 12}},         // empty stays empty for OK to fill
    };
    for (const Case &c : cases)
        EXPECT_EQ(leaveDashBox(c.typed, 12, c.factor), c.expected) << c.typed << " factor " << c.factor;
}

TEST(DashBoxTest, OkStoresTheBoxDividedByTheUnit)
{
    struct Case {
        std::string box;
        int factor;
        int divisor;
    };
    const Case cases[] = {
        {"48", kOunces, 12}, {"40", kOunces, 10},     {"10", kCentilitres, 10},
        {"", kCentilitres, 12}, {"  ", kOunces, 12},  // empty: factor x 12, so 12 in both units
        {"abc", kOunces, 12}, {"abc", kCentilitres, 48}, // as the box would show after leaving: 48
        {"0", kOunces, 12},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dashDivisorOnOk(c.box, c.factor), c.divisor) << "'" << c.box << "' factor " << c.factor;
}

// Ounces, divisor 12: the box shows 48; 40 typed and left stores 10;
// switching to centilitres then shows 10 "of a cl", which OK keeps.
TEST(DashBoxTest, TypedValueFollowsTheUnitSwitch)
{
    ASSERT_EQ(dashBoxText(12, kOunces), "48");
    const DashBoxState left = leaveDashBox("40", 12, kOunces);
    ASSERT_EQ(left.divisor, 10);
    const std::string switched = dashBoxText(left.divisor, kCentilitres);
    EXPECT_EQ(switched, "10");
    EXPECT_EQ(dashDivisorOnOk(switched, kCentilitres), 10);
}

} // namespace
