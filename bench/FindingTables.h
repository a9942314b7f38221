#pragma once

// The tables the finding benchmarks run on: 1 500 ingredient codes and
// 5 000 recipes of two to eight lines, a few codes in most recipes and most
// codes rare, 20 categories; home bar 1 holds the 40 most used codes and
// every tenth of the rest. The same tables at every run.

#include "core/records/Tables.h"
#include "core/records/Encoding.h"
#include "core/rules/Search.h"

#include <random>
#include <string>
#include <vector>

namespace tarvo::bench {

constexpr int kFindingRecipes = 5000;
constexpr int kFindingIngredients = 1500;
constexpr int kFindingCategories = 20;

inline bool inFindingBar(int code)
{
    return code <= 40 || code % 10 == 0;
}

// Hands every ingredient (its H1 saying whether it is in bar 1) and then
// every recipe to `append`, which takes both record types.
template <class Append>
void generateFindingTables(Append &&append)
{
    std::mt19937 random(42);
    for (int code = 1; code <= kFindingIngredients; ++code) {
        Ingredient i;
        i.index = code;
        i.name = "Ingredient " + std::to_string(code);
        i.h1 = inFindingBar(code);
        append(i);
    }
    std::geometric_distribution<int> popular(0.02);
    std::uniform_int_distribution<int> count(2, 8), quantity(1, 12), category(1, kFindingCategories), alk(0, 198);
    for (int n = 0; n < kFindingRecipes; ++n) {
        std::vector<IngredientSlot> slots(static_cast<std::size_t>(count(random)));
        for (IngredientSlot &s : slots)
            s = {1 + popular(random) % kFindingIngredients, quantity(random)};
        const EncodedIngredients cells = *EncodeIngredients(slots);
        Recipe r;
        r.name = "Recipe " + std::to_string(n);
        r.z = cells.z;
        r.zmenge = cells.zmenge;
        r.kat = category(random);
        r.alk = alk(random);
        r.anleitung = "Shake with ice and strain into a chilled glass.";
        append(r);
    }
}

// The benchmarked search: four ingredient rows (one with an alternative,
// two "without"), a category, alcohol 20..160 proof, and only drinks that
// home bar 1 makes with up to two purchases.
inline SearchCriteria findingSearch()
{
    SearchCriteria c = DefaultCriteria(1);
    c.rows[0] = {false, 1, 2};
    c.rows[1] = {false, 3, 0};
    c.rows[2] = {true, 4, 0};
    c.rows[3] = {true, 5, 0};
    c.category = 2;
    c.alcoholMin = 20;
    c.alcoholMax = 160;
    c.homeBarOnly = true;
    c.homeBar = 1;
    c.allowance = 2;
    return c;
}

} // namespace tarvo::bench
