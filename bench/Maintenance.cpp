// The maintenance dialogs' table work: saving a recipe into 5 000 recipes
// with its uniqueness check, and filling the ingredient lists from 1 500
// ingredients as the ingredient list dialog opens.

#include "core/config/CategoryLists.h"
#include "core/maintenance/RecipeEditing.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/PickLists.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

using namespace tarvo;

// Generated tables in a directory of their own, removed afterwards.
class GeneratedTables {
public:
    GeneratedTables(const char *tag, int ingredients, int recipes)
        : m_dir(std::filesystem::temp_directory_path() / (std::string("tarvo-bench-") + tag + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        Database::createAll(path());
        if (!db.open(path()).ok())
            return;
        std::mt19937 random(42);
        for (int code = 1; code <= ingredients; ++code) {
            Ingredient i;
            i.index = code;
            i.name = "Ingredient " + std::to_string(random() % 100000) + " " + std::to_string(code);
            i.alkohol = static_cast<int>(random() % 120);
            i.kennung = static_cast<int>(random() % 5);
            i.h1 = random() % 2;
            xbase::appendRecord(db.ingredients().table(), [&] { return db.ingredients().write(i); });
        }
        std::uniform_int_distribution<int> count(2, 8), code(1, ingredients), quantity(1, 12);
        for (int n = 0; n < recipes; ++n) {
            std::vector<IngredientSlot> slots(static_cast<std::size_t>(count(random)));
            for (IngredientSlot &s : slots)
                s = {code(random), quantity(random)};
            const EncodedIngredients cells = *EncodeIngredients(slots);
            Recipe r;
            r.name = "Recipe " + std::to_string(n);
            r.z = cells.z;
            r.zmenge = cells.zmenge;
            r.kat = 1;
            xbase::appendRecord(db.recipes().table(), [&] { return db.recipes().write(r, false); });
        }
    }
    ~GeneratedTables()
    {
        db.close();
        std::filesystem::remove_all(m_dir);
    }
    std::string path() const { return m_dir.string() + "/"; }

    Database db;

private:
    std::filesystem::path m_dir;
};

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
    GeneratedTables t("save-edit", 300, 5000);
    int round = 0;
    for (auto _ : state) {
        const RecipeDraft d = draft("Renamed " + std::to_string(round++));
        const RecipeCheck check = CheckRecipe(t.db, d, 2500, t.path());
        const Result<int> saved = SaveRecipe(t.db, d, 2500, false, 12);
        if (!check.failure.empty() || !saved.ok())
            state.SkipWithError("the save was refused");
    }
}

// A new recipe as the 5000th: the checks, the count against the limit and
// the append. Each new record is deleted again outside the timing.
void BM_SaveNewRecipeAs5000th(benchmark::State &state)
{
    GeneratedTables t("save-new", 300, 4999);
    int round = 0;
    for (auto _ : state) {
        const RecipeDraft d = draft("New " + std::to_string(round++));
        const RecipeCheck check = CheckRecipe(t.db, d, 0, t.path());
        const Result<int> saved = SaveRecipe(t.db, d, 0, false, 12);
        if (!check.failure.empty() || !saved.ok()) {
            state.SkipWithError("the save was refused");
            break;
        }
        state.PauseTiming();
        DeleteRecipe(t.db, *saved);
        state.ResumeTiming();
    }
}

// What opening the ingredient list costs in the core: every ingredient list
// of the program rebuilt from ZU.
void BM_IngredientListsFrom1500(benchmark::State &state)
{
    GeneratedTables t("ingredients", 1500, 0);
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
