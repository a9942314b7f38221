// Ingredient lookup in ZU, and the current recipe's ingredients with names and kinds.
#include "core/rules/RecipeIngredients.h"

#include "core/records/Database.h"

namespace tarvo {

// The lambda holds `zu` by reference, so the table must outlive the lookup. Each call moves ZU's
// current record.
IngredientLookup IngredientLookupIn(IngredientTable &zu)
{
    return [&zu](int code) -> std::optional<IngredientDetails> {
        if (!zu.seekCode(code))
            return std::nullopt;
        return IngredientDetails{zu.name(), zu.kennung(), zu.alkohol()};
    };
}

std::vector<RecipeIngredient> CurrentRecipeIngredients(Database &db)
{
    const RecipeTable &re = db.recipes();
    return LookUpIngredients(DecodeIngredients(re.z(), re.zmenge()), IngredientLookupIn(db.ingredients()));
}

std::vector<RecipeIngredient> RecipeIngredientsAt(Database &db, int record)
{
    // Moving to the record first matters because CurrentRecipeIngredients reads whatever record RE
    // is on. Record numbers start at 1.
    if (!db.isOpen() || record <= 0 || !db.recipes().table().go(static_cast<std::uint32_t>(record)))
        return {};
    return CurrentRecipeIngredients(db);
}

} // namespace tarvo
