// The encodings inside a recipe record: ingredient cells, instructions and comment.
#pragma once

#include "core/Result.h"
#include "core/quantity/Quantity.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The encodings inside a recipe record: the ingredient cells of Z and ZMENGE,
// the instructions memo with its optional comment, and the ingredient lines
// shown for them.
namespace tarvo {

// A recipe holds at most this many ingredient lines, five characters each.
constexpr int kMaxIngredients = 20;
constexpr int kCellWidth = 5;
// Codes and quantities must fit the four digits a reader takes from a cell.
constexpr int kMaxCellValue = 9999;

// Separates the instructions from the comment in ANLEITUNG.
inline const std::string kCommentSeparator = "\xFE\xFD";

// Shown for a code that has no ingredient record.
inline const std::string kUnknownIngredientName = "not in the database!";

struct IngredientSlot {
    int code = 0;
    int quantity = 0;
    bool operator==(const IngredientSlot &) const = default;
};

// The number in cell i (0-based) of Z or ZMENGE: characters 5i+2 to 5i+5
// (the first character of a cell is never read), leading blanks skipped;
// 0 for a blank, short or unreadable cell.
int CodeAt(const std::string &z, int i);
int QuantityAt(const std::string &zmenge, int i);

// The ingredient list of a recipe: cells from the first, stopping at the
// first code that reads 0 and after kMaxIngredients cells.
std::vector<IngredientSlot> DecodeIngredients(const std::string &z, const std::string &zmenge);

struct EncodedIngredients {
    std::string z;
    std::string zmenge;
};

// Z and ZMENGE for a list: the cells concatenated, nothing after the last.
// Refuses more than kMaxIngredients lines, codes outside 1..9999 and
// quantities outside 0..9999, which could not be read back.
Result<EncodedIngredients> EncodeIngredients(const std::vector<IngredientSlot> &slots);

struct Instructions {
    std::string instructions;
    std::string comment;
    bool hasComment = false;
};

// Splits ANLEITUNG at the first 0xFE directly followed by 0xFD.
Instructions SplitInstructions(const std::string &memo);
// ANLEITUNG from instructions and comment; an empty comment adds no separator.
std::string JoinInstructions(const std::string &instructions, const std::string &comment);

// What a line needs to know of an ingredient record.
struct IngredientDetails {
    std::string name;
    int kind = 3;  // KENNUNG: 0 liquid, 1 grams, 2 pieces, 3 none, 4 dash
    int proof = 0; // ALKOHOL
};

// Finds an ingredient by code; nullopt when there is no such record.
using IngredientLookup = std::function<std::optional<IngredientDetails>(int code)>;

// The measure kind a line is shown with: liquids become kind 5 (oz.) in
// ounce mode; kinds outside 0..4 from a damaged record count as "none".
int DisplayKind(int kind, bool ounces);

// One ingredient line without its marker: the quantity and a blank when the
// quantity is not 0 (quarter ounces for kind 5), the unit word and two
// blanks for every kind but 3, then the name. `kind` is a display kind.
std::string IngredientLineText(int quantity, int kind, const std::string &name, bool decimalOunces);

struct IngredientLine {
    int code = 0;
    int kind = 3; // display kind
    std::string text;
};

struct IngredientLines {
    std::vector<IngredientLine> lines; // measured lines in slot order, then the unmeasured
    int liquidTotal = 0;               // sum of the liquid quantities, in internal units
};

// The ingredient lines of a recipe as the view and the printout show them.
// An unknown code reads "not in the database!" and counts as kind 3.
// Names are trimmed and cut to 30 characters.
IngredientLines ComposeIngredientLines(const std::vector<IngredientSlot> &slots,
                                       const IngredientLookup &lookup, bool ounces, bool decimalOunces);

// The total liquid quantity with its unit: "1½ oz." or "12 cl".
std::string FormatTotalQuantity(int units, bool ounces, bool decimalOunces);

} // namespace tarvo
