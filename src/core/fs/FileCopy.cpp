// Block copy and rename with fault seams, and the directory flush the backup
// relies on.
#include "core/fs/FileCopy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvo {

namespace {

// The 49152-byte block size the header promises.
constexpr std::size_t kBlock = 0xC000;

CopyFaultHook &faultHook()
{
    // One hook for the whole process, created on first use. Every copy consults it.
    static CopyFaultHook hook;
    return hook;
}

RenameFaultHook &renameHook()
{
    static RenameFaultHook hook;
    return hook;
}

// Takes the error number explicitly because writeBlock reports it as a return value and not
// through errno.
Error systemError(const std::string &what, const std::string &path, int error)
{
    return Error{what + " " + path + ": " + std::strerror(error)};
}

// Closes on every path out of copyFile.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now and reports whether the close itself failed.
    int release()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// Returns 0 or an errno value so the caller can name the reason. The hook is asked once per block,
// before any of its bytes are written. For example, the second block is asked about offset 49152.
int writeBlock(int fd, const char *data, std::size_t size, const std::string &target, std::uint64_t offset)
{
    if (const CopyFaultHook &hook = faultHook())
        if (const int injected = hook(target, offset))
            return injected;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A write that takes nothing is reported as a full disk so the loop ends.
        if (n == 0)
            return ENOSPC;
        done += std::size_t(n);
    }
    return 0;
}

} // namespace

Status copyFile(const std::string &source, const std::string &target)
{
    // Opening the same path as the target with O_TRUNC would empty the source before it was read.
    if (source == target)
        return {};
    Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return systemError("Cannot read", source, errno);
    struct stat info {};
    if (::fstat(in.get(), &info) != 0)
        return systemError("Cannot read", source, errno);
    if (S_ISDIR(info.st_mode))
        return Error{"Cannot read " + source + ": it is a folder"};
    // The target is opened only after the source has passed its checks, so a failure there leaves
    // the target untouched. 0666 is reduced by the umask only for a new file.
    Descriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (out.get() < 0)
        return systemError("Cannot write", target, errno);

    std::vector<char> buffer(kBlock);
    std::uint64_t offset = 0;
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer.data(), kBlock);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return systemError("Cannot read", source, errno);
        if (got == 0)
            break;
        if (const int error = writeBlock(out.get(), buffer.data(), std::size_t(got), target, offset))
            return systemError("Cannot write", target, error);
        offset += std::uint64_t(got);
    }
    // On an earlier return the destructors close both descriptors, and the partly written target
    // stays. Here errno comes from whichever of fsync or close failed.
    if (::fsync(out.get()) != 0 || out.release() != 0)
        return systemError("Cannot write", target, errno);
    return {};
}

CopyFaultHook setCopyFaultHook(CopyFaultHook hook)
{
    // std::exchange hands back the previous hook so a test can put it back.
    return std::exchange(faultHook(), std::move(hook));
}

Status renameFile(const std::string &from, const std::string &to)
{
    // A nonzero result from the hook skips the real rename and fails with that error.
    int error = renameHook() ? renameHook()(from, to) : 0;
    if (error == 0 && std::rename(from.c_str(), to.c_str()) != 0)
        error = errno;
    if (error != 0)
        return systemError("Cannot move " + from + " to", to, error);
    return {};
}

RenameFaultHook setRenameFaultHook(RenameFaultHook hook)
{
    return std::exchange(renameHook(), std::move(hook));
}

Status syncDirectory(const std::string &path)
{
    // O_DIRECTORY makes a path that is not a directory fail to open.
    Descriptor dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return systemError("Cannot open", path, errno);
    // Some file systems (FUSE mounts among them) cannot flush a directory;
    // there is nothing better to do on them.
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return systemError("Cannot write", path, errno);
    return {};
}

} // namespace tarvo
