// Message texts of the backup and restore commands.
#include "core/backup/BackupMessages.h"

namespace tarvo::backup {

std::string backupDoneMessage(const std::string &dir)
{
    std::string shown = dir;
    // Strips trailing slashes for display but keeps a lone "/": "/mnt/usb//" shows as "/mnt/usb",
    // and "/" stays "/".
    while (shown.size() > 1 && shown.back() == '/')
        shown.pop_back();
    return "The files have been saved to the directory\r" + shown + ".";
}

std::string backupFailedMessage(const std::string &reason)
{
    return "An error was encountered during the backup process.\rMake sure enough space is available on the "
           "disk.\r\r"
           + reason + "\r\rThe files that were in this directory before are unchanged.";
}

std::string restoreFailedMessage(const std::string &reason)
{
    return "The saved data cannot be read back:\r" + reason + "\r\rThe current data have not been changed.";
}

std::string restoreUnfinishedMessage(const std::string &reason)
{
    // The reason comes first, then an empty line, then the request to restart.
    return reason + "\r\r" + kRestartMessage;
}

} // namespace tarvo::backup
