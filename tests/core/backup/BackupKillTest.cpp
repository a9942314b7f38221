// Backup and restore killed at random points: the data directory always
// opens and holds the old or the restored files, byte for byte, and a backup
// target shows a marker only over one whole set.
#include "BackupFixture.h"

#include "core/backup/Backup.h"
#include "core/backup/BackupSet.h"
#include "core/backup/Restore.h"
#include "core/fs/FileCopy.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

using namespace tarvo;
using namespace tarvo::backup;
using namespace tarvo::testing;

namespace {

// Rounds whose kill must land before the run finished, and a bound on all rounds.
constexpr int kKillsMidway = 40;
constexpr int kMaxRounds = 200;

// Runs `operation` in a child and kills it with SIGKILL after `delay`
// microseconds from its start; true when the child had already finished.
template <typename Operation>
bool runAndKill(Operation operation, useconds_t delay)
{
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        char started = 'S';
        if (::write(fds[1], &started, 1) != 1)
            ::_exit(3);
        operation();
        char done = 'D';
        if (::write(fds[1], &done, 1) != 1)
            ::_exit(3);
        for (;;)
            ::pause();
    }
    ::close(fds[1]);
    char c = 0;
    EXPECT_EQ(::read(fds[0], &c, 1), 1);
    ::usleep(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    const bool finished = ::read(fds[0], &c, 1) == 1;
    ::close(fds[0]);
    return finished;
}

// The shortest of three runs: the kills are spread over the time a run
// takes when the disk is not busy with something else.
template <typename Operation, typename Reset>
useconds_t durationOf(Operation operation, Reset reset)
{
    long shortest = 0;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        const long us =
            long(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
        shortest = i == 0 ? us : std::min(shortest, us);
        reset();
    }
    return useconds_t(shortest);
}

bool opens(const std::string &dir)
{
    Database db;
    return db.open(dir).ok() && db.close().ok();
}

// Runs `operation` in a child that kills itself just before its rename
// number `step` (counting from 0); false when it finished before that.
template <typename Operation>
bool runAndCrashAtRename(Operation operation, int step)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        int renames = 0;
        setRenameFaultHook([&](const std::string &, const std::string &) {
            if (renames++ == step)
                ::raise(SIGKILL);
            return 0;
        });
        operation();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
}

template <typename Operation>
int renamesOf(Operation operation)
{
    int renames = 0;
    setRenameFaultHook([&](const std::string &, const std::string &) {
        ++renames;
        return 0;
    });
    operation();
    setRenameFaultHook({});
    return renames;
}

bool hasFolderBeginning(const std::string &dir, const std::string &prefix, const std::string &suffix = {})
{
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(suffix))
            return true;
    }
    return false;
}

TEST(BackupKillTest, RestoreKilledAnywhereLeavesTheOldOrTheRestoredData)
{
    TempDir dir;
    const RestoreScene scene(dir, 300, 400);
    const std::string &data = scene.data;
    const std::string &set = scene.set;
    const useconds_t duration =
        durationOf([&] { ASSERT_TRUE(restoreBackup(set, data).status); }, [&] { scene.reset(); });

    std::mt19937 rng(20261213);
    int rounds = 0, midway = 0, old = 0, replaced = 0, finishedAtStart = 0;
    for (int round = 0; midway < kKillsMidway && round < kMaxRounds; ++round, ++rounds) {
        const useconds_t delay = useconds_t(rng() % (duration + 1));
        if (!runAndKill([&] { restoreBackup(set, data); }, delay))
            ++midway;
        // What the next start finds.
        if (hasFolderBeginning(data, kRestoreWorkPrefix, kRestoreReadySuffix))
            ++finishedAtStart;
        ASSERT_TRUE(recoverInterruptedRestore(data)) << "round " << round;
        ASSERT_TRUE(opens(data)) << "round " << round;
        const Files now = snapshot(data);
        if (now == scene.oldData) {
            ++old;
        } else {
            ASSERT_TRUE(sameFiles(scene.restored, now)) << "round " << round << ", killed after " << delay << " us";
            ++replaced;
            scene.reset();
        }
    }
    std::cout << "[ kill loop ] restore: " << rounds << " rounds, " << midway << " killed before the end of a "
              << duration << " us run; " << old << " left the old data, " << replaced << " the restored data ("
              << finishedAtStart << " of them finished by the recovery at the next start)\n";
    EXPECT_GE(midway, 30);
}

