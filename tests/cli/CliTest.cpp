// tarvo-cli as a user runs it: exit codes and help, the shipped recipes
// through export and import, reading while the tables are held, and imports
// killed half-way.
#include "CliRun.h"

#include "core/exchange/RecipeExchange.h"
#include "core/exchange/RecipeFormats.h"
#include "core/records/Database.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

namespace tarvo {
namespace {

using testing::CliResult;
using testing::runCli;
using testing::TempDir;

// Tests only read the shipped tables in place. Every test that writes copies them first through
// copyShipped.
const std::string kShipped = TARVO_SHIPPED_DATA_DIR;

// A copy of the shipped data directory at `dir` + "DATA/".
std::string copyShipped(const std::string &dir)
{
    // dir must end in a slash, since names are appended to it directly.
    const std::string data = dir + "DATA/";
    std::filesystem::create_directories(data);
    // Only regular files are copied, so subfolders are left out. copy_file throws if a target
    // already exists, so each call needs a fresh directory.
    for (const auto &entry : std::filesystem::directory_iterator(kShipped))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), data + entry.path().filename().string());
    return data;
}

std::map<std::string, std::string> files(const std::string &dir)
{
    // Maps each entry's name to its full contents and marks folders as "(folder)". Comparing two
    // snapshots therefore catches any changed byte and any added or removed entry, including a
    // leftover staging folder.
    std::map<std::string, std::string> out;
    for (const auto &entry : std::filesystem::directory_iterator(dir))
        out[entry.path().filename().string()] = entry.is_regular_file() ? TempDir::read(entry.path().string()) : "(folder)";
    return out;
}

TEST(Cli, ExitCodesAndMessages)
{
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string text; // in standard output for 0, else in standard error
    };
    // In these cases, exit code 0 is success, 1 is a missing recipe, and 2 is a usage or data
    // problem.
    const Case cases[] = {
        {{"--help"}, 0, "Usage: tarvo-cli COMMAND"},
        {{"show", "--help"}, 0, "Usage: tarvo-cli show NAME"},
        {{"help", "import"}, 0, "--on-conflict RULE"},
        {{"list", "--data", kShipped}, 0, "Dry Martini\n"},
        {{"show", "dry MARTINI", "--data", kShipped}, 0, "Garnish: Green olive"},
        {{"show", "No Such Drink", "--data", kShipped}, 1, "there is no recipe named \"No Such Drink\""},
        {{"mix"}, 2, "unknown command \"mix\""},
        {{"show"}, 2, "needs NAME"},
        {{"show", "a", "b"}, 2, "too many arguments"},
        {{"list", "--colour"}, 2, "has no option --colour"},
        {{"list", "--data"}, 2, "needs a value DIR"},
        {{"export", "--format", "xml", "--data", kShipped}, 2, "unknown format \"xml\""},
        {{"import", "/nonexistent/recipes.json", "--data", "/nonexistent/DATA"}, 2, "cannot read the file"},
        {{"import", "x.json", "--on-conflict", "merge"}, 2, "skip or rename"},
        {{"list", "--data", "/nonexistent/DATA"}, 2, "there are no recipe tables in /nonexistent/DATA/"},
    };
    // Each case runs a process of its own. On failure the message shows the command and the first
    // 300 characters of the stream that was checked.
    for (const Case &c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args[0] << " " << r.err;
        const std::string &text = c.code == 0 ? r.out : r.err;
        EXPECT_NE(text.find(c.text), std::string::npos) << c.args[0] << ": " << text.substr(0, 300);
    }
}

TEST(Cli, ShippedRecipesSurviveExportAndImportByteForByte)
{
    for (const std::string format : {"json", "csv"}) {
        TempDir t;
        // Exporting straight from the shipped folder only reads it, so no copy is needed.
        const CliResult first = runCli({"export", "--format", format, "--data", kShipped});
        ASSERT_EQ(first.code, 0) << first.err;
        EXPECT_TRUE(first.err.empty()) << first.err; // no recipe lost an ingredient
        const std::string file = t.write("recipes." + format, first.out);
        // The test does not create the target directory beforehand, so the import has to set up
        // the tables itself.
        const CliResult imported = runCli({"import", file, "--data", t.dir() + "new/DATA", "--json"});
        ASSERT_EQ(imported.code, 0) << imported.err;
        const CliResult second = runCli({"export", "--format", format, "--data", t.dir() + "new/DATA"});
        ASSERT_EQ(second.code, 0) << second.err;
        // Byte-for-byte equal exports show that the import kept everything the format carries.
        EXPECT_TRUE(second.out == first.out) << format << ": the second export differs";
        const DocumentRead read = format == "json" ? RecipesFromJson(first.out) : RecipesFromCsv(first.out);
        // Parsing the export and expecting over 500 recipes keeps two equal but nearly empty
        // exports from passing.
        EXPECT_GT(read.document.recipes.size(), 500u);
    }
}

