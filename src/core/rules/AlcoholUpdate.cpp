// Recomputing the alcohol content of every recipe after an ingredient changed.
#include "core/rules/AlcoholUpdate.h"

#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/AlcoholContent.h"
#include "core/rules/Progress.h"

#include <unordered_map>

namespace tarvo {

namespace {

// The measure and proof of every ingredient, read once: the pass looks up
// the same few hundred codes many thousand times.
std::unordered_map<int, IngredientDetails> readIngredients(Database &db)
{
    IngredientTable &zu = db.ingredients();
    xbase::Table &table = zu.table();
    std::unordered_map<int, IngredientDetails> details;
    for (std::uint32_t recno = 1; recno <= table.recordCount(); ++recno)
        if (table.go(recno) && !table.deleted())
            details.try_emplace(zu.index(), IngredientDetails{zu.name(), zu.kennung(), zu.alkohol()});
    return details;
}

Status writeAlk(xbase::Table &table, int alkField, int alk)
{
    return xbase::changeCurrentRecord(table, [&] { return table.replaceInteger(alkField, alk); });
}

} // namespace

Status UpdateAllAlcoholContents(Database &db, int dashDivisor, int recipeCount, ProgressSink *progress)
{
    const std::unordered_map<int, IngredientDetails> ingredients = readIngredients(db);
    const IngredientLookup lookup = [&ingredients](int code) -> std::optional<IngredientDetails> {
        const auto found = ingredients.find(code);
        if (found == ingredients.end())
            return std::nullopt;
        return found->second;
    };

    RecipeTable &re = db.recipes();
    xbase::Table &table = re.table();
    const int alkField = table.fieldIndex(re::ALK);
    if (progress)
        progress->open(kAlcoholUpdateHint, recipeCount);
    table.setFastSequential(true);
    Status result;
    // By record number, so that neither a query nor an order of the moment
    // can hide a recipe from the pass.
    for (std::uint32_t recno = 1; recno <= table.recordCount() && result; ++recno) {
        if (!table.go(recno) || table.deleted())
            continue;
        if (progress)
            progress->step(static_cast<int>(recno));
        const int alk = AlcoholContent(DecodeIngredients(re.z(), re.zmenge()), lookup, dashDivisor);
        result = writeAlk(table, alkField, alk);
    }
    table.setFastSequential(false);
    if (progress)
        progress->close();
    return result;
}

} // namespace tarvo
