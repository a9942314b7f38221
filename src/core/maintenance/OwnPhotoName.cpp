// A free file name for a picture the user picks as an own photo.
#include "core/maintenance/OwnPhotoName.h"

#include "core/fs/FindFile.h"
#include "core/maintenance/RecipeEditing.h"

#include <algorithm>

namespace tarvo {

namespace {

std::string stem(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

bool taken(const std::string &dir, const std::string &name)
{
    return findFileIgnoringCase(dir, name + ".JPG") || findFileIgnoringCase(dir, name + ".BMP");
}

} // namespace

// Builds the base from the upper-cased ASCII letters and digits of the stem and cuts it to
// kPhotoNameLength. When that name is taken as .JPG or .BMP, it tries numbered names from 1
// upward. The number replaces the tail, so "SUNSETS1" with n = 1 gives "SUNSETS" + "1", and "CAT"
// gives "CAT1".
std::string FreeOwnPhotoName(const std::string &ownPhotoDirectory, const std::string &sourcePath)
{
    std::string base;
    for (char c : stem(sourcePath)) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            base += c;
    }
    if (base.empty())
        base = "PHOTO";
    base.resize(std::min(base.size(), kPhotoNameLength));
    if (!taken(ownPhotoDirectory, base))
        return base;
    // The limit keeps the number at seven digits at most, so at least one base character always
    // stays in front of it.
    for (int n = 1; n < 10000000; ++n) {
        const std::string number = std::to_string(n);
        const std::string name = base.substr(0, kPhotoNameLength - number.size()) + number;
        if (!taken(ownPhotoDirectory, name))
            return name;
    }
    // Empty only after every number up to 9999999 was found taken.
    return {};
}

} // namespace tarvo