TEST(BackupKillTest, BackupKilledAnywhereLeavesTheDataAndAWholeSetOrNoMarker)
{
    TempDir dir;
    const std::string data = dir.dir() + "DATA/";
    const std::string target = dir.dir() + "Backup/";
    makeDataDirectory(data, "Now", 300);
    makeBackupSet(target, dir.dir() + "EARLIER/", "Earlier", 300);
    const Files dataBefore = snapshot(data);
    const Files previousSet = setSnapshot(target);
    const Files newSet = setSnapshot(data);

    const std::string measure = dir.dir() + "Measure/";
    std::filesystem::create_directories(measure);
    const useconds_t duration = durationOf([&] { ASSERT_TRUE(makeBackup(data, measure)); }, [] {});

    std::mt19937 rng(20261214);
    int rounds = 0, midway = 0, previous = 0, fresh = 0, noMarker = 0;
    for (int round = 0; midway < kKillsMidway && round < kMaxRounds; ++round, ++rounds) {
        // Every round starts from the earlier set, so that a kill shows which
        // step it cut.
        writeFiles(target, previousSet);
        writeFiles(target, {{kMarkerName, kMarkerText}});
        const useconds_t delay = useconds_t(rng() % (duration + 1));
        // The child is killed at a random point: there is no result to look at.
        if (!runAndKill([&] { (void)makeBackup(data, target); }, delay))
            ++midway;
        ASSERT_TRUE(opens(data)) << "round " << round;
        ASSERT_TRUE(sameFiles(dataBefore, snapshot(data))) << "round " << round;
        const Files set = setSnapshot(target);
        if (!std::filesystem::exists(target + kMarkerName))
            ++noMarker;
        else if (set == previousSet)
            ++previous;
        else if (set == newSet)
            ++fresh;
        else
            FAIL() << "round " << round << ": the marker stands over a mix of sets";
    }
    std::cout << "[ kill loop ] backup: " << rounds << " rounds, " << midway << " killed before the end of a "
              << duration << " us run; " << previous << " kept the previous set, " << fresh << " hold the new set, "
              << noMarker << " were cut off while the sets were swapped (no marker)\n";
    EXPECT_GE(midway, 30);

    // The next backup clears whatever the killed runs left behind.
    ASSERT_TRUE(makeBackup(data, target));
    Files expected = newSet;
    expected[kMarkerName] = kMarkerText;
    EXPECT_TRUE(sameFiles(expected, snapshot(target)));
    EXPECT_FALSE(hasFolderBeginning(target, kBackupWorkPrefix));
}

// Cut off before each rename in turn: before the first the old data stay;
// from the one that marks the copies ready on, the next start finishes it.
TEST(BackupKillTest, RestoreCutOffBeforeEachRename)
{
    TempDir dir;
    const RestoreScene scene(dir, 30, 20);
    const int renames = renamesOf([&] { ASSERT_TRUE(restoreBackup(scene.set, scene.data).status); });
    ASSERT_EQ(renames, 1 + int(setFiles().size())); // ready mark, then one per file
    scene.reset();

    for (int step = 0; step < renames; ++step) {
        ASSERT_TRUE(runAndCrashAtRename([&] { restoreBackup(scene.set, scene.data); }, step)) << step;
        ASSERT_TRUE(recoverInterruptedRestore(scene.data)) << step;
        ASSERT_TRUE(opens(scene.data)) << step;
        EXPECT_TRUE(sameFiles(step == 0 ? scene.oldData : scene.restored, snapshot(scene.data)))
            << "cut before rename " << step;
        scene.reset();
    }
}

// Cut off before each rename in turn: the target shows the previous set with
// its marker until the first rename, no marker while the sets are swapped,
// and never a marker over a mix.
TEST(BackupKillTest, BackupCutOffBeforeEachRename)
{
    TempDir dir;
    const std::string data = dir.dir() + "DATA/";
    const std::string target = dir.dir() + "Backup/";
    makeDataDirectory(data, "Now", 30);
    makeBackupSet(target, dir.dir() + "EARLIER/", "Earlier", 20);
    Files previous = setSnapshot(target);
    previous[kMarkerName] = kMarkerText;
    const std::string measure = dir.dir() + "Measure/";
    makeBackupSet(measure, dir.dir() + "EARLIER/", "Earlier", 20);
    const int renames = renamesOf([&] { ASSERT_TRUE(makeBackup(data, measure)); });
    // Marker and files aside, new files in, marker in.
    ASSERT_EQ(renames, 2 * int(setFiles().size()) + 2);

    for (int step = 0; step < renames; ++step) {
        writeFiles(target, previous);
        // The child is killed part-way: there is no result to look at.
        ASSERT_TRUE(runAndCrashAtRename([&] { (void)makeBackup(data, target); }, step)) << step;
        if (step == 0) {
            Files now = setSnapshot(target);
            now[kMarkerName] = TempDir::read(target + kMarkerName);
            EXPECT_TRUE(sameFiles(previous, now)) << "cut before rename " << step;
        } else {
            EXPECT_FALSE(std::filesystem::exists(target + kMarkerName)) << "cut before rename " << step;
        }
    }
}

} // namespace
