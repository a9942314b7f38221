// The start-up decision on read-only mode: KA.DAT's write bits and a test file.
#include "core/app/ReadOnly.h"

#include "core/quantity/Quantity.h"

#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvo {

bool isReadOnly(std::optional<unsigned> categoryFileMode, bool dataDirectoryWritable)
{
    // 0222 covers the owner, group and other write bits; only a mode with none set is read-only.
    // Mode 0444 gives true and 0644 falls through. A missing file leaves only the directory test.
    if (categoryFileMode && (*categoryFileMode & 0222) == 0)
        return true;
    return !dataDirectoryWritable;
}

bool directoryWritable(const std::string &dir)
{
    // An empty dir tests ".". mkstemp replaces XXXXXX and creates a new file, so no existing file
    // is overwritten; the file is closed and unlinked at once.
    const std::string pattern = WithSlash(dir.empty() ? std::string(".") : dir) + ".tarvo-write-test-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(name.data());
    return true;
}

bool decideReadOnly(const std::string &dataDir)
{
    std::optional<unsigned> mode;
    struct stat st {};
    // If stat fails, for example because KA.DAT is absent, mode stays empty.
    if (::stat((WithSlash(dataDir) + "KA.DAT").c_str(), &st) == 0)
        mode = static_cast<unsigned>(st.st_mode);
    return isReadOnly(mode, directoryWritable(dataDir));
}

} // namespace tarvo
