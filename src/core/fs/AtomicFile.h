#pragma once

#include "core/Result.h"

#include <string>

namespace tarvo {

// Replaces the file at `path` with `bytes`: they go to a temporary file in
// the same directory that is then renamed over the old file, so a failed
// write leaves the previous file whole. A file without any write permission
// bit is left alone and reported as an error, as a plain overwrite would fail.
Status writeFileReplacing(const std::string &path, const std::string &bytes);

// The whole file; an error when it cannot be opened or read.
Result<std::string> readWholeFile(const std::string &path);

} // namespace tarvo
