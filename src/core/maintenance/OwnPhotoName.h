// Naming a picture the user picks from disk as an own photo.
#pragma once

#include <cstdint>
#include <string>

// Naming a picture the user picks from disk as an own photo.
namespace tarvo {

// Own photos are stored scaled to fit this box, keeping their proportions.
constexpr int kOwnPhotoWidth = 140;
constexpr int kOwnPhotoHeight = 200;
// Larger files are not taken as photos.
constexpr std::uintmax_t kMaxPhotoFileBytes = 20u * 1024u * 1024u;

// A base name for the photo in the own-photos directory: the upper-case
// ASCII letters and digits of the source's file name (without extension),
// at most 8 characters ("PHOTO" when none are left), with a number at its
// end when NAME.JPG or NAME.BMP already exists there (ignoring case).
// Empty when every numbered name is taken.
std::string FreeOwnPhotoName(const std::string &ownPhotoDirectory, const std::string &sourcePath);

} // namespace tarvo
