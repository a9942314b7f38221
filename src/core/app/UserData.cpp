// The per-user data folder of an installed copy: the first-start copy and the shared links.
#include "core/app/UserData.h"

#include "core/fs/FileCopy.h"
#include "core/quantity/Quantity.h"

#include <algorithm>
#include <filesystem>

#ifndef TARVO_SHARE_FROM_BIN
// Resolved relative to the executable's folder: findSharedInstallation joins it to that folder and
// normalizes the result, so from /usr/bin the default gives /usr/share/tarvo. A build can define
// TARVO_SHARE_FROM_BIN to another path.
#define TARVO_SHARE_FROM_BIN "../share/tarvo"
#endif

namespace tarvo {

namespace fs = std::filesystem;

// Gives callers the build's value for findSharedInstallation without their needing the macro.
const char *const kShareFromBin = TARVO_SHARE_FROM_BIN;

namespace {

// Upper-cases ASCII only. Bytes outside a–z, including those of non-ASCII names, pass through
// unchanged, so "re.dbf" and "RE.DBF" compare alike.
std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return s;
}

bool endsWith(const std::string &s, const std::string &tail)
{
    // The size test comes first, so compare is never given an offset below zero. A tail longer
    // than s yields false.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

Error fileError(const std::string &what, const fs::path &path, const std::error_code &ec)
{
    // Produces "<what> <path>: <system message>", the form every error of this file takes.
    return Error{what + " " + path.string() + ": " + ec.message()};
}

// Copies the regular files of `from` for which `take` says yes into `to`.
template <typename Take>
Status copyFiles(const fs::path &from, const fs::path &to, Take take)
{
    std::error_code ec;
    // A missing source folder is not an error: that shipped folder simply adds nothing to the
    // copy.
    if (!fs::is_directory(from, ec))
        return {};
    // The iterator takes ec, so failing to open or advance ends the loop instead of throwing. The
    // code checks ec once the loop has finished.
    for (const fs::directory_entry &entry : fs::directory_iterator(from, ec)) {
        const std::string name = entry.path().filename().string();
        // Subfolders are skipped, so the copy is flat.
        if (!entry.is_regular_file() || !take(name))
            continue;
        // The first failed file stops the copy. Files already copied stay in `to`, which callers
        // use as a temporary folder.
        if (Status s = copyFile(entry.path().string(), (to / name).string()); !s)
            return s;
    }
    if (ec)
        return fileError("Cannot read the folder", from, ec);
    return {};
}

// The first-start copy: everything goes into a temporary folder first; DATA/
// appears by one rename at the end, so it is either absent or complete.
Status copyUserData(const fs::path &shared, const fs::path &user)
{
    const fs::path partial = user / kPartialCopyName;
    std::error_code ec;
    // Discards a folder left by an interrupted start, so no half-copied file from it survives. A
    // missing folder is not an error.
    fs::remove_all(partial, ec);
    if (ec)
        return fileError("Cannot remove the unfinished copy", partial, ec);
    // create_directories returns false both when the folder exists and on failure, so only ec
    // decides. Creating partial/OWN also creates partial.
    if (!fs::create_directories(partial / "OWN", ec) && ec)
        return fileError("Cannot create the folder", partial, ec);
    // Copies only the files isUserDataFile accepts. Every other entry of the shared DATA/ gets a
    // link later, from linkSharedFiles.
    if (Status s = copyFiles(shared / "DATA", partial, isUserDataFile); !s)
        return s;
    if (Status s = copyFiles(shared / "OWN", partial / "OWN", [](const std::string &) { return true; }); !s)
        return s;
    // Own photos the user already has stay as they are.
    if (!fs::exists(user / "OWN", ec)) {
        // Own photos are moved into place only when the user has none. The rename also empties
        // partial/OWN in that case.
        fs::rename(partial / "OWN", user / "OWN", ec);
        if (ec)
            return fileError("Cannot create the folder", user / "OWN", ec);
    }
    // Otherwise the unused copy of OWN is dropped, so it does not end up inside DATA/ after the
    // final rename.
    fs::remove_all(partial / "OWN", ec);
    // The partial folder is synced before it is renamed, so its contents are on the device before
    // the name DATA/ is given to them.
    if (Status s = syncDirectory(partial.string()); !s)
        return s;
    // This single rename makes DATA/ appear. Until it succeeds, prepareUserData sees no DATA/ and
    // repeats the whole copy at the next start.
    fs::rename(partial, user / "DATA", ec);
    if (ec)
        return fileError("Cannot create the folder", user / "DATA", ec);
    // Syncing the parent makes the rename itself durable.
    return syncDirectory(user.string());
}

// Points `link` at `target` unless it already does; a file of the user's
// own under that name is left alone.
Status linkShared(const fs::path &target, const fs::path &link)
{
    std::error_code ec;
    // symlink_status does not follow the link, so a dangling link is still seen as a link rather
    // than as nothing.
    const fs::file_status status = fs::symlink_status(link, ec);
    if (fs::is_symlink(status)) {
        // The paths are compared as written, not resolved, so a link that spells the same target
        // differently is replaced.
        if (fs::read_symlink(link, ec) == target)
            return {};
        // A link to another target is removed so that create_symlink does not meet an existing
        // name.
        fs::remove(link, ec);
    } else if (fs::exists(status)) {
        // A real file or folder of that name is the user's own and wins over the shared one.
        return {};
    }
    fs::create_symlink(target, link, ec);
    if (!ec)
        return {};
    // A file system without links (a FAT stick as home): a copy does as well.
    if (fs::is_directory(target)) {
        // skip_existing keeps whatever a previous copy already put under the link's name.
        fs::copy(target, link, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
        return ec ? fileError("Cannot copy", target, ec) : Status{};
    }
    return copyFile(target.string(), link.string());
}

Status linkSharedFiles(const fs::path &shared, const fs::path &user)
{
    std::error_code ec;
    const fs::path from = shared / "DATA";
    const fs::path to = user / "DATA";
    // Unlike copyFiles, a missing shared DATA/ sets ec here. The check after the loop then reports
    // it.
    for (const fs::directory_entry &entry : fs::directory_iterator(from, ec)) {
        const std::string name = entry.path().filename().string();
        // User data files were copied at the first start and belong to the user. A link would
        // point them back at the shipped copies.
        if (isUserDataFile(name))
            continue;
        if (Status s = linkShared(entry.path(), to / name); !s)
            return s;
    }
    if (ec)
        return fileError("Cannot read the folder", from, ec);
    // Links to what an older installation had and this one has not.
    for (const fs::directory_entry &entry : fs::directory_iterator(to, ec))
        if (entry.is_symlink() && !fs::exists(entry.path()))
            fs::remove(entry.path(), ec);
    // The cleanup pass reuses ec, but its errors are not reported. The result depends only on the
    // linking above.
    return {};
}

} // namespace

std::optional<std::string> findSharedInstallation(const std::string &executableDir, const std::string &shareFromBin)
{
    std::error_code ec;
    const fs::path exe(executableDir);
    // An executable with DATA/ beside it means the portable layout even when a share folder also
    // exists, so this test comes first.
    if (fs::is_directory(exe / "DATA", ec))
        return std::nullopt;
    // lexically_normal collapses ".." without touching the disk: /usr/bin/../share/tarvo becomes
    // /usr/share/tarvo.
    const fs::path shared = (exe / shareFromBin).lexically_normal();
    if (!fs::is_directory(shared / "DATA", ec))
        return std::nullopt;
    return WithSlash(shared.string());
}

std::string defaultUserDataDir(const char *xdgDataHome, const char *home)
{
    // An XDG_DATA_HOME that is relative or empty is ignored and falls through to HOME.
    if (xdgDataHome && xdgDataHome[0] == '/')
        return WithSlash(xdgDataHome) + "tarvo/";
    // An empty HOME counts as none. The empty result makes resolveInstalledDirectories start
    // read-only.
    if (home && home[0] != '\0')
        return WithSlash(home) + ".local/share/tarvo/";
    return {};
}

bool isUserDataFile(const std::string &name)
{
    // Upper-casing once makes every test below case-insensitive.
    const std::string n = upper(name);
    // Tables and memo files match by extension, the other three files by full name.
    return endsWith(n, ".DBF") || endsWith(n, ".SMT") || n == "KA.DAT" || n == "OPTIONS.CFG" || n == "FILTER.CFG";
}

Status prepareUserData(const std::string &sharedDir, const std::string &userDir)
{
    const fs::path shared(sharedDir);
    const fs::path user(userDir);
    std::error_code ec;
    // Creates the user folder and any missing parents. An existing folder leaves ec clear.
    fs::create_directories(user, ec);
    if (ec)
        return fileError("Cannot create the folder", user, ec);
    // DATA/ exists only after a complete copy, so its presence alone marks a later start. An
    // existing DATA/ is never copied over.
    if (!fs::is_directory(user / "DATA", ec))
        if (Status s = copyUserData(shared, user); !s)
            return s;
    // Links are refreshed at every start, so a newer installation's shared files also show up in
    // an older DATA/.
    return linkSharedFiles(shared, user);
}

InstalledStart resolveInstalledDirectories(const Settings &settings, const std::string &sharedDir,
                                           const std::string &defaultUserDir)
{
    InstalledStart start;
    // Pictures and sounds always come from the installation, whichever user folder is chosen.
    // Sounds are read from the shared DATA/.
    start.dirs.pic = sharedDir + "PIC/";
    start.dirs.sound = sharedDir + "DATA/";
    std::string user = defaultUserDir;
    if (auto program = findSetting(settings, "Program"); program && !program->empty())
        user = WithSlash(*program);
    // Turning an empty folder name into an error sends it down the same read-only path as a failed
    // copy.
    Status prepared = user.empty() ? Status(Error{"There is no home folder to keep your data in."})
                                   : prepareUserData(sharedDir, user);
    if (!prepared) {
        start.readOnly = true;
        start.problem = "Your recipes cannot be kept in " + (user.empty() ? std::string("your home folder") : user)
                        + ".\r" + prepared.errorString()
                        + "\rTarvo Cocktails starts with the delivered data; changes cannot be saved.";
        // Falling back to the installation means data and own pictures are read from the shipped
        // files.
        user = sharedDir;
    } else {
        // Only a usable folder is recorded, so a failure never stores the fallback as the Program
        // setting.
        start.writeBack = {{"Program", user}, {"Pic", start.dirs.pic}, {"Sound", start.dirs.sound},
                           {"Release", kSettingsRelease}};
    }
    start.dirs.program = user;
    start.dirs.data = user + "DATA/";
    start.dirs.own = user + "OWN/";
    return start;
}

} // namespace tarvo
