// The alcohol content update pass over 5 000 generated recipes, each record
// written and committed to the files.

#include "BenchDatabase.h"
#include "core/records/Database.h"
#include "core/rules/AlcoholUpdate.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarvo;

constexpr int kRecipes = 5000;
constexpr int kIngredients = 300;

void BM_AlcoholUpdate5000(benchmark::State &state)
{
    bench::BenchDatabase tables("alk");
    tables.generate(kIngredients, kRecipes);
    // Measured on the tables as a fresh start finds them.
    if (!tables.ok || !tables.db.close().ok() || !tables.db.open(tables.directory()).ok()) {
        state.SkipWithError("cannot write the generated tables");
        return;
    }
    for (auto _ : state) {
        const Status s = UpdateAllAlcoholContents(tables.db, 12, kRecipes, nullptr);
        if (!s.ok())
            state.SkipWithError(s.errorString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * kRecipes);
}

} // namespace

BENCHMARK(BM_AlcoholUpdate5000)->Unit(benchmark::kMillisecond);
