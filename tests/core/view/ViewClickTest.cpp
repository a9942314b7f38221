// Tests of recipe view clicks: word lookup, hand cursor, click targets, scrolled views.
#include "core/view/ViewClick.h"

#include <gtest/gtest.h>

using namespace tarvo;
using namespace tarvo::view;

namespace {

// Every character is 6 pixels wide; lines are 10 pixels high from y = 20.
const TextWidth kWidth = [](const std::string &s) { return static_cast<int>(s.size()) * 6; };
constexpr int kLineHeight = 10;

int rowY(int row) { return kTextMargin + row * kLineHeight + kLineHeight / 2; }

const std::vector<std::string> kCategories = {"Sour", "Highball"};
const std::vector<std::string> kFlavors = {"fruity", "dry"};

PickList list(std::vector<PickEntry> entries)
{
    PickList l;
    l.assign(std::move(entries));
    return l;
}

// The dictionary's terms with their BA records, and the ingredients with their codes.
const PickList kTerms = list({{"Bitters", 5}, {"Muddle", 2}, {"Shake", 3}, {"Sours", 4}});
const PickList kIngredients = list({{"Aromatic bitters", 4}, {"Lime juice", 2}, {"Limestone soda", 9}});

// Lines: 0 "1 cl  White rum", 1 "2   Lime juice", 2 separator, 3 rating,
// 4 alcohol, 5 category, 6 flavor, 7 garnish, 8 quantity, 9 empty line,
// 10.. instructions.
RecipeText composed(const std::string &instructions, bool blockType, int areaWidth = 400)
{
    Recipe f;
    f.z = "    1    2";
    f.zmenge = "    1    2";
    f.l1 = 2;
    f.alk = 80;
    f.kat = 1;
    f.gesch = 2;
    f.deko = 7;
    f.anleitung = instructions;
    ComposeContext ctx;
    ctx.ingredient = [](int code) -> std::optional<IngredientDetails> {
        if (code == 1)
            return IngredientDetails{"White rum", 0, 80};
        return IngredientDetails{"Lime juice", 2, 0};
    };
    ctx.garnish = [](int) -> std::optional<std::string> { return std::string("Lime wheel"); };
    ctx.categories = &kCategories;
    ctx.flavors = &kFlavors;
    ctx.ounces = false;
    RecipeText text;
    text.compose(f, ctx);
    text.wrapInstructions(kWidth, areaWidth, blockType);
    return text;
}

TextLayout paint(const RecipeText &text, bool markTerms, int areaHeight = 1000)
{
    PaintSettings ps;
    ps.areaWidth = 400;
    ps.areaHeight = areaHeight;
    ps.lineHeight = kLineHeight;
    ps.centerProperties = false;
    ps.markTerms = markTerms;
    ps.findTerm = [](const std::string &word) { return FindTerm(kTerms, word); };
    return LayOut(text, kWidth, ps);
}

} // namespace

