// Tests of the alcohol update pass: every recipe rewritten, dashes, read-only failure.
#include "RulesFixture.h"

#include "core/rules/AlcoholContent.h"
#include "core/rules/AlcoholUpdate.h"
#include "core/rules/Progress.h"

#include <gtest/gtest.h>

#include <random>

namespace tarvo {
namespace {

using testing::FixtureDatabase;

// Counts open and close calls, keeps the hint and total from open, and records each step position
// so its order can be compared.
struct RecordingProgress final : ProgressSink {
    void open(const std::string &h, int t) override
    {
        ++opened;
        hint = h;
        total = t;
    }
    void step(int position) override { steps.push_back(position); }
    void close() override { ++closed; }

    int opened = 0;
    int closed = 0;
    std::string hint;
    int total = -1;
    std::vector<int> steps;
};

// Fills Z and ZMENGE from the encoded cells. The EXPECT flags slot lists that the encoder refuses.
Recipe recipe(const std::vector<IngredientSlot> &slots, int alk)
{
    Recipe r;
    r.name = "Drink";
    const Result<EncodedIngredients> cells = EncodeIngredients(slots);
    EXPECT_TRUE(cells.ok());
    r.z = cells->z;
    r.zmenge = cells->zmenge;
    r.alk = alk;
    return r;
}

// What the recipe editor stores for the recipe as it stands, each
// ingredient sought in ZU by its code.
int expectedAlk(Database &db, int record, int dashDivisor)
{
    RecipeTable &re = db.recipes();
    EXPECT_TRUE(re.table().go(static_cast<std::uint32_t>(record)));
    const std::vector<IngredientSlot> slots = DecodeIngredients(re.z(), re.zmenge());
    IngredientTable &zu = db.ingredients();
    return AlcoholContent(
        slots,
        [&zu](int code) -> std::optional<IngredientDetails> {
            // Seeking moves the ingredient table, so the details are read from the record the seek
            // lands on.
            if (!zu.seekCode(code))
                return std::nullopt;
            return IngredientDetails{zu.name(), zu.kennung(), zu.alkohol()};
        },
        dashDivisor);
}

// Moves to the record and returns its stored ALK value.
int storedAlk(Database &db, int record)
{
    EXPECT_TRUE(db.recipes().table().go(static_cast<std::uint32_t>(record)));
    return db.recipes().alk();
}

class AlcoholUpdate : public ::testing::Test {
protected:
    // Seven ingredients, one for each case in the tests. The grams, pieces and none kinds carry
    // high proofs so that counting them by mistake would change the results.
    void SetUp() override
    {
        f.addIngredient(1, "Spirit", 80, kMeasureLiquid);
        f.addIngredient(2, "Juice", 0, kMeasureLiquid);
        f.addIngredient(3, "Bitter", 90, kMeasureDash);
        f.addIngredient(4, "Sugar", 100, kMeasureGrams);
        f.addIngredient(5, "Lime", 150, kMeasurePieces);
        f.addIngredient(6, "Ice", 190, kMeasureNone);
        f.addIngredient(7, "Liqueur", 25, kMeasureLiquid);
    }

    FixtureDatabase f;
};

TEST_F(AlcoholUpdate, RewritesEveryRecipeWithItsOwnContent)
{
    struct Case {
        const char *what;
        std::vector<IngredientSlot> slots;
        int alk;
    };
    const std::vector<Case> cases{
        {"worked example", {{1, 4}, {2, 8}, {3, 2}}, 28},
        {"only alcohol-free liquids", {{2, 6}}, 0},
        {"1 cl at 25 and 1 cl at 0 proof: 12.5 to even", {{7, 1}, {2, 1}}, 12},
        {"twelve dashes are one unit", {{3, 12}, {2, 1}}, 45},
        {"grams, pieces and none never count", {{1, 2}, {4, 50}, {5, 2}, {6, 3}}, 80},
        {"no volume at all", {{4, 10}, {5, 1}}, 0},
        {"a code with no ingredient", {{1, 2}, {99, 2}}, 80},
        {"no ingredients", {}, 0},
    };
    // Every recipe starts with ALK 777, so any recipe the pass skips keeps a value no case
    // expects.
    std::vector<int> records;
    for (const Case &c : cases)
        records.push_back(f.addRecipe(recipe(c.slots, 777)));
    const int deleted = f.addRecipe(recipe({{1, 1}}, 777));
    FixtureDatabase::remove(f.db.recipes().table(), deleted);

    RecordingProgress progress;
    // The total 9 (eight cases plus the deleted recipe) goes unchanged to the progress open; 12 is
    // the dash divisor.
    const Status s = UpdateAllAlcoholContents(f.db, 12, 9, &progress);
    ASSERT_TRUE(s.ok()) << s.errorString();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(storedAlk(f.db, records[i]), cases[i].alk) << cases[i].what;
        // Each stored value must match both the fixed expectation and what the editor's own
        // computation gives for that record.
        EXPECT_EQ(storedAlk(f.db, records[i]), expectedAlk(f.db, records[i], 12)) << cases[i].what;
    }
    EXPECT_EQ(storedAlk(f.db, deleted), 777) << "deleted recipes are not visited";

