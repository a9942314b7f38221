// Bringing a backup set back into the data directory, and finishing an interrupted restore.
#pragma once

#include "core/Result.h"

#include <string>

// Bringing a backup set back into the data directory.
namespace tarvo::backup {

// Prefix of the working folder a restore fills inside the data directory; the
// suffix marks a folder whose copies are complete and checked.
inline const std::string kRestoreWorkPrefix = ".tarvo-restore-";
inline const std::string kRestoreReadySuffix = ".ready";

struct RestoreOutcome {
    // The data directory's files were replaced by the set's (all of them, or
    // the rest follows at the next start when `status` reports an error).
    bool replaced = false;
    Status status;
};

// Restores the set in `source` into `dataDir`; the tables must be closed.
// The set is checked first (checkSet), then copied into a working folder
// inside the data directory and checked again there; only when every copy is
// whole is the folder marked ready and are its files renamed over the data
// files. Until that mark the data directory is not touched; after it,
// recoverInterruptedRestore finishes the renames a crash cut short.
RestoreOutcome restoreBackup(const std::string &source, const std::string &dataDir);

// Run before the data directory's files are read at start-up: finishes a
// restore whose copies were complete and discards one that was not, so the
// data directory holds either the old files or the restored ones.
Status recoverInterruptedRestore(const std::string &dataDir);

} // namespace tarvo::backup
