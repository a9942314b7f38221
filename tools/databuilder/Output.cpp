// Writing the shipped tables and KA.DAT from the checked sources, and the build summary.
#include "Output.h"

#include "core/config/CategoryLists.h"
#include "core/records/Tables.h"

#include <filesystem>
#include <functional>
#include <set>

namespace tarvo::databuilder {

namespace fs = std::filesystem;

namespace {

// Creates table `id` in `dir` and appends one record per item through `fill`.
template <typename Item, typename View>
Status writeTable(const std::string &dir, TableId id, const std::vector<Item> &items,
                  const std::function<Status(View &, const Item &)> &fill)
{
    // Each item gets appendBlank, fill and commit, and the first failure is returned without
    // closing the table; otherwise the result of close is returned.
    if (Status s = createTable(dir, id); !s)
        return s;
    xbase::Environment environment;
    xbase::Table table(environment);
    table.setDirectory(dir);
    table.setTableName(tableName(id));
    if (Status s = table.open(); !s)
        return s;
    View view(table);
    if (Status s = view.bind(); !s)
        return s;
    for (const Item &item : items) {
        Status s = table.appendBlank();
        if (s)
            s = fill(view, item);
        if (s)
            s = table.commit();
        if (!s)
            return s;
    }
    return table.close();
}

Status writeRecipes(const std::string &dir, const std::vector<Recipe> &recipes)
{
    return writeTable<Recipe, RecipeTable>(dir, TableId::Recipes, recipes,
                                           [](RecipeTable &view, const Recipe &r) -> Status {
        // Encoding the ingredient slots can fail, and that error is returned prefixed with the
        // recipe name.
        auto cells = EncodeIngredients(r.slots);
        if (!cells)
            return Error{r.name + ": " + cells.errorString()};
        tarvo::Recipe record;
        record.name = r.name;
        record.z = cells->z;
        record.zmenge = cells->zmenge;
        record.kat = r.category;
        record.gesch = r.flavor;
        record.deko = r.garnish;
        record.alk = r.alcohol;
        // Fixed values for every shipped recipe; the photo number is stored as decimal text.
        record.l1 = 0;
        record.mark = "0";
        record.bild = std::to_string(r.photo);
        record.canr = r.assistantCode;
        record.anleitung = r.memo;
        return view.write(record, true);
    });
}

Status writeIngredients(const std::string &dir, const std::vector<Ingredient> &ingredients)
{
    return writeTable<Ingredient, IngredientTable>(dir, TableId::Ingredients, ingredients,
                                                   [](IngredientTable &view, const Ingredient &i) {
        tarvo::Ingredient record;
        record.index = i.code;
        record.name = i.name;
        record.alkohol = i.proof;
        record.kennung = i.kind;
        // The staple flag is stored as 1 or 0.
        record.wichtig = i.staple ? 1 : 0;
        record.menge = i.serving;
        record.kommentar = i.text;
        return view.write(record);
    });
}

Status writeEntries(const std::string &dir, TableId id, const std::vector<TextEntry> &entries)
{
    return writeTable<TextEntry, EntryTable>(dir, id, entries, [](EntryTable &view, const TextEntry &e) {
        return view.write(Entry{e.name, e.text, e.picture});
    });
}

// The files moved from staging into the output directory once all of them have been written.
const std::vector<std::string> kOutputFiles = {"RE.DBF", "RE.SMT", "ZU.DBF", "ZU.SMT", "DE.DBF",
                                               "DE.SMT", "BA.DBF", "BA.SMT", "KA.DAT"};

} // namespace

Status WriteDatabase(const SourceData &data, const std::string &outDir)
{
    // Everything is written first into a staging subdirectory, which is emptied beforehand, so a
    // failed build renames nothing.
    const fs::path staging = fs::path(outDir) / ".shipped-data";
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    if (ec)
        return Error{staging.string() + ": " + ec.message()};
    const std::string dir = staging.string() + "/";
    Status s = writeRecipes(dir, data.recipes);
    if (s)
        s = writeIngredients(dir, data.ingredients);
    if (s)
        s = writeEntries(dir, TableId::Garnishes, data.garnishes);
    if (s)
        s = writeEntries(dir, TableId::Dictionary, data.terms);
    if (s)
        s = writeCategoryLists(dir + "KA.DAT", CategoryLists{data.categories, data.flavors});
    // Stops at the first failed rename; files already moved stay in the output directory.
    for (const std::string &name : kOutputFiles) {
        if (!s)
            break;
        fs::rename(staging / name, fs::path(outDir) / name, ec);
        if (ec)
            s = Error{(fs::path(outDir) / name).string() + ": " + ec.message()};
    }
    // The staging directory is removed whether or not the build worked.
    fs::remove_all(staging, ec);
    return s;
}

// Counts recipes whose alcohol is 0, and counts assistant codes through a set, so recipes sharing
// a code count once.
std::string Summary(const SourceData &data)
{
    std::size_t alcoholFree = 0;
    std::set<int> codes;
    for (const Recipe &r : data.recipes) {
        alcoholFree += r.alcohol == 0 ? 1 : 0;
        codes.insert(r.assistantCode);
    }
    return std::to_string(data.recipes.size()) + " recipes (" + std::to_string(alcoholFree) + " alcohol-free), "
           + std::to_string(data.ingredients.size()) + " ingredients, " + std::to_string(data.garnishes.size())
           + " garnishes, " + std::to_string(data.terms.size()) + " terms, " + std::to_string(codes.size())
           + " of 192 assistant codes answered\n";
}

} // namespace tarvo::databuilder
