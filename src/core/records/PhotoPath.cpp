// Finding the photo file of a recipe: own photo, library photo or placeholder.
#include "core/records/PhotoPath.h"

#include "core/fs/FindFile.h"
#include "core/quantity/Quantity.h"

#include <algorithm>

namespace tarvo {

namespace {


// No match gives "", which callers test with empty().
std::string found(const std::string &dir, const std::string &name)
{
    return findFileIgnoringCase(dir, name).value_or(std::string());
}

bool allDigits(const std::string &text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// 523 / 100 gives "5", which is padded to "05". A three-digit quotient, such as from 12345, stays
// "123".
std::string PhotoFolder(int number)
{
    const std::string folder = std::to_string(number / 100);
    return folder.size() == 1 ? "0" + folder : folder;
}

std::string ResolvePhotoPath(const std::string &key, bool ownPhoto, const std::string &ownDir,
                             const std::string &picDir)
{
    if (key.empty())
        return {};
    // The JPG is preferred; the BMP is only looked for when no JPG is found.
    if (ownPhoto) {
        const std::string jpg = found(ownDir, key + ".JPG");
        return jpg.empty() ? found(ownDir, key + ".BMP") : jpg;
    }
    // Anything but digits (the own-recipe mark "e" among them) names no library photo.
    if (!allDigits(key) || key.size() > 9)
        return {};
    // At most nine digits keeps stoi within int. The folder comes from the number, but the file
    // name keeps the key's text: "00523" looks in "05" for "00523.JPG".
    return found(WithSlash(picDir) + PhotoFolder(std::stoi(key)), key + ".JPG");
}

// A non-blank EIGEN whose files are missing falls to the placeholder, not to BILD. When no
// placeholder file matches either, the plain joined path is returned, so the result is never
// empty.
std::string RecipePhotoPath(const std::string &eigen, const std::string &bild, const std::string &ownDir,
                            const std::string &picDir, const std::string &dataDir)
{
    const std::string own = TrimBlanks(eigen);
    const std::string path =
        own.empty() ? ResolvePhotoPath(TrimBlanks(bild), false, ownDir, picDir) : ResolvePhotoPath(own, true, ownDir, picDir);
    if (!path.empty())
        return path;
    return findFileIgnoringCase(dataDir, kDefaultPhotoName).value_or(WithSlash(dataDir) + kDefaultPhotoName);
}

} // namespace tarvo
