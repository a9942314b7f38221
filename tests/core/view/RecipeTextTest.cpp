// Tests of the recipe view's text: composed lines, wrapping, layout, hits, scrolling.
#include "core/view/RecipeText.h"

#include "../rules/RulesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>

using namespace tarvo;
using namespace tarvo::view;

namespace {

// Every character is 6 pixels wide, so widths can be worked out by hand.
const TextWidth kWidth = [](const std::string &s) { return static_cast<int>(s.size()) * 6; };

// The same 1-based lists as the clipboard tests.
const std::vector<std::string> kCategories = {"Sour", "Highball"};
const std::vector<std::string> kFlavors = {"fruity", "dry"};

// The defaults give fraction ounces and proof; alcoholUnit 2 gives percent, so a proof of 81 is
// shown as 40%.
ComposeContext context(bool ounces = true, bool decimal = false, int alcoholUnit = 1)
{
    static const std::map<int, IngredientDetails> ingredients = {
        {1, {"White rum", 0, 80}}, {2, {"Lime", 2, 0}}, {3, {"Crushed ice", 3, 0}},
        {4, {"Aromatic bitters", 4, 90}}, {5, {"Sugar", 1, 0}},
    };
    ComposeContext ctx;
    ctx.ingredient = [](int code) -> std::optional<IngredientDetails> {
        const auto it = ingredients.find(code);
        if (it == ingredients.end())
            return std::nullopt;
        return it->second;
    };
    // The garnish name comes with trailing blanks, which the composed "Garnish:" line drops.
    ctx.garnish = [](int record) -> std::optional<std::string> {
        if (record == 7)
            return std::string("Lime wheel   ");
        return std::nullopt;
    };
    ctx.categories = &kCategories;
    ctx.flavors = &kFlavors;
    ctx.ounces = ounces;
    ctx.decimalOunces = decimal;
    ctx.alcoholUnit = alcoholUnit;
    return ctx;
}

// The fields as the table stores them: codes and amounts in 5-character cells. The amount 6 for
// White rum is shown as 1½ oz. in ounces and 6 cl otherwise. The bild value is padded and comes
// back trimmed as the photo key.
Recipe daiquiri()
{
    Recipe f;
    //        code 3 (none) stands first but is listed last
    f.z = "    3    1    2  999    4";
    f.zmenge = "    0    6    2    1    3";
    f.mark = "1";
    f.l1 = 2;
    f.alk = 81;
    f.kat = 1;
    f.gesch = 2;
    f.deko = 7;
    f.bild = "  523 ";
    f.anleitung = "Shake well.\r\nStrain.\xFE\xFDGood cold.";
    return f;
}

std::vector<std::string> texts(const RecipeText &view)
{
    std::vector<std::string> out;
    for (int i = 0; i <= view.lastLine; ++i)
        out.push_back(view.lines[i].text);
    return out;
}

// A one-character string of kLineMarker. It starts every composed line except the "\r\n"
// separator.
const std::string M(1, kLineMarker);

} // namespace

// Ingredient lines take indices 0 to 4, the separator 5, rating 6, alcohol 7, category 8, flavour
// 9, garnish 10 and quantity 11. The first instruction line is 12, just after the quantity line.
// The 0xFE 0xFD pair in the instructions becomes "\r\n\r\nComment: \r\n".
TEST(RecipeText, ComposesIngredientAndPropertyLines)
{
    RecipeText view;
    view.compose(daiquiri(), context());
    const std::vector<std::string> expected = {
        M + "1\xBD oz.  White rum", M + "2   Lime", M + "3 dash  Aromatic bitters",
        M + "Crushed ice", M + "not in the database!", "\r\n", M + "Rating: 2",
        M + "Alcohol content: 81 proof", M + "Category: Sour", M + "Flavor: dry",
        M + "Garnish: Lime wheel", M + "Quantity: 1\xBD oz.",
    };
    EXPECT_EQ(texts(view), expected);
    EXPECT_EQ(view.lastIngredientLine, 4);
    EXPECT_EQ(view.lines[0].ingredientCode, 1);
    EXPECT_EQ(view.lines[4].ingredientCode, 999);
    EXPECT_EQ(view.alcoholLine, 7);
    EXPECT_EQ(view.categoryLine, 8);
    EXPECT_EQ(view.garnishLine, 10);
    EXPECT_EQ(view.quantityLine, 11);
    EXPECT_EQ(view.firstInstructionLine, 12);
    EXPECT_EQ(view.categoryName, "Sour");
    EXPECT_TRUE(view.marked);
    EXPECT_EQ(view.photoKey, "523");
    EXPECT_FALSE(view.ownPhoto);
    EXPECT_EQ(view.instructionText, "\r\nShake well.\r\nStrain.\r\n\r\nComment: \r\nGood cold.");
}

