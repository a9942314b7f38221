// Tests of KA.DAT: reading rules, kept positions, round trips and a missing marker.
#include "core/config/CategoryLists.h"

#include "../support/Fixture.h"

#include <gtest/gtest.h>

using namespace tarvo;
using tarvo::testing::fixture;

namespace {

// The first list holds categories, the second flavors; an empty name, a leading tab, "~" and a
// non-ASCII byte check that names survive as they are.
const CategoryLists kSampleLists = {{"Aperitif", "Long drink", "", "~"}, {"Sweet", "Sour", "\tBitter", "Cr\xE8my"}};

} // namespace

TEST(CategoryLists, ReadsTheSampleAndWritesTheCanonicalFile)
{
    // The sample parses to the lists, formatting them gives the canonical file byte for byte, and
    // the canonical file parses back to the same lists.
    EXPECT_EQ(parseCategoryLists(fixture("config/KA_SAMPLE.DAT")), kSampleLists);
    EXPECT_EQ(formatCategoryLists(kSampleLists), fixture("config/KA_WRITTEN.DAT"));
    EXPECT_EQ(parseCategoryLists(fixture("config/KA_WRITTEN.DAT")), kSampleLists);
}

TEST(CategoryLists, ReadingRules)
{
    // The first line of a file is skipped whatever it says, so its text does not matter.
    const std::string h = "whatever header\r\n";
    struct Case {
        const char *what;
        std::string bytes;
        CategoryLists expected;
    } cases[] = {
        {"empty file", "", {}},
        {"header only", "header", {}},
        {"no marker: all categories", h + "A\r\nB\r\n", {{"A", "B"}, {}}},
        {"blanks trimmed", h + "  Sour  \r\n", {{"Sour"}, {}}},
        {"empty line before marker", h + "A\r\n\r\n@@@-DORSA-@@@\r\nF", {{"A", ""}, {"F"}}},
        {"marker is case-sensitive", h + "@@@-dorsa-@@@\r\n", {{"@@@-dorsa-@@@"}, {}}},
        {"marker with blanks still counts", h + " @@@-DORSA-@@@ \r\nF\r\n", {{}, {"F"}}},
        {"last line without line end", h + "A\r\n@@@-DORSA-@@@\r\nF", {{"A"}, {"F"}}},
        {"the first line is skipped even if a marker", "@@@-DORSA-@@@\r\nA\r\n", {{"A"}, {}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseCategoryLists(c.bytes), c.expected) << c.what;

    // Only the first 255 characters of a line count; blanks at the cut are trimmed.
    const std::string longName = std::string(250, 'x') + "     yyyy";
    // 250 x plus five blanks is exactly 255 characters, so the cut falls before "yyyy" and
    // trimming removes the five blanks, leaving the 250 x.
    const CategoryLists cut = parseCategoryLists(h + longName + "\r\n");
    ASSERT_EQ(cut.categories.size(), 1u);
    EXPECT_EQ(cut.categories[0], std::string(250, 'x'));
}

TEST(CategoryLists, WritingKeepsPositions)
{
    // The 300-character name must come back cut to 255, and the "\r\n" inside the second name must
    // come back as two blanks.
    const CategoryLists lists = {{std::string(300, 'c'), "two\r\nlines"}, {}};
    const std::string bytes = formatCategoryLists(lists);
    const CategoryLists back = parseCategoryLists(bytes);
    ASSERT_EQ(back.categories.size(), 2u); // a line break in a name must not add an entry
    EXPECT_EQ(back.categories[0], std::string(255, 'c'));
    EXPECT_EQ(back.categories[1], "two  lines");
    EXPECT_TRUE(back.flavors.empty());
}

TEST(CategoryLists, FilesRoundTripAndMissingFilesAreEmpty)
{
    tarvo::testing::TempDir tmp;
    const std::string path = tmp.dir() + "KA.DAT";
    // No file at the path yet, so this checks that a missing file reads as empty lists.
    EXPECT_EQ(readCategoryLists(path), CategoryLists{});
    ASSERT_TRUE(writeCategoryLists(path, kSampleLists).ok());
    EXPECT_EQ(tarvo::testing::TempDir::read(path), fixture("config/KA_WRITTEN.DAT"));
    EXPECT_EQ(readCategoryLists(path), kSampleLists);
}

TEST(CategoryLists, AFileWithoutTheMarkerIsDamagedEvenWhenItLooksEmpty)
{
    struct Case {
        std::string bytes;
        bool damaged;
    };
    // Formatted files always carry the marker and are never damaged, even when both lists are
    // empty; a header with lines but no marker, a header alone and an empty file are.
    const Case cases[] = {
        {formatCategoryLists({}), false},
        {formatCategoryLists({{"Sour"}, {"fruity"}}), false},
        {kCategoryFileHeader + "\r\nSour\r\nHighball\r\n", true},
        {kCategoryFileHeader + "\r\n", true},
        {"", true},
        {kCategoryFileHeader + "\r\n" + kFlavorMarker, false}, // the marker without its line end
    };
    for (const Case &c : cases) {
        std::string damage;
        // Only the damage text is checked, so the parsed lists are dropped.
        parseCategoryLists(c.bytes, &damage);
        EXPECT_EQ(damage.empty(), !c.damaged) << c.bytes;
    }
}
