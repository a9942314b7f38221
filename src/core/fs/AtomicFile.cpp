// Whole-file reads, writes through a temporary file, and copies of damaged files.
#include "core/fs/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo {

namespace {

// The message is built from errno as it stands at the call, so after later system calls the caller
// has to put the failing call's errno back first, as writeFileReplacing does.
Error systemError(const std::string &what, const std::string &path)
{
    return Error{what + " " + path + ": " + std::strerror(errno)};
}

// The umask can only be read by setting it, so it is set to 0 and put back at once. With a umask
// of 022 a new file gets 0666 & ~022 = 0644.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// write may take fewer bytes than asked, so this loops. An interrupted call is retried, and a
// return of 0 counts as failure so the loop cannot spin.
bool writeAll(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

Status writeFileReplacing(const std::string &path, const std::string &bytes)
{
    struct stat old {};
    mode_t mode = newFileMode();
    if (::stat(path.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return Error{"Not a regular file: " + path};
        if ((old.st_mode & 0222) == 0)
            return Error{"The file is write-protected: " + path};
        // The replacement keeps the old file's permission bits, including the setuid, setgid and
        // sticky bits that 07777 takes.
        mode = old.st_mode & 07777;
    }

    // mkstemp needs a writable, NUL-terminated buffer ending in six X's, which it replaces. The
    // temporary therefore sits beside the target, so the rename stays on one file system.
    std::vector<char> name(path.begin(), path.end());
    const std::string suffix = ".tmp-XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return systemError("Cannot create a temporary file for", path);
    const std::string temp(name.data());

    // mkstemp creates the file as 0600, so fchmod sets the intended mode. fsync puts the bytes on
    // the device before the rename, so the new name never points at unwritten data.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    // close runs even after an earlier failure so the descriptor is not leaked, and a failing
    // close also fails the write.
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0)
        return {};
    // errno comes from the rename when only that failed; otherwise it is the first failure saved
    // above. It is restored because unlink may change it.
    const int failure = ok ? errno : savedErrno;
    ::unlink(temp.c_str());
    errno = failure;
    return systemError("Cannot write", path);
}

Result<std::string> readWholeFile(const std::string &path)
{
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return systemError("Cannot open", path);
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    // fread returns 0 both at end of file and on error, so ferror tells the two apart afterwards.
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, got);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return Error{"Cannot read " + path};
    return bytes;
}

Result<std::string> readConfigFile(const std::string &path, std::string *damage)
{
    std::error_code ec;
    // Only a file shown to be absent counts as missing. When exists itself fails, the read is
    // tried and its failure is reported as damage.
    if (!std::filesystem::exists(path, ec) && !ec)
        return Error{"Missing " + path};
    Result<std::string> bytes = readWholeFile(path);
    if (!bytes && damage)
        *damage = "it cannot be read";
    return bytes;
}

Status keepDamagedCopy(const std::string &path)
{
    const Result<std::string> bytes = readWholeFile(path);
    if (!bytes)
        return Error{bytes.errorString()};
    return writeFileReplacing(path + ".damaged", *bytes);
}

std::vector<std::string> removeStaleTempFiles(const std::string &directory)
{
    static const std::string marker = ".tmp-";
    std::vector<std::string> removed;
    std::error_code ec;
    // Iteration stops quietly at the first error, so an unreadable directory yields an empty list.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::size_t at = name.rfind(marker);
        std::error_code typeError;
        // The name must be "<name>.tmp-" plus exactly six letters or digits, with the marker not
        // at the start, and must be a regular file.
        if (at == std::string::npos || at == 0 || name.size() != at + marker.size() + 6
            || !std::all_of(name.begin() + std::ptrdiff_t(at + marker.size()), name.end(),
                            [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })
            || !it->is_regular_file(typeError))
            continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError))
            removed.push_back(name);
    }
    // Directory order is unspecified, so the names are sorted. Files that could not be removed are
    // left out.
    std::sort(removed.begin(), removed.end());
    return removed;
}

} // namespace tarvo
