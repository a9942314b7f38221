// Tests of a writer killed at random: every committed record stays intact.
#include "core/xbase/Table.h"

#include "../support/KilledChild.h"
#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarvo;
using namespace tarvo::xbase;
using tarvo::testing::TempDir;
using tarvo::testing::runAndKill;
using tarvo::testing::sendLine;

namespace {

const std::vector<FieldDef> kFields = {
    {"NAME", FieldType::Character, 12, 0},
    {"CODE", FieldType::Numeric, 8, 0},
    {"NOTE", FieldType::Memo, 10, 0},
};

// Memo texts of record `code`: the first spans several blocks, the second
// (written by a later replacement) is longer still.
std::string firstMemo(long code)
{
    return "memo " + std::to_string(code) + std::string(std::size_t(code % 150), '.');
}

std::string secondMemo(long code)
{
    return "replaced " + std::to_string(code) + std::string(std::size_t(200 + code % 300), '+');
}

// The writer: appends records and replaces earlier memos, reporting each
// commit once it has returned. Runs until killed.
[[noreturn]] void writer(const std::string &dir, int report, unsigned seed)
{
    Environment env;
    Table t(env);
    t.setDirectory(dir);
    t.setTableName("CRASH");
    if (!t.open())
        ::_exit(2);
    sendLine(report, "S 0"); // open: the kill may come from now on
    std::mt19937 rng(seed);
    for (int op = 0; op < 400; ++op) {
        const std::uint32_t count = t.recordCount();
        if (count > 0 && rng() % 3 == 0) {
            const std::uint32_t recno = 1 + rng() % count;
            t.go(recno);
            const long code = t.getInteger("CODE");
            if (!t.replaceMemo("NOTE", secondMemo(code)) || !t.commit())
                ::_exit(4);
            sendLine(report, "R " + std::to_string(code));
        } else {
            const long code = long(count) + 1;
            if (!t.appendBlank() || !t.replaceText("NAME", "R" + std::to_string(code))
                || !t.replaceInteger("CODE", code) || !t.replaceMemo("NOTE", firstMemo(code))
                || !t.commit())
                ::_exit(4);
            sendLine(report, "A " + std::to_string(code));
        }
    }
    for (;;)
        ::pause();
}

TEST(CrashTest, WriterKilledAtRandomLeavesEveryCommittedRecordIntact)
{
    TempDir dir;
    ASSERT_TRUE(Table::create(dir.dir(), "CRASH", kFields));
    std::mt19937 rng(20261212);
    std::set<long> appended;
    std::set<long> replaced;
    // Sixty kills, and more on a slow machine (a sanitizer build, a loaded
    // CI runner) until the writers got far enough to be killed mid-way.
    int rounds = 0;
    for (; rounds < 60 || (appended.size() <= 20u && rounds < 600); ++rounds) {
        const unsigned seed = unsigned(rng());
        const std::string reports =
            runAndKill([&](int report) { writer(dir.dir(), report, seed); }, useconds_t(rng() % 3000));
        std::istringstream lines(reports);
        char kind;
        long code;
        while (lines >> kind >> code)
            if (kind != 'S')
                (kind == 'A' ? appended : replaced).insert(code);

        Environment env;
        Table t(env);
        t.setDirectory(dir.dir());
        t.setTableName("CRASH");
        const Status opened = t.open();
        ASSERT_TRUE(opened) << "round " << rounds << ": " << opened.errorString();
        ASSERT_GE(long(t.recordCount()), appended.empty() ? 0 : *appended.rbegin()) << "round " << rounds;
        for (std::uint32_t r = 1; r <= t.recordCount(); ++r) {
            ASSERT_TRUE(t.go(r));
            const long c = t.getInteger("CODE");
            ASSERT_EQ(c, long(r)) << "round " << rounds;
            ASSERT_EQ(t.getTrimmed("NAME"), "R" + std::to_string(c));
            Result<std::string> memo = t.getMemo("NOTE");
            ASSERT_TRUE(memo) << "round " << rounds << ", record " << r << ": " << memo.errorString();
            if (replaced.count(c))
                ASSERT_EQ(*memo, secondMemo(c)) << "round " << rounds << ", record " << r;
            else
                ASSERT_TRUE(*memo == firstMemo(c) || *memo == secondMemo(c))
                    << "round " << rounds << ", record " << r;
        }
    }
    EXPECT_GT(appended.size(), 20u); // the writers got far enough to be killed mid-way
}

} // namespace
