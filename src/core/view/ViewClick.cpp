// What a point of the recipe view leads to: hand cursor, clicked word and lookups.
#include "core/view/ViewClick.h"

#include "core/quantity/Quantity.h"

#include <algorithm>

namespace tarvo::view {

namespace {

bool isIngredientLine(const RecipeText &text, int line)
{
    return line >= 0 && line <= text.lastIngredientLine;
}

bool isWholeRowLine(const RecipeText &text, int line)
{
    // These rows react across their whole width; line >= 0 keeps a -1 index from matching a row
    // that is absent.
    return line >= 0 && (line == text.quantityLine || line == text.alcoholLine || line == text.categoryLine);
}

std::string lowerCase(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), LowerLatin1);
    return s;
}

} // namespace

bool HandAt(const RecipeText &text, const TextLayout &drawn, int x, int y, bool markTerms)
{
    const int line = drawn.lineAt(y);
    if (isWholeRowLine(text, line))
        return true;
    // Ingredient and garnish lines show the hand only over their drawn text, edges included.
    if (isIngredientLine(text, line) || (line >= 0 && line == text.garnishLine)) {
        const DrawnLine *l = drawn.drawn(line);
        if (l && l->left <= x && x <= l->right)
            return true;
    }
    return drawn.termAt(x, y, markTerms) >= 0;
}

// Walks the words from kTextMargin with LayOut's widths and gaps; each word's span takes in the
// gap after it, so a point on a blank picks the word before it, returned with the rest of the
// line.
std::string TextFromWordAt(const RecipeText &text, int line, int x, const TextWidth &width)
{
    if (line < 0 || line >= kLineStoreSize)
        return {};
    const DisplayLine &l = text.lines[line];
    const int spaceWidth = width(" ");
    const std::vector<std::string> words = SplitWords(l.text);
    int start = kTextMargin;
    for (std::size_t index = 0; index < words.size(); ++index) {
        const int end = start + width(words[index]) + GapAfterWord(l, static_cast<int>(index), spaceWidth);
        if (start <= x && x < end) {
            std::string rest = words[index];
            for (std::size_t k = index + 1; k < words.size(); ++k)
                rest += ' ' + words[k];
            return rest;
        }
        start = end;
    }
    return {};
}

std::string WordAt(const RecipeText &text, int line, int x, const TextWidth &width)
{
    const std::string rest = TextFromWordAt(text, line, x, width);
    // With no blank, find gives npos and the whole text is kept.
    return rest.substr(0, rest.find(' '));
}

std::string LookupKey(const std::string &word)
{
    // Words under three characters give no key.
    if (word.size() < 3)
        return {};
    std::string key = word;
    // One trailing ")", ",", ".", ";", "S" or "s" becomes a blank and is trimmed: "Limes." gives
    // "limes", "Gins" gives "gin"; unlike TermKey this applies from three characters.
    if (std::string("),.;Ss").find(key.back()) != std::string::npos)
        key.back() = ' ';
    return lowerCase(TrimTrailingBlanks(TrimLeadingBlanks(key)));
}

ClickTarget ClickAt(const RecipeText &text, const TextLayout &drawn, int x, int y, bool markTerms,
                    const PickList &terms, const TextWidth &width)
{
    const int line = drawn.lineAt(y);
    if (line < 0)
        return {};
    // Whole-row checks come first; garnishLine -1 cannot match here, as line is non-negative.
    if (line == text.categoryLine)
        return {ClickKind::Category, 0, {}};
    if (line == text.alcoholLine)
        return {ClickKind::Alcohol, 0, {}};
    if (line == text.quantityLine)
        return {ClickKind::Quantity, 0, {}};
    if (line == text.garnishLine)
        return {ClickKind::Garnish, text.garnishRecord, {}};
    if (line > text.lastIngredientLine) {
        // A marked term wins over the plain word.
        const PickEntry *term = terms.at(drawn.termAt(x, y, markTerms));
        if (term)
            return {ClickKind::Term, term->data, {}};
        // Only instruction lines give a word lookup; rating and flavor rows, among others, give
        // nothing.
        if (line >= text.firstInstructionLine) {
            std::string rest = TextFromWordAt(text, line, x, width);
            // The rest of the line goes along, so names of several words can be matched from the
            // clicked one.
            if (!LookupKey(rest.substr(0, rest.find(' '))).empty())
                return {ClickKind::Word, 0, std::move(rest)};
        }
        return {};
    }
    // What is left is an ingredient line, with the code compose stored.
    return {ClickKind::Ingredient, text.lines[line].ingredientCode, {}};
}

WordLookup LookupWord(const std::string &text, const PickList &ingredients, const PickList &terms)
{
    // Ingredients are tried before terms, so a word that is both opens the ingredient.
    if (const PickEntry *ingredient = ingredients.at(FindWholeName(ingredients.entries(), text, 1)))
        return {WordLookup::Kind::Ingredient, ingredient->data};
    if (const PickEntry *term = terms.at(FindTerm(terms, text)))
        return {WordLookup::Kind::Term, term->data};
    return {};
}

int CategoryTermRecord(const std::string &categoryName, const PickList &terms)
{
    // Without a category every term would begin with the empty name.
    if (categoryName.empty())
        return -1;
    const PickEntry *term = terms.at(FindPrefix(terms.entries(), categoryName, 1));
    return term ? term->data : -1;
}

} // namespace tarvo::view
