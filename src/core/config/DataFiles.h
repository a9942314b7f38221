// Start-up's reading of the data directory: settings files and tables, damage collected.
#pragma once

#include "core/Result.h"
#include "core/config/CategoryLists.h"
#include "core/config/DamageReport.h"
#include "core/config/Options.h"
#include "core/config/SavedSearches.h"

#include <string>

// Start-up's reading of the data directory: the settings files and the
// tables, with everything damaged collected for one notice.
namespace tarvo {

class Database;

struct ConfigFiles {
    Options options;
    CategoryLists lists;
    SavedSearches searches;
    // KA.DAT could not be read fully: the recipes' category and flavor
    // numbers may point past the lists.
    bool listsDamaged = false;
};

// Removes temporary files an interrupted write left (not in read-only mode),
// then reads OPTIONS.CFG, KA.DAT and FILTER.CFG of `dataDirectory` (ending
// in "/"); a file not read fully goes into `damage`.
ConfigFiles readConfigFiles(const std::string &dataDirectory, bool readOnly, DamageReport &damage);

// Opens the tables; a damaged table goes into `damage`. While KA.DAT is
// damaged the recipes stay unchanged too, since saving one would store
// category and flavor numbers of lists the program could not read.
Status openTables(Database &database, const std::string &dataDirectory, bool listsDamaged,
                  DamageReport &damage);

} // namespace tarvo
