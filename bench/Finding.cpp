// Finding drinks on 5 000 generated recipes over 1 500 ingredient codes: a
// search (four ingredient rows, a category, an alcohol range and the home
// bar test with allowance 2) from criteria to the listing, and the shopping
// assistant's whole run.

#include "BenchDatabase.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/HomeBar.h"
#include "core/rules/Search.h"
#include "core/rules/ShoppingAssistant.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace tarvo;

constexpr int kRecipes = 5000;
constexpr int kIngredients = 1500;
constexpr int kCategories = 20;

// The generated tables and home bar 1, made once for all benchmarks.
struct GeneratedData {
    GeneratedData()
    {
        if (!tables.ok)
            return;
        std::mt19937 random(42);
        for (int code = 1; code <= kIngredients; ++code) {
            Ingredient i;
            i.index = code;
            i.name = "Ingredient " + std::to_string(code);
            tables.append(i);
        }
        // Bar 1: the 40 most used codes and every tenth of the rest.
        for (int code = 1; code <= kIngredients; ++code)
            bars.set(1, code, code <= 40 || code % 10 == 0);

        // Codes as recipes use them: a few are in most recipes, most are rare.
        std::geometric_distribution<int> popular(0.02);
        std::uniform_int_distribution<int> count(2, 8), quantity(1, 12), category(1, kCategories), alk(0, 198);
        for (int n = 0; n < kRecipes; ++n) {
            std::vector<IngredientSlot> slots(static_cast<std::size_t>(count(random)));
            for (IngredientSlot &s : slots)
                s = {1 + popular(random) % kIngredients, quantity(random)};
            const EncodedIngredients cells = *EncodeIngredients(slots);
            Recipe r;
            r.name = "Recipe " + std::to_string(n);
            r.z = cells.z;
            r.zmenge = cells.zmenge;
            r.kat = category(random);
            r.alk = alk(random);
            r.anleitung = "Shake with ice and strain into a chilled glass.";
            tables.append(r);
        }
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
    SearchCriteria c = DefaultCriteria(1);
    c.rows[0] = {false, 1, 2};
    c.rows[1] = {false, 3, 0};
    c.rows[2] = {true, 4, 0};
    c.rows[3] = {true, 5, 0};
    c.category = 2;
    c.alcoholMin = 20;
    c.alcoholMax = 160;
    const HomeBarTest test{&g.bars, 1, 2};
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
