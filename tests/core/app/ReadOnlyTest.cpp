// Tests of the read-only decision: file mode even for root, missing or protected directories.
#include "core/app/ReadOnly.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace tarvo;
using tarvo::testing::TempDir;

// The table pins isReadOnly. With a KA.DAT mode, the result is read-only exactly when the owner
// write bit 0200 is clear: 0644 and 0200 stay writable, while 0444, 0400 and 0004 do not. Without
// KA.DAT (nullopt), the result follows the directory's writability. A non-writable directory is
// read-only even for mode 0666.
TEST(ReadOnly, Decision)
{
    struct Case {
        std::optional<unsigned> mode;
        bool writable;
        bool expected;
    } cases[] = {
        {S_IFREG | 0644u, true, false}, {S_IFREG | 0444u, true, true}, {S_IFREG | 0400u, true, true},
        {S_IFREG | 0200u, true, false}, {S_IFREG | 0004u, true, true}, {std::nullopt, true, false},
        {std::nullopt, false, true},    {S_IFREG | 0666u, false, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isReadOnly(c.mode, c.writable), c.expected)
            << (c.mode ? std::to_string(*c.mode & 0777) : "no KA.DAT") << " writable=" << c.writable;
}

TEST(ReadOnly, LooksAtTheFileModeEvenForRoot)
{
    TempDir tmp;
    // Without KA.DAT, only the writability of the directory decides, and the TempDir directory is
    // writable.
    EXPECT_FALSE(decideReadOnly(tmp.dir())); // no KA.DAT, writable directory
    const std::string ka = tmp.write("KA.DAT", "header\r\n");
    EXPECT_FALSE(decideReadOnly(tmp.dir()));
    ::chmod(ka.c_str(), 0444);
    EXPECT_TRUE(decideReadOnly(tmp.dir()));
    ::chmod(ka.c_str(), 0644);
    EXPECT_FALSE(decideReadOnly(tmp.dir()));
    // The write test leaves nothing behind.
    int entries = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(tmp.dir()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(ReadOnly, MissingDataDirectory)
{
    TempDir tmp;
    // A directory that does not exist counts as not writable, so the decision falls to read-only.
    EXPECT_FALSE(directoryWritable(tmp.dir() + "missing/"));
    EXPECT_TRUE(decideReadOnly(tmp.dir() + "missing/"));
}

TEST(ReadOnly, WriteProtectedDirectory)
{
    TempDir tmp;
    // Root ignores the 0555 below, so for root the directory would test writable and the
    // expectations would not hold.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into write-protected directories";
    const std::string data = tmp.dir() + "DATA/";
    std::filesystem::create_directories(data);
    ::chmod(data.c_str(), 0555);
    EXPECT_FALSE(directoryWritable(data));
    EXPECT_TRUE(decideReadOnly(data));
}