TEST(RecipeText, OptionalLinesAndUnitsFollowTheRecordAndOptions)
{
    struct Case {
        const char *what;
        int rating, gesch, deko, kat, alk;
        bool ounces, decimal;
        int alcoholUnit;
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing optional, percent, cl", 0, 0, 0, 1, 81, false, false, 2,
         {M + "6 cl  White rum", "\r\n", M + "Alcohol content: 40%", M + "Category: Sour", M + "Quantity: 6 cl"}},
        {"decimal ounces, garnish unreadable, category outside list", 0, 0, 8, 5, 0, true, true, 1,
         {M + "1.5 oz.  White rum", "\r\n", M + "Alcohol content: 0 proof", M + "Category: ", M + "Quantity: 1.5 oz."}},
    };
    for (const Case &c : cases) {
        Recipe f;
        f.z = "    1";
        f.zmenge = "    6";
        f.l1 = c.rating;
        f.gesch = c.gesch;
        f.deko = c.deko;
        f.kat = c.kat;
        f.alk = c.alk;
        RecipeText view;
        view.compose(f, context(c.ounces, c.decimal, c.alcoholUnit));
        EXPECT_EQ(texts(view), c.expected) << c.what;
        EXPECT_EQ(view.garnishLine, -1) << c.what;
        EXPECT_TRUE(view.instructionText.empty()) << c.what;
    }
}

// The padded eigen value becomes the trimmed photo key and sets ownPhoto, even though bild is set
// too. A mark of "x" does not mark the recipe, unlike the daiquiri's "1".
TEST(RecipeText, RecipeWithoutIngredientsStartsWithTheSeparator)
{
    Recipe f;
    f.eigen = " MYPIC ";
    f.bild = "e";
    f.mark = "x";
    RecipeText view;
    view.compose(f, context());
    EXPECT_EQ(view.lastIngredientLine, -1);
    EXPECT_EQ(view.lines[0].text, "\r\n");
    EXPECT_EQ(view.photoKey, "MYPIC");
    EXPECT_TRUE(view.ownPhoto);
    EXPECT_FALSE(view.marked);
}

TEST(RecipeText, WrapsAndJustifiesInstructions)
{
    Recipe f;
    // area 160 -> limit 120 pixels = 20 characters
    f.anleitung = "aaaa bbbb cccc dddd eeee ffff\r\ngg\r\n" + std::string(25, 'x') + " yy";
    RecipeText view;
    view.compose(f, context());
    view.wrapInstructions(kWidth, 160, true);
    const int first = view.firstInstructionLine;
    std::vector<std::string> got;
    for (int i = first; i <= view.lastLine; ++i)
        got.push_back(view.lines[i].text);
    // One empty line, then the paragraph, then a long word on a line of its own
    // after an empty line.
    const std::vector<std::string> expected = {"", "aaaa bbbb cccc dddd", "eeee ffff", "gg", "",
                                               std::string(25, 'x'), "yy"};
    EXPECT_EQ(got, expected);
    // "aaaa bbbb cccc dddd" is 114 pixels: 6 spare over three gaps -> gaps of 2 + 6.
    EXPECT_EQ(view.lines[first + 1].gapWidth, 8);
    // 6 spare pixels divide evenly over three gaps, so nothing is left over.
    EXPECT_EQ(view.lines[first + 1].remainder, 0);
    // The last line of a paragraph and hard-broken lines stay left-aligned.
    EXPECT_EQ(view.lines[first + 2].gapWidth, 0);
    EXPECT_EQ(view.lines[view.lastLine].gapWidth, 0);

    // Wrapping again without justification resets the gap widths, so the same view can be
    // rewrapped.
    view.wrapInstructions(kWidth, 160, false);
    EXPECT_EQ(view.lines[first + 1].gapWidth, 0);
}

