// Replacing several files as one step: completing or discarding a commit
// that was cut short.
#include "../support/TempDir.h"

#include "core/fs/FileSetSwap.h"
#include "core/records/Database.h"

#include <filesystem>

namespace tarvo {
namespace {

using testing::TempDir;

// Tests FileSetStaging and RecoverFileSet, which replace a set of files in a data directory in one
// step through a .tarvo-staging folder. New files are written into the folder, and commit moves
// the named ones into place and then removes the folder. A COMMIT file listing names acts as the
// journal: recovery finishes the moves it lists and discards a staging folder that has none.
// Opening a Database applies the same recovery to table files.
TEST(FileSetSwap, CommitReplacesEveryFileAndRemovesTheStaging)
{
    TempDir t;
    t.write("A", "old a");
    t.write("B", "old b");
    {
        Result<std::unique_ptr<FileSetStaging>> staging = FileSetStaging::create(t.dir());
        ASSERT_TRUE(staging) << staging.errorString();
        // Only one staging may exist per directory while the first object lives.
        EXPECT_FALSE(FileSetStaging::create(t.dir())) << "a second staging while the first lives";
        t.write(".tarvo-staging/A", "new a");
        t.write(".tarvo-staging/C", "new c");
        // Only the named files move, so B keeps its old content and C is created.
        ASSERT_TRUE((*staging)->commit({"A", "C"}));
    }
    EXPECT_EQ(TempDir::read(t.dir() + "A"), "new a");
    EXPECT_EQ(TempDir::read(t.dir() + "B"), "old b");
    EXPECT_EQ(TempDir::read(t.dir() + "C"), "new c");
    EXPECT_FALSE(std::filesystem::exists(StagingDirectory(t.dir())));
}

TEST(FileSetSwap, RecoveryFinishesAJournalledCommitAndDropsAnUnfinishedStaging)
{
    TempDir t;
    t.write("A", "new a"); // moved before the interruption
    t.write("B", "old b");
    t.write(".tarvo-staging/B", "new b");
    // The journal lists A, whose staged copy is already gone, so recovery has to skip names it has
    // already moved and finish B.
    t.write(".tarvo-staging/COMMIT", "A\nB\n");
    ASSERT_TRUE(RecoverFileSet(t.dir()));
    EXPECT_EQ(TempDir::read(t.dir() + "A"), "new a");
    EXPECT_EQ(TempDir::read(t.dir() + "B"), "new b");
    EXPECT_FALSE(std::filesystem::exists(StagingDirectory(t.dir())));

    t.write(".tarvo-staging/B", "newer b"); // no journal: never committed
    ASSERT_TRUE(RecoverFileSet(t.dir()));
    EXPECT_EQ(TempDir::read(t.dir() + "B"), "new b");
    EXPECT_FALSE(std::filesystem::exists(StagingDirectory(t.dir())));
}

TEST(FileSetSwap, RecoveryLeavesALiveStagingAlone)
{
    TempDir t;
    Result<std::unique_ptr<FileSetStaging>> staging = FileSetStaging::create(t.dir());
    ASSERT_TRUE(staging);
    t.write(".tarvo-staging/A", "new a");
    // A staging still held by a live object is not treated as interrupted, so its files stay put
    // and nothing is moved.
    ASSERT_TRUE(RecoverFileSet(t.dir()));
    EXPECT_TRUE(std::filesystem::exists(t.dir() + ".tarvo-staging/A"));
    EXPECT_FALSE(std::filesystem::exists(t.dir() + "A"));
}

TEST(FileSetSwap, OpeningTheTablesCompletesAnInterruptedImport)
{
    TempDir t;
    ASSERT_TRUE(Database::createAll(t.dir()));
    std::filesystem::create_directory(t.dir() + ".tarvo-staging");
    ASSERT_TRUE(Database::createAll(t.dir() + ".tarvo-staging/"));
    {
        Database staged;
        ASSERT_TRUE(staged.open(t.dir() + ".tarvo-staging/"));
        ASSERT_TRUE(staged.recipes().table().appendBlank());
        Recipe r;
        r.name = "Staged";
        ASSERT_TRUE(staged.recipes().write(r, false));
        ASSERT_TRUE(staged.recipes().table().commit());
    }
    // The journal names the recipe table files, so opening the main directory moves the staged
    // tables into place before reading.
    t.write(".tarvo-staging/COMMIT", "RE.DBF\nRE.SMT\n");
    Database db;
    ASSERT_TRUE(db.open(t.dir()));
    ASSERT_TRUE(db.recipes().table().go(1));
    EXPECT_EQ(db.recipes().name(), "Staged");
}

} // namespace
} // namespace tarvo
