// What OK in the options dialog must apply, from the record before and after.
#include "core/config/OptionChanges.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Checks two helpers. optionChanges compares an Options record from before and after editing and
// returns three flags, and storedFontName cuts a font name to 32 characters. In the table,
// changing motif sets only the first flag, alcohol unit only the second and liquid unit factor
// only the third, while music, font name and text background set none.
TEST(OptionChangesTest, ReportsWhatMustBeRedone)
{
    const Options before;
    struct Case {
        const char *what;
        void (*change)(Options &);
        OptionChanges expected;
    };
    const Case cases[] = {
        {"nothing changed", [](Options &) {}, {false, false, false}},
        {"motif", [](Options &o) { o.motif = 3; }, {true, false, false}},
        {"alcohol unit", [](Options &o) { o.alcoholUnit = 2; }, {false, true, false}},
        {"liquid unit", [](Options &o) { o.liquidUnitFactor = 1; }, {false, false, true}},
        {"music", [](Options &o) { o.backgroundMusic = 2; }, {false, false, false}},
        {"font and colours only", [](Options &o) { o.fontName = "Courier"; o.textBackground = 1; },
         {false, false, false}},
    };
    for (const Case &c : cases) {
        // Each case edits a fresh copy of the defaults, so one case's change cannot leak into the
        // next and only the field under test differs.
        Options after = before;
        c.change(after);
        EXPECT_EQ(optionChanges(before, after), c.expected) << c.what;
    }
}

TEST(OptionChangesTest, FontNamesAreCutToThirtyTwoCharacters)
{
    EXPECT_EQ(storedFontName("DejaVu Sans"), "DejaVu Sans");
    const std::string longName = "Bitstream Vera Sans Mono Oblique Condensed";
    // The 42-character name keeps its first 32 characters; a name of 32 or fewer passes through
    // unchanged.
    EXPECT_EQ(storedFontName(longName), longName.substr(0, 32));
    EXPECT_EQ(storedFontName(longName).size(), 32u);
}

} // namespace
