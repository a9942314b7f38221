// The alcohol content update pass over 5 000 generated recipes, each record
// written and committed to the files.

#include "BenchDatabase.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/AlcoholUpdate.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace tarvo;

constexpr int kRecipes = 5000;
constexpr int kIngredients = 300;

void fill(bench::BenchDatabase &tables)
{
    std::mt19937 random(42);
    for (int code = 1; code <= kIngredients; ++code) {
        Ingredient i;
        i.index = code;
        i.name = "Ingredient " + std::to_string(code);
        i.alkohol = static_cast<int>(random() % 120);
        i.kennung = static_cast<int>(random() % 5);
        tables.append(i);
    }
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
        tables.append(r);
    }
}

void BM_AlcoholUpdate5000(benchmark::State &state)
{
    bench::BenchDatabase tables("alk");
    if (!tables.ok) {
        state.SkipWithError("cannot open the generated tables");
        return;
    }
    fill(tables);
    // Measured on the tables as a fresh start finds them.
    tables.db.close();
    tables.db.open(tables.directory());
    for (auto _ : state) {
        const Status s = UpdateAllAlcoholContents(tables.db, 12, kRecipes, nullptr);
        if (!s.ok())
            state.SkipWithError(s.errorString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * kRecipes);
}

} // namespace

BENCHMARK(BM_AlcoholUpdate5000)->Unit(benchmark::kMillisecond);
