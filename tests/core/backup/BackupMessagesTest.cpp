// The texts of the backup and restore commands.
#include "core/backup/BackupMessages.h"

#include <gtest/gtest.h>

using namespace tarvo::backup;

// Exactly one trailing slash is dropped and the letter case is kept. The folder follows a "\r"
// line break and is closed with a period; a path without a slash is used as it stands.
TEST(BackupMessagesTest, DoneMessageShowsTheFolderWithoutItsSlashAndWithItsCase)
{
    EXPECT_EQ(backupDoneMessage("/media/Stick/My Backups/"),
              "The files have been saved to the directory\r/media/Stick/My Backups.");
    EXPECT_EQ(backupDoneMessage("/home/ann/Backup"), "The files have been saved to the directory\r/home/ann/Backup.");
}