TEST(RecipeText, WrappingStopsAtTheEndOfTheLineStore)
{
    Recipe f;
    for (int i = 0; i < 150; ++i)
        f.anleitung += "line\r\n";
    RecipeText view;
    view.compose(f, context());
    view.wrapInstructions(kWidth, 400, true);
    EXPECT_LE(view.lastLine, kLineStoreSize - 1);
    EXPECT_EQ(view.lines[100].text, "line");
}

// With ounces off, the ingredient line reads "4 cl  White rum". The whole instruction line has no
// line end, so it is passed to findTerm starting at "Shake" and answers 9, while "coupe." answers
// 3. The answers 1 for "a ..." and "in ..." are ignored because those words are short. Term hits
// respond only when the third argument of termAt is true, and the right edge lies outside the hit.
TEST(RecipeText, LayoutPlacesLinesAndFindsLinesAndTerms)
{
    Recipe f;
    f.z = "    1";
    f.zmenge = "    4";
    f.kat = 1;
    f.anleitung = "Shake with ice. Serve in a coupe.\r\nA";
    RecipeText view;
    view.compose(f, context(false));
    view.wrapInstructions(kWidth, 600, false);

    PaintSettings settings;
    settings.areaWidth = 600;
    settings.areaHeight = 1000;
    settings.lineHeight = 13;
    settings.centerProperties = true;
    settings.markTerms = true;
    // A real term list answers "a" and "in" too (with the first term beginning
    // so); such short words must not be marked.
    // Each word comes with the rest of its line.
    settings.findTerm = [](const std::string &text) {
        if (text.starts_with("a ") || text.starts_with("in "))
            return 1;
        return text == "coupe." ? 3 : (text == "Shake with ice. Serve in a coupe." ? 9 : -1);
    };
    // The centred first line spans 255 to 345: 90 pixels wide, starting at (600 - 90) / 2.
    const TextLayout drawn = LayOut(view, kWidth, settings);
    const std::vector<DrawItem> &items = drawn.items;

    // The first line is centred: "4 cl  White rum" is 15 characters = 90 pixels.
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].text, "4 cl  White rum");
    EXPECT_EQ(items[0].x, (600 - 90) / 2);
    EXPECT_EQ(items[0].y, kTextMargin);
    ASSERT_NE(drawn.drawn(0), nullptr);
    EXPECT_EQ(drawn.drawn(0)->left, 255);
    EXPECT_EQ(drawn.drawn(0)->right, 345);
    // The lone "A" is never drawn; the separator and the empty line neither.
    for (const DrawItem &item : items)
        EXPECT_NE(item.text, "A");
    // Found terms are marked for colour.
    ASSERT_EQ(drawn.terms.size(), 2u);
    EXPECT_EQ(drawn.terms[0].listIndex, 9);
    EXPECT_EQ(drawn.terms[1].listIndex, 3);
    const TermHit coupe = drawn.terms[1];
    EXPECT_EQ(drawn.termAt(coupe.left, coupe.top, true), 3);
    EXPECT_EQ(drawn.termAt(coupe.right, coupe.top, true), -1);
    EXPECT_EQ(drawn.termAt(coupe.left, coupe.top, false), -1);
    // The full stop after "coupe" is drawn apart, in the text colour.
    const auto coupeItem =
        std::find_if(items.begin(), items.end(), [](const DrawItem &item) { return item.term && item.text == "coupe"; });
    ASSERT_NE(coupeItem, items.end());
    ASSERT_NE(coupeItem + 1, items.end());
    EXPECT_EQ((coupeItem + 1)->text, ".");
    EXPECT_FALSE((coupeItem + 1)->term);
    // The full stop is placed right after the 5 characters of "coupe": 5 x 6 = 30 pixels further
    // on.
    EXPECT_EQ((coupeItem + 1)->x, coupeItem->x + 30);
    EXPECT_EQ((coupeItem + 1)->y, coupeItem->y);
    EXPECT_EQ(drawn.termAt(coupe.left + 32, coupe.top + 1, true), 3); // a click on the full stop

    // Line hit test: bounds excluded.
    EXPECT_EQ(drawn.lineAt(kTextMargin), -1);
    EXPECT_EQ(drawn.lineAt(kTextMargin + 1), 0);
    // Line i covers the open interval from kTextMargin + 13i to kTextMargin + 13(i + 1), so a y
    // value on a boundary hits no line.
    EXPECT_EQ(drawn.lineAt(kTextMargin + 13), -1);
    EXPECT_EQ(drawn.lineAt(kTextMargin + 14), 1);
    EXPECT_EQ(drawn.lineAt(kTextMargin + 13 * view.categoryLine + 5), view.categoryLine);
}

