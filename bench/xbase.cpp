// Table engine benchmarks on a generated database of 5 000 recipes and
// 1 500 ingredients: opening, whole-table passes, a search query, appends and
// memo replacements, and the same name scan done by dbfread for comparison.

#include "core/records/Database.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

using namespace tarvo;

namespace {

constexpr int kRecipes = 5000;
constexpr int kIngredients = 1500;
// The query matches recipes whose Z column holds code 12 as a five-wide cell (cell(12) gives "
// 12"), in category 3, with ALK from 20 to 60; generated recipes draw their first code from 1..30,
// so code 12 turns up often enough to give matches.
const char *const kSearch = R"(AT("   12", Z) > 0 .AND. KAT = 3 .AND. ALK >= 20 .AND. ALK <= 60)";

// Right-justifies n in five characters, the cell width of Z and ZMENGE, e.g. 7 gives "    7"; it
// expects at most five digits.
std::string cell(int n)
{
    const std::string s = std::to_string(n);
    return std::string(5 - s.size(), ' ') + s;
}

// The generated data directory, made once per run and removed at exit.
class Data {
public:
    // The function-local static builds the data on the first call and its destructor removes the
    // directory at program exit; if building failed, the benchmarks' own open calls fail and they
    // skip.
    static const std::string &dir()
    {
        static Data data;
        return data.m_dir;
    }
    ~Data()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

private:
    // mkdtemp replaces the XXXXXX in pattern in place; m_dir ends in "/" because callers append
    // file and directory names directly, as in Data::dir() + "scratch/".
    Data()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvo-bench-XXXXXX").string();
        m_dir = ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
        if (m_dir.empty() || !Database::createAll(m_dir) || !generate())
            std::fprintf(stderr, "Cannot generate the benchmark data in %s\n", m_dir.c_str());
    }

    // The fixed seed gives the same tables on every run, and the order of the rng() draws fixes
    // every value, so one added draw changes all records after it; each record is appended,
    // written and committed by itself.
    bool generate() const
    {
        std::mt19937 rng(42);
        Database db;
        if (!db.open(m_dir))
            return false;
        for (int i = 1; i <= kIngredients; ++i) {
            Ingredient in;
            in.index = i;
            in.name = "Ingredient " + std::to_string(i);
            in.alkohol = int(rng() % 100);
            in.kennung = int(rng() % 5);
            in.h1 = rng() % 3 == 0;
            in.kommentar = "Comment on ingredient " + std::to_string(i);
            if (!db.ingredients().table().appendBlank() || !db.ingredients().write(in)
                || !db.ingredients().table().commit())
                return false;
        }
        for (int i = 1; i <= kRecipes; ++i) {
            Recipe r;
            r.name = "Recipe number " + std::to_string(i);
            // rng() % 7 is 0..6, so every recipe has two to eight lines.
            const int lines = 2 + int(rng() % 7);
            for (int l = 0; l < lines; ++l) {
                // Common ingredients (low codes) come first, as in real recipes.
                r.z += cell(1 + int(rng() % (l == 0 ? 30 : kIngredients)));
                // One quantity cell of 1..8 per code cell, so Z and ZMENGE keep the same number of
                // cells.
                r.zmenge += cell(1 + int(rng() % 8));
            }
            r.kat = 1 + int(rng() % 12);
            r.gesch = int(rng() % 6);
            r.alk = int(rng() % 120);
            r.l1 = int(rng() % 7);
            r.bild = std::to_string(i);
            // The memo is 150 to 449 filler characters (150 + 0..299) followed by the two bytes
            // and a comment text.
            r.anleitung = std::string(150 + rng() % 300, 'i') + "\xFE\xFD" + "A comment.";
            if (!db.recipes().table().appendBlank() || !db.recipes().write(r, true)
                || !db.recipes().table().commit())
                return false;
        }
        return bool(db.close());
    }

    std::string m_dir;
};

// Each iteration opens every table afresh, so the time is the whole open; the record count is kept
// only so the open is not optimized away.
void BM_OpenAllTables(benchmark::State &state)
{
    const std::string &dir = Data::dir();
    for (auto _ : state) {
        Database db;
        if (!db.open(dir))
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(db.recipes().table().recordCount());
    }
}
BENCHMARK(BM_OpenAllTables)->Unit(benchmark::kMillisecond);

