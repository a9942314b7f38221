// Helpers of the backup tests: folder snapshots, data directories, sets and restore scenes.
#pragma once

#include "../support/TempDir.h"

#include "core/backup/Backup.h"
#include "core/backup/BackupSet.h"
#include "core/config/CategoryLists.h"
#include "core/records/Database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace tarvo::testing {

// Every regular file under `dir` (hidden ones and sub-folders included),
// relative name -> bytes: two equal snapshots mean byte-for-byte equal folders.
inline std::map<std::string, std::string> snapshot(const std::string &dir)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(dir, ec))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), dir).string()] = TempDir::read(entry.path().string());
    return files;
}

// Two snapshots hold the same files with the same bytes; a failure names
// the files that differ instead of printing their bytes.
inline ::testing::AssertionResult sameFiles(const std::map<std::string, std::string> &expected,
                                            const std::map<std::string, std::string> &actual)
{
    std::string differing;
    for (const auto &[name, bytes] : expected) {
        const auto it = actual.find(name);
        if (it == actual.end())
            differing += " missing:" + name;
        else if (it->second != bytes)
            differing += " changed:" + name;
    }
    for (const auto &[name, bytes] : actual)
        if (!expected.count(name))
            differing += " extra:" + name;
    if (differing.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "files differ:" << differing;
}

// The set files of a folder, name -> bytes (missing ones absent).
inline std::map<std::string, std::string> setSnapshot(const std::string &dir)
{
    std::map<std::string, std::string> files;
    for (const std::string &name : backup::setFiles())
        if (std::filesystem::exists(dir + name))
            files[name] = TempDir::read(dir + name);
    return files;
}

// A data directory as the program keeps it: the four tables with `recipes`
// recipes (names and instructions begin with `tag`), some ingredients and
// garnishes, KA.DAT, the configuration and DEFAULT.BMP.
inline void makeDataDirectory(const std::string &dir, const std::string &tag, int recipes)
{
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Database::createAll(dir));
    Database db;
    ASSERT_TRUE(db.open(dir));
    const auto add = [](xbase::Table &t, const auto &write) {
        ASSERT_TRUE(t.appendBlank());
        ASSERT_TRUE(write());
        ASSERT_TRUE(t.commit());
    };
    for (int i = 1; i <= recipes; ++i) {
        Recipe r;
        r.name = tag + " recipe " + std::to_string(i);
        r.kat = 1 + i % 3;
        r.anleitung = tag + " instructions " + std::to_string(i) + std::string(std::size_t(40 + i % 90), '.');
        add(db.recipes().table(), [&] { return db.recipes().write(r, false); });
    }
    for (int i = 1; i <= 20; ++i) {
        Ingredient g;
        g.index = i;
        g.name = tag + " ingredient " + std::to_string(i);
        g.kommentar = tag + " comment " + std::to_string(i);
        add(db.ingredients().table(), [&] { return db.ingredients().write(g); });
    }
    for (int i = 1; i <= 5; ++i) {
        const Entry e{tag + " garnish " + std::to_string(i), tag + " garnish text", ""};
        add(db.garnishes().table(), [&] { return db.garnishes().write(e); });
    }
    ASSERT_TRUE(db.close());
    ASSERT_TRUE(writeCategoryLists(dir + "KA.DAT", {{tag + " Sours", "Highballs"}, {"Sweet", tag + " Dry"}}));
    std::ofstream(dir + "OPTIONS.CFG", std::ios::binary) << std::string(88, 'o');
    std::ofstream(dir + "DEFAULT.BMP", std::ios::binary) << "BM";
}

using Files = std::map<std::string, std::string>;

// Writes each file of `files` into `dir`, replacing what is there.
inline void writeFiles(const std::string &dir, const Files &files)
{
    for (const auto &[name, bytes] : files)
        std::ofstream(dir + name, std::ios::binary | std::ios::trunc) << bytes;
}

// Makes a data directory of `recipes` recipes tagged `tag` in `scratch` and
// backs it up into the folder `set` (created).
inline void makeBackupSet(const std::string &set, const std::string &scratch, const std::string &tag, int recipes)
{
    makeDataDirectory(scratch, tag, recipes);
    std::filesystem::create_directories(set);
    const Status made = backup::makeBackup(scratch, set);
    ASSERT_TRUE(made) << made.errorString();
}

// A data directory DATA/ of "Old" recipes and a set Set/ of "New" ones, with
// what the data directory holds before and after the set is restored.
struct RestoreScene {
    RestoreScene(const TempDir &dir, int oldRecipes, int newRecipes)
        : data(dir.dir() + "DATA/"), set(dir.dir() + "Set/")
    {
        makeDataDirectory(data, "Old", oldRecipes);
        makeBackupSet(set, dir.dir() + "NEW/", "New", newRecipes);
        oldData = snapshot(data);
        restored = oldData;
        for (const auto &[name, bytes] : setSnapshot(set))
            restored[name] = bytes;
    }
    // Puts the old data files back after a restore.
    void reset() const { writeFiles(data, oldData); }

    std::string data, set;
    Files oldData, restored;
};

// Runs `body` in a child process that cannot write where only root could
// (as the unprivileged user "nobody" when the tests run as root) and
// returns the text it reports.
template <typename Body>
std::string runUnprivileged(Body body)
{
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const std::string report = body();
        const bool written = ::write(fds[1], report.data(), report.size()) == ssize_t(report.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return report;
}

} // namespace tarvo::testing
