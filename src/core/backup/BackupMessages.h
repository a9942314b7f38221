// The texts the backup and restore commands show.
#pragma once

#include <string>

// The texts the backup and restore commands show ('\r' breaks a line).
namespace tarvo::backup {

inline const std::string kRestoreQuestion =
    "The current data will be overwritten\rby the saved files.\r\rDo you want to continue?";
inline const std::string kRestartMessage = "Please restart Tarvo Cocktails for the\rchanges to take effect.";

// "The files have been saved to the directory" and the folder without its
// trailing slash.
std::string backupDoneMessage(const std::string &dir);

// The failure of a backup with its reason, and that the folder's earlier
// files are as they were.
std::string backupFailedMessage(const std::string &reason);

// A restore refused or failed before the data were touched.
std::string restoreFailedMessage(const std::string &reason);

// A restore whose last renames failed: the rest follows at the next start.
std::string restoreUnfinishedMessage(const std::string &reason);

} // namespace tarvo::backup
