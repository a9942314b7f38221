// The best set of purchases made together: exact where picking one at a
// time is not, checked against trying every set.
#include "RulesFixture.h"

#include "core/records/Encoding.h"
#include "core/rules/PurchasesTogether.h"

#include <random>
#include <set>

namespace tarvo {
namespace {

// Builds one recipe's input: its record number and the codes it lacks, given in ascending order by
// every caller here.
MissingIngredients lacking(std::uint32_t record, std::vector<int> codes)
{
    return {record, std::move(codes)};
}

// Code 1 alone completes three drinks, more than 2 or 3 alone, so choosing one code at a time
// would start with 1. For two codes, though, {2, 3} completes four, which only a search over whole
// sets finds.
TEST(PurchasesTogether, FindsTheBestSetWhereSinglePicksFail)
{
    // Buying 1 completes three drinks alone; 2 and 3 complete nothing alone
    // but four drinks together.
    std::vector<MissingIngredients> recipes = {lacking(1, {1}), lacking(2, {1}), lacking(3, {1})};
    for (std::uint32_t r = 4; r <= 7; ++r)
        recipes.push_back(lacking(r, {2, 3}));
    recipes.push_back(lacking(8, {1, 2, 3, 4})); // needs four: never
    // PurchaseSet holds the codes first and the completed records second.
    EXPECT_EQ(BestPurchasesTogether(recipes, 1), (PurchaseSet{{1}, {1, 2, 3}}));
    EXPECT_EQ(BestPurchasesTogether(recipes, 2), (PurchaseSet{{2, 3}, {4, 5, 6, 7}}));
    // With three codes, 1, 2 and 3 complete records 1 to 7; record 8 also needs 4 and stays out.
    EXPECT_EQ(BestPurchasesTogether(recipes, 3), (PurchaseSet{{1, 2, 3}, {1, 2, 3, 4, 5, 6, 7}}));
}

// Any two of 9, 5 and 7 complete two drinks. The tie goes to {5, 7}, the lowest codes, completing
// records 2 and 3.
TEST(PurchasesTogether, TiesGoToTheLowestCodesAndNothingGivesAnEmptySet)
{
    EXPECT_EQ(BestPurchasesTogether({lacking(1, {9}), lacking(2, {5}), lacking(3, {7})}, 2),
              (PurchaseSet{{5, 7}, {2, 3}}));
    // A recipe that needs two codes cannot be completed with one purchase, so the result is the
    // empty set; no recipes at all gives the same.
    EXPECT_EQ(BestPurchasesTogether({lacking(1, {1, 2})}, 1), PurchaseSet{});
    EXPECT_EQ(BestPurchasesTogether({}, 3), PurchaseSet{});
    // Only one code can complete anything: the set holds just that one.
    EXPECT_EQ(BestPurchasesTogether({lacking(1, {4}), lacking(2, {1, 2, 3, 5})}, 3), (PurchaseSet{{4}, {1}}));
}

// Every set of k codes: the most recipes completed, then the lowest of the
// codes those recipes need.
PurchaseSet bruteForce(const std::vector<MissingIngredients> &recipes, int codes, int k)
{
    // best starts empty and is replaced only by a set that completes at least one recipe, so when
    // nothing can be completed the empty PurchaseSet comes back.
    PurchaseSet best;
    std::vector<int> set;
    // The lambda takes itself as a parameter so it can recurse. It builds each k-subset of
    // 1..codes in ascending order, which std::includes needs; std::includes also needs each
    // recipe's codes sorted.
    const auto visit = [&](auto &&self, int from) -> void {
        if (int(set.size()) == k) {
            PurchaseSet s;
            std::set<int> needed;
            for (const MissingIngredients &r : recipes)
                if (std::includes(set.begin(), set.end(), r.codes.begin(), r.codes.end())) {
                    s.records.push_back(r.record);
                    // The reported codes are those the completed recipes need, not the whole
                    // chosen subset, so a subset padded with useless codes reports only the useful
                    // ones.
                    needed.insert(r.codes.begin(), r.codes.end());
                }
            s.codes.assign(needed.begin(), needed.end());
            // More completed records wins. On a tie the lexicographically smaller code list wins,
            // which picks the lowest codes, and the non-empty check keeps a tie at zero records
            // from replacing best.
            if (s.records.size() > best.records.size()
                || (s.records.size() == best.records.size() && !s.records.empty() && s.codes < best.codes))
                best = s;
            return;
        }
        for (int c = from; c <= codes; ++c) {
            set.push_back(c);
            self(self, c + 1);
            set.pop_back();
        }
    };
    visit(visit, 1);
    return best;
}

TEST(PurchasesTogether, AgreesWithTryingEverySet)
{
    // A fixed seed gives the same 60 rounds on every run, so a failing round can be replayed from
    // its number.
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        // Code counts cycle through 6 to 12, and each code is missing with a chance of 2 in codes,
        // so recipes lack about two codes and often share them.
        const int codes = 6 + round % 7;
        std::vector<MissingIngredients> recipes;
        for (std::uint32_t r = 1; r <= 40; ++r) {
            std::vector<int> missing;
            for (int c = 1; c <= codes; ++c)
                if (random() % codes < 2)
                    missing.push_back(c);
            // Recipes that lack nothing are not added.
            if (!missing.empty())
                recipes.push_back(lacking(r, missing));
        }
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(BestPurchasesTogether(recipes, k), bruteForce(recipes, codes, k))
                << "round " << round << ", k " << k;
        }
    }
}

// For home bar 2, which holds codes 10 and 11, RecipesLackingIngredients lists each recipe that
// still lacks something, with its record number and its missing codes, sorted and without repeats.
TEST(PurchasesTogether, WhatARecipeLacks)
{
    testing::FixtureDatabase f;
    HomeBarSets sets;
    sets.set(2, 10, true);
    sets.set(2, 11, true);
    const auto add = [&](const std::string &name, std::vector<IngredientSlot> slots) {
        Recipe r;
        r.name = name;
        // Each slot is a code and an amount. The encoded cells fill the recipe's z and zmenge
        // fields as the tables store them.
        const EncodedIngredients cells = *EncodeIngredients(slots);
        r.z = cells.z;
        r.zmenge = cells.zmenge;
        return f.addRecipe(r);
    };
    // "mixable" lacks nothing and is not listed.
    add("mixable", {{10, 1}, {11, 1}});
    const int twice = add("twice", {{10, 1}, {12, 1}, {12, 2}});
    const int two = add("two", {{13, 1}, {10, 1}, {12, 1}});
    // This recipe, holding code 1501, is left out although it also lacks 12, which is why only two
    // entries come back.
    add("beyond the bars", {{1501, 1}, {12, 1}});
    const std::vector<MissingIngredients> lacks = RecipesLackingIngredients(f.db, sets, 2);
    ASSERT_EQ(lacks.size(), 2u);
    EXPECT_EQ(lacks[0].record, std::uint32_t(twice));
    EXPECT_EQ(lacks[0].codes, std::vector<int>{12}); // the same bottle twice is one purchase
    EXPECT_EQ(lacks[1].record, std::uint32_t(two));
    // 13 comes before 12 in the slots but after it in the result.
    EXPECT_EQ(lacks[1].codes, (std::vector<int>{12, 13}));
}

} // namespace
} // namespace tarvo
