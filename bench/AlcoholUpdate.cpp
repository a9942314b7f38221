// The alcohol content update pass over 5 000 generated recipes, each record
// written and committed to the files.

#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/AlcoholUpdate.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

using namespace tarvo;

constexpr int kRecipes = 5000;
constexpr int kIngredients = 300;

void fill(Database &db)
{
    std::mt19937 random(42);
    IngredientTable &zu = db.ingredients();
    for (int code = 1; code <= kIngredients; ++code) {
        Ingredient i;
        i.index = code;
        i.name = "Ingredient " + std::to_string(code);
        i.alkohol = static_cast<int>(random() % 120);
        i.kennung = static_cast<int>(random() % 5);
        zu.table().appendBlank();
        zu.write(i);
        zu.table().commit();
    }
    RecipeTable &re = db.recipes();
    std::uniform_int_distribution<int> count(2, 8), code(1, kIngredients), quantity(1, 12);
    for (int n = 0; n < kRecipes; ++n) {
        std::vector<IngredientSlot> slots(static_cast<std::size_t>(count(random)));
        for (IngredientSlot &s : slots)
            s = {code(random), quantity(random)};
        const EncodedIngredients cells = *EncodeIngredients(slots);
        Recipe r;
        r.name = "Recipe " + std::to_string(n);
        r.z = cells.z;
        r.zmenge = cells.zmenge;
        r.anleitung = "Shake with ice and strain into a chilled glass.";
        re.table().appendBlank();
        re.write(r, false);
        re.table().commit();
    }
}

void BM_AlcoholUpdate5000(benchmark::State &state)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tarvo-bench-alk-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = dir.string() + "/";
    {
        Database::createAll(path);
        Database db;
        if (!db.open(path).ok()) {
            state.SkipWithError("cannot open the generated tables");
            return;
        }
        fill(db);
    }
    Database db;
    db.open(path);
    for (auto _ : state) {
        const Status s = UpdateAllAlcoholContents(db, 12, kRecipes, nullptr);
        if (!s.ok())
            state.SkipWithError(s.errorString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * kRecipes);
    db.close();
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(BM_AlcoholUpdate5000)->Unit(benchmark::kMillisecond);
