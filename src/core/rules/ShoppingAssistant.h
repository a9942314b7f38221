// The shopping assistant: the three single purchases that complete the most recipes.
#pragma once

#include "core/rules/PickLists.h"

#include <array>
#include <string>

// The shopping assistant: which three ingredients, each bought alone, would
// make the most further recipes mixable from a home bar.
namespace tarvo {

class Database;
class ProgressSink;

inline const std::string kNotEnoughIngredientsMessage =
    "There are not enough ingredients in your Home Bar. Don't forget items like ice cubes and orange juice!";

struct PurchaseProposal {
    int code = 0;  // ingredient code; 0 with count 0
    int count = 0; // recipes this purchase alone would complete
    bool operator==(const PurchaseProposal &) const = default;
};
using PurchaseProposals = std::array<PurchaseProposal, 3>;

// One counter per ingredient code 0..1500 (0 unused).
using PurchaseCounters = std::array<int, kMaxHomeBarCode + 1>;

// Counts one recipe: when exactly one of its slots (read from the first up to
// the first that reads 0, at most 20) is not in bar `bar`, that ingredient's
// counter goes up. The same missing code in two slots is two missing
// ingredients; a code above 1500 is missing and has no counter.
void CountMissingIngredient(const std::string &z, const HomeBarSets &sets, int bar, PurchaseCounters &counters);

// Three picks in turn: each the lowest code with the highest count above 0,
// whose counter is then set to 0; a pick that finds none is {0, 0}.
PurchaseProposals PickPurchases(PurchaseCounters counters);

// The whole run over every recipe of RE (deleted ones hidden, no query), the
// progress stepped once per recipe. `progress` may be null.
PurchaseProposals ProposePurchases(Database &db, const HomeBarSets &sets, int bar, ProgressSink *progress);

// The proposals can be shown: the first two have a count above 0.
bool EnoughProposals(const PurchaseProposals &proposals);

} // namespace tarvo
