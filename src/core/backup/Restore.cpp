// The restore sequence: check the set, copy it next to the data files, switch by rename.
#include "core/backup/Restore.h"

#include "core/backup/BackupSet.h"
#include "core/fs/FileCopy.h"
#include "core/quantity/Quantity.h"

#include <filesystem>

#include <sys/stat.h>

namespace tarvo::backup {

namespace fs = std::filesystem;

namespace {

bool endsWith(const std::string &text, const std::string &tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Renames every file still in the ready folder over the data file of that
// name, then removes the folder. Running it again after an interruption
// moves the rest.
Status finishRestore(const std::string &ready, const std::string &data)
{
    for (const std::string &file : setFiles()) {
        struct stat info {};
        if (::lstat((ready + file).c_str(), &info) != 0)
            continue;
        if (Status s = renameFile(ready + file, data + file); !s)
            return Error{s.errorString() + ". The restore will be completed at the next start."};
    }
    if (Status s = syncDirectory(data); !s)
        return s;
    removeFolder(ready);
    return {};
}

} // namespace

Status recoverInterruptedRestore(const std::string &dataDir)
{
    const std::string data = WithSlash(dataDir);
    std::error_code ec;
    for (const fs::directory_entry &entry : fs::directory_iterator(data, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kRestoreWorkPrefix, 0) != 0)
            continue;
        if (!endsWith(name, kRestoreReadySuffix))
            removeFolder(entry.path().string());
        else if (Status s = finishRestore(data + name + "/", data); !s)
            return s;
    }
    return {};
}

RestoreOutcome restoreBackup(const std::string &source, const std::string &dataDir)
{
    const std::string data = WithSlash(dataDir);
    const std::string set = WithSlash(source);
    if (const std::string refused = refuseRestoreSource(set); !refused.empty())
        return {false, Error{refused}};
    if (Status s = recoverInterruptedRestore(data); !s)
        return {true, s};
    if (Status s = checkSet(set); !s)
        return {false, s};

    Result<std::string> work = makeTemporaryFolder(data, kRestoreWorkPrefix);
    if (!work)
        return {false, Error{work.errorString()}};
    Status s = copySetFiles(set, *work);
    if (s)
        s = syncDirectory(*work);
    if (s)
        s = compareSets(set, *work);
    const std::string ready = work->substr(0, work->size() - 1) + kRestoreReadySuffix + "/";
    if (s)
        s = renameFile(*work, ready);
    if (!s) {
        removeFolder(*work);
        return {false, s};
    }
    if (Status synced = syncDirectory(data); !synced) {
        // Without the ready mark on the device a power cut could still lose
        // it; nothing of the data has been touched yet.
        removeFolder(ready);
        return {false, synced};
    }
    return {true, finishRestore(ready, data)};
}

} // namespace tarvo::backup
