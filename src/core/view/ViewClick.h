// What a point of the recipe view leads to: the hand cursor and what a click opens.
#pragma once

#include "core/rules/PickLists.h"
#include "core/view/RecipeText.h"

#include <string>

// What a point of the recipe view leads to: the hand cursor over the lines
// that open something, and the information a click opens. Reads the layout
// of the paint the point lies in, so lines scrolled out of view cannot be hit.
namespace tarvo::view {

// Whether the hand cursor belongs at (x, y): anywhere in the quantity,
// alcohol and category rows, over the drawn text of an ingredient line or
// the garnish line, or over a marked dictionary term.
bool HandAt(const RecipeText &text, const TextLayout &drawn, int x, int y, bool markTerms);

// The word of instruction line `line` under x, punctuation included: words
// start at the text margin, each after the previous word and its gap. Empty
// when x lies left of the first word or right of the last word's gap.
std::string WordAt(const RecipeText &text, int line, int x, const TextWidth &width);
// That word and the rest of its line after it, one blank between words.
std::string TextFromWordAt(const RecipeText &text, int line, int x, const TextWidth &width);

// A clicked word as looked up: a trailing ")", ",", ".", ";", "S" or "s"
// dropped, trimmed, lower-cased. Empty for a word of fewer than three
// characters, which looks nothing up.
std::string LookupKey(const std::string &word);

enum class ClickKind {
    Nothing,
    Category,   // the dictionary term for the category name
    Alcohol,    // the BAC assistant
    Quantity,   // the quantity calculator
    Garnish,    // number: the garnish record in DE
    Term,       // number: the record in BA of a marked term
    Word,       // key: an instruction word and the rest of its line, to look up
    Ingredient, // number: the ingredient code
};

struct ClickTarget {
    ClickKind kind = ClickKind::Nothing;
    int number = 0;
    std::string key;
    bool operator==(const ClickTarget &) const = default;
};

// What a click at (x, y) opens. `terms` is the dictionary's term list; the
// term table of the text holds indices into it.
ClickTarget ClickAt(const RecipeText &text, const TextLayout &drawn, int x, int y, bool markTerms,
                    const PickList &terms, const TextWidth &width);

struct WordLookup {
    enum class Kind { NotFound, Ingredient, Term } kind = Kind::NotFound;
    int number = 0; // ingredient code or BA record
    bool operator==(const WordLookup &) const = default;
};

// A clicked word's information: the ingredient, else the dictionary term,
// whose whole name `text` (the word and the rest of its line) begins with, by
// FindWholeName -- the same rule that marks terms; else nothing.
WordLookup LookupWord(const std::string &text, const PickList &ingredients, const PickList &terms);

// The BA record of the first term beginning with the category name (from
// the second entry, wrapping round); -1 when there is none or the recipe has
// no category.
int CategoryTermRecord(const std::string &categoryName, const PickList &terms);

} // namespace tarvo::view
