// The home bar presets and the shopping assistant on a copy of the shipped
// tables: how many drinks each preset makes, and whether each proposal
// completes exactly as many drinks as it says. Prints the figures.

#include "core/records/Database.h"
#include "core/rules/HomeBar.h"
#include "core/rules/Search.h"
#include "core/rules/ShoppingAssistant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tarvo {
namespace {

// For each test, copies the shipped tables into a temporary directory named by the process id and
// opens them. The test fills home bar 1 with each preset in turn and counts the drinks RunSearch
// finds with zero, one and two missing ingredients allowed. Those counts must grow with the
// allowance and from one preset to the next. Each shopping proposal is then checked by adding its
// code to the bar and recounting at allowance 0, and every other ingredient is checked not to beat
// the third proposal. mixable searches the open database, so SetUp must have run first.
class ShippedFinding : public ::testing::Test {
protected:
    void SetUp() override
    {
        // copy_file fails on an existing target, so leftovers from an earlier run with this
        // process id are removed first.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        for (const char *name : {"RE.DBF", "RE.SMT", "ZU.DBF", "ZU.SMT", "DE.DBF", "DE.SMT", "BA.DBF", "BA.SMT"})
            fs::copy_file(fs::path(TARVO_SHIPPED_DATA_DIR) / name, m_dir / name);
        const Status opened = db.open(m_dir.string() + "/");
        ASSERT_TRUE(opened.ok()) << opened.errorString();
    }
    void TearDown() override
    {
        EXPECT_TRUE(db.close().ok());
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(m_dir, ec);
    }

    // Drinks mixable from bar 1 with `allowance` missing ingredients.
    int mixable(const HomeBarSets &sets, int allowance)
    {
        const HomeBarTest test{&sets, 1, allowance};
        const Result<SearchOutcome> out = RunSearch(db, "", &test, false);
        EXPECT_TRUE(out.ok());
        // A failed search yields -1 after the expectation has already failed, so the callers'
        // comparisons fail too instead of using stale numbers.
        return out.ok() ? out->found : -1;
    }

    fs::path m_dir = fs::temp_directory_path() / ("tarvo-shipped-find-" + std::to_string(::getpid()));
    Database db;
};

TEST_F(ShippedFinding, PresetsAndTheirShoppingProposals)
{
    const char *names[] = {"Basic", "Standard", "Pro"};
    // This starts at zeros, so the first preset is only compared against 0 drinks at each
    // allowance.
    std::array<int, 3> previous{};
    for (const HomeBarPreset preset : {HomeBarPreset::Basic, HomeBarPreset::Standard, HomeBarPreset::Pro}) {
        // Indexing by int(preset) relies on Basic, Standard and Pro converting to 0, 1 and 2.
        const char *name = names[int(preset)];
        HomeBarSets sets;
        const std::vector<PickEntry> entries = HomeBarPresetEntries(preset, db.ingredients());
        EXPECT_EQ(entries.size(), HomeBarPresetCodes(preset).size()) << name << ": codes missing from ZU";
        for (const PickEntry &e : entries)
            sets.set(1, e.data, true);

        std::array<int, 3> counts{};
        for (int allowance = 0; allowance < 3; ++allowance) {
            counts[std::size_t(allowance)] = mixable(sets, allowance);
            // A larger allowance and a larger preset never make fewer drinks.
            if (allowance > 0) {
                EXPECT_GE(counts[std::size_t(allowance)], counts[std::size_t(allowance - 1)]) << name;
            }
            EXPECT_GE(counts[std::size_t(allowance)], previous[std::size_t(allowance)]) << name;
        }
        // The next preset's counts are compared against these.
        previous = counts;
        std::cout << "[ info ] " << name << " (" << entries.size() << " ingredients): " << counts[0] << ", "
                  << counts[1] << ", " << counts[2] << " drinks with allowance 0, 1, 2\n";

        const PurchaseProposals proposals = ProposePurchases(db, sets, 1, nullptr);
        EXPECT_TRUE(EnoughProposals(proposals)) << name;
        for (const PurchaseProposal &p : proposals) {
            ASSERT_GT(p.count, 0) << name;
            // Buying the proposal completes exactly its count of drinks.
            HomeBarSets more = sets;
            more.set(1, p.code, true);
            // Example: with 40 drinks at allowance 0 and 43 after adding the code, the proposal
            // must claim 3.
            EXPECT_EQ(mixable(more, 0) - counts[0], p.count) << name << ", code " << p.code;
            ASSERT_TRUE(db.ingredients().seekCode(p.code));
            std::cout << "[ info ]   buy " << db.ingredients().name() << " (" << p.code << "): " << p.count
                      << " more drinks\n";
        }
        EXPECT_GE(proposals[0].count, proposals[1].count);
        EXPECT_GE(proposals[1].count, proposals[2].count);
        // No other purchase would complete more drinks than the third proposal.
        xbase::Table &zu = db.ingredients().table();
        for (std::uint32_t r = 1; r <= zu.recordCount(); ++r) {
            ASSERT_TRUE(zu.go(r));
            const int code = db.ingredients().index();
            // Codes already in the bar add nothing, and the three proposals were checked in the
            // loop above.
            if (sets.contains(1, code) || code == proposals[0].code || code == proposals[1].code
                || code == proposals[2].code)
                continue;
            HomeBarSets more = sets;
            more.set(1, code, true);
            // Each of these runs a full search, so this loop's cost grows with the number of
            // records in ZU.
            EXPECT_LE(mixable(more, 0) - counts[0], proposals[2].count) << name << ", code " << code;
        }
    }
}

} // namespace
} // namespace tarvo
