// Finding drinks on 5 000 generated recipes over 1 500 ingredient codes: a
// search (four ingredient rows, a category, an alcohol range and the home
// bar test with allowance 2) from criteria to the listing, and the shopping
// assistant's whole run.

#include "BenchDatabase.h"
#include "FindingTables.h"
#include "core/records/Database.h"
#include "core/rules/HomeBar.h"
#include "core/rules/Search.h"
#include "core/rules/ShoppingAssistant.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarvo;

// The generated tables and home bar 1, made once for all benchmarks.
struct GeneratedData {
    GeneratedData()
    {
        if (!tables.ok)
            return;
        bench::generateFindingTables([this](const auto &record) { tables.append(record); });
        for (int code = 1; code <= bench::kFindingIngredients; ++code)
            bars.set(1, code, bench::inFindingBar(code));
    }

    bench::BenchDatabase tables{"find"};
    Database &db = tables.db;
    HomeBarSets bars;
};

GeneratedData &data()
{
    static GeneratedData generated;
    return generated;
}

void BM_SearchFourRowsCategoryAlcoholHomeBar(benchmark::State &state)
{
    GeneratedData &g = data();
    if (!g.tables.ok) {
        state.SkipWithError("cannot open the generated tables");
        return;
    }
    const SearchCriteria c = bench::findingSearch();
    const HomeBarTest test{&g.bars, c.homeBar, c.allowance};
    int found = 0;
    for (auto _ : state) {
        const Result<SearchOutcome> out = RunSearch(g.db, FilterExpression(c), &test, true);
        found = out.ok() ? out->found : -2;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
}

// The heaviest home bar search: no expression, every recipe through the test.
void BM_SearchHomeBarOnly(benchmark::State &state)
{
    GeneratedData &g = data();
    if (!g.tables.ok) {
        state.SkipWithError("cannot open the generated tables");
        return;
    }
    const HomeBarTest test{&g.bars, 1, 2};
    int found = 0;
    for (auto _ : state) {
        const Result<SearchOutcome> out = RunSearch(g.db, "", &test, true);
        found = out.ok() ? out->found : -2;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
}

void BM_ShoppingAssistant(benchmark::State &state)
{
    GeneratedData &g = data();
    if (!g.tables.ok) {
        state.SkipWithError("cannot open the generated tables");
        return;
    }
    PurchaseProposals proposals{};
    for (auto _ : state) {
        proposals = ProposePurchases(g.db, g.bars, 1, nullptr);
        benchmark::DoNotOptimize(proposals);
    }
    state.counters["first"] = proposals[0].count;
}

} // namespace

BENCHMARK(BM_SearchFourRowsCategoryAlcoholHomeBar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchHomeBarOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShoppingAssistant)->Unit(benchmark::kMillisecond);
