// The best set of up to three ingredients to buy together to complete the most drinks.
#pragma once

#include "core/rules/PickLists.h"

#include <cstdint>
#include <vector>

// Which K ingredients, bought together, make the most further drinks
// mixable from a home bar: the exact best set, not three single picks.
namespace tarvo {

class Database;

constexpr int kMaxPurchasesTogether = 3;

// What a recipe lacks: the distinct codes of its slots that are not in the
// bar (slots read from the first up to the first that reads 0, at most 20).
struct MissingIngredients {
    std::uint32_t record = 0;
    std::vector<int> codes; // ascending
};

struct PurchaseSet {
    std::vector<int> codes;             // ascending; empty when nothing can be completed
    std::vector<std::uint32_t> records; // the recipes they complete, in the order given
    bool operator==(const PurchaseSet &) const = default;
};

// The missing ingredients of every recipe of RE (deleted ones hidden) that
// cannot be mixed from bar `bar` now but could be: a code above 1500 is never
// at hand, so a recipe lacking one is left out.
std::vector<MissingIngredients> RecipesLackingIngredients(Database &db, const HomeBarSets &sets, int bar);

// The set of at most `k` (1..3) ingredients that completes the most recipes,
// a recipe being complete when all it lacks is in the set. The set holds only
// codes a completed recipe needs; among equally good sets the one with the
// lowest codes (compared in ascending order) wins.
PurchaseSet BestPurchasesTogether(const std::vector<MissingIngredients> &recipes, int k);

} // namespace tarvo
