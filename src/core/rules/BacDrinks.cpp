// The recipe entries of the BAC assistant's drink list: reading, adding, removing.
#include "core/rules/BacDrinks.h"

#include "core/records/Database.h"
#include "core/rules/Bac.h"
#include "core/rules/RecipeIngredients.h"

#include <algorithm>
#include <iterator>

namespace tarvo {

namespace {

// Compares names ignoring case. Used with stable_sort and merge, it keeps entries whose names are
// equal apart from case in their earlier relative order.
bool sortsBefore(const PickEntry &a, const PickEntry &b)
{
    return CompareIgnoringCase(a.text, b.text) < 0;
}

} // namespace

std::vector<PickEntry> ReadRecipeEntries(Database &db)
{
    std::vector<PickEntry> entries;
    // A closed database gives an empty list.
    if (!db.isOpen())
        return entries;
    RecipeTable &re = db.recipes();
    xbase::Table &table = re.table();
    // The pass follows the table's current order from goTop to eof and skips deleted records. Each
    // entry carries its record number, so the final sort by name is what orders the list. Fast
    // sequential mode is switched off again afterwards.
    table.setFastSequential(true);
    for (table.goTop(); !table.eof(); table.skip()) {
        if (table.deleted())
            continue;
        entries.push_back({re.name(), static_cast<int>(table.recNo())});
    }
    table.setFastSequential(false);
    std::stable_sort(entries.begin(), entries.end(), sortsBefore);
    return entries;
}

std::optional<BacDrink> BacDrinkOf(Database &db, int entryData)
{
    if (!db.isOpen() || entryData <= 0)
        return std::nullopt;
    // Numbers below kBacIngredientBase are RE record numbers. From the base on, they are an
    // ingredient code plus the base.
    if (entryData < kBacIngredientBase) {
        RecipeTable &re = db.recipes();
        if (!re.table().go(static_cast<std::uint32_t>(entryData)))
            return std::nullopt;
        const int proof = re.alk();
        // go() has made this recipe RE's current record, so CurrentRecipeIngredients reads its
        // slots. One glass is the total of its liquid quantities.
        return BacDrink{proof, LiquidTotal(CurrentRecipeIngredients(db))};
    }
    IngredientTable &zu = db.ingredients();
    if (!zu.seekCode(entryData - kBacIngredientBase))
        return std::nullopt;
    return BacDrink{zu.alkohol(), bac::ServingSize(zu.menge())};
}

void SetBacRecipes(PickList &drinks, std::vector<PickEntry> recipes)
{
    std::vector<PickEntry> ingredients;
    // Keeps only the ingredient entries, so every old recipe entry is dropped before the new ones
    // go in.
    std::copy_if(drinks.entries().begin(), drinks.entries().end(), std::back_inserter(ingredients),
                 [](const PickEntry &e) { return e.data >= kBacIngredientBase; });
    std::stable_sort(recipes.begin(), recipes.end(), sortsBefore);
    std::vector<PickEntry> merged;
    merged.reserve(recipes.size() + ingredients.size());
    // The merge keeps name order only if the kept ingredient entries already stand in sortsBefore
    // order. On names equal ignoring case, recipes come before ingredients.
    std::merge(recipes.begin(), recipes.end(), ingredients.begin(), ingredients.end(), std::back_inserter(merged),
               sortsBefore);
    drinks.assign(std::move(merged));
}

void AddBacRecipe(PickList &drinks, const std::string &name, int record)
{
    drinks.insertSorted({name, record});
}

bool RemoveBacRecipe(PickList &drinks, const std::string &name)
{
    // Only recipe entries can match, so an ingredient with the same text stays. The edited copy
    // then replaces the whole list.
    std::vector<PickEntry> entries = drinks.entries();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const PickEntry &e) {
        return e.data < kBacIngredientBase && e.text == name;
    });
    if (found == entries.end())
        return false;
    entries.erase(found);
    drinks.assign(std::move(entries));
    return true;
}

} // namespace tarvo