TEST(ViewClick, LookupKeyDropsOneTrailingMarkAndIgnoresShortWords)
{
    const struct {
        std::string word, key;
    } cases[] = {
        {"limes", "lime"},   {"lime,", "lime"},   {"limes,", "limes"}, {"Sours.", "sours"},
        {"GLASS", "glas"},   {"(gin)", "(gin"},   {"Ice", "ice"},      {"\xC4PFEL", "\xE4pfel"},
        {"ok.", "ok"},       {"ok", ""},          {"a", ""},           {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LookupKey(c.word), c.key) << c.word;
}

TEST(ViewClick, WordLookupPrefersIngredientsThenTermsNamedByTheWords)
{
    using K = WordLookup::Kind;
    const struct {
        std::string text;
        WordLookup expected;
    } cases[] = {
        {"lime juice, then", {K::Ingredient, 2}},  // the whole name
        {"lime wheel", {K::NotFound, 0}},          // Lime juice is more than the word
        {"bitters.", {K::Term, 5}},
        {"aromatic bitters", {K::Ingredient, 4}},  // the first entry is searched last
        {"shaken", {K::NotFound, 0}},              // the term Shake is only its beginning
        {"shakes", {K::Term, 3}},                  // its plural
        {"muddle", {K::Term, 2}},
        {"sou", {K::NotFound, 0}},
        {"", {K::NotFound, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LookupWord(c.text, kIngredients, kTerms), c.expected) << c.text;

    // A blank term name must not answer every word.
    const PickList blankTerm = list({{"", 7}, {"Shake", 3}});
    EXPECT_EQ(LookupWord("shake", PickList{}, blankTerm), (WordLookup{K::Term, 3}));
    EXPECT_EQ(LookupWord("stir", PickList{}, blankTerm), (WordLookup{K::NotFound, 0}));
}

TEST(ViewClick, MarkingAndClickFollowTheSameWholeNameRule)
{
    const PickList terms = list({{"After Dinner Drink", 1}, {"Bitter herbal liqueur", 2}, {"Whisk", 3}, {"Zest", 4}});
    const std::string memo = "Named after a Broadway musical. Add bitters and whiskey, whisk, zests.";
    RecipeText text = composed(memo, false, 600);
    PaintSettings ps;
    ps.areaWidth = 600;
    ps.areaHeight = 1000;
    ps.lineHeight = kLineHeight;
    ps.markTerms = true;
    ps.findTerm = [&terms](const std::string &rest) { return FindTerm(terms, rest); };
    std::vector<std::string> marked;
    const TextLayout drawn = LayOut(text, kWidth, ps);
    for (const DrawItem &item : drawn.items) {
        if (item.term)
            marked.push_back(item.text);
        const int line = drawn.lineAt(item.y + 1);
        if (line < text.firstInstructionLine)
            continue;
        const ClickTarget click = ClickAt(text, drawn, item.x, item.y + 1, true, terms, kWidth);
        // A marked word opens its term; any other word looks up the same rule and finds nothing here.
        if (item.term) {
            EXPECT_EQ(click.kind, ClickKind::Term) << item.text;
        } else if (click.kind == ClickKind::Word) {
            EXPECT_EQ(LookupWord(click.key, PickList{}, terms), WordLookup{}) << item.text;
        }
    }
    EXPECT_EQ(marked, (std::vector<std::string>{"whisk", "zests"})); // the punctuation drawn apart
}

TEST(ViewClick, CategoryFindsTheTermBeginningWithItsName)
{
    EXPECT_EQ(CategoryTermRecord("Sour", kTerms), 4);      // Sours
    EXPECT_EQ(CategoryTermRecord("sHaKe", kTerms), 3);     // case ignored
    EXPECT_EQ(CategoryTermRecord("Bit", kTerms), 5);       // wraps round to the first entry
    EXPECT_EQ(CategoryTermRecord("Highball", kTerms), -1);
    EXPECT_EQ(CategoryTermRecord("", kTerms), -1);         // no category: no entry
    EXPECT_EQ(CategoryTermRecord("Sour", PickList{}), -1);
}

TEST(ViewClick, WordUnderThePointMatchesWhereThePaintDrawsIt)
{
    const std::string memo = "Squeeze the limes, add lime, then strain into a chilled glass and serve at once.";
    for (bool blockType : {false, true}) {
        RecipeText text = composed(memo, blockType, 240);
        const TextLayout drawn = paint(text, true);
        ASSERT_GE(text.lastLine, 11) << "the paragraph must wrap";
        if (blockType) {
            ASSERT_NE(text.lines[10].gapWidth, 0) << "the first line must be justified";
        }
        int checked = 0;
        for (const DrawItem &item : drawn.items) {
            const int line = drawn.lineAt(item.y + 1);
            if (line < 10)
                continue;
            // Its first and last pixel, and the gap after it, give the word.
            EXPECT_EQ(WordAt(text, line, item.x, kWidth), item.text);
            EXPECT_EQ(WordAt(text, line, item.x + kWidth(item.text) - 1, kWidth), item.text);
            EXPECT_EQ(WordAt(text, line, item.x + kWidth(item.text), kWidth), item.text);
            ++checked;
        }
        EXPECT_GT(checked, 10);
        EXPECT_EQ(WordAt(text, 10, kTextMargin - 1, kWidth), "");
        EXPECT_EQ(WordAt(text, 10, 2000, kWidth), "");
    }
}

TEST(ViewClick, HandCursorOverClickableLines)
{
    RecipeText text = composed("Shake with ice and strain into Sours glasses.", false);
    const TextLayout drawn = paint(text, true);
    ASSERT_EQ(text.lastIngredientLine, 1);
    ASSERT_EQ(text.garnishLine, 7);
    // "1 cl  White rum" is 15 characters: drawn from 20 to 110.
    const int ingredientRight = drawn.drawn(0)->right;
    ASSERT_EQ(ingredientRight, 110);
    const int sours = kTextMargin + kWidth("Shake with ice and strain into ");
    const struct {
        int x, y;
        bool markTerms, hand;
    } cases[] = {
        {20, rowY(0), true, true},   {110, rowY(0), true, true},  {111, rowY(0), true, false},
        {19, rowY(1), true, false},  {20, rowY(1), true, true},
        {21, rowY(2), true, false},  // separator
        {21, rowY(3), true, false},  // rating
        {390, rowY(4), true, true},  // alcohol: the whole row
        {5, rowY(5), true, true},    // category
        {21, rowY(6), true, false},  // flavor
        {21, rowY(7), true, true},   {300, rowY(7), true, false}, // garnish: its text only
        {390, rowY(8), true, true},  // quantity
        {sours, rowY(10), true, true}, {sours, rowY(10), false, false},
        {kTextMargin + kWidth("Shake "), rowY(10), true, false}, // an unmarked word
        {21, kTextMargin, true, false}, // a line's top edge belongs to no line
        {21, 5, true, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HandAt(text, drawn, c.x, c.y, c.markTerms), c.hand) << c.x << "," << c.y << " terms " << c.markTerms;
}

TEST(ViewClick, ClickTargetsFollowTheLineKinds)
{
    RecipeText text = composed("Shake with ice and strain into Sours glasses. Add limes, then go slowly.", false, 600);
    const TextLayout drawn = paint(text, true);
    const int sours = kTextMargin + kWidth("Shake with ice and strain into ");
    const int limes = kTextMargin + kWidth("Shake with ice and strain into Sours glasses. Add ");
    const int go = kTextMargin + kWidth("Shake with ice and strain into Sours glasses. Add limes, then ");
    using K = ClickKind;
    const struct {
        int x, y;
        bool markTerms;
        ClickTarget expected;
    } cases[] = {
        {300, rowY(0), true, {K::Ingredient, 1, {}}}, // right of the text still opens it
        {20, rowY(1), true, {K::Ingredient, 2, {}}},
        {20, rowY(2), true, {}},
        {20, rowY(3), true, {}},
        {300, rowY(4), true, {K::Alcohol, 0, {}}},
        {300, rowY(5), true, {K::Category, 0, {}}},
        {20, rowY(6), true, {}},
        {300, rowY(7), true, {K::Garnish, 7, {}}},
        {300, rowY(8), true, {K::Quantity, 0, {}}},
        {20, rowY(9), true, {}}, // the empty line before the instructions
        {sours, rowY(10), true, {K::Term, 4, {}}},
        {sours, rowY(10), false, {K::Word, 0, "Sours glasses. Add limes, then go slowly."}},
        {limes, rowY(10), true, {K::Word, 0, "limes, then go slowly."}},
        {go, rowY(10), true, {}}, // "go" is shorter than three characters
        {590, rowY(10), true, {}},
        {20, 5, true, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ClickAt(text, drawn, c.x, c.y, c.markTerms, kTerms, kWidth), c.expected) << c.x << "," << c.y;

    // A marked term with an empty term list is looked up as a word.
    EXPECT_EQ(ClickAt(text, drawn, sours, rowY(10), true, PickList{}, kWidth), (ClickTarget{K::Word, 0, "Sours glasses. Add limes, then go slowly."}));
}

TEST(ViewClick, ScrolledViewHitsTheLinesDrawnAtThePoint)
{
    RecipeText text = composed("Shake.", false);
    text.scrollOffset = 3;
    const TextLayout drawn = paint(text, true, 80); // room for four lines: 3..6
    EXPECT_EQ(drawn.lastDrawn, 6);
    EXPECT_EQ(ClickAt(text, drawn, 300, rowY(0), true, kTerms, kWidth), ClickTarget{});            // rating
    EXPECT_EQ(ClickAt(text, drawn, 300, rowY(1), true, kTerms, kWidth), (ClickTarget{ClickKind::Alcohol, 0, {}}));
    EXPECT_EQ(ClickAt(text, drawn, 300, rowY(2), true, kTerms, kWidth), (ClickTarget{ClickKind::Category, 0, {}}));
    EXPECT_EQ(ClickAt(text, drawn, 300, rowY(4), true, kTerms, kWidth), ClickTarget{}); // below the last drawn line
    EXPECT_TRUE(HandAt(text, drawn, 300, rowY(1), true));
    EXPECT_FALSE(HandAt(text, drawn, 20, rowY(4), true)); // the garnish is not drawn

    // Another painter's layout (a preview from the top) answers for its own
    // points only: the screen's targets stay where the screen drew them.
    text.scrollOffset = 0;
    const TextLayout preview = paint(text, true);
    EXPECT_EQ(ClickAt(text, preview, 300, rowY(1), true, kTerms, kWidth), (ClickTarget{ClickKind::Ingredient, 2, {}}));
    text.scrollOffset = 3;
    EXPECT_EQ(ClickAt(text, drawn, 300, rowY(1), true, kTerms, kWidth), (ClickTarget{ClickKind::Alcohol, 0, {}}));
}
