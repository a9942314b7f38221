// Storing and deleting garnishes; a new one reuses the first deleted record.
#pragma once

#include "core/Result.h"

#include <string>

// Storing and deleting garnishes. Recipes refer to a garnish by its DE
// record number, so a new garnish takes the first deleted record's number
// instead of growing the table.
namespace tarvo {

class Database;

inline const std::string kGarnishLastEntryMessage = "You cannot delete the last entry!\rHowever, you can edit the garnish.";
inline const std::string kNoGarnishSelectedMessage = "You must first choose a garnish from the list.";
inline const std::string kDeleteGarnishQuestion = "Do you really want to delete the selected garnish?";

// A new garnish (name trimmed and cut to the field) in the first deleted
// record, else appended; returns its record number. The deleted record is
// written while still deleted and only then made live, so that a crash in
// between never shows the old garnish again.
Result<int> AddGarnish(Database &db, const std::string &name, const std::string &description);
// Rewrites name and description of the garnish at `record`.
Status SaveGarnish(Database &db, int record, const std::string &name, const std::string &description);
// The description for the editor (LF line breaks).
std::string GarnishDescription(Database &db, int record);
Status DeleteGarnish(Database &db, int record);

std::string GarnishInUseMessage(int usage);
std::string GarnishEditQuestion(int usage);

} // namespace tarvo
