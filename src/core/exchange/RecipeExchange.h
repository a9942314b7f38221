// Moving recipes between the tables and the exchange files: export and import.
#pragma once

#include "core/Result.h"
#include "core/config/CategoryLists.h"
#include "core/exchange/RecipeDocument.h"
#include "core/exchange/RecipeFormats.h"

#include <cstdint>
#include <string>
#include <vector>

// Moving recipes between the tables and the exchange files.
namespace tarvo {

class Database;

// Record numbers of every recipe of RE that is not deleted, in record order.
std::vector<std::uint32_t> AllRecipeNumbers(Database &db);

// The recipes with these record numbers, by name. `ownPhotoDir` decides
// whether an own photo is a .JPG or a .BMP. A slot whose ingredient code has
// no record cannot be named and is left out; `notes` (when given) says so.
RecipeDocument CollectRecipes(Database &db, const CategoryLists &lists, const std::vector<std::uint32_t> &recnos,
                              const std::string &ownPhotoDir, std::vector<std::string> *notes = nullptr);

enum class ConflictRule { Skip, Rename };

struct ImportRequest {
    std::string dataDir;
    ConflictRule onConflict = ConflictRule::Skip;
    // KA.DAT's lists for a directory that has no tables yet.
    CategoryLists initialLists;
};

struct ImportSummary {
    std::vector<std::string> imported;                          // names as stored
    std::vector<std::string> skipped;                           // names that existed
    std::vector<std::pair<std::string, std::string>> renamed;   // file name -> stored name
    std::vector<std::string> newIngredients, newGarnishes, newCategories, newFlavors;
    bool createdTables = false;
};

// Imports every recipe of the document, all or nothing: the changed tables
// and KA.DAT are written as copies and swapped in only when every recipe was
// written. Ingredients (codes from 400 up), garnishes, categories and flavors
// the data lack are created. A name that exists (ignoring case) is skipped or
// renamed "Name (2)". Refused, with nothing written, while another program
// holds the tables, in read-only mode, or when a recipe cannot be stored
// (every such problem is listed). `places` names where each recipe stands in
// its file, for the messages; it may be empty.
Result<ImportSummary> ImportRecipes(const RecipeDocument &document, const std::vector<std::string> &places,
                                    const ImportRequest &request);

// Reads the file (every problem listed) and imports it.
Result<ImportSummary> ImportRecipeFile(const std::string &path, ExchangeFormat format, const ImportRequest &request);

// Whether another process (the desktop program) has the tables of the
// directory open.
bool TablesInUse(const std::string &dataDir);

// The message for refusing to write while the tables are in use.
std::string TablesInUseMessage(const std::string &dataDir);

} // namespace tarvo
