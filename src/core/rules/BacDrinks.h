// The recipe entries of the BAC assistant's drink list.
#pragma once

#include "core/rules/PickLists.h"

#include <optional>
#include <string>
#include <vector>

// The recipe entries of the BAC assistant's drink list. Its ingredient
// entries belong to the pick-list refresh; these follow the recipes.
namespace tarvo {

class Database;

// Every recipe of RE (deleted ones hidden): its trimmed name carrying its
// record number, sorted by name ignoring case.
std::vector<PickEntry> ReadRecipeEntries(Database &db);

// What a drink list entry pours: its alcohol and the stored units of one glass.
struct BacDrink {
    int proof = 0;       // ALK of the recipe or ALKOHOL of the ingredient
    int glassVolume = 0; // the recipe's liquid total, or the ingredient's serving size
    bool operator==(const BacDrink &) const = default;
};

// The drink an entry's number stands for: a recipe's record, or from
// kBacIngredientBase on an ingredient's code; nullopt when that record has
// gone since the list was filled (or the tables are closed).
std::optional<BacDrink> BacDrinkOf(Database &db, int entryData);

// Replaces the recipe entries of the drink list, keeping its ingredient entries.
void SetBacRecipes(PickList &drinks, std::vector<PickEntry> recipes);
// Adds a recipe at its sorted place.
void AddBacRecipe(PickList &drinks, const std::string &name, int record);
// Removes the first recipe entry whose text is exactly `name`; false when there is none.
bool RemoveBacRecipe(PickList &drinks, const std::string &name);

} // namespace tarvo
