// The recipe view as text: composed lines, wrapping, painted places and hit tests.
#pragma once

#include "core/records/Encoding.h"
#include "core/records/Tables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The recipe view as text: the lines composed from one recipe, their word
// wrapping, where each line and word lands when painted, and what lies under
// a point. Pixel widths come from the caller, so the rules run without a screen.
namespace tarvo {
class Database;
}

namespace tarvo::view {

// A property or ingredient line begins with this byte; it is never drawn.
constexpr char kLineMarker = '\x8D';
// Lines 0..101; instructions that would wrap beyond are cut.
constexpr int kLineStoreSize = 102;
// The view shows at most this much of the instructions memo.
constexpr std::size_t kMaxInstructionText = 5000;
// Shorter words of the instructions are never marked as dictionary terms.
constexpr std::size_t kMinTermKey = 3;
// Every line is drawn from this x, the first one at this y.
constexpr int kTextMargin = 20;

struct DisplayLine {
    std::string text;
    int gapWidth = 0;   // justified line: width of each blank; 0 = not justified
    int remainder = 0;  // justified line: leading gaps that get one pixel more
    int ingredientCode = 0;
};

// What the composition needs from the tables, lists and options.
struct ComposeContext {
    IngredientLookup ingredient;
    std::function<std::optional<std::string>(int record)> garnish;
    const std::vector<std::string> *categories = nullptr;
    const std::vector<std::string> *flavors = nullptr;
    bool ounces = true;        // liquid unit factor 4
    bool decimalOunces = false;
    int alcoholUnit = 1;       // 1 proof, 2 percent
};

// A context whose ingredients come from ZU and garnishes from DE of `db`;
// the lists and units are the caller's.
ComposeContext TableLookups(Database &db);

// Pixel widths of texts in the display font.
using TextWidth = std::function<int(const std::string &)>;

// One piece of text to draw: at (x, y) with y the line's top.
struct DrawItem {
    std::string text;
    int x = 0;
    int y = 0;
    bool term = false; // drawn in the term colour
};

struct TermHit {
    int listIndex = -1;
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Where one line of the store landed in a paint.
struct DrawnLine {
    int line = 0;
    int top = 0;
    int height = 0;
    int left = 0;  // property line: the drawn text's extent
    int right = 0;
};

// One paint of the text: what to draw, and where its lines and marked terms
// landed, from the scroll offset down. Each painter keeps its own; clicks and
// the hand cursor read the screen's.
struct TextLayout {
    std::vector<DrawItem> items;
    std::vector<DrawnLine> lines;
    std::vector<TermHit> terms;
    int lastDrawn = -1;

    // The store line under y (a line's top edge belongs to none); -1 when none.
    int lineAt(int y) const;
    // The term list index of the marked term under (x, y); -1 when none.
    int termAt(int x, int y, bool markTerms) const;
    // Line `line` as drawn; nullptr when it was not.
    const DrawnLine *drawn(int line) const;
};

struct PaintSettings {
    int areaWidth = 0;
    int areaHeight = 0;
    int lineHeight = 13;       // height of the letter "A"
    bool centerProperties = true;
    bool markTerms = false;
    // The dictionary term (list index) a word stands for, given the word and
    // the rest of its line (see FindTerm); -1 when none.
    std::function<int(const std::string &text)> findTerm;
};

class RecipeText {
public:
    // Builds the line store for one recipe; the instruction lines still need
    // wrapInstructions().
    void compose(const Recipe &recipe, const ComposeContext &ctx);
    // compose() with record `record` of RE as RecipeTable::read() gives it; a
    // record that cannot be reached composes as an empty recipe.
    void composeRecord(RecipeTable &re, std::uint32_t record, const ComposeContext &ctx);
    // Wraps the instruction text into the store from the first instruction
    // line; resets the scroll offset.
    void wrapInstructions(const TextWidth &width, int areaWidth, bool blockType);

    // Whether a paint that drew `drawn` left lines unseen.
    bool scrollable(const TextLayout &drawn) const { return drawn.lastDrawn < lastLine || scrollOffset > 0; }
    // One line further, unless `drawn` already reached the last line.
    bool scrollDown(const TextLayout &drawn);
    bool scrollUp();

    std::array<DisplayLine, kLineStoreSize> lines;
    int lastIngredientLine = -1;
    int alcoholLine = -1;
    int categoryLine = -1;
    int garnishLine = -1;
    int quantityLine = -1;
    int firstInstructionLine = 0;
    int lastLine = -1;
    int scrollOffset = 0;
    std::string categoryName;
    int garnishRecord = 0;
    int rating = 0;
    bool marked = false;
    std::string photoKey;
    bool ownPhoto = false;
    std::string instructionText;
    int quantityTotal = 0;

private:
    void setLine(int index, std::string text);
};

// Lays `text` out from its scroll offset into an area of the settings' size:
// a pure function, so the screen, a preview and a printer each lay out alone.
TextLayout LayOut(const RecipeText &text, const TextWidth &width, const PaintSettings &settings);

// The words of an instruction line, as they are drawn: split at every blank.
std::vector<std::string> SplitWords(const std::string &line);
// How far the next word starts after word `index` of `line` (and its width):
// the justified gap, one pixel more for each of the first `remainder` gaps,
// or the blank's width on an unjustified line.
int GapAfterWord(const DisplayLine &line, int index, int spaceWidth);

// The word as looked up among dictionary terms: lower-cased, and when it has
// at least four characters a trailing ")", ",", ".", ";" or "s" dropped.
std::string TermKey(const std::string &word);

} // namespace tarvo::view