TEST(RecipeText, ScrollingStopsAtBothEnds)
{
    Recipe f;
    for (int i = 0; i < 30; ++i)
        f.anleitung += "some words here\r\n";
    RecipeText view;
    view.compose(f, context());
    view.wrapInstructions(kWidth, 600, false);
    PaintSettings settings;
    settings.areaWidth = 600;
    settings.areaHeight = 13 * 10 + 40; // ten lines fit
    TextLayout drawn = LayOut(view, kWidth, settings);
    EXPECT_EQ(drawn.lastDrawn, 9);
    EXPECT_TRUE(view.scrollable(drawn));
    EXPECT_FALSE(view.scrollUp());
    int steps = 0;
    while (view.scrollDown(drawn)) {
        drawn = LayOut(view, kWidth, settings);
        ++steps;
    }
    EXPECT_EQ(drawn.lastDrawn, view.lastLine);
    EXPECT_EQ(steps, view.lastLine - 9);
    EXPECT_EQ(drawn.lineAt(kTextMargin + 5), view.scrollOffset);
    EXPECT_TRUE(view.scrollable(drawn));
    while (view.scrollUp())
        ;
    EXPECT_EQ(view.scrollOffset, 0);
}

// The key is lowercased, and one trailing '.', ',' or ')' is dropped, or else one plural s. "gas"
// keeps its s while "Gins" and even "glass" lose one, and "Rye." loses only the full stop.
TEST(RecipeText, TermKeyDropsOneTrailingPunctuationOrPluralS)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Shakers", "shaker"}, {"ice.", "ice"}, {"Coupe,", "coupe"}, {"(muddle)", "(muddle"},
        {"Rye.", "rye"}, {"gas", "gas"}, {"ice", "ice"}, {"Gins", "gin"}, {"glass", "glas"},
    };
    for (const auto &[word, key] : cases)
        EXPECT_EQ(TermKey(word), key) << word;
}

// composeRecord reads the record from the table through the lookups that TableLookups builds from
// the database. Code 42 is not in it, so that ingredient line says so. The category list is
// supplied by hand.
TEST(RecipeText, ComposesARecordAsTheTablesHoldIt)
{
    tarvo::testing::FixtureDatabase fx;
    fx.addIngredient(1, "White rum", 80, 0);
    const int garnish = fx.addEntry(fx.db.garnishes(), "Lime wheel");
    Recipe r;
    r.name = "Daiquiri";
    r.z = tarvo::testing::cells({1, 42});
    r.zmenge = tarvo::testing::cells({6, 0});
    r.kat = 2;
    r.deko = garnish;
    r.alk = 40;
    r.mark = "1";
    r.bild = "523";
    const int record = fx.addRecipe(r);

    ComposeContext ctx = TableLookups(fx.db);
    ctx.categories = &kCategories;
    ctx.ounces = false;
    RecipeText view;
    view.composeRecord(fx.db.recipes(), static_cast<std::uint32_t>(record), ctx);
    const std::vector<std::string> expected = {
        M + "6 cl  White rum", M + "not in the database!", "\r\n", M + "Alcohol content: 40 proof",
        M + "Category: Highball", M + "Garnish: Lime wheel", M + "Quantity: 6 cl",
    };
    EXPECT_EQ(texts(view), expected);
    EXPECT_TRUE(view.marked);
    EXPECT_EQ(view.photoKey, "523");

    // A record past the end composes as an empty recipe, not as the last one read.
    view.composeRecord(fx.db.recipes(), 99, ctx);
    EXPECT_EQ(texts(view), (std::vector<std::string>{"\r\n", M + "Alcohol content: 0 proof", M + "Category: ",
                                                     M + "Quantity: 0 cl"}));
    EXPECT_FALSE(view.marked);
    EXPECT_EQ(view.photoKey, "");
}