void BM_ReadAllNames(benchmark::State &state)
{
    Database db;
    if (!db.open(Data::dir()))
        return state.SkipWithError("open failed");
    xbase::Table &t = db.recipes().table();
    // The field index is looked up once, outside the timed loop, so only the pass over the 5 000
    // records is measured.
    const int name = t.fieldIndex(re::NAME);
    for (auto _ : state) {
        std::size_t total = 0;
        for (t.goTop(); !t.eof(); t.skip(1))
            total += t.getTrimmed(name).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(BM_ReadAllNames)->Unit(benchmark::kMillisecond);

// What dbfread does in its scan: open the recipe table and read every NAME.
void BM_OpenAndReadAllNames(benchmark::State &state)
{
    const std::string &dir = Data::dir();
    // The environment outlives every table built from it; the table is made and opened in each
    // iteration, read-only, so the open counts as it does in the dbfread scan.
    xbase::Environment env;
    for (auto _ : state) {
        xbase::Table t(env);
        t.setDirectory(dir);
        t.setTableName("RE");
        t.setReadOnly(true);
        if (!t.open())
            return state.SkipWithError("open failed");
        const int name = t.fieldIndex(re::NAME);
        std::size_t total = 0;
        for (t.goTop(); !t.eof(); t.skip(1))
            total += t.getTrimmed(name).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_OpenAndReadAllNames)->Unit(benchmark::kMillisecond);

void BM_DbfreadOpenAndReadAllNames(benchmark::State &state)
{
    // The script reports its own scan time on stdout; that number becomes the manual iteration
    // time, and a missing number, a failed exit or a time of zero or less skips the benchmark.
    const std::string command = "/usr/bin/python3 " TARVO_BENCH_DIR "/xbase_dbfread.py " + Data::dir()
        + "RE.DBF 5";
    for (auto _ : state) {
        FILE *p = ::popen(command.c_str(), "r");
        double seconds = -1;
        if (!p || std::fscanf(p, "%lf", &seconds) != 1 || ::pclose(p) != 0 || seconds <= 0)
            return state.SkipWithError("python3 dbfread scan failed");
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_DbfreadOpenAndReadAllNames)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// setQuery makes goTop and skip visit only matching records, so counting the pass gives the
// matches; the empty query at the end of each iteration lifts the filter before the next one sets
// it again.
void BM_SearchQuery(benchmark::State &state)
{
    Database db;
    if (!db.open(Data::dir()))
        return state.SkipWithError("open failed");
    xbase::Table &t = db.recipes().table();
    std::size_t found = 0;
    for (auto _ : state) {
        if (!t.setQuery(kSearch))
            return state.SkipWithError("query refused");
        found = 0;
        for (t.goTop(); !t.eof(); t.skip(1))
            ++found;
        benchmark::DoNotOptimize(t.setQuery(""));
    }
    state.counters["matches"] = double(found);
}
BENCHMARK(BM_SearchQuery)->Unit(benchmark::kMillisecond);

// Every code from 1 to 1500 exists in the generated ingredient table, so each seek finds its
// record.
void BM_SeekEveryIngredient(benchmark::State &state)
{
    Database db;
    if (!db.open(Data::dir()))
        return state.SkipWithError("open failed");
    for (auto _ : state)
        for (int code = 1; code <= kIngredients; ++code)
            benchmark::DoNotOptimize(db.ingredients().seekCode(code));
}
BENCHMARK(BM_SeekEveryIngredient)->Unit(benchmark::kMillisecond);

// A scratch recipe table, so that the generated data stays as it is.
class Scratch {
public:
    // m_env is declared before m_table, so it is built first and m_table can take it here; the
    // scratch directory lies inside the data directory and is removed with it.
    Scratch() : m_table(m_env)
    {
        const std::string dir = Data::dir() + "scratch/";
        std::filesystem::create_directories(dir);
        m_ok = bool(createTable(dir, TableId::Recipes));
        m_table.setDirectory(dir);
        m_table.setTableName("RE");
        // m_ok stays false once any step fails, so ok() reports the create and the open together.
        m_ok = m_ok && bool(m_table.open());
    }
    bool ok() const { return m_ok; }
    xbase::Table &table() { return m_table; }

private:
    xbase::Environment m_env;
    xbase::Table m_table;
    bool m_ok = false;
};

void BM_Append1000(benchmark::State &state)
{
    Scratch scratch;
    if (!scratch.ok())
        return state.SkipWithError("scratch table");
    xbase::Table &t = scratch.table();
    const int name = t.fieldIndex(re::NAME), alk = t.fieldIndex(re::ALK);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            if (!t.appendBlank() || !t.replaceText(name, "Appended") || !t.replaceInteger(alk, i % 200)
                || !t.commit())
                return state.SkipWithError("append failed");
        // Emptying the table outside the timing makes every iteration append 1 000 records to an
        // empty table.
        state.PauseTiming();
        if (!t.zap())
            return state.SkipWithError("zap failed");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Append1000)->Unit(benchmark::kMillisecond);

void BM_ReplaceMemo1000(benchmark::State &state)
{
    Scratch scratch;
    if (!scratch.ok())
        return state.SkipWithError("scratch table");
    xbase::Table &t = scratch.table();
    const int memo = t.fieldIndex(re::ANLEITUNG);
    const std::string text(300, 'm');
    for (auto _ : state) {
        state.PauseTiming();
        if (!t.zap() || !t.appendBlank() || !t.commit())
            return state.SkipWithError("the scratch record could not be made");
        state.ResumeTiming();
        // Memo lengths run from 100 to 299 characters (100 + i % 200, e.g. i = 250 gives 150), so
        // the memo both grows and shrinks; the record is remade untimed each iteration.
        for (int i = 0; i < 1000; ++i)
            if (!t.replaceMemo(memo, text.substr(0, std::size_t(100 + i % 200))) || !t.commit())
                return state.SkipWithError("replace failed");
    }
}
BENCHMARK(BM_ReplaceMemo1000)->Unit(benchmark::kMillisecond);

} // namespace
