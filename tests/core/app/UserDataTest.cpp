// The installed layout: finding the shipped files, the user's folder, and the
// first-start copy with its interrupted and failing cases.
#include "core/app/UserData.h"
#include "core/fs/FileCopy.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

using namespace tarvo;
using tarvo::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// A shipped installation below `root`: share/tarvo/ with user data files,
// interface files and an own photo, and bin/ beside it.
std::string makeInstallation(const TempDir &tmp, const std::string &root = "usr/")
{
    // User files (the DBF and SMT tables and KA.DAT) and shared files (a picture, a sound and the
    // ICONS folder) are mixed, so that prepareUserData has to sort them. The returned share path
    // ends in a slash.
    const std::string share = root + "share/tarvo/";
    tmp.write(share + "DATA/RE.DBF", "shipped recipes");
    tmp.write(share + "DATA/RE.SMT", "shipped memos");
    tmp.write(share + "DATA/KA.DAT", "header\r\nSour\r\n");
    tmp.write(share + "DATA/DEFAULT.BMP", "BM picture");
    tmp.write(share + "DATA/1.WAV", "RIFF");
    tmp.write(share + "DATA/ICONS/HI01.PNG", "png");
    tmp.write(share + "OWN/OWN1.JPG", "jpeg");
    // An empty bin/ stands beside share/, so that root/bin with the relative path ../share/tarvo
    // reaches the shipped files.
    fs::create_directories(tmp.dir() + root + "bin");
    return tmp.dir() + share;
}

} // namespace

TEST(UserData, SharedInstallationFoundBesideTheExecutable)
{
    TempDir tmp;
    const std::string share = makeInstallation(tmp);
    tmp.write("portable/DATA/KA.DAT", "");
    tmp.write("portable/share/tarvo/DATA/KA.DAT", "");
    fs::create_directories(tmp.dir() + "empty/bin");
    // Both spellings, with and without trailing slashes, must resolve to the same slash-terminated
    // share path.
    EXPECT_EQ(findSharedInstallation(tmp.dir() + "usr/bin", "../share/tarvo"), share);
    EXPECT_EQ(findSharedInstallation(tmp.dir() + "usr/bin/", "../share/tarvo/"), share);
    // DATA/ beside the executable is the portable layout, whatever else lies there.
    EXPECT_EQ(findSharedInstallation(tmp.dir() + "portable", "share/tarvo"), std::nullopt);
    // A bin/ with no share/tarvo/ beside it gives nullopt.
    EXPECT_EQ(findSharedInstallation(tmp.dir() + "empty/bin", "../share/tarvo"), std::nullopt);
}

