// A backup set's files and marker, the chooser's refusals, and the checks of a whole set.
#pragma once

#include "core/Result.h"

#include <cstdint>
#include <string>
#include <vector>

// A backup set: the user's tables, their memo files and KA.DAT in one folder,
// with a marker file that says the set is complete. What the directory
// chooser refuses, and the checks that tell a whole set from a damaged one.
namespace tarvo::backup {

inline const std::string kMarkerName = "_Tarvo Backup.cfg";
inline const std::string kMarkerText = "TARVO COCKTAILS\r\n";

// RE.DBF, RE.SMT, ZU.DBF, ZU.SMT, DE.DBF, DE.SMT, KA.DAT: the copy order.
const std::vector<std::string> &setFiles();

// The chooser's messages.
inline const std::string kRootRefused = "You should not make a backup\rin your root directory.";
inline const std::string kDirectoryRefused = "Please choose a different directory.";
inline const std::string kNoSetFound = "There is no data\rsaved in this directory.";

// "" when a backup may go into `dir`; otherwise the message that refuses it:
// the file system's root, the data directory itself (compared as canonical
// paths, so links and ".." do not get past it), a folder holding
// DEFAULT.BMP, and anything that is not an existing folder.
std::string refuseBackupTarget(const std::string &dir, const std::string &dataDir);

// "" when `dir` holds the marker file; otherwise kNoSetFound.
std::string refuseRestoreSource(const std::string &dir);

// What the engine finds in one table of a folder.
struct TableFacts {
    std::uint32_t records = 0;   // records present in the file
    std::uint32_t declared = 0;  // records its header claims
    std::uint32_t badMemos = 0;  // records whose memo cannot be read
    std::uint32_t firstBadMemo = 0;
    std::string damage;          // what else the engine found wrong, or ""
    bool operator==(const TableFacts &) const = default;
};

// Opens RE, ZU or DE (`base` without extension) in `dir` read-only through the
// engine, checks that it has every field the program uses, and reads every
// memo of every record.
Result<TableFacts> inspectTable(const std::string &dir, const std::string &base);

// The set in `dir` is whole: every file is present, every table opens with
// all its fields, holds as many records as its header claims and every memo
// reads; KA.DAT is a non-empty text file whose lists fit the file format.
// The error names the file and the reason.
Status checkSet(const std::string &dir);

// The copies in `copyDir` show the same through the engine as the originals
// in `originalDir`: same sizes, same table facts, the same KA.DAT.
Status compareSets(const std::string &originalDir, const std::string &copyDir);

// Removes a folder and everything in it; errors are ignored (used for
// leftovers of interrupted runs).
void removeFolder(const std::string &path);

// A fresh folder inside `parent` whose name begins with `prefix`.
Result<std::string> makeTemporaryFolder(const std::string &parent, const std::string &prefix);

// Copies every set file from `fromDir` to `toDir`; the first failure ends it.
Status copySetFiles(const std::string &fromDir, const std::string &toDir);

} // namespace tarvo::backup
