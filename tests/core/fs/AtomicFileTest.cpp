// Tests of replacing writes: file mode kept, no leftovers, failures leave the old file.
#include "core/fs/AtomicFile.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace tarvo;
using tarvo::testing::TempDir;

namespace {

// Counts every entry of dir, directories included, so a leftover temporary file shows up as an
// extra one.
int entriesIn(const std::string &dir)
{
    int n = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(dir))
        ++n;
    return n;
}

} // namespace

TEST(AtomicFile, ReplacesContentsKeepingModeAndLeavesNothingBehind)
{
    TempDir tmp;
    // The old content is longer than the new, so any leftover tail would show in the read below.
    const std::string path = tmp.write("KA.DAT", "a much longer old content");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(writeFileReplacing(path, "new").ok());
    EXPECT_EQ(TempDir::read(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The permission bits 0640 survive the replacement, and a count of one entry means no
    // temporary file remains.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entriesIn(tmp.dir()), 1);

    // A path that doesn't exist yet is created. The length-2 constructor keeps the leading NUL
    // byte, where a plain literal would stop.
    ASSERT_TRUE(writeFileReplacing(tmp.dir() + "NEW.CFG", std::string("\0\x01", 2)).ok());
    EXPECT_EQ(TempDir::read(tmp.dir() + "NEW.CFG"), std::string("\0\x01", 2));
}

TEST(AtomicFile, FailedWritesLeaveThePreviousFileWhole)
{
    TempDir tmp;
    const std::string protectedFile = tmp.write("OPTIONS.CFG", "old options");
    ::chmod(protectedFile.c_str(), 0444);
    EXPECT_FALSE(writeFileReplacing(protectedFile, "new").ok());
    EXPECT_EQ(TempDir::read(protectedFile), "old options");

    // A directory in the way: the rename fails and the temporary file goes.
    tmp.write("FILTER.CFG/keep", "x");
    const Status status = writeFileReplacing(tmp.dir() + "FILTER.CFG", "new");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(TempDir::read(tmp.dir() + "FILTER.CFG/keep"), "x");
    // The two entries are OPTIONS.CFG and the FILTER.CFG directory, so nothing else stays behind.
    EXPECT_EQ(entriesIn(tmp.dir()), 2);

    EXPECT_FALSE(writeFileReplacing(tmp.dir() + "no-dir/KA.DAT", "x").ok());
    EXPECT_FALSE(readWholeFile(tmp.dir() + "missing").ok());
}
