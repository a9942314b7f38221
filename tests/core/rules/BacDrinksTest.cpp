#include "core/rules/BacDrinks.h"

#include "RulesFixture.h"

using namespace tarvo;
using tarvo::testing::FixtureDatabase;

namespace {

Recipe named(const std::string &name)
{
    Recipe r;
    r.name = name;
    return r;
}

} // namespace

TEST(BacDrinks, RecipeEntriesFollowTheRecipesAndLeaveTheIngredientsAlone)
{
    FixtureDatabase fx;
    const int zombie = fx.addRecipe(named("Zombie"));
    const int apple = fx.addRecipe(named("apple Cooler"));
    const int gone = fx.addRecipe(named("Gone"));
    const int martini = fx.addRecipe(named("Martini"));
    FixtureDatabase::remove(fx.db.recipes().table(), gone);

    const std::vector<PickEntry> recipes = ReadRecipeEntries(fx.db);
    EXPECT_EQ(recipes, (std::vector<PickEntry>{{"apple Cooler", apple}, {"Martini", martini}, {"Zombie", zombie}}));

    PickList drinks;
    drinks.assign({{"Bitters ***", kBacIngredientBase + 3}, {"Vodka ***", kBacIngredientBase + 1}});
    SetBacRecipes(drinks, recipes);
    SetBacRecipes(drinks, recipes); // again: nothing piles up
    EXPECT_EQ(drinks.entries(), (std::vector<PickEntry>{{"apple Cooler", apple},
                                                        {"Bitters ***", kBacIngredientBase + 3},
                                                        {"Martini", martini},
                                                        {"Vodka ***", kBacIngredientBase + 1},
                                                        {"Zombie", zombie}}));

    AddBacRecipe(drinks, "Martini", 77); // a second recipe of the same name goes after the first
    EXPECT_EQ(drinks.entries()[3], (PickEntry{"Martini", 77}));
    EXPECT_TRUE(RemoveBacRecipe(drinks, "Martini"));
    EXPECT_EQ(drinks.entries()[2], (PickEntry{"Martini", 77}));
    EXPECT_FALSE(RemoveBacRecipe(drinks, "martini"));   // the exact text only
    EXPECT_FALSE(RemoveBacRecipe(drinks, "Vodka ***")); // never an ingredient entry
    EXPECT_EQ(drinks.size(), 5u);
}
