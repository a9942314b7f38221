// Finding a file by name ignoring the case of ASCII letters.
#include "core/fs/FindFile.h"

#include "core/text/AsciiCase.h"

#include <filesystem>
#include <system_error>

namespace tarvo {

namespace {

std::string joined(const std::string &dir, const std::string &name)
{
    if (dir.empty() || dir.back() == '/')
        return dir + name;
    return dir + '/' + name;
}

} // namespace

bool regularFileExists(const std::string &path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> findFileIgnoringCase(const std::string &dir, const std::string &name)
{
    if (name.empty())
        return std::nullopt;
    const std::string exact = joined(dir, name);
    if (regularFileExists(exact))
        return exact;
    if (name.find('/') != std::string::npos)
        return std::nullopt;
    // Several spellings of one name may lie side by side; take the smallest
    // so the choice does not depend on the directory's order.
    std::optional<std::string> best;
    std::error_code ec;
    std::filesystem::directory_iterator it(dir.empty() ? std::string(".") : dir, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        std::error_code typeError;
        if (equalIgnoringAsciiCase(entry, name) && it->is_regular_file(typeError) && (!best || entry < *best))
            best = entry;
    }
    if (!best)
        return std::nullopt;
    return joined(dir, *best);
}

} // namespace tarvo