    EXPECT_EQ(progress.opened, 1);
    EXPECT_EQ(progress.closed, 1);
    EXPECT_EQ(progress.hint, "The alcohol content of all drinks is being updated...");
    EXPECT_EQ(progress.total, 9);
    // The steps are exactly the record numbers of the visited recipes; the deleted record is not
    // among them.
    EXPECT_EQ(progress.steps, records) << "stepped with each visited record number";
}

TEST_F(AlcoholUpdate, TheDashDivisorWeighsDashes)
{
    const int r = f.addRecipe(recipe({{3, 12}, {2, 1}}, 0));
    // 270 / 4 = 67.5 falls on a half and goes to the even 68.
    ASSERT_TRUE(UpdateAllAlcoholContents(f.db, 4, 1, nullptr).ok());
    // 12 dashes at 4 per unit: volume 3 + 1, alcohol 270.
    EXPECT_EQ(storedAlk(f.db, r), 68);
}

TEST_F(AlcoholUpdate, EveryGeneratedRecipeMatchesTheEditorsComputation)
{
    // The fixed seed makes every run produce the same 300 recipes. Counts of 0 to 20 stay within
    // the encoder's limit, and codes 8 and 9 have no ingredient.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> count(0, 20), code(1, 9), quantity(0, 30);
    std::vector<int> records;
    for (int n = 0; n < 300; ++n) {
        std::vector<IngredientSlot> slots(static_cast<std::size_t>(count(random)));
        for (IngredientSlot &s : slots)
            s = {code(random), quantity(random)};
        records.push_back(f.addRecipe(recipe(slots, 500)));
    }
    // A later query must not hide recipes from the pass.
    ASSERT_TRUE(f.db.recipes().table().setQuery("ALK < 0").ok());
    // No recipe stored with ALK 500 matches "ALK < 0", yet every one must still be rewritten.
    ASSERT_TRUE(UpdateAllAlcoholContents(f.db, 12, 300, nullptr).ok());
    // The query is cleared before the checks so that go can reach every record.
    ASSERT_TRUE(f.db.recipes().table().setQuery("").ok());
    for (int r : records)
        ASSERT_EQ(storedAlk(f.db, r), expectedAlk(f.db, r, 12)) << "record " << r;
}

TEST_F(AlcoholUpdate, AReadOnlyTableReportsTheFailureAndClosesTheProgress)
{
    const int r = f.addRecipe(recipe({{1, 2}}, 5));
    const std::string dir = f.dir.dir();
    // The fixture's database is closed first, because a second Database cannot open tables that
    // are still held.
    ASSERT_TRUE(f.db.close().ok());
    Database readOnly;
    readOnly.setReadOnly(true);
    ASSERT_TRUE(readOnly.open(dir).ok());
    RecordingProgress progress;
    // The update fails, but the progress is still closed once and the stored ALK of 5 is left as
    // it was.
    EXPECT_FALSE(UpdateAllAlcoholContents(readOnly, 12, 1, &progress).ok());
    EXPECT_EQ(progress.closed, 1);
    EXPECT_EQ(storedAlk(readOnly, r), 5);
}

} // namespace
} // namespace tarvo