TEST(UserData, DefaultFolderFollowsXdgDataHome)
{
    struct {
        const char *xdg, *home, *expected;
    } cases[] = {
        {"/x/data", "/home/u", "/x/data/tarvo/"},
        {"/x/data/", "/home/u", "/x/data/tarvo/"},
        {"relative/data", "/home/u", "/home/u/.local/share/tarvo/"}, // not absolute: ignored
        {"", "/home/u/", "/home/u/.local/share/tarvo/"},
        {nullptr, "/home/u", "/home/u/.local/share/tarvo/"},
        {nullptr, "", ""},
        {nullptr, nullptr, ""},
    };
    // An absolute XDG value gets "tarvo/" appended, with one slash either way. A relative or empty
    // value falls back to HOME plus ".local/share/tarvo/". An empty or null HOME then yields an
    // empty string.
    for (const auto &c : cases)
        EXPECT_EQ(defaultUserDataDir(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "null");
}

TEST(UserData, UserDataFilesAreTheTablesAndSettings)
{
    // DBF and SMT tables, KA.DAT and .CFG files count as user data in either letter case.
    // "KA.DAT.bak" and a bare "DBF" do not, so the whole name or extension must match.
    for (const char *name : {"RE.DBF", "re.dbf", "ZU.SMT", "K_D.DBF", "KA.DAT", "OPTIONS.CFG", "filter.cfg"})
        EXPECT_TRUE(isUserDataFile(name)) << name;
    for (const char *name : {"DEFAULT.BMP", "INTROHI.JPG", "TARVO.MID", "1.WAV", "ICONS", "KA.DAT.bak", "DBF"})
        EXPECT_FALSE(isUserDataFile(name)) << name;
}

TEST(UserData, FirstStartCopiesUserFilesAndLinksTheRest)
{
    TempDir tmp;
    const std::string share = makeInstallation(tmp);
    // Files shipped without write permission must still become the user's to change.
    fs::permissions(share + "DATA/RE.DBF", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string user = tmp.dir() + "home/.local/share/tarvo/";

    ASSERT_TRUE(prepareUserData(share, user));

    // User data files become real copies with equal bytes, not links.
    for (const char *name : {"RE.DBF", "RE.SMT", "KA.DAT"}) {
        EXPECT_FALSE(fs::is_symlink(user + "DATA/" + name)) << name;
        EXPECT_EQ(TempDir::read(user + "DATA/" + name), TempDir::read(share + "DATA/" + name)) << name;
    }
    EXPECT_NE(fs::status(user + "DATA/RE.DBF").permissions() & fs::perms::owner_write, fs::perms::none);
    // Everything else becomes a symlink to the absolute shipped path. ICONS is linked as a whole
    // folder, and its contents are read through the link.
    for (const char *name : {"DEFAULT.BMP", "1.WAV", "ICONS"}) {
        ASSERT_TRUE(fs::is_symlink(user + "DATA/" + name)) << name;
        EXPECT_EQ(fs::read_symlink(user + "DATA/" + name), fs::path(share + "DATA/" + name)) << name;
    }
    EXPECT_EQ(TempDir::read(user + "DATA/ICONS/HI01.PNG"), "png");
    EXPECT_EQ(TempDir::read(user + "OWN/OWN1.JPG"), "jpeg");
    // The working folder of the copy must be gone after a successful run.
    EXPECT_FALSE(fs::exists(user + kPartialCopyName));
}

TEST(UserData, LaterStartsKeepTheUsersTablesAndFollowTheInstallation)
{
    TempDir tmp;
    const std::string share = makeInstallation(tmp);
    const std::string user = tmp.dir() + "user/";
    ASSERT_TRUE(prepareUserData(share, user));
    tmp.write("user/DATA/RE.DBF", "recipes with the user's marks");
    tmp.write("user/DATA/OPTIONS.CFG", "user options");
    tmp.write("user/OWN/OWN9.JPG", "user photo");

    // A newer package: new tables, a new picture, one picture less, and the
    // whole installation moved elsewhere.
    const std::string moved = makeInstallation(tmp, "opt/");
    tmp.write("opt/share/tarvo/DATA/RE.DBF", "newer shipped recipes");
    tmp.write("opt/share/tarvo/DATA/NEW.BMP", "new picture");
    fs::remove(moved + "DATA/1.WAV");
    // Deleting usr/ leaves the old links dangling. The second run must therefore relink to the
    // moved installation and must not follow the old targets.
    fs::remove_all(tmp.dir() + "usr");
    ASSERT_TRUE(prepareUserData(moved, user));

    // The user's own tables, settings and photos survive the newer package.
    EXPECT_EQ(TempDir::read(user + "DATA/RE.DBF"), "recipes with the user's marks");
    EXPECT_EQ(TempDir::read(user + "DATA/OPTIONS.CFG"), "user options");
    EXPECT_EQ(TempDir::read(user + "OWN/OWN9.JPG"), "user photo");
    EXPECT_EQ(fs::read_symlink(user + "DATA/DEFAULT.BMP"), fs::path(moved + "DATA/DEFAULT.BMP"));
    EXPECT_EQ(TempDir::read(user + "DATA/NEW.BMP"), "new picture");
    // The link to 1.WAV, which the new package no longer ships, must not remain as a symlink.
    EXPECT_FALSE(fs::is_symlink(user + "DATA/1.WAV")) << "a link to a removed file stays behind";
}

TEST(UserData, InterruptedFirstStartIsRedone)
{
    TempDir tmp;
    const std::string share = makeInstallation(tmp);
    const std::string user = tmp.dir() + "user/";
    // What a start killed half-way through its copy leaves.
    tmp.write("user/" + kPartialCopyName + "/RE.DBF", "shipp");
    tmp.write("user/" + kPartialCopyName + "/OLD.DBF", "from an older installation");

    ASSERT_TRUE(prepareUserData(share, user));

    EXPECT_EQ(TempDir::read(user + "DATA/RE.DBF"), "shipped recipes");
    EXPECT_EQ(TempDir::read(user + "DATA/KA.DAT"), TempDir::read(share + "DATA/KA.DAT"));
    EXPECT_FALSE(fs::exists(user + "DATA/OLD.DBF"));
    EXPECT_FALSE(fs::exists(user + kPartialCopyName));
}

TEST(UserData, FailingCopyLeavesNoDataFolderAndIsRetried)
{
    TempDir tmp;
    const std::string share = makeInstallation(tmp);
    const std::string user = tmp.dir() + "user/";
    // The hook fails every write to KA.DAT with ENOSPC. The previous hook is kept so it can be put
    // back.
    const CopyFaultHook previous = setCopyFaultHook([](const std::string &target, std::uint64_t) {
        return target.ends_with("KA.DAT") ? ENOSPC : 0;
    });
    const Status failed = prepareUserData(share, user);
    // The hook is restored before any ASSERT, so an early return cannot leave it active for later
    // tests.
    setCopyFaultHook(previous);

    ASSERT_FALSE(failed);
    // The error text must name the failing file.
    EXPECT_NE(failed.errorString().find("KA.DAT"), std::string::npos) << failed.errorString();
    // No DATA folder is left, so the next start treats the folder as a first start, and the retry
    // below succeeds.
    EXPECT_FALSE(fs::exists(user + "DATA"));

    ASSERT_TRUE(prepareUserData(share, user));
    EXPECT_EQ(TempDir::read(user + "DATA/KA.DAT"), TempDir::read(share + "DATA/KA.DAT"));
}

TEST(UserData, InstalledDirectorySet)
{
    TempDir tmp;
    const std::string share = makeInstallation(tmp);
    const std::string home = tmp.dir() + "home/.local/share/tarvo/";
    // A regular file where a folder is expected makes blocker/tarvo/ impossible to create.
    tmp.write("blocker", "a file where a folder should be");
    struct Case {
        const char *what;
        Settings settings;
        std::string defaultUser;
        std::string program; // expected program directory
        bool readOnly;
    } cases[] = {
        {"first start", {}, home, home, false},
        {"the Program setting wins", {{"program", tmp.dir() + "elsewhere"}}, home, tmp.dir() + "elsewhere/", false},
        {"an empty Program setting is no setting", {{"Program", ""}}, home, home, false},
        {"no home", {}, "", share, true},
        {"home cannot hold folders", {}, tmp.dir() + "blocker/tarvo/", share, true},
    };
    // DATA/ and OWN/ follow the program directory, while PIC/ and the sound folder always point
    // into the share. Read-only starts write nothing back and report a problem naming the home
    // folder or the blocked path. Writable starts store Program, pic and sound, and prepare
    // RE.DBF.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const InstalledStart start = resolveInstalledDirectories(c.settings, share, c.defaultUser);
        EXPECT_EQ(start.readOnly, c.readOnly);
        EXPECT_EQ(start.dirs, (DirectorySet{c.program, c.program + "DATA/", c.program + "OWN/", share + "PIC/",
                                            share + "DATA/"}));
        if (c.readOnly) {
            EXPECT_TRUE(start.writeBack.empty());
            EXPECT_NE(start.problem.find(c.defaultUser.empty() ? "home folder" : c.defaultUser), std::string::npos)
                << start.problem;
        } else {
            EXPECT_EQ(start.problem, "");
            EXPECT_EQ(findSetting(start.writeBack, "Program"), c.program);
            EXPECT_EQ(findSetting(start.writeBack, "pic"), share + "PIC/");
            EXPECT_EQ(findSetting(start.writeBack, "sound"), share + "DATA/");
            EXPECT_TRUE(fs::is_regular_file(c.program + "DATA/RE.DBF"));
        }
    }
}
