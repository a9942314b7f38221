// Garnish records: reuse of deleted record numbers, edits, usage counts.
#include "../rules/RulesFixture.h"

#include "core/maintenance/Garnishes.h"
#include "core/maintenance/RecipeUsage.h"
#include "core/rules/Progress.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using testing::FixtureDatabase;

TEST(Garnishes, ANewGarnishTakesTheFirstDeletedRecordElseTheNext)
{
    FixtureDatabase fx;
    // Nine garnishes fill records 1 to 9; record 7 is deleted before record 3.
    for (int i = 1; i <= 9; ++i)
        fx.addEntry(fx.db.garnishes(), "G" + std::to_string(i), "text", "PIC");
    FixtureDatabase::remove(fx.db.garnishes().table(), 7);
    FixtureDatabase::remove(fx.db.garnishes().table(), 3);
    // New garnishes take the lowest deleted record first, whatever the order of deletion (3, then
    // 7), and only then append record 10. The name is trimmed.
    EXPECT_EQ(*AddGarnish(fx.db, " Orange Peel ", "thin\nstrip"), 3);
    EXPECT_EQ(*AddGarnish(fx.db, "Cherry", ""), 7);
    EXPECT_EQ(*AddGarnish(fx.db, "Mint", ""), 10);

    ASSERT_TRUE(fx.db.close().ok()); // after a restart as well
    ASSERT_TRUE(fx.db.open(fx.dir.dir()).ok());
    xbase::Table &table = fx.db.garnishes().table();
    ASSERT_TRUE(table.go(3));
    EXPECT_FALSE(table.deleted());
    // The description's LF is stored as CR LF, and GarnishDescription hands it back as LF. The
    // third field, set to PIC for the fixture garnishes, is empty for an added one.
    EXPECT_EQ(fx.db.garnishes().read(), (Entry{"Orange Peel", "thin\r\nstrip", ""}));
    EXPECT_EQ(GarnishDescription(fx.db, 3), "thin\nstrip");
    ASSERT_TRUE(table.go(7));
    EXPECT_EQ(fx.db.garnishes().name(), "Cherry");
}

TEST(Garnishes, EditingKeepsThePictureAndDeletedGarnishesCannotBeEdited)
{
    FixtureDatabase fx;
    fx.addEntry(fx.db.garnishes(), "Lemon", "old", "LEMON");
    fx.addEntry(fx.db.garnishes(), "Lime");
    // Saving changes the name, trimmed, and the text, while the picture LEMON stays.
    ASSERT_TRUE(SaveGarnish(fx.db, 1, "  Lemon Twist ", "new").ok());
    ASSERT_TRUE(fx.db.garnishes().table().go(1));
    EXPECT_EQ(fx.db.garnishes().read(), (Entry{"Lemon Twist", "new", "LEMON"}));
    ASSERT_TRUE(DeleteGarnish(fx.db, 2).ok());
    EXPECT_FALSE(SaveGarnish(fx.db, 2, "Lime", "").ok());
    EXPECT_FALSE(DeleteGarnish(fx.db, 2).ok());
    EXPECT_EQ(GarnishInUseMessage(3), "This garnish cannot be deleted as 3 recipes use it.");
    EXPECT_EQ(GarnishEditQuestion(3), "3 recipes are using this garnish.\rDo you want to save your changes?");
}

Recipe recipeUsing(const std::string &z, int kat, int gesch, int deko)
{
    Recipe r;
    r.name = "R";
    r.z = z;
    r.kat = kat;
    r.gesch = gesch;
    r.deko = deko;
    return r;
}

struct CountingProgress final : ProgressSink {
    void open(const std::string &h, int t) override
    {
        hint = h;
        total = t;
    }
    void step(int) override { ++steps; }
    void close() override { closed = true; }
    std::string hint;
    int total = -1;
    int steps = 0;
    bool closed = false;
};

TEST(RecipeUsage, CountsLiveRecipesByWholeCellsAndPositions)
{
    FixtureDatabase fx;
    // The text given as z is read in five-character cells: "  104 1104" holds 104 and 1104. So 104
    // and 1104 each match two live recipes, and 4 matches none. With kat 2, 2, 1 and gesch 1, 0,
    // 1, category 1 matches kat 2 and flavor 0 matches gesch 1, while garnish 3 matches deko 3 in
    // all three live recipes.
    fx.addRecipe(recipeUsing("  104 1104", 2, 1, 3));
    fx.addRecipe(recipeUsing(" 1104", 2, 0, 3));
    fx.addRecipe(recipeUsing("    1  104", 1, 1, 3));
    const int gone = fx.addRecipe(recipeUsing("  104", 2, 1, 3));
    // The fourth recipe is deleted, so it adds to no count, yet the progress still steps through
    // all four records.
    FixtureDatabase::remove(fx.db.recipes().table(), gone);
    // The position is left on record 2 to check that counting restores it afterwards.
    fx.db.recipes().table().go(2);

    CountingProgress progress;
    EXPECT_EQ(IngredientUsage(fx.db, 104, &progress), 2);
    EXPECT_EQ(progress.hint, kIngredientUsageHint);
    EXPECT_EQ(progress.total, 4);
    EXPECT_EQ(progress.steps, 4);
    EXPECT_TRUE(progress.closed);
    EXPECT_EQ(IngredientUsage(fx.db, 1104, nullptr), 2);
    EXPECT_EQ(IngredientUsage(fx.db, 4, nullptr), 0);
    EXPECT_EQ(CategoryUsage(fx.db, 1, nullptr), 2);
    EXPECT_EQ(FlavorUsage(fx.db, 0, nullptr), 2);
    EXPECT_EQ(GarnishUsage(fx.db, 3, nullptr), 3);
    EXPECT_EQ(fx.db.recipes().table().recNo(), 2u); // the caller's position is kept
}

} // namespace
} // namespace tarvo
