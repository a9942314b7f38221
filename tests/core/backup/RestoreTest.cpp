// Restoring backup sets: whole sets replace the data files, broken ones are
// refused before the data directory is touched, interrupted runs recover.
#include "BackupFixture.h"

#include "core/backup/Backup.h"
#include "core/backup/BackupSet.h"
#include "core/backup/Restore.h"
#include "core/fs/FileCopy.h"
#include "core/records/Tables.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace tarvo;
using namespace tarvo::backup;
using namespace tarvo::testing;

namespace {

class RestoreTest : public ::testing::Test {
protected:
    // Clears the copy fault hook after every test, so a hook left by a failed or interrupted case
    // cannot make copies fail in later tests.
    void TearDown() override { setCopyFaultHook({}); }

    // Opens the data directory with a fresh Database and returns the name of the top recipe
    // record, which tells the old data ("Old recipe 1") from the restored set ("New recipe 1"). It
    // uses EXPECT rather than ASSERT because gtest's fatal assertions only work in functions
    // returning void.
    std::string firstRecipeName()
    {
        Database db;
        const Status opened = db.open(data);
        EXPECT_TRUE(opened) << opened.errorString();
        db.recipes().table().goTop();
        return db.recipes().name();
    }

    TempDir dir;
    // Must stay declared before data and set, because those references are bound to its members
    // during member initialization.
    const tarvo::testing::RestoreScene scene{dir, 40, 25};
    const std::string &data = scene.data;
    const std::string &set = scene.set;
};

TEST_F(RestoreTest, ReplacesTheSetFilesAndNothingElse)
{
    // The intact scene is restored as a whole, so the outcome must both succeed and report that
    // the data files were replaced.
    const RestoreOutcome outcome = restoreBackup(set, data);
    ASSERT_TRUE(outcome.status) << outcome.status.errorString();
    EXPECT_TRUE(outcome.replaced);
    // OPTIONS.CFG, BA, DEFAULT.BMP as they were; no working folder left.
    EXPECT_TRUE(sameFiles(scene.restored, snapshot(data)));
    EXPECT_EQ(firstRecipeName(), "New recipe 1");
}

// Each broken set is refused with the file and the reason, and the data
// directory stays exactly as it was.
TEST_F(RestoreTest, BrokenSetsAreRefusedAndTheDataStayByteForByte)
{
    // Truncates a file to its first keep bytes.
    const auto cut = [](const std::string &path, std::uintmax_t keep) {
        std::filesystem::resize_file(path, keep);
    };
    const auto put = [](const std::string &path, const std::string &bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    };
    struct Case {
        const char *what;
        std::function<void(const std::string &set)> damage;
        std::string message;
    };
    // Each case damages one aspect of an otherwise intact set and names the text that must appear
    // in the refusal.
    const Case cases[] = {
        {"recipe table cut short",
         [&](const std::string &s) { cut(s + "RE.DBF", std::filesystem::file_size(s + "RE.DBF") - 700); },
         "RE.DBF is cut short: it holds"},
        {"ingredient memo file missing", [](const std::string &s) { std::filesystem::remove(s + "ZU.SMT"); },
         "ZU.SMT is missing"},
        {"marker without any table",
         [](const std::string &s) {
             // Removes every table file but keeps the marker, so the first table checked is
             // reported as missing.
             for (const std::string &f : setFiles())
                 std::filesystem::remove(s + f);
         },
         "RE.DBF is missing"},
        {"no marker", [](const std::string &s) { std::filesystem::remove(s + kMarkerName); },
         "There is no data\rsaved in this directory."},
        {"garnish memos cut off",
         [&](const std::string &s) { cut(s + "DE.SMT", 600); }, "DE.SMT is damaged: the memo of record"},
        {"recipe table that is no table", [&](const std::string &s) { put(s + "RE.DBF", "garbage"); }, "RE.DBF"},
        {"older table without a field the program reads",
         [](const std::string &s) {
             // Recreates the DE table in the set with all garnish fields but the last, so its
             // files replace the ones from the scene.
             auto fields = tableFields(TableId::Garnishes);
             fields.pop_back(); // BILD
             ASSERT_TRUE(xbase::Table::create(s, "DE", fields));
         },
         "has no field BILD"},
        {"empty KA.DAT", [&](const std::string &s) { put(s + "KA.DAT", ""); }, "KA.DAT is empty"},
        {"binary KA.DAT", [&](const std::string &s) { put(s + "KA.DAT", std::string("\0\1\2", 3)); },
         "KA.DAT is not a text file"},
        {"disk full while copying into the data directory",
         [this](const std::string &) {
             // Fails only copies whose target lies in the data directory and ends in DE.DBF with
             // ENOSPC; returning 0 lets the others proceed. All checks of the set therefore pass,
             // and the failure comes while the data directory is being written.
             setCopyFaultHook([this](const std::string &target, std::uint64_t) {
                 return target.starts_with(data) && target.ends_with("DE.DBF") ? ENOSPC : 0;
             });
         },
         "DE.DBF: No space left on device"},
    };
    // dataBefore is the state every case must leave behind; pristine is used to rewrite the set
    // before each case, so damage from one case never carries into the next.
    const auto dataBefore = snapshot(data);
    const auto pristine = snapshot(set);
    for (const Case &c : cases) {
        // Writing every pristine file also brings back files an earlier case removed.
        for (const auto &[name, bytes] : pristine)
            put(set + name, bytes);
        c.damage(set);
        const RestoreOutcome outcome = restoreBackup(set, data);
        // Cleared right after the call so that the next case's rewrite of the set is not faulted.
        setCopyFaultHook({});
        EXPECT_FALSE(outcome.status) << c.what;
        EXPECT_FALSE(outcome.replaced) << c.what;
        EXPECT_NE(outcome.status.errorString().find(c.message), std::string::npos)
            << c.what << ": " << outcome.status.errorString();
        EXPECT_TRUE(sameFiles(dataBefore, snapshot(data))) << c.what;
    }
    // After all refused restores, the old data are still what the database opens.
    EXPECT_EQ(firstRecipeName(), "Old recipe 1");
}

TEST_F(RestoreTest, SetFromANewerVersionWithExtraFieldsIsRestored)
{
    // The engine reads fields by name, so a field the program does not know
    // rides along unharmed.
    auto fields = tableFields(TableId::Recipes);
    // Adds a field the program does not know; creating the table replaces the set's RE table with
    // an empty one of this layout.
    fields.push_back({"RATINGNOTE", xbase::FieldType::Character, 20, 0});
    ASSERT_TRUE(xbase::Table::create(set, "RE", fields));
    {
        // Gives the new table one record with the extra field filled, committed before the scope
        // closes.
        xbase::Environment env;
        xbase::Table t(env);
        t.setDirectory(set);
        t.setTableName("RE");
        ASSERT_TRUE(t.open());
        ASSERT_TRUE(t.appendBlank());
        ASSERT_TRUE(t.replaceText("NAME", "Future Fizz"));
        ASSERT_TRUE(t.replaceText("RATINGNOTE", "kept"));
        ASSERT_TRUE(t.replaceMemo("ANLEITUNG", "Shake."));
        ASSERT_TRUE(t.commit());
    }
    const RestoreOutcome outcome = restoreBackup(set, data);
    ASSERT_TRUE(outcome.status) << outcome.status.errorString();
    EXPECT_EQ(firstRecipeName(), "Future Fizz");
}

// A rename failing before the copies are marked ready leaves the data as
// they were; one failing after it is reported, and the next start finishes.
TEST_F(RestoreTest, RenameFailuresBeforeAndAfterTheReadyMark)
{
    // step is the zero-based index of the rename that fails with EIO; renames counts every rename
    // call. Step 0 fails the first rename, which the test treats as lying before the ready mark;
    // steps 1, 4 and 7 fail after it.
    for (int step : {0, 1, 4, 7}) {
        int renames = 0;
        setRenameFaultHook([&](const std::string &, const std::string &) { return renames++ == step ? EIO : 0; });
        const RestoreOutcome outcome = restoreBackup(set, data);
        setRenameFaultHook({});
        EXPECT_FALSE(outcome.status) << step;
        // The outcome reports a replacement exactly when the failure came after the ready mark.
        EXPECT_EQ(outcome.replaced, step > 0) << step;
        if (step == 0) {
            EXPECT_TRUE(sameFiles(scene.oldData, snapshot(data)));
            continue;
        }
        EXPECT_NE(outcome.status.errorString().find("completed at the next start"), std::string::npos);
        ASSERT_TRUE(recoverInterruptedRestore(data));
        EXPECT_TRUE(sameFiles(scene.restored, snapshot(data))) << step;
        // Puts the data directory back to its old state for the next step.
        scene.reset();
    }
}

TEST_F(RestoreTest, UnwritableDataDirectoryIsReportedAndUntouched)
{
    const auto dataBefore = snapshot(data);
    // Removes the owner's write permission, so no folder can be created in the data directory.
    std::filesystem::permissions(data, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    const std::string message =
        tarvo::testing::runUnprivileged([&] { return restoreBackup(set, data).status.errorString(); });
    EXPECT_NE(message.find("Cannot create a folder in " + data), std::string::npos) << message;
    EXPECT_TRUE(sameFiles(dataBefore, snapshot(data)));
}

// The states a crash can leave, made by hand: recovery finishes a restore
// whose copies were complete and drops one that was not.
TEST_F(RestoreTest, RecoveryFinishesReadyRestoresAndDropsUnfinishedOnes)
{
    // Unfinished: half the copies made.
    const std::string work = data + kRestoreWorkPrefix + "a1b2c3/";
    // A work folder without the ready suffix, holding one copy, stands for a restore whose copies
    // were never complete; recovery must remove it and leave the old data.
    std::filesystem::create_directories(work);
    std::filesystem::copy_file(set + "RE.DBF", work + "RE.DBF");
    ASSERT_TRUE(recoverInterruptedRestore(data));
    EXPECT_TRUE(sameFiles(scene.oldData, snapshot(data)));

    // Ready, cut off after three of the seven renames.
    const std::string ready = data + kRestoreWorkPrefix + "d4e5f6" + kRestoreReadySuffix + "/";
    std::filesystem::create_directories(ready);
    // Copies the first three set files straight into the data directory, as if already renamed,
    // and leaves the others in the ready folder for recovery to move in.
    for (std::size_t i = 0; i < setFiles().size(); ++i)
        std::filesystem::copy_file(set + setFiles()[i], (i < 3 ? data : ready) + setFiles()[i],
                                   std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(recoverInterruptedRestore(data));
    EXPECT_TRUE(sameFiles(scene.restored, snapshot(data)));
    EXPECT_EQ(firstRecipeName(), "New recipe 1");
}

} // namespace
