// Copying and renaming files, with hooks through which tests make them fail.
#pragma once

#include "core/Result.h"

#include <cstdint>
#include <functional>
#include <string>

// Copying and renaming files, with seams through which tests make a write or
// a rename fail the way a full disk or a pulled stick would.
namespace tarvo {

// Copies `source` to `target` (created or truncated) in blocks of 49152 bytes
// and flushes the target to the device before reporting success. The same
// path text on both sides is success without a copy. An unreadable source
// leaves the target untouched. The error names the file and the reason.
Status copyFile(const std::string &source, const std::string &target);

// Asked before each block is written to `target` at `offset`: 0 lets the write
// go ahead, an errno value (ENOSPC, EIO) makes it fail with that error.
using CopyFaultHook = std::function<int(const std::string &target, std::uint64_t offset)>;

// Installs the hook for every later copy (an empty hook removes it); returns
// the previous one.
CopyFaultHook setCopyFaultHook(CopyFaultHook hook);

// Renames a file or folder (replacing a file of the target name). The error
// names both paths and the reason.
Status renameFile(const std::string &from, const std::string &to);

// Asked before each renameFile: 0 lets it go ahead, an errno value makes it
// fail with that error. Tests also stop the process here to cut a sequence
// off between two renames.
using RenameFaultHook = std::function<int(const std::string &from, const std::string &to)>;
RenameFaultHook setRenameFaultHook(RenameFaultHook hook);

// Flushes a directory's entries (new, renamed and removed names) to the
// device; errors are returned, a missing directory included.
Status syncDirectory(const std::string &path);

} // namespace tarvo
