// The maintenance dialogs' table work: saving a recipe into 5 000 recipes
// with its uniqueness check, and filling the ingredient lists from 1 500
// ingredients as the ingredient list dialog opens.

#include "BenchDatabase.h"
#include "core/config/CategoryLists.h"
#include "core/maintenance/RecipeEditing.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/PickLists.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarvo;

RecipeDraft draft(const std::string &name)
{
    RecipeDraft d;
    d.name = name;
    d.ingredients = {{1, "A", kMeasureLiquid, 4}, {2, "B", kMeasureLiquid, 8}, {3, "C", kMeasureDash, 2}};
    d.instructions = "Shake with ice and strain into a chilled glass.";
    return d;
}

// Edit and OK: the checks (a whole-table name comparison) and one commit.
void BM_SaveEditedRecipeAmong5000(benchmark::State &state)
{
    bench::BenchDatabase t("save-edit");
    t.generate(300, 5000);
    int round = 0;
    for (auto _ : state) {
        const RecipeDraft d = draft("Renamed " + std::to_string(round++));
        const RecipeCheck check = CheckRecipe(t.db, d, 2500, t.directory());
        const Result<int> saved = SaveRecipe(t.db, d, 2500, false, 12);
        if (!check.failure.empty() || !saved.ok())
            state.SkipWithError("the save was refused");
    }
}

// A new recipe as the 5000th: the checks, the count against the limit and
// the append. Each new record is deleted again outside the timing.
void BM_SaveNewRecipeAs5000th(benchmark::State &state)
{
    bench::BenchDatabase t("save-new");
    t.generate(300, 4999);
    int round = 0;
    for (auto _ : state) {
        const RecipeDraft d = draft("New " + std::to_string(round++));
        const RecipeCheck check = CheckRecipe(t.db, d, 0, t.directory());
        const Result<int> saved = SaveRecipe(t.db, d, 0, false, 12);
        if (!check.failure.empty() || !saved.ok()) {
            state.SkipWithError("the save was refused");
            break;
        }
        state.PauseTiming();
        const Status deleted = DeleteRecipe(t.db, *saved);
        state.ResumeTiming();
        if (!deleted) {
            state.SkipWithError("the new recipe could not be deleted again");
            break;
        }
    }
}

// What opening the ingredient list costs in the core: every ingredient list
// of the program rebuilt from ZU.
void BM_IngredientListsFrom1500(benchmark::State &state)
{
    bench::BenchDatabase t("ingredients");
    t.generate(1500, 0);
    PickLists lists;
    const CategoryLists names;
    for (auto _ : state)
        RefreshPickLists(lists, PickKind::Ingredients, t.db, names);
    state.SetItemsProcessed(state.iterations() * 1500);
}

} // namespace

BENCHMARK(BM_SaveEditedRecipeAmong5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNewRecipeAs5000th)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IngredientListsFrom1500)->Unit(benchmark::kMillisecond);
