// Counting the recipes that use an ingredient, a category, a flavor or a garnish.
#include "core/maintenance/RecipeUsage.h"

#include "core/quantity/Quantity.h"
#include "core/records/Encoding.h"
#include "core/records/Database.h"
#include "core/rules/Progress.h"

#include <functional>

namespace tarvo {

namespace {

// Visits every recipe that is not deleted, whatever query or order is in
// force, and counts those `uses` accepts. RE's position is restored.
int countRecipes(Database &db, const std::string &hint, ProgressSink *progress,
                 const std::function<bool(const RecipeTable &)> &uses)
{
    RecipeTable &re = db.recipes();
    xbase::Table &table = re.table();
    const std::uint32_t current = table.recNo();
    if (progress)
        progress->open(hint, static_cast<int>(table.recordCount()));
    int count = 0;
    table.setFastSequential(true);
    for (std::uint32_t recno = 1; recno <= table.recordCount(); ++recno) {
        if (progress)
            progress->step(static_cast<int>(recno));
        if (table.go(recno) && !table.deleted() && uses(re))
            ++count;
    }
    table.setFastSequential(false);
    table.go(current);
    if (progress)
        progress->close();
    return count;
}

} // namespace

int IngredientUsage(Database &db, int code, ProgressSink *progress)
{
    const std::string cell = CodeCell(code);
    const std::size_t width = kCellWidth;
    return countRecipes(db, kIngredientUsageHint, progress, [&](const RecipeTable &re) {
        const std::string z = re.z();
        // Only whole cells count: "  104" must not match inside " 1104".
        for (std::size_t at = 0; at + width <= z.size(); at += width)
            if (z.compare(at, width, cell) == 0)
                return true;
        return false;
    });
}

int CategoryUsage(Database &db, int position, ProgressSink *progress)
{
    return countRecipes(db, kCategoryUsageHint, progress,
                        [&](const RecipeTable &re) { return re.kat() == position + 1; });
}

int FlavorUsage(Database &db, int position, ProgressSink *progress)
{
    return countRecipes(db, kFlavorUsageHint, progress,
                        [&](const RecipeTable &re) { return re.gesch() == position + 1; });
}

int GarnishUsage(Database &db, int record, ProgressSink *progress)
{
    return countRecipes(db, kGarnishUsageHint, progress,
                        [&](const RecipeTable &re) { return re.deko() == record; });
}

} // namespace tarvo
