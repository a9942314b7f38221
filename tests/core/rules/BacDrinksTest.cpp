// Tests of the BAC drink list: recipe entries follow the recipes, ingredients stay.
#include "core/rules/BacDrinks.h"

#include "RulesFixture.h"

#include "core/rules/Bac.h"

#include <tuple>

using namespace tarvo;
using tarvo::testing::FixtureDatabase;

namespace {

// A recipe with only its name set and every other field at its default.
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

    // Deleted recipes are left out. The rest are sorted by name without regard to letter case
    // ("apple Cooler" comes before "Martini"), each with its record number.
    const std::vector<PickEntry> recipes = ReadRecipeEntries(fx.db);
    EXPECT_EQ(recipes, (std::vector<PickEntry>{{"apple Cooler", apple}, {"Martini", martini}, {"Zombie", zombie}}));

    PickList drinks;
    // Ingredient entries carry kBacIngredientBase plus the ingredient code as their data.
    drinks.assign({{"Bitters ***", kBacIngredientBase + 3}, {"Vodka ***", kBacIngredientBase + 1}});
    // Recipe entries are merged among the ingredient entries in name order. Calling it again
    // replaces them instead of adding more.
    SetBacRecipes(drinks, recipes);
    SetBacRecipes(drinks, recipes); // again: nothing piles up
    EXPECT_EQ(drinks.entries(), (std::vector<PickEntry>{{"apple Cooler", apple},
                                                        {"Bitters ***", kBacIngredientBase + 3},
                                                        {"Martini", martini},
                                                        {"Vodka ***", kBacIngredientBase + 1},
                                                        {"Zombie", zombie}}));

    // Inserted after the existing Martini, at index 3.
    AddBacRecipe(drinks, "Martini", 77); // a second recipe of the same name goes after the first
    EXPECT_EQ(drinks.entries()[3], (PickEntry{"Martini", 77}));
    // The first Martini entry, record martini, is removed, so the entry with 77 moves up to index
    // 2 and the list falls from six entries to five.
    EXPECT_TRUE(RemoveBacRecipe(drinks, "Martini"));
    EXPECT_EQ(drinks.entries()[2], (PickEntry{"Martini", 77}));
    EXPECT_FALSE(RemoveBacRecipe(drinks, "martini"));   // the exact text only
    EXPECT_FALSE(RemoveBacRecipe(drinks, "Vodka ***")); // never an ingredient entry
    EXPECT_EQ(drinks.size(), 5u);
}

TEST(BacDrinks, AnEntryPoursTheRecipeOrIngredientItStandsFor)
{
    FixtureDatabase fx;
    fx.addIngredient(1, "Rum", 80, kMeasureLiquid);
    fx.addIngredient(2, "Lime", 0, kMeasureLiquid);
    fx.addIngredient(3, "Sugar", 0, kMeasurePieces);
    Recipe daiquiri = named("Daiquiri");
    daiquiri.z = tarvo::testing::cells({1, 2, 3});
    daiquiri.zmenge = tarvo::testing::cells({6, 2, 1}); // the sugar is no liquid
    daiquiri.alk = 60;
    const int record = fx.addRecipe(daiquiri);
    const int last = fx.addRecipe(named("Water"));
    // A serving size below one glass counts as the default glass.
    for (const auto &[code, proof, serving] : {std::tuple{7, 80, 0}, std::tuple{8, 84, 16}}) {
        // Ingredient 7 has serving 0 and is poured as the default glass; ingredient 8 keeps its
        // serving of 16.
        Ingredient i;
        i.index = code;
        i.alkohol = proof;
        i.kennung = kMeasureLiquid;
        i.menge = serving;
        fx.append(fx.db.ingredients(), [&](IngredientTable &t) { return t.write(i); });
    }

    // A recipe pours its stored ALK of 60 with a volume of 8, the 6 + 2 liquid quantities without
    // the sugar. An ingredient pours its proof and serving. No ingredient 9, a record past the
    // last one, and data 0 all give nothing.
    const struct {
        int data;
        std::optional<BacDrink> poured;
    } cases[] = {
        {record, BacDrink{60, 8}},
        {kBacIngredientBase + 7, BacDrink{80, bac::kDefaultGlass}},
        {kBacIngredientBase + 8, BacDrink{84, 16}},
        {kBacIngredientBase + 9, std::nullopt}, // no such ingredient
        {last + 5, std::nullopt},               // past the last record
        {0, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BacDrinkOf(fx.db, c.data), c.poured) << c.data;

    ASSERT_TRUE(fx.db.close().ok());
    // Once the database is closed, even a valid record number pours nothing.
    EXPECT_EQ(BacDrinkOf(fx.db, record), std::nullopt);
}
