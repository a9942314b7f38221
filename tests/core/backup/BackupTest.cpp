// Making backup sets: the chooser's refusals, the copy, and failures that
// must leave the previous set and the data untouched.
#include "BackupFixture.h"

#include "core/backup/Backup.h"
#include "core/backup/BackupSet.h"
#include "core/fs/FileCopy.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace tarvo;
using namespace tarvo::backup;
using namespace tarvo::testing;

namespace {

// Each test gets a fresh temporary folder with a DATA directory of 60 "Old" recipes. TearDown
// clears the copy fault hook, so a failing test cannot pass faults on to the next one.
class BackupTest : public ::testing::Test {
protected:
    void SetUp() override { makeDataDirectory(data, "Old", 60); }
    void TearDown() override { setCopyFaultHook({}); }

    TempDir dir;
    // This member is initialised from dir, so it relies on dir being declared first.
    const std::string data = dir.dir() + "DATA/";
};

// refuseBackupTarget returns an empty string for an acceptable target and the refusal text
// otherwise. "/./" is still treated as root.
TEST_F(BackupTest, ChooserRefusesRootDataDirectoryAndProgramFolders)
{
    std::filesystem::create_directories(dir.dir() + "Sticks/My Set");
    std::filesystem::create_symlink(data, dir.dir() + "link-to-data");
    dir.write("Program/DEFAULT.BMP", "BM");
    struct Case {
        std::string path;
        std::string refusal;
    };
    // The data directory is refused in every spelling: without a slash, through "..", or through a
    // symlink. Further refusals are a folder holding DEFAULT.BMP, a missing folder and an empty
    // path. A set folder or its parent is accepted.
    const Case cases[] = {
        {"/", kRootRefused},
        {"/./", kRootRefused},
        {data, kDirectoryRefused},
        {dir.dir() + "DATA", kDirectoryRefused},
        {dir.dir() + "Sticks/../DATA/", kDirectoryRefused},
        {dir.dir() + "link-to-data/", kDirectoryRefused},
        {dir.dir() + "Program/", kDirectoryRefused},
        {dir.dir() + "no such folder/", kDirectoryRefused},
        {"", kDirectoryRefused},
        {dir.dir() + "Sticks/My Set/", ""},
        {dir.dir() + "Sticks/", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(refuseBackupTarget(c.path, data), c.refusal) << c.path;

    // A restore source must hold the marker file, with or without a trailing slash on the path.
    EXPECT_EQ(refuseRestoreSource(dir.dir() + "Sticks/My Set/"), kNoSetFound);
    dir.write("Sticks/My Set/" + kMarkerName, kMarkerText);
    EXPECT_EQ(refuseRestoreSource(dir.dir() + "Sticks/My Set"), "");
    // A marker of another letter case is another file here.
    dir.write("Sticks/lower/_tarvo backup.cfg", kMarkerText);
    EXPECT_EQ(refuseRestoreSource(dir.dir() + "Sticks/lower/"), kNoSetFound);
}

TEST_F(BackupTest, BackupCopiesTheSetByteForByteAndKeepsTheDataAsItWas)
{
    const auto dataBefore = snapshot(data);
    const std::string target = dir.dir() + "Mixed Case Backups/";
    std::filesystem::create_directories(target);
    const Status s = makeBackup(data, target);
    ASSERT_TRUE(s) << s.errorString();

    auto expected = setSnapshot(data);
    expected[kMarkerName] = kMarkerText;
    // snapshot walks hidden files and subfolders too, so any leftover working folder would show up
    // as an extra file.
    EXPECT_TRUE(sameFiles(expected, snapshot(target))); // no working folder left behind
    EXPECT_TRUE(sameFiles(dataBefore, snapshot(data)));
    EXPECT_TRUE(checkSet(target));
}

TEST_F(BackupTest, SecondBackupReplacesTheFirstKeepsOtherFilesAndClearsLeftovers)
{
    const std::string target = dir.dir() + "Backup/";
    makeBackupSet(target, dir.dir() + "EARLIER/", "Earlier", 10);
    dir.write("Backup/notes.txt", "mine");
    // A working folder left by a killed run must be removed, while foreign files such as notes.txt
    // stay.
    dir.write("Backup/" + kBackupWorkPrefix + "x1y2z3/RE.DBF", "left by a killed run");

    ASSERT_TRUE(makeBackup(data, target));
    auto expected = setSnapshot(data);
    expected[kMarkerName] = kMarkerText;
    expected["notes.txt"] = "mine";
    EXPECT_TRUE(sameFiles(expected, snapshot(target)));
    EXPECT_FALSE(std::filesystem::exists(target + kBackupWorkPrefix + "x1y2z3"));
}

// Each failure ends with a message naming the file and the reason, the
// previous set whole in the target (marker included) and the data untouched.
TEST_F(BackupTest, FailuresLeaveThePreviousSetWholeAndSaySo)
{
    struct Case {
        const char *what;
        std::function<void(const std::string &data)> damage;
        std::string message;
    };
    // Each case breaks one run, either through the copy fault hook or by damaging the data, and
    // names the part of the message it expects.
    const Case cases[] = {
        {"disk full while copying ZU.DBF",
         [](const std::string &) {
             // ENOSPC must surface as its system text, prefixed by the file name.
             setCopyFaultHook([](const std::string &target, std::uint64_t) {
                 return target.ends_with("ZU.DBF") ? ENOSPC : 0;
             });
         },
         "ZU.DBF: No space left on device"},
        {"disk full in the last block of the last file",
         [](const std::string &) {
             setCopyFaultHook([](const std::string &target, std::uint64_t) {
                 return target.ends_with("KA.DAT") ? EIO : 0;
             });
         },
         "KA.DAT: Input/output error"},
        {"a data file missing",
         [](const std::string &d) { std::filesystem::remove(d + "DE.SMT"); }, "DE.SMT: No such file"},
        {"a data table that the engine refuses",
         [](const std::string &d) { std::ofstream(d + "RE.DBF") << "not a table"; }, "RE.DBF"},
    };
    const std::string target = dir.dir() + "Backup/";
    makeBackupSet(target, dir.dir() + "EARLIER/", "Earlier", 10);
    const auto previous = snapshot(target);

    int round = 0;
    for (const Case &c : cases) {
        // Each case gets its own data directory, so the damage of one case cannot affect the next.
        const std::string d = dir.dir() + "case" + std::to_string(++round) + "/DATA/";
        makeDataDirectory(d, "New", 30);
        c.damage(d);
        const auto dataBefore = snapshot(d);
        const Status s = makeBackup(d, target);
        // The hook is cleared right after the run, so no later backup or check is faulted.
        setCopyFaultHook({});
        EXPECT_FALSE(s) << c.what;
        EXPECT_NE(s.errorString().find(c.message), std::string::npos) << c.what << ": " << s.errorString();
        // The target, marker included, must equal the set made before the failing run.
        EXPECT_TRUE(sameFiles(previous, snapshot(target))) << c.what;
        EXPECT_TRUE(sameFiles(dataBefore, snapshot(d))) << c.what;
    }
}

// A rename that fails at any step of the swap puts every file of the
// previous set back, marker included.
TEST_F(BackupTest, RenameFailingAtAnyStepPutsThePreviousSetBack)
{
    const std::string target = dir.dir() + "Backup/";
    makeBackupSet(target, dir.dir() + "EARLIER/", "Earlier", 10);
    const auto previous = snapshot(target);
    const auto dataBefore = snapshot(data);
    // Step k makes rename number k fail with EIO. The loop ends at the first step that a full run
    // never reaches. With n set files, steps 0 to 2n+1 fail, and at step 2n+2 the run succeeds.
    for (int step = 0;; ++step) {
        int renames = 0;
        setRenameFaultHook([&](const std::string &, const std::string &) { return renames++ == step ? EIO : 0; });
        const Status s = makeBackup(data, target);
        setRenameFaultHook({});
        // A run with no more than step renames never triggered the fault, so it must have
        // succeeded.
        if (renames <= step) { // the run got through without reaching the step
            ASSERT_TRUE(s) << s.errorString();
            EXPECT_EQ(step, 2 * int(setFiles().size()) + 2);
            break;
        }
        EXPECT_NE(s.errorString().find("Input/output error"), std::string::npos) << step << ": " << s.errorString();
        EXPECT_TRUE(sameFiles(previous, snapshot(target))) << "rename " << step << " failed";
        EXPECT_TRUE(sameFiles(dataBefore, snapshot(data))) << "rename " << step << " failed";
    }
}

TEST_F(BackupTest, UnwritableTargetIsReportedAndKeepsItsSet)
{
    const std::string target = dir.dir() + "ReadOnly/";
    std::filesystem::create_directories(target);
    // The first set is made while the target is still writable, so there is a set to keep.
    ASSERT_TRUE(makeBackup(data, target));
    const auto previous = snapshot(target);
    std::filesystem::permissions(target, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const std::string other = dir.dir() + "OTHER/";
    makeDataDirectory(other, "Other", 5);
    // The run happens in a child process that runs as "nobody" when the tests run as root, because
    // root would write despite the removed permission.
    const std::string message = tarvo::testing::runUnprivileged([&] { return makeBackup(other, target).errorString(); });
    // The error must name the folder that could not be created and give the system reason, while
    // the earlier set stays unchanged.
    EXPECT_NE(message.find("Cannot create a folder in " + target), std::string::npos) << message;
    EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
    EXPECT_TRUE(sameFiles(previous, snapshot(target)));
}

} // namespace
