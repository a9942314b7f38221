// Tests of FILTER.CFG: fixtures, the default record, short and long files, cut texts.
#include "core/config/SavedSearches.h"

#include "../support/Fixture.h"

#include <gtest/gtest.h>

using namespace tarvo;
using tarvo::testing::fixture;

namespace {

// Tests the FILTER.CFG codec, a file of ten fixed-size saved-search records. encodeSavedSearches
// and decodeSavedSearches must match two fixtures byte for byte, and the file functions must
// round-trip through disk. customSearches fills slot 2 fully and gives slot 9 a 70-character name,
// home-bar choice 0 and maximum alcohol 255, leaving the other slots at their defaults. Decoding
// keeps each complete record of a short file and reports how many were complete. Overlong texts
// are cut to their field widths.
SavedSearches customSearches()
{
    SavedSearches s;
    SavedSearch &brunch = s[2];
    brunch.name = "Sunday brunch";
    brunch.homeBarChoice = 2;
    brunch.ownOnly = 1;
    brunch.without = {0, 1, 0, 1};
    brunch.alcoholMin = 20;
    brunch.alcoholMax = 60;
    brunch.markedOnly = 1;
    brunch.homeBarIngredientsOnly = 1;
    brunch.shoppingAllowance = 3;
    // A placeholder text and an empty string are stored as ordinary ingredient names.
    brunch.ingredients = {"Gin", "(no selection)", "Cr\xE8me de cassis", ""};
    // 30 characters exactly fill an ingredient field, so this value survives the round trip uncut.
    brunch.alternatives = {"Vodka", "", "", std::string(30, 'x')};
    brunch.category = "Long drinks";
    brunch.flavor = "Fruity";
    brunch.rating = 4;
    // 70 characters exactly fill the name field.
    s[9].name = std::string(70, 'N');
    s[9].homeBarChoice = 0;
    s[9].alcoholMax = 255;
    return s;
}

} // namespace

TEST(SavedSearches, EncodesAndDecodesTheFixtures)
{
    EXPECT_EQ(encodeSavedSearches(SavedSearches{}), fixture("config/FILTER_DEFAULT.CFG"));
    EXPECT_EQ(encodeSavedSearches(customSearches()), fixture("config/FILTER_CUSTOM.CFG"));
    EXPECT_EQ(decodeSavedSearches(fixture("config/FILTER_DEFAULT.CFG")), SavedSearches{});
    EXPECT_EQ(decodeSavedSearches(fixture("config/FILTER_CUSTOM.CFG")), customSearches());
}

TEST(SavedSearches, DefaultRecord)
{
    const SavedSearch d;
    EXPECT_EQ(d.name, "Empty");
    EXPECT_EQ(d.homeBarChoice, 1);
    EXPECT_EQ(d.alcoholMin, 0);
    EXPECT_EQ(d.alcoholMax, 99);
    EXPECT_EQ(d.rating, 0);
    EXPECT_EQ(d.without, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

TEST(SavedSearches, ShortFilesKeepEveryCompleteRecordLongFilesTheirStart)
{
    const std::string custom = fixture("config/FILTER_CUSTOM.CFG");
    struct Case {
        std::size_t size;
        std::size_t kept; // slots read from the file; the rest are defaults
        const char *damage;
    };
    // The full file is 4400 bytes, 440 per record. So 4399 bytes hold 9 complete records, 441 hold
    // 1 and 439 hold none; only the full size gives an empty damage text.
    const Case cases[] = {
        {4399, 9, "only 9 of its 10 saved searches are complete"},
        {4400 - 440, 9, "only 9 of its 10 saved searches are complete"},
        {441, 1, "only 1 of its 10 saved searches are complete"},
        {439, 0, "only 0 of its 10 saved searches are complete"},
        {0, 0, "only 0 of its 10 saved searches are complete"},
        {4400, 10, ""},
    };
    for (const Case &c : cases) {
        std::string damage;
        const SavedSearches got = decodeSavedSearches(custom.substr(0, c.size), &damage);
        SavedSearches want;
        // Slots read from the file must equal the custom ones, and the rest must stay
        // default-constructed.
        for (std::size_t slot = 0; slot < c.kept; ++slot)
            want[slot] = customSearches()[slot];
        EXPECT_EQ(got, want) << c.size;
        EXPECT_EQ(damage, c.damage) << c.size;
    }
    std::string damage;
    // Extra bytes after the tenth record are ignored and not reported as damage.
    EXPECT_EQ(decodeSavedSearches(custom + "trailing bytes", &damage), customSearches());
    EXPECT_EQ(damage, "");
}

TEST(SavedSearches, OverlongTextsAreCutToTheirFields)
{
    SavedSearches s;
    s[0].name = std::string(90, 'n');
    s[0].ingredients[1] = std::string(31, 'i');
    s[0].flavor = std::string(51, 'f');
    // Encoding cuts each text to its width: 90 to 70 for the name, 31 to 30 for an ingredient, 51
    // to 50 for the flavor.
    const std::string bytes = encodeSavedSearches(s);
    ASSERT_EQ(bytes.size(), kSavedSearchFileSize);
    const SavedSearches back = decodeSavedSearches(bytes);
    EXPECT_EQ(back[0].name, std::string(70, 'n'));
    EXPECT_EQ(back[0].ingredients[1], std::string(30, 'i'));
    EXPECT_EQ(back[0].flavor, std::string(50, 'f'));
    EXPECT_EQ(back[1], SavedSearch{}); // neighbours untouched

    std::string damaged = fixture("config/FILTER_DEFAULT.CFG");
    damaged[0] = static_cast<char>(255);    // name length beyond 70
    damaged[385] = static_cast<char>(99);   // flavor length beyond 50
    const SavedSearches read = decodeSavedSearches(damaged);
    // With the name length damaged to 255, the reader takes the whole 70-byte field, which is
    // "Empty" followed by 65 zero bytes of padding.
    EXPECT_EQ(read[0].name, std::string("Empty") + std::string(65, '\0'));
    EXPECT_EQ(read[0].flavor.size(), 50u);
}

TEST(SavedSearches, FilesRoundTripAndMissingFilesGiveDefaults)
{
    tarvo::testing::TempDir tmp;
    const std::string path = tmp.dir() + "FILTER.CFG";
    EXPECT_EQ(readSavedSearches(path), SavedSearches{});
    ASSERT_TRUE(writeSavedSearches(path, customSearches()).ok());
    EXPECT_EQ(tarvo::testing::TempDir::read(path), fixture("config/FILTER_CUSTOM.CFG"));
    EXPECT_EQ(readSavedSearches(path), customSearches());
}
