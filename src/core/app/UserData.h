// Where an installed copy keeps each user's data, and the first-start copy that puts it there.
#pragma once

#include "core/Result.h"
#include "core/app/Directories.h"

#include <optional>
#include <string>

// Where an installed copy (executable in bin/, shipped files in share/tarvo/)
// keeps each user's data, and the first-start copy that puts it there.
namespace tarvo {

// The installation's folder of shipped files, `executableDir` + `shareFromBin`
// with a trailing "/", when it holds DATA/ and the executable has no DATA/
// beside it. nullopt: the portable layout (build tree, unpacked folder).
std::optional<std::string> findSharedInstallation(const std::string &executableDir, const std::string &shareFromBin);

// Where share/tarvo lies as seen from the installed executable's folder, as
// the build's install directories put it.
extern const char *const kShareFromBin;

// The user's data folder: $XDG_DATA_HOME/tarvo/ when that variable holds an
// absolute path, else $HOME/.local/share/tarvo/; "" without a usable home.
std::string defaultUserDataDir(const char *xdgDataHome, const char *home);

// Whether a shipped file of DATA/ belongs to the user's data and is copied:
// the tables with their memo files, KA.DAT, OPTIONS.CFG and FILTER.CFG. The
// rest (interface pictures, sounds, music, ICONS/) stays shared.
bool isUserDataFile(const std::string &name);

// The name of the folder the first-start copy is made in, inside the user's
// folder; renamed to DATA/ once complete, so DATA/ is there only when whole.
inline const std::string kPartialCopyName = ".DATA.partial";

// Makes `userDir` hold the user's data. First start (no DATA/ yet): the user
// data files of `sharedDir`/DATA/ and the files of `sharedDir`/OWN/ are copied
// into a temporary folder that is then renamed into place; a temporary folder
// left by an interrupted start is discarded first. An existing DATA/ is never
// overwritten. At every start, each other entry of the shared DATA/ gets a
// symbolic link of its name in the user's DATA/ (or a copy where links
// cannot be made), so the program finds the interface pictures of the
// installation that runs it. Both paths end in "/".
Status prepareUserData(const std::string &sharedDir, const std::string &userDir);

struct InstalledStart {
    DirectorySet dirs;
    bool readOnly = false; // the user's folder is unusable: the shipped data, read-only
    std::string problem;   // what to tell the user then, naming the folder; "" when fine
    Settings writeBack;    // Program, Pic, Sound and Release to record; empty when read-only
};

// The directory set of an installed copy. Program directory: the `Program`
// setting when given, else `defaultUserDir`; it receives the user's data
// (prepareUserData). Pictures and sounds are read from the installation in
// place. When the user's folder cannot be made or filled, the program
// directory is the installation itself, read-only, with `problem` set.
InstalledStart resolveInstalledDirectories(const Settings &settings, const std::string &sharedDir,
                                           const std::string &defaultUserDir);

} // namespace tarvo
