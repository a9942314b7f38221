// Export and import of 5 000 generated recipes (the JSON export of a whole
// table; the import into an empty data set, files written and swapped in),
// and the best three purchases together on the shipped data and on them.

#include "core/exchange/RecipeExchange.h"
#include "core/records/Database.h"
#include "core/rules/HomeBar.h"
#include "core/rules/PurchasesTogether.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace tarvo;

constexpr int kRecipes = 5000;

// 5 000 recipes of 2 to 8 ingredients among 300 names, with texts.
RecipeDocument generated()
{
    RecipeDocument doc;
    for (int i = 0; i < kRecipes; ++i) {
        ExchangeRecipe r;
        r.name = "Recipe " + std::to_string(i);
        // i % 7 gives 2 to 8 ingredients: recipe 0 has 2, recipe 6 has 8, and recipe 7 has 2
        // again.
        const int count = 2 + i % 7;
        for (int k = 0; k < count; ++k) {
            // Spreads the picks over the 300 names; recipe 0 uses n = 0 and 13, and recipe 1
            // starts at n = 7.
            const int n = (i * 7 + k * 13) % 300;
            // For recipe 0 this gives {"Ingredient 0", 0, 1, 80} and {"Ingredient 13", 3, 0, 0}.
            r.ingredients.push_back({"Ingredient " + std::to_string(n), n % 5, n % 5 == 3 ? 0 : 1 + k, n % 5 == 0 ? 80 : 0});
        }
        r.category = "Category " + std::to_string(i % 12);
        r.flavor = "Flavor " + std::to_string(i % 8);
        r.garnish = "Garnish " + std::to_string(i % 40);
        r.instructions = "Shake with ice and strain into a chilled glass.\nGarnish and serve.";
        r.rating = i % 7;
        doc.recipes.push_back(std::move(r));
    }
    return doc;
}

// The process id keeps concurrent runs apart. Leftovers are removed but the directory is not
// created, and the trailing slash lets file names be appended directly.
std::string freshDirectory(const std::string &name)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tarvo-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir.string() + "/";
}

void BM_ImportIntoEmptyDataSet(benchmark::State &state)
{
    const RecipeDocument doc = generated();
    ImportRequest request;
    request.dataDir = freshDirectory("import");
    for (auto _ : state) {
        // Removing the previous iteration's data is kept out of the timing, so every timed import
        // starts from an empty data set.
        state.PauseTiming();
        std::filesystem::remove_all(request.dataDir);
        state.ResumeTiming();
        Result<ImportSummary> result = ImportRecipes(doc, {}, request);
        // An import that succeeds but brings in fewer than all 5 000 recipes also counts as a
        // failure.
        if (!result || result->imported.size() != kRecipes)
            state.SkipWithError("the import failed");
    }
    std::filesystem::remove_all(request.dataDir);
}
BENCHMARK(BM_ImportIntoEmptyDataSet)->Unit(benchmark::kMillisecond);

void BM_ExportToJson(benchmark::State &state)
{
    ImportRequest request;
    request.dataDir = freshDirectory("export");
    // Built once outside the timed loop; only the export itself is measured.
    if (!ImportRecipes(generated(), {}, request)) {
        state.SkipWithError("the data set could not be made");
        return;
    }
    Database db;
    if (!db.open(request.dataDir)) {
        state.SkipWithError("the data set could not be opened");
        return;
    }
    const CategoryLists lists = readCategoryLists(request.dataDir + "KA.DAT");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string json =
            RecipesToJson(CollectRecipes(db, lists, AllRecipeNumbers(db), request.dataDir + "../OWN/"));
        bytes = json.size();
        // Keeps the JSON from being discarded as unused.
        benchmark::DoNotOptimize(json.data());
    }
    // Reports the size of the last export produced.
    state.counters["bytes"] = double(bytes);
    (void)db.close(); // only read; the folder goes next
    std::filesystem::remove_all(request.dataDir);
}
BENCHMARK(BM_ExportToJson)->Unit(benchmark::kMillisecond);

// Bar 1 of the shipped data holds the Basic preset.
void BM_PurchasesTogetherShipped(benchmark::State &state)
{
    // The shipped tables are copied so that saving the home bar changes only the scratch copy.
    const std::string dir = freshDirectory("shipped");
    std::filesystem::create_directories(dir);
    // Only regular files are copied; subdirectories are skipped.
    for (const auto &entry : std::filesystem::directory_iterator(TARVO_SHIPPED_DATA_DIR))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), dir + entry.path().filename().string());
    Database db;
    if (!db.open(dir)) {
        state.SkipWithError("the shipped tables could not be opened");
        return;
    }
    PickLists lists;
    // The pick lists are refreshed from the copied tables before SaveHomeBars receives them.
    RefreshPickLists(lists, PickKind::Ingredients, db, readCategoryLists(dir + "KA.DAT"));
    HomeBarCodes bars;
    bars[0] = HomeBarPresetCodes(HomeBarPreset::Basic);
    if (!SaveHomeBars(db, bars, lists)) {
        state.SkipWithError("the home bar could not be saved");
        return;
    }
    std::size_t completed = 0;
    for (auto _ : state)
        completed = BestPurchasesTogether(RecipesLackingIngredients(db, lists.homeBars, 1), 3).records.size();
    state.counters["drinks"] = double(completed);
    (void)db.close(); // a scratch copy; the folder goes next
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PurchasesTogetherShipped)->Unit(benchmark::kMillisecond);

// The 5 000 generated recipes with the first 60 of their 300 ingredients at hand.
void BM_PurchasesTogether5000(benchmark::State &state)
{
    ImportRequest request;
    request.dataDir = freshDirectory("together");
    if (!ImportRecipes(generated(), {}, request)) {
        state.SkipWithError("the data set could not be made");
        return;
    }
    Database db;
    if (!db.open(request.dataDir)) {
        state.SkipWithError("the data set could not be opened");
        return;
    }
    HomeBarSets sets;
    // Sixty codes, 400 to 459, are set on bar 1 in memory only; nothing is saved to the tables.
    for (int code = 400; code < 460; ++code)
        sets.set(1, code, true);
    std::size_t completed = 0;
    for (auto _ : state)
        completed = BestPurchasesTogether(RecipesLackingIngredients(db, sets, 1), 3).records.size();
    state.counters["drinks"] = double(completed);
    (void)db.close(); // only read; the folder goes next
    // The imported data set is removed after the database is closed.
    std::filesystem::remove_all(request.dataDir);
}
BENCHMARK(BM_PurchasesTogether5000)->Unit(benchmark::kMillisecond);

} // namespace
