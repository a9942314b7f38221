// Several files replaced as one step, with a journal for roll-forward.
#include "core/fs/FileSetSwap.h"

#include "core/fs/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tarvo {

namespace {

namespace fs = std::filesystem;

// Name of the journal file inside the staging folder; RecoverFileSet completes the moves only when
// this file can be read back.
const std::string kJournal = "COMMIT";
const std::string kLock = "LOCK";

// Paths below are built by plain concatenation, so each directory needs one trailing slash: "data"
// becomes "data/", "data/" stays as it is, and an empty string stays empty.
std::string withSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

Error systemError(const std::string &what, const std::string &path)
{
    return Error{what + " " + path + ": " + std::strerror(errno)};
}

// A directory is opened read-only with O_DIRECTORY because flushing it is what makes the renames
// and new entries inside it durable; a regular file is opened read-write.
Status syncPath(const std::string &path, bool directory)
{
    const int fd = ::open(path.c_str(), (directory ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0)
        return systemError("Cannot open", path);
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok ? Status{} : Status(systemError("Cannot flush", path));
}

// Renames the journal's files that are still in the staging folder.
Status moveStaged(const std::string &staging, const std::string &target, const std::vector<std::string> &names)
{
    // Skipping names that are no longer staged lets a rerun after an interruption continue where
    // the last one stopped, without failing on files already moved.
    for (const std::string &name : names) {
        const std::string from = staging + name;
        if (::access(from.c_str(), F_OK) != 0)
            continue; // moved before the interruption
        if (::rename(from.c_str(), (target + name).c_str()) != 0)
            return systemError("Cannot move", from);
    }
    // The target folder is flushed only after every rename, so the new entries are durable before
    // the caller removes the staging folder and its journal.
    return syncPath(target, true);
}

// One name per line; empty lines, lines containing '/' and "." or ".." are dropped, so a replayed
// journal can only rename entries directly inside the staging and target folders.
std::vector<std::string> journalNames(const std::string &text)
{
    std::vector<std::string> names;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.find('/') == std::string::npos && line != "." && line != "..")
            names.push_back(line);
    return names;
}

} // namespace

std::string StagingDirectory(const std::string &targetDir)
{
    // The name is fixed for each target, so only one staging folder can sit in place at a time;
    // create relies on this to detect another import.
    return withSlash(targetDir) + ".tarvo-staging/";
}

FileSetStaging::FileSetStaging(std::string targetDir, std::string dir, int lockFd)
    : m_target(std::move(targetDir)), m_dir(std::move(dir)), m_lock(lockFd)
{
}

Result<std::unique_ptr<FileSetStaging>> FileSetStaging::create(const std::string &targetDir)
{
    const std::string target = withSlash(targetDir);
    const std::string dir = StagingDirectory(target);
    // The temporary name carries the process id, and a leftover under that name from an earlier
    // process with the same id is cleared first.
    const std::string temp = target + ".tarvo-staging-" + std::to_string(::getpid()) + "/";
    std::error_code ec;
    fs::remove_all(temp, ec);
    if (!fs::create_directory(temp, ec))
        return Error{"Cannot create the folder " + temp + ": " + ec.message()};
    const std::string lockPath = temp + kLock;
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // The lock is taken while the folder still has its temporary name, so by the time it appears
    // at the fixed name it is already locked and RecoverFileSet leaves it alone.
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        Error e = systemError("Cannot lock", lockPath);
        if (fd >= 0)
            ::close(fd);
        fs::remove_all(temp, ec);
        return e;
    }
    // A staging folder already at the fixed name belongs to another import, and a failed rename is
    // treated the same way; in both cases the temporary folder and its lock are given up.
    if (fs::exists(dir, ec) || ::rename(temp.c_str(), dir.c_str()) != 0) {
        Error e{"Another import is in progress in " + target + " (its folder " + dir + " exists)."};
        ::close(fd);
        fs::remove_all(temp, ec);
        return e;
    }
    // The open lock descriptor passes to the object and is held until the destructor, which keeps
    // the flock for the whole staging.
    return std::unique_ptr<FileSetStaging>(new FileSetStaging(target, dir, fd));
}

FileSetStaging::~FileSetStaging()
{
    std::error_code ec;
    // After a successful commit the folder is already gone; the error code absorbs the failure,
    // and the folder is removed before the lock is released.
    fs::remove_all(m_dir, ec);
    if (m_lock >= 0)
        ::close(m_lock);
}

Status FileSetStaging::commit(const std::vector<std::string> &names)
{
    std::string journal;
    for (const std::string &name : names) {
        // A missing or unflushable file stops the commit before the journal exists, so the target
        // keeps all of its old files.
        if (Status s = syncPath(m_dir + name, false); !s)
            return s;
        journal += name + "\n";
    }
    // The staging folder is flushed so the staged entries are durable before the journal names
    // them.
    if (Status s = syncPath(m_dir, true); !s)
        return s;
    // The point of no return: from here on the new files win.
    if (Status s = writeFileReplacing(m_dir + kJournal, journal); !s)
        return s;
    // From here on, an interruption leaves the journal behind, and RecoverFileSet completes the
    // remaining moves.
    if (Status s = moveStaged(m_dir, m_target, names); !s)
        return s;
    std::error_code ec;
    // Removing the folder also removes the journal; a failure is ignored because every file is
    // already in place.
    fs::remove_all(m_dir, ec);
    return {};
}

namespace {

// The lock of a staging folder when nobody holds it (-2 when it has no
// lock file); -1 while a live process holds it.
int takeLock(const std::string &dir)
{
    const int fd = ::open((dir + kLock).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return -2;
    // LOCK_NB makes a lock held by another process fail at once instead of waiting for it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

Status RecoverFileSet(const std::string &targetDir)
{
    const std::string target = withSlash(targetDir);
    std::error_code ec;
    // Folders of processes that died before they could move theirs into place.
    for (const auto &entry : fs::directory_iterator(target, ec)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 is a prefix test, so only temporary staging folders are considered
        // here.
        if (name.rfind(".tarvo-staging-", 0) != 0)
            continue;
        const int fd = takeLock(withSlash(entry.path().string()));
        // The folder is removed when its lock was taken (fd >= 0) and also when it has no lock
        // file (-2); only -1, a live holder, spares it.
        if (fd != -1)
            fs::remove_all(entry.path(), ec);
        if (fd >= 0)
            ::close(fd);
    }
    const std::string dir = StagingDirectory(target);
    if (!fs::is_directory(dir, ec))
        return {};
    const int fd = takeLock(dir);
    if (fd == -1)
        return {}; // a live process is staging
    Status result;
    // Without a readable journal the staging never committed and result stays successful, so the
    // staged files are simply discarded; with one, the moves are completed first.
    if (Result<std::string> journal = readWholeFile(dir + kJournal); journal)
        result = moveStaged(dir, target, journalNames(*journal));
    // After a failed move the folder and journal are kept, so a later recovery can retry.
    if (result)
        fs::remove_all(dir, ec);
    // fd is -2 when the folder had no lock file, and nothing is closed then.
    if (fd >= 0)
        ::close(fd);
    return result;
}

} // namespace tarvo
