// Tests of the directory set: settings names ignoring case, installed and portable layouts.
#include "core/app/Directories.h"

#include <gtest/gtest.h>

#include <set>

using namespace tarvo;

namespace {

std::function<bool(const std::string &)> existing(std::set<std::string> files)
{
    // Answers true only for the listed paths, so each case decides which files exist.
    return [files](const std::string &path) { return files.count(path) > 0; };
}

} // namespace

TEST(Directories, SettingsNamesIgnoreCase)
{
    // Two keys differ only in case, and the later one, /q, is the one found.
    const Settings s = {{"PROGRAM", "/a/"}, {"Pic", "/p"}, {"pic", "/q"}};
    EXPECT_EQ(findSetting(s, "Program"), "/a/");
    EXPECT_EQ(findSetting(s, "PIC"), "/q");
    EXPECT_EQ(findSetting(s, "sound"), std::nullopt);
}

TEST(Directories, InstalledAndPortableLayouts)
{
    // Only the portable layout writes these settings back. The installed layout writes nothing, as
    // the loop's last check expects.
    const Settings portableWriteBack = {
        {"Program", "/home/u/tarvo/"}, {"Sound", "/home/u/tarvo/DATA/"}, {"Pic", "/home/u/tarvo/PIC/"}, {"Release", "14"}};
    const DirectorySet portableDirs = {"/home/u/tarvo/", "/home/u/tarvo/DATA/", "/home/u/tarvo/OWN/",
                                       "/home/u/tarvo/PIC/", "/home/u/tarvo/DATA/"};
    struct Case {
        const char *what;
        Settings settings;
        std::set<std::string> files;
        bool installed;
        DirectorySet dirs;
    } cases[] = {
        {"installed", {{"Program", "/opt/tarvo/"}, {"pic", "/srv/pic"}, {"sound", "/srv/snd/"}},
         {"/opt/tarvo/Tarvo"}, true,
         {"/opt/tarvo/", "/opt/tarvo/DATA/", "/opt/tarvo/OWN/", "/srv/pic/", "/srv/snd/"}},
        {"blanks around Program are trimmed, a missing slash added",
         {{"program", "  /opt/tarvo \t"}, {"PIC", "/srv/pic"}, {"Sound", ""}}, {"/opt/tarvo/Tarvo"}, true,
         {"/opt/tarvo/", "/opt/tarvo/DATA/", "/opt/tarvo/OWN/", "/srv/pic/", ""}},
        {"installed without pic and sound settings", {{"Program", "/opt/tarvo/"}}, {"/opt/tarvo/Tarvo"}, true,
         {"/opt/tarvo/", "/opt/tarvo/DATA/", "/opt/tarvo/OWN/", "c:\\xxx/", "c:\\xxx/"}},
        {"registered directory without the executable", {{"Program", "/opt/tarvo/"}, {"pic", "/srv/pic"}},
         {"/opt/tarvo/Tarvo.exe"}, false, portableDirs},
        {"no settings at all", {}, {}, false, portableDirs},
        {"empty Program does not look in the working directory", {{"Program", "  "}}, {"Tarvo"}, false,
         portableDirs},
    };
    // The layout counts as installed only when the executable Tarvo exists in the Program
    // directory. Tarvo.exe alone, an empty or missing Program, or a file in the working directory
    // all give the portable layout. Missing pic and sound settings give the fixed fallback shown,
    // and an empty one stays empty.
    for (const Case &c : cases) {
        const DirectoryResolution r = resolveDirectories(c.settings, "/home/u/tarvo", existing(c.files));
        EXPECT_EQ(r.installed, c.installed) << c.what;
        EXPECT_EQ(r.dirs, c.dirs) << c.what;
        EXPECT_EQ(r.writeBack, c.installed ? Settings{} : portableWriteBack) << c.what;
    }
    // A trailing slash on the working directory changes nothing, and with no existence check the
    // layout is portable.
    EXPECT_EQ(resolveDirectories({}, "/home/u/tarvo/", nullptr).dirs, portableDirs);
}
