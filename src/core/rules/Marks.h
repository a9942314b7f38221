// Marks and ratings of recipes in RE, each change committed record by record.
#pragma once

#include "core/Result.h"

#include <vector>

namespace tarvo {

class Database;
class ProgressSink;

// Marks and ratings of recipes in RE. Every change is committed record by
// record, so a pass broken off half-way leaves each recipe either changed
// or as it was, never a damaged table.

// Writes MARK = "1" or "0" into the recipe at `record`.
Status SetRecipeMark(Database &db, int record, bool marked);

// Writes L1 (0 = no rating, 1..6) into the recipe at `record`.
Status SetRecipeRating(Database &db, int record, int rating);

// Marks the recipes at `records` in the order given (a list's order), the
// progress stepped with each list index. Stops at the first recipe that
// cannot be written; the ones before it stay marked. `progress` may be null.
Status MarkRecipes(Database &db, const std::vector<int> &records, ProgressSink *progress);

// Writes MARK = "0" into every recipe of RE that is not deleted, whatever
// query is in force, the progress stepped with each record number. Stops at
// the first recipe that cannot be written. `progress` may be null.
Status ClearAllMarks(Database &db, ProgressSink *progress);

} // namespace tarvo
