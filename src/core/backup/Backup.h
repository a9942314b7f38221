// Making a backup set from the data directory.
#pragma once

#include "core/Result.h"

#include <string>

// Making a backup set from the data directory.
namespace tarvo::backup {

// Prefix of the working folder a backup writes inside its target.
inline const std::string kBackupWorkPrefix = ".tarvo-backup-";

// Copies the set from `dataDir` into the folder `target`; the tables must be
// closed. The new files are written into a working folder inside the target
// and checked there through the engine against the originals; only then do
// they replace the files of a previous set, the marker file last. Until the
// new set is complete the target holds no marker, so it never offers a mix of
// two sets; any error puts the previous set back and leaves the data
// directory untouched. Working folders that an interrupted run left behind
// are removed first.
Status makeBackup(const std::string &dataDir, const std::string &target);

} // namespace tarvo::backup
