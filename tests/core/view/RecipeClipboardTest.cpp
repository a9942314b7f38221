// Tests of the recipe clipboard text: properties in view order, then the instructions.
#include "core/view/RecipeClipboard.h"

#include <gtest/gtest.h>

#include <map>

using namespace tarvo;
using namespace tarvo::view;

namespace {

// The lists are indexed from 1: kat 2 gives "Highball" and gesch 1 gives "fruity", while kat 9
// falls outside and gives an empty name.
const std::vector<std::string> kCategories = {"Sour", "Highball"};
const std::vector<std::string> kFlavors = {"fruity", "dry"};

// The ingredient lookup answers codes 1 to 4 and nothing else, and the garnish lookup answers
// record 7 only. With ounces false, amounts come out in cl.
ComposeContext context()
{
    static const std::map<int, IngredientDetails> ingredients = {
        {1, {"White rum", 0, 80}}, {2, {"Ei", 3, 0}}, {3, {"Ice", 3, 0}}, {4, {"Lime", 2, 0}}};
    ComposeContext ctx;
    ctx.ingredient = [](int code) -> std::optional<IngredientDetails> {
        const auto it = ingredients.find(code);
        if (it == ingredients.end())
            return std::nullopt;
        return it->second;
    };
    ctx.garnish = [](int record) -> std::optional<std::string> {
        return record == 7 ? std::optional<std::string>("Lime wheel") : std::nullopt;
    };
    ctx.categories = &kCategories;
    ctx.flavors = &kFlavors;
    ctx.ounces = false;
    return ctx;
}

// Composes and wraps the way the view does before copying: at 6 pixels per character, the
// 300-pixel area breaks the long instruction over several lines.
RecipeText composed(const Recipe &fields)
{
    RecipeText text;
    text.compose(fields, context());
    text.wrapInstructions([](const std::string &s) { return static_cast<int>(s.size()) * 6; }, 300, true);
    return text;
}

} // namespace

// Quantity 0 leaves Ice without an amount, and the marker byte is stripped from every line. The
// clipboard joins the wrapped instruction lines back into one paragraph, and the 0xFE 0xFD pair
// turns into a blank line followed by "Comment: " on its own line.
TEST(RecipeClipboard, PropertiesInViewOrderThenTheUnwrappedInstructions)
{
    Recipe f;
    f.z = "    1    2    3    4";
    f.zmenge = "    4    0    0    1";
    f.l1 = 3;
    f.alk = 60;
    f.kat = 2;
    f.gesch = 1;
    f.deko = 7;
    f.anleitung = "Shake all ingredients hard with plenty of ice and strain into a chilled glass."
                  "\xFE\xFDServe at once.";
    const RecipeText text = composed(f);
    // Without a wrap over several lines, the joining checked below would go untested.
    ASSERT_GT(text.lastLine, text.firstInstructionLine) << "the instructions were wrapped over several lines";

    // "Ei" is two characters after the marker: left out like the separator.
    EXPECT_EQ(RecipeClipboardText("Daiquiri", text),
              "Daiquiri\n\n"
              "4 cl  White rum\n"
              "1   Lime\n"
              "Ice\n"
              "Rating: 3\n"
              "Alcohol content: 60 proof\n"
              "Category: Highball\n"
              "Flavor: fruity\n"
              "Garnish: Lime wheel\n"
              "Quantity: 4 cl\n"
              "\nShake all ingredients hard with plenty of ice and strain into a chilled glass."
              "\n\nComment: \nServe at once.");
}

// With no ingredients, rating, flavour, garnish or instructions, only the name, a blank line, and
// the alcohol, category and quantity lines remain.
TEST(RecipeClipboard, ARecipeWithoutIngredientsOrInstructions)
{
    Recipe f;
    f.alk = 0;
    f.kat = 9; // outside the list: an empty category name
    const RecipeText text = composed(f);
    EXPECT_EQ(RecipeClipboardText("Water", text),
              "Water\n\nAlcohol content: 0 proof\nCategory: \nQuantity: 0 cl\n");
}
