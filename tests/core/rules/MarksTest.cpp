// Tests of marks and ratings: single changes, lists, clearing, read-only, killed passes.
#include "RulesFixture.h"

#include "core/rules/Marks.h"
#include "core/rules/Progress.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace tarvo {
namespace {

using testing::FixtureDatabase;

// What a pass reports, in order: "open <total>", "<position>"..., "close".
struct EventLog final : ProgressSink {
    // Each call is logged as text, so a whole pass can be compared with one expected vector.
    void open(const std::string &, int total) override { events.push_back("open " + std::to_string(total)); }
    void step(int position) override { events.push_back(std::to_string(position)); }
    void close() override { events.push_back("close"); }
    std::vector<std::string> events;
};

// The instructions are derived from the name, so later checks can tell that a pass left fields
// other than the mark and rating alone.
Recipe named(const std::string &name, const std::string &mark = "0", int rating = 0)
{
    Recipe r;
    r.name = name;
    r.mark = mark;
    r.l1 = rating;
    r.anleitung = "Stir " + name + ".";
    return r;
}

// Every recipe of the directory as stored in the files, read by a fresh
// data module; the fixture's own tables are closed first.
std::vector<Recipe> storedRecipes(FixtureDatabase &f)
{
    // Because f.db is closed here, each test calls this only after its changes are done.
    EXPECT_TRUE(f.db.close().ok());
    Database fresh;
    EXPECT_TRUE(fresh.open(f.dir.dir()).ok());
    std::vector<Recipe> out;
    xbase::Table &t = fresh.recipes().table();
    // All record numbers are read, deleted records included, as the clearing test's marks show.
    for (std::uint32_t r = 1; r <= t.recordCount(); ++r) {
        EXPECT_TRUE(t.go(r));
        out.push_back(fresh.recipes().read());
    }
    return out;
}

std::string trimmedMark(const Recipe &r)
{
    // The mark field may be padded with spaces, and those are cut off. An all-space mark gives
    // npos + 1, which is 0, so an empty string.
    return r.mark.substr(0, r.mark.find_last_not_of(' ') + 1);
}

TEST(Marks, SingleChangesReachTheFile)
{
    FixtureDatabase f;
    const int a = f.addRecipe(named("Alexander", "0", 5));
    const int b = f.addRecipe(named("Bellini", "1", 2));
    // Each recipe gets the opposite mark, and a rating different from the one it started with.
    ASSERT_TRUE(SetRecipeMark(f.db, a, true).ok());
    ASSERT_TRUE(SetRecipeMark(f.db, b, false).ok());
    ASSERT_TRUE(SetRecipeRating(f.db, a, 0).ok());
    ASSERT_TRUE(SetRecipeRating(f.db, b, 6).ok());

    const std::vector<Recipe> stored = storedRecipes(f);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(trimmedMark(stored[0]), "1");
    EXPECT_EQ(stored[0].l1, 0);
    EXPECT_EQ(trimmedMark(stored[1]), "0");
    EXPECT_EQ(stored[1].l1, 6);
    // Nothing else of the records moved.
    EXPECT_EQ(stored[0].name, "Alexander");
    EXPECT_EQ(stored[1].anleitung, "Stir Bellini.");
}

TEST(Marks, BadRecordNumbersAndRatingsAreRefusedWithoutAChange)
{
    FixtureDatabase f;
    f.addRecipe(named("Alexander", "0", 4));
    // Record 0 and record 2 lie outside the single recipe. Ratings are accepted only from 0 to 6,
    // so 7 and -1 are refused while 6 is accepted above.
    EXPECT_FALSE(SetRecipeMark(f.db, 0, true).ok());
    EXPECT_FALSE(SetRecipeMark(f.db, 2, true).ok());
    EXPECT_FALSE(SetRecipeRating(f.db, 1, 7).ok());
    EXPECT_FALSE(SetRecipeRating(f.db, 1, -1).ok());
    const std::vector<Recipe> stored = storedRecipes(f);
    EXPECT_EQ(trimmedMark(stored[0]), "0");
    EXPECT_EQ(stored[0].l1, 4);
}

TEST(Marks, MarkingAListTouchesOnlyItsEntriesInListOrder)
{
    FixtureDatabase f;
    for (const char *name : {"A", "B", "C", "D", "E"})
        f.addRecipe(named(name));
    EventLog log;
    ASSERT_TRUE(MarkRecipes(f.db, {4, 2, 5}, &log).ok());
    // The step positions 0, 1, 2 index the list, not the record numbers. The marks string 01011
    // shows that only records 2, 4 and 5 changed.
    EXPECT_EQ(log.events, (std::vector<std::string>{"open 3", "0", "1", "2", "close"}));

    const std::vector<Recipe> stored = storedRecipes(f);
    std::string marks;
    for (const Recipe &r : stored)
        marks += trimmedMark(r);
    EXPECT_EQ(marks, "01011");
}

TEST(Marks, AnEmptyListChangesNothing)
{
    FixtureDatabase f;
    f.addRecipe(named("A"));
    EventLog log;
    ASSERT_TRUE(MarkRecipes(f.db, {}, &log).ok());
    EXPECT_EQ(log.events, (std::vector<std::string>{"open 0", "close"}));
    EXPECT_EQ(trimmedMark(storedRecipes(f)[0]), "0");
}

TEST(Marks, ClearingReachesEveryLiveRecipeWhateverTheQuery)
{
    FixtureDatabase f;
    f.addRecipe(named("A", "1", 3));
    f.addRecipe(named("B", "1"));
    const int gone = f.addRecipe(named("C", "1"));
    f.addRecipe(named("D", "7")); // any number but 0 reads as marked
    f.addRecipe(named("E", "0"));
    FixtureDatabase::remove(f.db.recipes().table(), gone);
    // A search of the moment lists only A.
    ASSERT_TRUE(f.db.recipes().table().setQuery("L1 = 3").ok());

    EventLog log;
    ASSERT_TRUE(ClearAllMarks(f.db, &log).ok());
    // The open total of 5 counts the deleted record too, and the steps are record numbers that
    // skip record 3.
    EXPECT_EQ(log.events, (std::vector<std::string>{"open 5", "1", "2", "4", "5", "close"}));

    const std::vector<Recipe> stored = storedRecipes(f);
    std::string marks;
    for (const Recipe &r : stored)
        marks += trimmedMark(r);
    // D's mark of 7 is cleared like any other, and A keeps its rating.
    EXPECT_EQ(marks, "00100") << "deleted recipes are not visited";
    EXPECT_EQ(stored[0].l1, 3);
}

TEST(Marks, AReadOnlyTableFailsUnchangedAndClosesTheProgress)
{
    FixtureDatabase f;
    f.addRecipe(named("A", "1"));
    ASSERT_TRUE(f.db.close().ok());
    Database readOnly;
    readOnly.setReadOnly(true);
    ASSERT_TRUE(readOnly.open(f.dir.dir()).ok());
    for (int pass = 0; pass < 2; ++pass) {
        EventLog log;
        // Each pass must fail on the read-only table, yet still end its progress with close.
        const Status s = pass == 0 ? ClearAllMarks(readOnly, &log) : MarkRecipes(readOnly, {1}, &log);
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(log.events.back(), "close");
    }
    EXPECT_FALSE(SetRecipeMark(readOnly, 1, false).ok());
    EXPECT_FALSE(SetRecipeRating(readOnly, 1, 2).ok());
    ASSERT_TRUE(readOnly.recipes().table().go(1));
    // Record 1 must still be marked after every refused change.
    EXPECT_TRUE(readOnly.recipes().marked());
}

// A pass killed at any moment leaves a table that opens, every recipe whole,
// the ones before the kill changed and the ones after it untouched.
TEST(Marks, APassKilledHalfWayLeavesEveryRecipeWhole)
{
    constexpr int kRecipes = 1500;
    FixtureDatabase f;
    // Every recipe starts marked, with rating n % 7, so each record's rating can be checked on its
    // own.
    for (int n = 1; n <= kRecipes; ++n)
        f.addRecipe(named("Drink " + std::to_string(n), "1", n % 7));
    ASSERT_TRUE(f.db.close().ok());

    // The list runs in record order, so MarkRecipes changes records in the same order as
    // ClearAllMarks.
    std::vector<int> all(kRecipes);
    for (int i = 0; i < kRecipes; ++i)
        all[static_cast<std::size_t>(i)] = i + 1;
    std::mt19937 rng(20261212);
    int brokenOff = 0;
    for (int round = 0; round < 12; ++round) {
        int fds[2];
        // The child reports through the pipe from ProgressSink::open, so the parent's delay starts
        // once the pass has begun.
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            Database db;
            // _exit leaves the child without running exit handlers or flushing the stdio buffers
            // it shares with the parent.
            if (!db.open(f.dir.dir()))
                ::_exit(2);
            // Tells the parent that the pass has begun, then works until killed.
            struct Started final : ProgressSink {
                int fd;
                explicit Started(int f) : fd(f) {}
                void open(const std::string &, int) override
                {
                    if (::write(fd, "S", 1) != 1)
                        ::_exit(3);
                }
                void step(int) override {}
                void close() override {}
            } started(fds[1]);
            // Even rounds clear and odd rounds mark. The table starts all marked and each round
            // ends the opposite way, so every pass changes every record.
            const Status s = round % 2 == 0 ? ClearAllMarks(db, &started) : MarkRecipes(db, all, &started);
            ::_exit(s ? 0 : 4);
        }
        ::close(fds[1]);
        char c = 0;
        // The read blocks until the child's pass has begun.
        ASSERT_EQ(::read(fds[0], &c, 1), 1);
        ::close(fds[0]);
        ::usleep(static_cast<useconds_t>(rng() % 4000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A pass may finish within the delay of up to 4 ms, so exit 0 is accepted, but any other
        // exit means the pass failed.
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "round " << round << ": the pass failed by itself";

        Database db;
        const Status opened = db.open(f.dir.dir());
        ASSERT_TRUE(opened) << "round " << round << ": " << opened.errorString();
        xbase::Table &t = db.recipes().table();
        ASSERT_EQ(t.recordCount(), std::uint32_t(kRecipes));
        // Both passes run in record order over a table all in the other
        // state: the kill leaves a changed prefix and an untouched rest.
        const char done = round % 2 == 0 ? '0' : '1';
        const char before = round % 2 == 0 ? '1' : '0';
        std::string marks;
        for (std::uint32_t r = 1; r <= t.recordCount(); ++r) {
            ASSERT_TRUE(t.go(r));
            const Recipe recipe = db.recipes().read();
            ASSERT_EQ(recipe.name, "Drink " + std::to_string(r)) << "round " << round;
            ASSERT_EQ(recipe.l1, int(r) % 7);
            ASSERT_EQ(recipe.anleitung, "Stir Drink " + std::to_string(r) + ".");
            marks += trimmedMark(recipe);
        }
        // The first character that is not done gives the length of the changed prefix, and npos
        // means every record changed.
        const std::size_t changed = marks.find_first_not_of(done);
        const std::size_t prefix = changed == std::string::npos ? marks.size() : changed;
        ASSERT_EQ(marks, std::string(prefix, done) + std::string(marks.size() - prefix, before)) << "round " << round;
        // Only a prefix strictly between empty and whole proves the kill struck mid-pass.
        if (prefix > 0 && prefix < marks.size())
            ++brokenOff;
        // The next round starts from the other state.
        ASSERT_TRUE((round % 2 == 0 ? ClearAllMarks(db, nullptr) : MarkRecipes(db, all, nullptr)).ok());
        ASSERT_TRUE(db.close().ok());
    }
    EXPECT_GT(brokenOff, 0) << "no round was killed in the middle of a pass";
}

} // namespace
} // namespace tarvo
