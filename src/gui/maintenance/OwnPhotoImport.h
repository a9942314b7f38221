// Copies a picture the user picked into the own-photos folder.
#pragma once

#include "core/Result.h"

#include <QString>

#include <string>

namespace tarvo {

// Copies a picture (JPEG, PNG or BMP) into the own-photos directory as a
// 140 x 200 JPEG, the picture scaled to fit keeping its proportions and
// centred on black, under a free
// upper-case name. Returns that base name; an error message says why a file
// could not be taken (unreadable, too large, not a picture, not writable).
Result<QString> importOwnPhoto(const QString &source, const std::string &ownPhotoDirectory);

} // namespace tarvo
