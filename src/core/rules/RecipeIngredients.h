// Ingredient lookup in ZU, and the current recipe's ingredients with names and kinds.
#pragma once

#include "core/records/Encoding.h"
#include "core/rules/QuantityCalculator.h"

#include <vector>

namespace tarvo {

class Database;
class IngredientTable;

// Looks ingredients up by code in ZU (moving its position).
IngredientLookup IngredientLookupIn(IngredientTable &zu);

// The ingredient slots of RE's current record with their names and kinds from ZU.
std::vector<RecipeIngredient> CurrentRecipeIngredients(Database &db);
// Those of record `record` of RE; none when the tables are closed or the
// record cannot be reached.
std::vector<RecipeIngredient> RecipeIngredientsAt(Database &db, int record);

} // namespace tarvo
