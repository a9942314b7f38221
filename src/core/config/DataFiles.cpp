// Start-up's reading of the settings files and opening of the tables.
#include "core/config/DataFiles.h"

#include "core/fs/AtomicFile.h"
#include "core/records/Database.h"

#include <tuple>
#include <utility>

namespace tarvo {

ConfigFiles readConfigFiles(const std::string &dataDirectory, bool readOnly, DamageReport &damage)
{
    // Leftover temporary files are cleared before any settings file is read; read-only mode leaves
    // the directory untouched.
    if (!readOnly)
        removeStaleTempFiles(dataDirectory);
    ConfigFiles files;
    // A reader reports damage by filling `why`. The lambda passes it on to the report and returns
    // the value together with whether anything was damaged.
    const auto read = [&](const char *name, auto reader) {
        std::string why;
        auto value = reader(dataDirectory + name, &why);
        if (!why.empty())
            damage.configFile(dataDirectory + name, why);
        return std::make_pair(std::move(value), !why.empty());
    };
    files.options = read("OPTIONS.CFG", readOptions).first;
    // Only KA.DAT's damage flag is kept, because openTables needs it to protect the recipes table.
    std::tie(files.lists, files.listsDamaged) = read("KA.DAT", readCategoryLists);
    files.searches = read("FILTER.CFG", readSavedSearches).first;
    return files;
}

Status openTables(Database &database, const std::string &dataDirectory, bool listsDamaged,
                  DamageReport &damage)
{
    // When the database fails to open, nothing is added to `damage` and the error goes back to the
    // caller.
    if (Status s = database.open(dataDirectory); !s)
        return s;
    // The recipes table is marked damaged so it opens for reading only. Its reason then reaches
    // the notice through the loop below.
    if (listsDamaged)
        database.recipes().table().markDamaged(tableName(TableId::Recipes)
                                               + ".DBF: kept unchanged while KA.DAT is damaged");
    for (const std::string &reason : database.damage())
        damage.table(reason);
    return {};
}

} // namespace tarvo
