// tarvo-cli's search, shopping and assistant against the core rules the
// desktop dialogs use, on the shipped data with each home bar preset.
#include "CliRun.h"

#include "core/config/CategoryLists.h"
#include "core/exchange/Json.h"
#include "core/records/Database.h"
#include "core/rules/HomeBar.h"
#include "core/rules/PurchasesTogether.h"
#include "core/rules/ShoppingAssistant.h"

#include <filesystem>

namespace tarvo {
namespace {

using testing::CliResult;
using testing::runCli;
using testing::TempDir;

// When standard output is not JSON, this records a failure showing both streams and returns an
// empty Value.
json::Value parsed(const CliResult &r)
{
    auto v = json::parse(r.out);
    EXPECT_TRUE(std::holds_alternative<json::Value>(v)) << r.out << r.err;
    return std::holds_alternative<json::Value>(v) ? std::get<json::Value>(v) : json::Value();
}

// Collects one member of each object in a JSON array as int; anything but an array gives an empty
// list. Every item must have the member, because the result of find is dereferenced.
std::vector<int> numbers(const json::Value &array, const std::string &member)
{
    std::vector<int> out;
    if (array.type() == json::Value::Type::Array)
        for (const json::Value &item : array.asArray())
            out.push_back(int(item.find(member)->asNumber()));
    return out;
}

class PresetBars : public ::testing::Test {
protected:
    // Each test gets a fresh copy of the shipped tables, since usePreset writes to them.
    PresetBars()
    {
        data = t.dir() + "DATA/";
        std::filesystem::create_directories(data);
        for (const auto &entry : std::filesystem::directory_iterator(TARVO_SHIPPED_DATA_DIR))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), data + entry.path().filename().string());
    }

    // Puts the preset into bar 1 and returns the loaded bars.
    HomeBarSets usePreset(HomeBarPreset preset)
    {
        Database db;
        EXPECT_TRUE(db.open(data));
        PickLists lists;
        // The pick lists are rebuilt from the tables and from the categories in KA.DAT, and then
        // the bars are saved through them.
        RefreshPickLists(lists, PickKind::Ingredients, db, readCategoryLists(data + "KA.DAT"));
        HomeBarCodes bars;
        // Index 0 holds what the CLI and PassesHomeBarTest call bar 1.
        bars[0] = HomeBarPresetCodes(preset);
        EXPECT_TRUE(SaveHomeBars(db, bars, lists));
        return lists.homeBars;
    }

    TempDir t;
    std::string data;
};

TEST_F(PresetBars, SearchAdmitsExactlyWhatTheHomeBarTestAdmits)
{
    for (HomeBarPreset preset : {HomeBarPreset::Basic, HomeBarPreset::Standard, HomeBarPreset::Pro}) {
        const HomeBarSets sets = usePreset(preset);
        for (int missing = 0; missing <= 2; ++missing) {
            std::vector<int> expected;
            {
                Database db;
                ASSERT_TRUE(db.open(data));
                xbase::Table &re = db.recipes().table();
                // Walks every record in table order, so the expected list has the order the CLI
                // must print.
                for (re.goTop(); !re.eof(); re.skip())
                    if (PassesHomeBarTest(db.recipes().z(), sets, 1, missing))
                        expected.push_back(int(re.recNo()));
            }
            const CliResult r = runCli({"search", "--bar", "1", "--missing", std::to_string(missing), "--json",
                                        "--data", data});
            // The CLI must exit with 1 for an empty result and 0 otherwise.
            EXPECT_EQ(r.code, expected.empty() ? 1 : 0) << r.err;
            EXPECT_EQ(numbers(*parsed(r).find("recipes"), "record"), expected)
                << "preset " << int(preset) << ", missing " << missing;
            // With up to two ingredients missing, each preset must find at least one drink in the
            // shipped data.
            EXPECT_FALSE(expected.empty() && missing == 2) << "the shipped data should make something";
        }
    }
}

TEST_F(PresetBars, ShoppingGivesTheCoreProposalsAndTheBestSetTogether)
{
    for (HomeBarPreset preset : {HomeBarPreset::Basic, HomeBarPreset::Standard, HomeBarPreset::Pro}) {
        const HomeBarSets sets = usePreset(preset);
        PurchaseProposals proposals;
        PurchaseSet together;
        {
            Database db;
            ASSERT_TRUE(db.open(data));
            proposals = ProposePurchases(db, sets, 1, nullptr);
            together = BestPurchasesTogether(RecipesLackingIngredients(db, sets, 1), 3);
        }
        ASSERT_TRUE(EnoughProposals(proposals));
        const CliResult single = runCli({"shopping", "--bar", "1", "--json", "--data", data});
        ASSERT_EQ(single.code, 0) << single.err;
        const json::Value rows = *parsed(single).find("proposals");
        std::vector<int> codes, counts;
        // Proposals that complete no drink are left out, because the CLI is expected to list only
        // those with a count.
        for (const PurchaseProposal &p : proposals)
            if (p.count > 0) {
                codes.push_back(p.code);
                counts.push_back(p.count);
            }
        EXPECT_EQ(numbers(rows, "code"), codes);
        EXPECT_EQ(numbers(rows, "additionalDrinks"), counts);

        const CliResult best = runCli({"shopping", "--bar", "1", "--together", "3", "--json", "--data", data});
        ASSERT_EQ(best.code, 0) << best.err;
        const json::Value v = parsed(best);
        EXPECT_EQ(numbers(*v.find("ingredients"), "code"), together.codes);
        // Copied into a vector in the set's order, so it compares element by element with what
        // numbers returns.
        std::vector<int> records(together.records.begin(), together.records.end());
        EXPECT_EQ(numbers(*v.find("drinks"), "record"), records);
        // Together, three purchases complete at least what the best single one does.
        EXPECT_GE(int(together.records.size()), proposals[0].count);
    }
}

TEST_F(PresetBars, AssistantAcceptsNumbersAndWords)
{
    // The same four answers given as numbers and as words, with the case ignored, must give
    // identical output.
    const CliResult byNumber = runCli({"assistant", "2", "1", "3", "1", "--json", "--data", data});
    const CliResult byWords = runCli({"assistant", "dinner party", "FRUITY", "low alcohol content", "makes no difference",
                                      "--json", "--data", data});
    EXPECT_EQ(byNumber.out, byWords.out);
    // The expected code is 2131, which is the four numeric answers in order.
    EXPECT_EQ(parsed(byNumber).find("code")->asNumber(), 2131);
    const CliResult wrong = runCli({"assistant", "2", "1", "3", "4", "--data", data});
    EXPECT_EQ(wrong.code, 2);
    // An answer out of range fails with exit code 2, and the message names the question and the
    // rejected value.
    EXPECT_NE(wrong.err.find("Quantity: \"4\" is not an answer"), std::string::npos) << wrong.err;
}

} // namespace
} // namespace tarvo
