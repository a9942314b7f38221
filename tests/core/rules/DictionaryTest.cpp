// Tests of the dictionary lookups: alcohol lines, clipboard texts, pictures, missing records.
#include "RulesFixture.h"

#include "core/rules/Dictionary.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using testing::FixtureDatabase;

TEST(DictionaryTest, AlcoholLineInProofAndPercent)
{
    struct Case {
        std::string stored;
        bool percent;
        std::string line;
    };
    // For percent the stored proof is halved and truncated: 81 gives 40% and 1 gives 0%. Empty or
    // non-numeric text reads as 0.
    for (const Case &c : std::vector<Case>{{"80", false, "80 pr."},
                                           {"80", true, "40%"},
                                           {"81", true, "40%"},
                                           {"1", true, "0%"},
                                           {"0", false, "0 pr."},
                                           {"", true, "0%"},
                                           {"x", true, "0%"},
                                           {"151", true, "75%"}})
        EXPECT_EQ(AlcoholLine(c.stored, c.percent), c.line) << c.stored << (c.percent ? " %" : " proof");
}

class DictionaryLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // addEntry returns record numbers, which the tests use to read the entries back. The
        // shaker text holds a \r\n break so its conversion can be checked.
        term = f.addEntry(f.db.dictionary(), "Shaker", "A metal tin.\r\nTwo parts.", "SHAKER");
        blankTerm = f.addEntry(f.db.dictionary(), "Bar spoon");
        garnish = f.addEntry(f.db.garnishes(), "Olive", "Green, stuffed.", "OLIVE");
        f.addIngredient(10, "Gin", 80, kMeasureLiquid, false, false, false, "Juniper spirit.");
        f.addIngredient(11, "Soda", 0, kMeasureLiquid);
    }

    FixtureDatabase f;
    int term = 0, blankTerm = 0, garnish = 0;
};

TEST_F(DictionaryLookups, ClipboardTextsOfATermAndAGarnish)
{
    const std::optional<Entry> t = ReadEntry(f.db, EntryKind::Term, term);
    ASSERT_TRUE(t);
    // The clipboard text is the name, a blank line and the text, with \r\n turned into \n.
    EXPECT_EQ(EntryClipboardText(t->name, t->text), "Shaker\n\nA metal tin.\nTwo parts.");
    const std::optional<Entry> empty = ReadEntry(f.db, EntryKind::Term, blankTerm);
    ASSERT_TRUE(empty);
    // An entry without text still keeps the blank line after its name.
    EXPECT_EQ(EntryClipboardText(empty->name, empty->text), "Bar spoon\n\n");
    const std::optional<Entry> g = ReadEntry(f.db, EntryKind::Garnish, garnish);
    ASSERT_TRUE(g);
    EXPECT_EQ(EntryClipboardText(g->name, g->text), "Olive\n\nGreen, stuffed.");
}

TEST_F(DictionaryLookups, ClipboardTextsOfIngredientsWithAndWithoutComment)
{
    struct Case {
        int code;
        bool percent;
        std::string text;
    };
    for (const Case &c : std::vector<Case>{{10, false, "Gin 80 pr.\n\nJuniper spirit."},
                                           {10, true, "Gin 40%\n\nJuniper spirit."},
                                           {11, false, "Soda 0 pr.\n\n"},
                                           {11, true, "Soda 0%\n\n"}}) {
        const std::optional<IngredientInfo> info = ReadIngredientInfo(f.db, c.code);
        ASSERT_TRUE(info);
        // The stored alcohol text goes through AlcoholLine first, so one record gives the proof or
        // the percent form. An ingredient without a comment still ends in the blank line.
        EXPECT_EQ(IngredientClipboardText(info->name, AlcoholLine(info->alkoholText, c.percent), info->comment),
                  c.text);
    }
    // No ingredient carries code 12, so nothing is read.
    EXPECT_FALSE(ReadIngredientInfo(f.db, 12));
}

TEST_F(DictionaryLookups, MissingAndDeletedRecordsAreNotRead)
{
    // Record 0 and record 99 lie outside the terms, and the fixture adds only one garnish, so
    // garnish 2 is out of range too.
    EXPECT_FALSE(ReadEntry(f.db, EntryKind::Term, 0));
    EXPECT_FALSE(ReadEntry(f.db, EntryKind::Term, 99));
    EXPECT_FALSE(ReadEntry(f.db, EntryKind::Garnish, 2));
    // After deletion, the garnish's record number is still in range, but the entry is no longer
    // read.
    FixtureDatabase::remove(f.db.garnishes().table(), garnish);
    EXPECT_FALSE(ReadEntry(f.db, EntryKind::Garnish, garnish));
}

TEST_F(DictionaryLookups, RecipeIngredientsKeepSlotOrderAndSkipMissingOnes)
{
    Recipe r;
    r.name = "Gin fizz";
    // z holds five-character code cells 11, 99, 10, 0, 10. The expected list drops 99, which has
    // no ingredient, and has nothing from the 0 cell on, although the fifth cell repeats 10.
    r.z = "   11   99   10    0   10";
    r.zmenge = "    8    1    4";
    const int record = f.addRecipe(r);
    EXPECT_EQ(RecipeIngredientEntries(f.db, record), (std::vector<PickEntry>{{"Soda", 11}, {"Gin", 10}}));
    // Record 0 and a number past the last recipe both give an empty list.
    EXPECT_TRUE(RecipeIngredientEntries(f.db, 0).empty());
    EXPECT_TRUE(RecipeIngredientEntries(f.db, record + 1).empty());
}

TEST(DictionaryPictures, OwnPictureElseThePlaceholderOfItsKind)
{
    testing::TempDir dir;
    const std::string pic = dir.dir() + "PIC/";
    const std::string data = dir.dir() + "DATA/";
    // The two files differ in letter case, and both are found from upper-case names. The returned
    // path keeps the file's own case, as olive.jpg shows.
    dir.write("PIC/EXTRA/SHAKER.JPG", "jpeg");
    dir.write("PIC/EXTRA/olive.jpg", "jpeg");
    EXPECT_EQ(EntryPicturePath(EntryKind::Term, "SHAKER", pic, data), pic + "EXTRA/SHAKER.JPG");
    EXPECT_EQ(EntryPicturePath(EntryKind::Garnish, "OLIVE", pic, data), pic + "EXTRA/olive.jpg");
    // Without a picture, the placeholder of the entry's kind in the data folder is returned:
    // BD.BMP for terms and DD.BMP for garnishes. An empty name gets the same placeholder.
    EXPECT_EQ(EntryPicturePath(EntryKind::Term, "NOPE", pic, data), data + "BD.BMP");
    EXPECT_EQ(EntryPicturePath(EntryKind::Garnish, "NOPE", pic, data), data + "DD.BMP");
    EXPECT_EQ(EntryPicturePath(EntryKind::Garnish, "", pic, data), data + "DD.BMP");
    // This name would lead back to the existing SHAKER.JPG, yet it still gets the placeholder.
    EXPECT_EQ(EntryPicturePath(EntryKind::Term, "../EXTRA/SHAKER", pic, data), data + "BD.BMP")
        << "a name never reaches outside the picture folder";
}

} // namespace
} // namespace tarvo
