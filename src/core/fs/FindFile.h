// Finding a file by name ignoring the case of ASCII letters.
#pragma once

#include <optional>
#include <string>

namespace tarvo {

// The path of the regular file `name` in `dir`: the exact name when it
// exists, else the first directory entry whose name equals it ignoring the
// case of ASCII letters (photos copied from other systems arrive as
// "523.jpg" or "Own1.Jpg"). nullopt when there is none.
std::optional<std::string> findFileIgnoringCase(const std::string &dir, const std::string &name);

// Whether a regular file exists at `path`.
bool regularFileExists(const std::string &path);

} // namespace tarvo
