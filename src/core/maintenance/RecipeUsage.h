// How many recipes use an ingredient, a category, a flavor or a garnish.
#pragma once

#include <string>

// How many recipes use an ingredient, a category, a flavor or a garnish:
// the maintenance dialogs ask before they rename and refuse to delete what
// recipes still use.
namespace tarvo {

class Database;
class ProgressSink;

inline const std::string kIngredientUsageHint = "Checking if any drinks have been assigned to this category...";
inline const std::string kCategoryUsageHint = "Checking if any drinks have been assigned this category...";
inline const std::string kFlavorUsageHint = "Checking if any drinks have been assigned this flavor...";
inline const std::string kGarnishUsageHint = "Checking if any recipes use this garnish...";

// Recipes whose Z holds the code's five-character cell.
int IngredientUsage(Database &db, int code, ProgressSink *progress);
// Recipes whose KAT (GESCH) is the list position + 1.
int CategoryUsage(Database &db, int position, ProgressSink *progress);
int FlavorUsage(Database &db, int position, ProgressSink *progress);
// Recipes whose DEKO is the garnish's record number.
int GarnishUsage(Database &db, int record, ProgressSink *progress);

} // namespace tarvo
