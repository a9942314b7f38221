// The shopping assistant's counting and picking.
#include "core/rules/ShoppingAssistant.h"

#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/Progress.h"

namespace tarvo {

void CountMissingIngredient(const std::string &z, const HomeBarSets &sets, int bar, PurchaseCounters &counters)
{
    int missing = 0;
    int lastMissing = 0;
    // Scanning stops at the second missing slot, because only recipes lacking exactly one
    // ingredient are counted.
    for (int i = 0; i < kMaxIngredients && missing < 2; ++i) {
        const int code = CodeAt(z, i);
        if (code == 0)
            break;
        if (!sets.contains(bar, code)) {
            ++missing;
            lastMissing = code;
        }
    }
    // A lone missing code above kMaxHomeBarCode has no counter, so that recipe adds nothing.
    if (missing == 1 && lastMissing <= kMaxHomeBarCode)
        ++counters[std::size_t(lastMissing)];
}

PurchaseProposals PickPurchases(PurchaseCounters counters)
{
    // Counters arrive by value, so zeroing a picked code leaves the caller's array untouched.
    PurchaseProposals picks{};
    for (PurchaseProposal &pick : picks) {
        for (std::size_t code = 1; code < counters.size(); ++code)
            if (counters[code] > pick.count)
                pick = {static_cast<int>(code), counters[code]};
        if (pick.count > 0)
            counters[std::size_t(pick.code)] = 0;
    }
    return picks;
}

PurchaseProposals ProposePurchases(Database &db, const HomeBarSets &sets, int bar, ProgressSink *progress)
{
    RecipeTable &re = db.recipes();
    xbase::Table &table = re.table();
    // Deleted recipes are hidden before the walk, so the progress total and steps cover only the
    // recipes walked.
    db.environment().setShowDeleted(false);
    PurchaseCounters counters{};
    if (progress)
        progress->open({}, static_cast<int>(table.queryCount()));
    int position = 0;
    table.setFastSequential(true);
    for (table.goTop(); !table.eof(); table.skip()) {
        if (progress)
            progress->step(++position);
        CountMissingIngredient(re.z(), sets, bar, counters);
    }
    table.setFastSequential(false);
    if (progress)
        progress->close();
    return PickPurchases(counters);
}

bool EnoughProposals(const PurchaseProposals &proposals)
{
    // Only the first two counts are checked; a third may be 0.
    return proposals[0].count > 0 && proposals[1].count > 0;
}

} // namespace tarvo
