// Recomputing the alcohol content of every recipe after an ingredient changed.
#pragma once

#include "core/Result.h"

#include <string>

namespace tarvo {

class Database;
class ProgressSink;

inline const std::string kAlcoholUpdateHint = "The alcohol content of all drinks is being updated...";

// Recomputes and writes ALK of every recipe of RE that is not deleted, in
// record order, one commit per record, after an ingredient's alcohol content
// or measure changed. `recipeCount` is the total the progress window shows;
// `progress` may be null. Stops at the first record that cannot be written
// and returns its error (the records before it keep their new values).
Status UpdateAllAlcoholContents(Database &db, int dashDivisor, int recipeCount, ProgressSink *progress);

} // namespace tarvo
