// File writes that leave the old file whole on failure; config file reads; damaged copies.
#pragma once

#include "core/Result.h"

#include <string>
#include <vector>

namespace tarvo {

// Replaces the file at `path` with `bytes`: they go to a temporary file in
// the same directory that is then renamed over the old file, so a failed
// write leaves the previous file whole. A file without any write permission
// bit is left alone and reported as an error, as a plain overwrite would fail.
Status writeFileReplacing(const std::string &path, const std::string &bytes);

// The whole file; an error when it cannot be opened or read.
Result<std::string> readWholeFile(const std::string &path);

// A configuration file's bytes. A missing file is an error without damage
// (the reader uses its defaults); any other failure also sets `damage`,
// when given, to the reason.
Result<std::string> readConfigFile(const std::string &path, std::string *damage);

// A configuration file decoded by `decode`; the defaults (`Settings{}`) when
// it cannot be read, with `damage` as readConfigFile() sets it.
template <class Settings>
Settings readConfigFileWith(const std::string &path, std::string *damage,
                            Settings (*decode)(const std::string &, std::string *))
{
    const Result<std::string> bytes = readConfigFile(path, damage);
    return bytes.ok() ? decode(*bytes, damage) : Settings{};
}

// Copies the file at `path` to `path` + ".damaged" (replacing an older copy)
// before a new file is written over it.
Status keepDamagedCopy(const std::string &path);

// Removes the temporary files writeFileReplacing leaves in `directory` when
// the program is stopped half-way ("<name>.tmp-XXXXXX"); returns their names.
std::vector<std::string> removeStaleTempFiles(const std::string &directory);

} // namespace tarvo
