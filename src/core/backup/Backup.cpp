// The backup sequence: copy into a working folder, verify, swap in, marker last.
#include "core/backup/Backup.h"

#include "core/backup/BackupSet.h"
#include "core/fs/AtomicFile.h"
#include "core/fs/FileCopy.h"
#include "core/quantity/Quantity.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <sys/stat.h>

namespace tarvo::backup {

namespace fs = std::filesystem;

namespace {

void removeLeftovers(const std::string &target)
{
    std::error_code ec;
    for (const fs::directory_entry &entry : fs::directory_iterator(target, ec))
        if (entry.path().filename().string().rfind(kBackupWorkPrefix, 0) == 0)
            removeFolder(entry.path().string());
}

bool exists(const std::string &path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Moves the previous set's files aside into `previous` (the marker first, so
// that the target never shows a marker over a mix of sets), then the new
// files from `work` into the target, then writes the marker. On failure the
// previous files go back where they were.
Status swapIn(const std::string &target, const std::string &work)
{
    const std::string previous = work + "previous/";
    if (::mkdir(previous.c_str(), 0777) != 0)
        return Error{"Cannot create a folder in " + work + ": " + std::strerror(errno)};
    std::vector<std::string> names = {kMarkerName};
    names.insert(names.end(), setFiles().begin(), setFiles().end());
    std::vector<std::string> movedAside;
    Status s;
    for (const std::string &name : names) {
        if (!exists(target + name))
            continue;
        if (!(s = renameFile(target + name, previous + name)))
            break;
        movedAside.push_back(name);
    }
    for (std::size_t i = 0; s && i < setFiles().size(); ++i)
        s = renameFile(work + setFiles()[i], target + setFiles()[i]);
    if (s)
        s = syncDirectory(target);
    if (s)
        s = writeFileReplacing(work + kMarkerName, kMarkerText);
    if (s)
        s = renameFile(work + kMarkerName, target + kMarkerName);
    if (s)
        return syncDirectory(target);

    // Put the previous set back; a new file without an old one to replace it
    // is removed, so the target shows exactly what it showed before.
    for (const std::string &name : setFiles())
        if (std::find(movedAside.begin(), movedAside.end(), name) == movedAside.end())
            if (exists(target + name) && !exists(work + name))
                std::remove((target + name).c_str());
    for (auto it = movedAside.rbegin(); it != movedAside.rend(); ++it)
        std::rename((previous + *it).c_str(), (target + *it).c_str());
    (void)syncDirectory(target); // best effort while undoing: the first failure is the one reported
    return s;
}

} // namespace

Status makeBackup(const std::string &dataDir, const std::string &target)
{
    const std::string data = WithSlash(dataDir);
    const std::string folder = WithSlash(target);
    if (const std::string refused = refuseBackupTarget(folder, data); !refused.empty())
        return Error{refused};
    removeLeftovers(folder);
    Result<std::string> work = makeTemporaryFolder(folder, kBackupWorkPrefix);
    if (!work)
        return Error{work.errorString()};
    Status s = copySetFiles(data, *work);
    if (s)
        s = syncDirectory(*work);
    if (s)
        s = compareSets(data, *work);
    if (s)
        s = swapIn(folder, *work);
    removeFolder(*work);
    return s;
}

} // namespace tarvo::backup
