// Decoding and encoding a recipe's ingredient cells and instructions memo.
#include "core/records/Encoding.h"

#include "core/quantity/Quantity.h"

namespace tarvo {

namespace {

// Cell i starts at offset 5i, but the read skips its first character and takes the next four.
// CodeCell right-aligns values of at most 9999 in five characters, so that skipped character is a
// blank. For example, 42 is stored as "   42" and read back as "  42", giving 42. A negative
// index, or a cell starting past the end of the field, gives 0.
int cellNumber(const std::string &field, int i)
{
    if (i < 0)
        return 0;
    const std::size_t start = static_cast<std::size_t>(i) * kCellWidth + 1;
    if (start >= field.size())
        return 0;
    return NumberOrZero(field.substr(start, kCellWidth - 1));
}

// Record fields are blank-padded; names are shown without the padding.

} // namespace

int CodeAt(const std::string &z, int i) { return cellNumber(z, i); }

int QuantityAt(const std::string &zmenge, int i) { return cellNumber(zmenge, i); }

// The quantity is read from the same cell index, so a ZMENGE shorter than Z gives quantity 0. Any
// code that reads 0 ends the list, even when later cells hold codes.
std::vector<IngredientSlot> DecodeIngredients(const std::string &z, const std::string &zmenge)
{
    std::vector<IngredientSlot> slots;
    for (int i = 0; i < kMaxIngredients; ++i) {
        const int code = CodeAt(z, i);
        if (code == 0)
            break;
        slots.push_back({code, QuantityAt(zmenge, i)});
    }
    return slots;
}

// Every slot is checked before any cell is appended, so a refused list yields only the error. Code
// 0 is refused because DecodeIngredients would stop there; an empty list gives two empty strings.
Result<EncodedIngredients> EncodeIngredients(const std::vector<IngredientSlot> &slots)
{
    if (slots.size() > static_cast<std::size_t>(kMaxIngredients))
        return Error{"A recipe holds at most 20 ingredients."};
    EncodedIngredients out;
    for (const IngredientSlot &slot : slots) {
        if (slot.code < 1 || slot.code > kMaxCellValue)
            return Error{"Ingredient code " + std::to_string(slot.code) + " cannot be stored."};
        if (slot.quantity < 0 || slot.quantity > kMaxCellValue)
            return Error{"Quantity " + std::to_string(slot.quantity) + " cannot be stored."};
        out.z += CodeCell(slot.code);
        out.zmenge += CodeCell(slot.quantity);
    }
    return out;
}

// A memo ending in the separator gives hasComment true with an empty comment. Joining those parts
// back drops the separator.
Instructions SplitInstructions(const std::string &memo)
{
    Instructions parts;
    const std::size_t at = memo.find(kCommentSeparator);
    if (at == std::string::npos) {
        parts.instructions = memo;
        return parts;
    }
    parts.instructions = memo.substr(0, at);
    parts.comment = memo.substr(at + kCommentSeparator.size());
    parts.hasComment = true;
    return parts;
}

std::string JoinInstructions(const std::string &instructions, const std::string &comment)
{
    return comment.empty() ? instructions : instructions + kCommentSeparator + comment;
}

// Kind 5 passed in is outside 0..4, so it comes back as "none".
int DisplayKind(int kind, bool ounces)
{
    if (kind < kMeasureLiquid || kind > kMeasureDash)
        return kMeasureNone;
    return kind == kMeasureLiquid && ounces ? kMeasureOunces : kind;
}

// For example, quantity 6, kind 5 and fraction style give "1½ oz.  Gin". Quantity 10, kind 1 gives
// "10 g  Sugar", and quantity 0, kind 4 gives "dash  Bitters". Kind 2 has an empty unit word, so
// three blanks precede the name.
std::string IngredientLineText(int quantity, int kind, const std::string &name, bool decimalOunces)
{
    std::string text;
    if (quantity != 0 && kind != kMeasureNone)
        text += (kind == kMeasureOunces ? FormatQuantity(quantity, decimalOunces) : std::to_string(quantity))
                + " ";
    if (kind != kMeasureNone)
        text += UnitWord(kind) + "  ";
    return text + name;
}

// A null lookup treats every code as unknown. Kind-3 lines, including unknown and damaged ones,
// are held back and appended in their own order after the measured lines. The total adds kinds 0
// and 5 only, in internal units, so it is the same in either display mode.
IngredientLines ComposeIngredientLines(const std::vector<IngredientSlot> &slots,
                                       const IngredientLookup &lookup, bool ounces, bool decimalOunces)
{
    IngredientLines result;
    std::vector<IngredientLine> unmeasured;
    for (const IngredientSlot &slot : slots) {
        const std::optional<IngredientDetails> found = lookup ? lookup(slot.code) : std::nullopt;
        const std::string name = found ? TrimBlanks(found->name).substr(0, 30) : kUnknownIngredientName;
        const int kind = found ? DisplayKind(found->kind, ounces) : kMeasureNone;
        IngredientLine line{slot.code, kind, IngredientLineText(slot.quantity, kind, name, decimalOunces)};
        if (kind == kMeasureNone) {
            unmeasured.push_back(std::move(line));
            continue;
        }
        if (kind == kMeasureLiquid || kind == kMeasureOunces)
            result.liquidTotal += slot.quantity;
        result.lines.push_back(std::move(line));
    }
    for (IngredientLine &line : unmeasured)
        result.lines.push_back(std::move(line));
    return result;
}

// Units are centilitres or quarter ounces, so 6 gives "1½ oz." or "6 cl".
std::string FormatTotalQuantity(int units, bool ounces, bool decimalOunces)
{
    return ounces ? FormatQuantity(units, decimalOunces) + " oz." : std::to_string(units) + " cl";
}

} // namespace tarvo
