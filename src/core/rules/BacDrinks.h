#pragma once

#include "core/rules/PickLists.h"

#include <string>
#include <vector>

// The recipe entries of the BAC assistant's drink list. Its ingredient
// entries belong to the pick-list refresh; these follow the recipes.
namespace tarvo {

class Database;

// Every recipe of RE (deleted ones hidden): its trimmed name carrying its
// record number, sorted by name ignoring case.
std::vector<PickEntry> ReadRecipeEntries(Database &db);

// Replaces the recipe entries of the drink list, keeping its ingredient entries.
void SetBacRecipes(PickList &drinks, std::vector<PickEntry> recipes);
// Adds a recipe at its sorted place.
void AddBacRecipe(PickList &drinks, const std::string &name, int record);
// Removes the first recipe entry whose text is exactly `name`; false when there is none.
bool RemoveBacRecipe(PickList &drinks, const std::string &name);

} // namespace tarvo