TEST(Cli, ReadsWhileTheTablesAreHeldAndRefusesToWrite)
{
    TempDir t;
    const std::string data = copyShipped(t.dir());
    const std::string json = t.write("one.json", R"({"format": "tarvo-recipes", "version": 1, "recipes": [
        {"name": "Held Fizz", "ingredients": [{"name": "gin", "quantity": 4, "unit": "cl"}]}]})");
    const CliResult before = runCli({"list", "--data", data});
    ASSERT_EQ(before.code, 0);
    // The snapshot is taken before the Database holds the tables and compared after it lets go.
    // Neither the read while held nor the refused import may change a byte.
    const auto bytes = files(data);
    Database running; // as the desktop program holds them
    ASSERT_TRUE(running.open(data));
    const CliResult during = runCli({"list", "--data", data});
    EXPECT_EQ(during.code, 0) << during.err;
    EXPECT_EQ(during.out, before.out);
    // An import while the tables are held must fail with exit code 2 and the running-program
    // message.
    const CliResult refused = runCli({"import", json, "--data", data});
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.err.find("are in use: Tarvo Cocktails is running"), std::string::npos) << refused.err;
    ASSERT_TRUE(running.close());
    EXPECT_TRUE(files(data) == bytes);
    const CliResult after = runCli({"import", json, "--data", data});
    EXPECT_EQ(after.code, 0) << after.err;
    // The lowercase name must find the recipe imported as "Held Fizz".
    EXPECT_EQ(runCli({"show", "held fizz", "--data", data}).code, 0);
}

// 5 000 recipes over 300 ingredients of which 250 are new to the shipped data.
std::string largeImport()
{
    RecipeDocument doc;
    // Each recipe gets five ingredients numbered (i * 7 + k * 13) % 300, so recipe 1 uses 7, 20,
    // 33, 46 and 59. Categories cycle through ten names.
    for (int i = 0; i < 5000; ++i) {
        ExchangeRecipe r;
        r.name = "Generated " + std::to_string(i);
        for (int k = 0; k < 5; ++k)
            r.ingredients.push_back({"ingredient " + std::to_string((i * 7 + k * 13) % 300), 0, 1 + k, 40});
        r.instructions = "Shake well.\nServe.";
        r.category = "Generated " + std::to_string(i % 10);
        doc.recipes.push_back(std::move(r));
    }
    return RecipesToJson(doc);
}

TEST(Cli, AnImportKilledAtAnyMomentLeavesTheTablesWholeAndUnchangedOrComplete)
{
    TempDir t;
    const std::string file = t.write("large.json", largeImport());
    // The complete result, and how long an import takes.
    const std::string reference = copyShipped(t.dir() + "reference/");
    // One uninterrupted import builds the reference tables and measures the time that scales the
    // kill delays.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runCli({"import", file, "--data", reference}).code, 0);
    const auto duration = std::chrono::steady_clock::now() - start;
    const std::string complete = runCli({"export", "--data", reference}).out;

    // A fixed seed makes the kill moments the same on every run.
    std::mt19937 random(20261212);
    int unchanged = 0;
    int finished = 0;
    const int rounds = 30;
    for (int round = 0; round < rounds; ++round) {
        const std::string root = t.dir() + "round" + std::to_string(round) + "/";
        const std::string data = copyShipped(root);
        const auto before = files(data);
        const pid_t pid = testing::startCli({"import", file, "--data", data}, root);
        // Each round kills the import between 5% and 95% of the measured time after it starts, so
        // some kills land early and some late.
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(duration)
                                    * std::uniform_real_distribution<double>(0.05, 0.95)(random));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        {
            Database db; // opening completes an import that passed its point of no return
            // The Database is opened and closed in a block of its own before the files are
            // compared.
            ASSERT_TRUE(db.open(data)) << "round " << round;
        }
        // A round counts as unchanged only when every file matches the snapshot. Otherwise it must
        // equal the complete import and leave no staging folder.
        if (files(data) == before) {
            ++unchanged;
            continue;
        }
        const CliResult exported = runCli({"export", "--data", data});
        ASSERT_EQ(exported.code, 0);
        EXPECT_TRUE(exported.out == complete) << "round " << round << " left a partial import";
        // data ends in a slash, so the staging folder checked lies inside the data directory.
        EXPECT_FALSE(std::filesystem::exists(data + ".tarvo-staging")) << "round " << round;
        ++finished;
    }
    EXPECT_EQ(unchanged + finished, rounds);
    // At least one kill must land early enough to leave the tables as shipped.
    EXPECT_GT(unchanged, 0);
    std::cout << "[ kill loop ] " << rounds << " rounds: " << unchanged << " unchanged, " << finished
              << " complete (import takes "
              << std::chrono::duration_cast<std::chrono::milliseconds>(duration).count() << " ms)\n";
}

} // namespace
} // namespace tarvo
