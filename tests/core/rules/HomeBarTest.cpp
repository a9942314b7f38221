// Home bars: the test with an allowance, the presets, and saving the bars into ZU.
#include "core/rules/HomeBar.h"

#include "../support/ForkedChild.h"
#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <random>
#include <set>


using namespace tarvo;
using tarvo::testing::FixtureDatabase;
using tarvo::testing::cells;

namespace {

// Both ends are included, and from greater than to gives an empty list.
std::vector<int> range(int from, int to)
{
    std::vector<int> codes;
    for (int c = from; c <= to; ++c)
        codes.push_back(c);
    return codes;
}

TEST(HomeBarTest, CountsSlotsAgainstTheAllowance)
{
    // Bar 1 holds codes 1 to 19 and 1500, bar 2 holds 30, and bar 3 holds nothing.
    HomeBarSets sets;
    for (const int code : range(1, 19))
        sets.set(1, code, true);
    sets.set(1, 1500, true);
    sets.set(1, 1600, true); // beyond the sets: ignored
    sets.set(2, 30, true);

    struct Case {
        const char *what;
        std::string z;
        int bar, allowance;
        bool passes;
    };
    // Slots come from z as code cells, and a recipe passes when its missing slots number no more
    // than the allowance. For example, range(1, 20) has only 20 missing from bar 1, so allowance 1
    // passes. Two cells of 40 count as two missing, so allowance 1 fails.
    const std::vector<Case> cases = {
        {"no slots", "", 1, 0, true},
        {"no slots, empty bar", "", 3, 0, true},
        {"all at hand", cells({1, 2, 3}), 1, 0, true},
        {"one missing", cells({1, 2, 30}), 1, 0, false},
        {"one missing, allowance 1", cells({1, 2, 30}), 1, 1, true},
        {"two missing, allowance 1", cells({1, 31, 30}), 1, 1, false},
        {"two missing, allowance 2", cells({1, 31, 30}), 1, 2, true},
        {"the other bar", cells({30}), 2, 0, true},
        {"20 slots, 19 at hand, allowance 1", cells(range(1, 20)), 1, 1, true},
        {"20 slots, 18 at hand, allowance 1", cells([] { auto c = range(1, 18); c.insert(c.end(), {25, 26}); return c; }()), 1, 1,
         false},
        {"a 21st slot is not read", cells(range(1, 19)) + cells({1}) + cells({99}), 1, 0, true},
        {"reading stops at the first empty slot", cells({1, 2}) + "     " + cells({99}), 1, 0, true},
        {"the same code twice counts twice", cells({40, 40, 1}), 1, 1, false},
        {"the same code at hand twice", cells({1, 1}), 1, 0, true},
        {"code 1500 can be at hand", cells({1500}), 1, 0, true},
        {"codes above 1500 never are", cells({1600}), 1, 0, false},
        {"a bar outside 1..3 holds nothing", cells({1}), 4, 0, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PassesHomeBarTest(c.z, sets, c.bar, c.allowance), c.passes) << c.what;
}

TEST(HomeBarPresets, EachExtendsTheOneBefore)
{
    const std::vector<int> &basic = HomeBarPresetCodes(HomeBarPreset::Basic);
    const std::vector<int> &standard = HomeBarPresetCodes(HomeBarPreset::Standard);
    const std::vector<int> &pro = HomeBarPresetCodes(HomeBarPreset::Pro);
    // The sizes are 28, 50 and 75 codes.
    ASSERT_EQ(basic.size(), 28u);
    ASSERT_EQ(standard.size(), 50u);
    ASSERT_EQ(pro.size(), 75u);
    // Only 27 of Basic's codes open Standard, and its 28th is Standard's last. Standard is then
    // the whole start of Pro.
    EXPECT_TRUE(std::equal(basic.begin(), basic.begin() + 27, standard.begin()));
    EXPECT_TRUE(std::equal(standard.begin(), standard.end(), pro.begin()));
    // Basic's last code comes back at the end of Standard, so every preset
    // names each code once.
    EXPECT_EQ(basic.back(), standard.back());
    // A set the same size as the vector proves that no code repeats within a preset.
    for (const std::vector<int> *preset : {&basic, &standard, &pro})
        EXPECT_EQ(std::set<int>(preset->begin(), preset->end()).size(), preset->size());
}

TEST(HomeBarPresets, SkipMissingCodesAndCodesBeyondTheRecordCount)
{
    FixtureDatabase f;
    // A hundred records: code 134 exists but lies beyond the record count;
    // codes 5, 58 and others are missing.
    for (const int code : {26, 74, 67, 99, 52, 93, 134, 2, 25, 19})
        f.addIngredient(code, "Ingredient " + std::to_string(code), 0, 0);
    for (int code = 1000; code < 1090; ++code)
        f.addIngredient(code, "Filler " + std::to_string(code), 0, 0);
    // The table has 100 records, 10 named and 90 fillers, so 134 is left out although its record
    // exists.
    const std::vector<PickEntry> entries = HomeBarPresetEntries(HomeBarPreset::Basic, f.db.ingredients());
    const std::vector<PickEntry> expected = {{"Ingredient 26", 26}, {"Ingredient 74", 74}, {"Ingredient 67", 67},
                                             {"Ingredient 99", 99}, {"Ingredient 52", 52}, {"Ingredient 93", 93},
                                             {"Ingredient 2", 2},   {"Ingredient 25", 25}, {"Ingredient 19", 19}};
    EXPECT_EQ(entries, expected);

    FixtureDatabase none;
    // An empty ingredient table gives no entries for any preset.
    EXPECT_TRUE(HomeBarPresetEntries(HomeBarPreset::Pro, none.db.ingredients()).empty());
}

using Flags = std::array<bool, 3>;

// The function moves to the record and reads its three bar flags. A failed move is reported, but
// the flags are still read.
Flags flagsAt(IngredientTable &zu, int recno)
{
    EXPECT_TRUE(zu.table().go(std::uint32_t(recno)));
    return {zu.inHomeBar(1), zu.inHomeBar(2), zu.inHomeBar(3)};
}

TEST(HomeBarSave, WritesFinalFlagsAndReloadsSetsAndLists)
{
    FixtureDatabase f;
    // The last three arguments set the flags for bars 1 to 3, and the return value is the record
    // number.
    const int lime = f.addIngredient(9, "Lime juice", 0, 0, true, false, true);
    const int gin = f.addIngredient(17, "Gin", 80, 0, true, true, false);
    const int own = f.addIngredient(400, "My syrup", 0, 0);
    const int far = f.addIngredient(1600, "Far code", 0, 0);
    const int rum = f.addIngredient(30, "Rum", 80, 0, false, false, true);
    const int twin = f.addIngredient(17, "Gin twin", 80, 0, false, false, true); // a second record with code 17
    const int gone = f.addIngredient(31, "Gone", 0, 0, true, true, true);
    // Gone is flagged in all three bars before it is deleted, so an untouched record would still
    // show all three flags.
    FixtureDatabase::remove(f.db.ingredients().table(), gone);

    PickLists lists;
    // Code 777 has no record, and 1600 lies above the 1500 the sets hold.
    const HomeBarCodes bars = {std::vector<int>{400, 17, 1600, 777}, std::vector<int>{}, std::vector<int>{9, 30}};
    const Status saved = SaveHomeBars(f.db, bars, lists);
    ASSERT_TRUE(saved.ok()) << saved.errorString();

    IngredientTable &zu = f.db.ingredients();
    // Each record ends with exactly the bars that list its code: lime loses bar 1, and gin loses
    // bar 2.
    EXPECT_EQ(flagsAt(zu, lime), (Flags{false, false, true}));
    EXPECT_EQ(flagsAt(zu, gin), (Flags{true, false, false}));
    EXPECT_EQ(flagsAt(zu, own), (Flags{true, false, false}));
    // 1600 gets its flag written in the file, even though the sets ignore it below.
    EXPECT_EQ(flagsAt(zu, far), (Flags{true, false, false}));
    EXPECT_EQ(flagsAt(zu, rum), (Flags{false, false, true}));
    EXPECT_EQ(flagsAt(zu, twin), (Flags{false, false, false})); // seeking 17 finds the first record
    EXPECT_EQ(flagsAt(zu, gone), (Flags{true, true, true}));   // deleted records are left alone

    EXPECT_TRUE(lists.homeBars.contains(1, 400));
    EXPECT_TRUE(lists.homeBars.contains(1, 17));
    EXPECT_FALSE(lists.homeBars.contains(1, 1600)); // listed, but never at hand
    EXPECT_FALSE(lists.homeBars.contains(1, 777));
    EXPECT_FALSE(lists.homeBars.contains(1, 9));
    EXPECT_TRUE(lists.homeBars.contains(3, 9));
    // The bar lists are sorted by name, and 777 is missing because no record carries it.
    EXPECT_EQ(lists.homeBarLists[0].entries(),
              (std::vector<PickEntry>{{"Far code", 1600}, {"Gin", 17}, {"My syrup", 400}}));
    EXPECT_TRUE(lists.homeBarLists[1].empty());
    EXPECT_EQ(lists.homeBarLists[2].entries(), (std::vector<PickEntry>{{"Lime juice", 9}, {"Rum", 30}}));
}

TEST(HomeBarSave, WritesOnlyRecordsWhoseFlagsChange)
{
    FixtureDatabase f;
    // Lime starts in bar 1 and gin in bar 2, matching the first save below.
    f.addIngredient(9, "Lime juice", 0, 0, true, false, false);
    f.addIngredient(17, "Gin", 80, 0, false, true, false);
    ASSERT_TRUE(f.db.close().ok());

    // On a read-only table any write fails; saving the bars as they are succeeds.
    Database readOnly;
    readOnly.setReadOnly(true);
    ASSERT_TRUE(readOnly.open(f.dir.dir()).ok());
    PickLists lists;
    // These bars equal the stored flags, so no record needs a write and even a read-only table
    // succeeds. The sets are still reloaded.
    EXPECT_TRUE(SaveHomeBars(readOnly, {std::vector<int>{9}, std::vector<int>{17}, std::vector<int>{}}, lists).ok());
    EXPECT_TRUE(lists.homeBars.contains(2, 17));
    // Adding 17 to bar 1 changes gin's flags, and on a read-only table that write fails.
    EXPECT_FALSE(SaveHomeBars(readOnly, {std::vector<int>{9, 17}, std::vector<int>{17}, std::vector<int>{}}, lists).ok());
    // The sets still say what the file says.
    EXPECT_FALSE(lists.homeBars.contains(1, 17));
    EXPECT_TRUE(lists.homeBars.contains(1, 9));
}

// ---- interrupted saves ----

constexpr int kCodes = 1500;

// Three bars of random codes (some not in ZU).
HomeBarCodes randomBars(std::mt19937 &rng)
{
    // Each code from 1 to 1520 joins each bar with odds of one half. Codes 1501 to 1520 have no
    // record, so they test that missing codes are skipped.
    HomeBarCodes bars;
    for (std::vector<int> &bar : bars)
        for (int code = 1; code <= kCodes + 20; ++code)
            if (rng() % 2)
                bar.push_back(code);
    return bars;
}

// The flags each code gets from `bars`.
std::vector<Flags> flagsOf(const HomeBarCodes &bars)
{
    // Codes above kCodes are dropped because no record holds them. Index 0 is unused, so codes
    // index directly.
    std::vector<Flags> flags(kCodes + 1);
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        for (const int code : bars[bar])
            if (code <= kCodes)
                flags[std::size_t(code)][bar] = true;
    return flags;
}

// Flags of every record, by code (record r holds code r).
std::vector<Flags> readFlags(Database &db)
{
    // This relies on record r holding code r, as the test's fixture builds them.
    std::vector<Flags> flags(kCodes + 1);
    IngredientTable &zu = db.ingredients();
    for (int r = 1; r <= kCodes; ++r)
        flags[std::size_t(r)] = flagsAt(zu, r);
    return flags;
}

// Saves the bars, reporting on `report` once the tables are open; runs until killed.
[[noreturn]] void saveUntilKilled(const std::string &dir, const HomeBarCodes &bars, int report)
{
    Database db;
    // Exit codes 2, 3 and 4 tell a failed open, a failed report and a failed save apart. The
    // parent counts any normal exit as a failure.
    if (!db.open(dir))
        ::_exit(2);
    // S is written after the open, so the parent's timing and sleep start when the save itself is
    // about to begin.
    if (::write(report, "S", 1) != 1)
        ::_exit(3);
    PickLists lists;
    if (!SaveHomeBars(db, bars, lists))
        ::_exit(4);
    if (::write(report, "D", 1) != 1)
        ::_exit(3);
    // The child waits here after D so that it is still alive when killed, and its status always
    // shows a signal.
    for (;;)
        ::pause();
}

TEST(HomeBarSave, KilledAtRandomLeavesEachRecordOldOrNew)
{
    FixtureDatabase f;
    // A fixed seed gives the same starting flags, bars and kill delays on every run.
    std::mt19937 rng(20261212);
    {
        const std::vector<Flags> start = flagsOf(randomBars(rng));
        for (int code = 1; code <= kCodes; ++code) {
            const Flags &s = start[std::size_t(code)];
            f.addIngredient(code, "Ingredient " + std::to_string(code), 0, 0, s[0], s[1], s[2]);
        }
    }
    // The fixture's own tables are closed before any child opens the directory.
    ASSERT_TRUE(f.db.close().ok());

    // Round 0 lets the save finish and times it; the later rounds kill the
    // saver at a random moment within that time, which shrinks after a save
    // that finished and grows after one that had not begun, so that most
    // kills land mid-way however busy the machine is.
    long saveMicros = 0;
    int mixed = 0; // rounds killed with some records written and some not
    int rounds = 0;
    for (; rounds < 60; ++rounds) {
        std::vector<Flags> before;
        {
            Database db;
            ASSERT_TRUE(db.open(f.dir.dir()).ok());
            // The state is re-read from the files each round, because the previous round may have
            // left a partly written save.
            before = readFlags(db);
        }
        const HomeBarCodes bars = randomBars(rng);
        const std::vector<Flags> after = flagsOf(bars);

        tarvo::testing::ForkedChild saver([&](int report) { saveUntilKilled(f.dir.dir(), bars, report); });
        ASSERT_TRUE(saver.started());
        ASSERT_EQ(saver.readReport(), 'S');
        // Only round 0 waits for D, timing the whole save from the moment the tables are open.
        if (rounds == 0) {
            const auto start = std::chrono::steady_clock::now();
            ASSERT_EQ(saver.readReport(), 'D');
            // At least 1 µs is kept, so the later delays and the scaling below never start from
            // zero.
            saveMicros = std::max<long>(1, std::chrono::duration_cast<std::chrono::microseconds>(
                                               std::chrono::steady_clock::now() - start)
                                               .count());
        } else {
            ::usleep(useconds_t(long(rng() % 1000) * saveMicros / 1000));
        }
        const int status = saver.kill();
        // A normal exit means the saver failed at one of its stages, since a finished save waits
        // to be killed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself with " << WEXITSTATUS(status);

        Database db;
        const Status opened = db.open(f.dir.dir());
        ASSERT_TRUE(opened.ok()) << "round " << rounds << ": " << opened.errorString();
        IngredientTable &zu = db.ingredients();
        // The record count must stay at kCodes: a kill may neither lose nor add a record.
        ASSERT_EQ(zu.table().recordCount(), std::uint32_t(kCodes)) << "round " << rounds;
        int oldOnes = 0;
        int newOnes = 0;
        for (int r = 1; r <= kCodes; ++r) {
            const Flags now = flagsAt(zu, r);
            // The index and name checks show that writing the flags left each record's other
            // fields intact.
            ASSERT_EQ(zu.index(), r) << "round " << rounds;
            ASSERT_EQ(zu.name(), "Ingredient " + std::to_string(r)) << "round " << rounds;
            const Flags &was = before[std::size_t(r)];
            const Flags &wanted = after[std::size_t(r)];
            // Each record must hold all its old flags or all its new ones, never a mix across
            // bars.
            ASSERT_TRUE(now == was || now == wanted) << "round " << rounds << ", record " << r;
            // Only records whose flags differ can show which side of the kill they fell on.
            if (was != wanted)
                (now == was ? oldOnes : newOnes) += 1;
        }
        // A round counts as mixed when some changed records were written and some were not.
        // Otherwise the delay adapts: all new means the save had finished, so it shrinks (1000 µs
        // becomes 751), and all old means it grows (1000 µs becomes 1251).
        if (oldOnes > 0 && newOnes > 0)
            ++mixed;
        else if (rounds > 0)
            saveMicros = oldOnes == 0 ? saveMicros * 3 / 4 + 1 : saveMicros * 5 / 4 + 1;
    }
    // The saves were broken off mid-way, not only before or after.
    EXPECT_GT(mixed, 0);
    std::cout << "[ info ] " << rounds << " rounds, " << mixed << " killed mid-way\n";
}

} // namespace
