// Read-only mode, decided once at start from KA.DAT and the data directory.
#pragma once

#include <optional>
#include <string>

namespace tarvo {

// Read-only mode, decided once at start: KA.DAT carries no write permission
// bit (the program was copied from a write-protected medium), or the data
// directory cannot be written at all. A missing KA.DAT decides nothing.
bool isReadOnly(std::optional<unsigned> categoryFileMode, bool dataDirectoryWritable);

// Whether a file can be created in `dir`: creates one and removes it again.
bool directoryWritable(const std::string &dir);

// Looks at KA.DAT in `dataDir` and at the directory itself. The mode bits are
// read with stat rather than asking access(), which says yes to root.
bool decideReadOnly(const std::string &dataDir);

} // namespace tarvo
