// The shopping assistant: counting single missing ingredients and picking three.
#include "core/rules/ShoppingAssistant.h"

#include "core/rules/Progress.h"
#include "RulesFixture.h"

#include <gtest/gtest.h>

using namespace tarvo;
using tarvo::testing::FixtureDatabase;
using tarvo::testing::cells;

namespace {

// One table row: the codes held in bar 1, each recipe as a list of ingredient codes, the three
// picks expected as (code, count) pairs with {0, 0} for an empty slot, and what EnoughProposals
// should answer for those picks.
struct ShoppingCase {
    const char *what;
    std::vector<int> bar;                 // codes in bar 1
    std::vector<std::vector<int>> recipes;
    PurchaseProposals expected;
    bool enough;
};

// Only a recipe that lacks exactly one code adds to that code's count. {1, 3, 4} with 1 at hand
// lacks two and adds nothing, and so does {6, 6}, where a repeated code counts twice. Codes above
// 1500 are never at hand: {1600, 5} lacks two, so only the other recipes give (5, 2). Picks are
// ordered by count, with ties going to the lower code. In these rows EnoughProposals is true
// exactly when at least two slots are filled.
TEST(ShoppingAssistant, CountsAndPicksOverSmallRecipeSets)
{
    const std::vector<ShoppingCase> cases = {
        {"no recipes", {1}, {}, {}, false},
        {"mixable, or missing two: no counts", {1, 2}, {{1, 2}, {1, 3, 4}, {}}, {}, false},
        {"one candidate only", {1, 2}, {{1, 3}, {2, 3}, {3}}, {{{3, 3}, {0, 0}, {0, 0}}}, false},
        {"two candidates: row 3 empty", {1}, {{1, 5}, {1, 4}, {4}}, {{{4, 2}, {5, 1}, {0, 0}}}, true},
        {"ties go to the lowest code", {1}, {{1, 9}, {1, 7}, {8}, {9, 1}, {7}, {8}},
         {{{7, 2}, {8, 2}, {9, 2}}}, true},
        {"the same missing code twice is two missing", {1}, {{6, 6}, {1, 6}, {7}, {1, 7, 7}}, {{{6, 1}, {7, 1}, {0, 0}}},
         true},
        {"a missing code above 1500 is never proposed", {1, 2}, {{1, 1501}, {2, 9999}, {1500}, {1, 1500}, {3}},
         {{{1500, 2}, {3, 1}, {0, 0}}}, true},
        {"a code above 1500 cannot be at hand", {1}, {{1600, 5}, {5}, {5, 1}}, {{{5, 2}, {0, 0}, {0, 0}}}, false},
        {"reading stops after two missing", {1}, {{2, 3, 1, 1, 1}, {2}, {3}}, {{{2, 1}, {3, 1}, {0, 0}}}, true},
        {"20 slots, one missing", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {21}},
         {{{20, 1}, {21, 1}, {0, 0}}}, true},
        {"more than three candidates", {1}, {{2}, {2}, {2}, {3}, {3}, {4}, {5}, {5}, {5}, {5}},
         {{{5, 4}, {2, 3}, {3, 2}}}, true},
    };
    // Each row gets fresh sets and zeroed counters, so counts from one row cannot carry into the
    // next.
    for (const ShoppingCase &c : cases) {
        HomeBarSets sets;
        for (const int code : c.bar)
            sets.set(1, code, true);
        // The value-initialised counters start at zero, and each CountMissingIngredient call adds
        // at most one to them.
        PurchaseCounters counters{};
        for (const std::vector<int> &recipe : c.recipes)
            CountMissingIngredient(cells(recipe), sets, 1, counters);
        // PickPurchases works from the counters alone; the sets are not consulted again.
        const PurchaseProposals picks = PickPurchases(counters);
        EXPECT_EQ(picks, c.expected) << c.what;
        EXPECT_EQ(EnoughProposals(picks), c.enough) << c.what;
    }
}

// Records what ProposePurchases reports. total starts at -1, so a run that never calls open leaves
// it at -1.
struct CountingProgress : ProgressSink {
    void open(const std::string &, int t) override { total = t; }
    void step(int p) override { steps.push_back(p); }
    void close() override { closed = true; }
    int total = -1;
    std::vector<int> steps;
    bool closed = false;
};

// Bar 1 holds Gin and Tonic. {1, 3} and {2, 3} each lack 3, {1, 4} and {2, 4} each lack 4, and {2,
// 1} is complete, giving (3, 2) and (4, 2). The removed {1, 5} neither proposes 5 nor counts in
// the progress total of 5.
TEST(ShoppingAssistant, RunsOverTheRecipeTableForTheChosenBar)
{
    FixtureDatabase f;
    f.addIngredient(1, "Gin", 80, 0, true, false, false);
    f.addIngredient(2, "Tonic", 0, 0, true, true, false);
    Recipe r;
    for (const std::vector<int> &codes : {std::vector<int>{1, 3}, {2, 3}, {1, 4}, {2, 1}, {2, 4}}) {
        r.z = cells(codes);
        f.addRecipe(r);
    }
    r.z = cells({1, 5});
    // addRecipe returns the record number, which is what remove takes.
    FixtureDatabase::remove(f.db.recipes().table(), f.addRecipe(r));

    PickLists lists;
    // A fresh PickLists holds nothing for bar 1, so only the set calls below fill it.
    ASSERT_EQ(lists.homeBars.contains(1, 1), false);
    lists.homeBars.set(1, 1, true);
    lists.homeBars.set(1, 2, true);
    // Tonic is entered for bar 2 separately; bars are independent, so bar 2 does not see Gin.
    lists.homeBars.set(2, 2, true);

    CountingProgress progress;
    const PurchaseProposals bar1 = ProposePurchases(f.db, lists.homeBars, 1, &progress);
    EXPECT_EQ(bar1, (PurchaseProposals{{{3, 2}, {4, 2}, {0, 0}}}));
    // One step is reported per live recipe, counting from 1 up to the total given to open.
    EXPECT_EQ(progress.total, 5);
    EXPECT_EQ(progress.steps, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(progress.closed);

    // Bar 2 holds only Tonic: Gin completes two recipes, 3 and 4 one each.
    const PurchaseProposals bar2 = ProposePurchases(f.db, lists.homeBars, 2, nullptr);
    // The call above passes no progress sink, so the sink is optional. Three ties of count 1 come
    // out in code order.
    EXPECT_EQ(bar2, (PurchaseProposals{{{1, 1}, {3, 1}, {4, 1}}}));
}

} // namespace
