// The photo files of recipes: own photos, library photos and the placeholder.
#pragma once

#include <string>

namespace tarvo {

// The file name of the placeholder shown when a recipe has no usable photo.
inline const std::string kDefaultPhotoName = "DEFAULT.BMP";

// The photo file of a photo key, or "" when there is none on disk.
// Own photo: ownDir + key + ".JPG", else ownDir + key + ".BMP". Library
// photo: picDir + two-digit folder (number div 100) + "/" + key + ".JPG";
// the key "e", an empty key and a key that is not all digits give "".
// File names are matched ignoring letter case when the exact one is missing.
std::string ResolvePhotoPath(const std::string &key, bool ownPhoto, const std::string &ownDir,
                             const std::string &picDir);

// The photo shown for a recipe from its EIGEN and BILD fields: the own photo
// when EIGEN is not blank, else the library photo of BILD, else the
// placeholder DEFAULT.BMP of the data directory.
std::string RecipePhotoPath(const std::string &eigen, const std::string &bild, const std::string &ownDir,
                            const std::string &picDir, const std::string &dataDir);

// The folder of a library photo number: 523 -> "05", 1234 -> "12", 7 -> "00".
std::string PhotoFolder(int number);

} // namespace tarvo
