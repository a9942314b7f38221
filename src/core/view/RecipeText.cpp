// The recipe view's lines: composing, word wrapping, layout, hit tests and scrolling.
#include "core/view/RecipeText.h"

#include "core/quantity/Quantity.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "core/rules/RecipeIngredients.h"

#include <algorithm>
#include <cctype>

namespace tarvo::view {

namespace {


// Lists are numbered from 1 in the records; 0, a number past the end or a null list gives an empty
// name, never an error.
std::string listEntry(const std::vector<std::string> *list, int number)
{
    if (!list || number < 1 || number > static_cast<int>(list->size()))
        return {};
    return (*list)[number - 1];
}

} // namespace

// Every blank starts a word, so "a b " gives "a", "b", "" and an empty line gives one empty word;
// LayOut and TextFromWordAt both step through these pieces, which keeps drawn and clicked
// positions alike.
std::vector<std::string> SplitWords(const std::string &line)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t blank = line.find(' ', start);
        const std::size_t end = blank == std::string::npos ? line.size() : blank;
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

int GapAfterWord(const DisplayLine &line, int index, int spaceWidth)
{
    if (line.gapWidth == 0)
        return spaceWidth;
    // With gapWidth 9 and remainder 2, gaps 0 and 1 are 10 pixels wide and later ones 9.
    return line.gapWidth + (index < line.remainder ? 1 : 0);
}

std::string TermKey(const std::string &word)
{
    std::string key = word;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // At most one character goes: "limes," keeps its s as "limes", "Gins" becomes "gin", and
    // three-letter "gas" stays whole.
    if (key.size() >= 4 && std::string("),.;s").find(key.back()) != std::string::npos)
        key.pop_back();
    return key;
}

void RecipeText::setLine(int index, std::string text)
{
    // Clears gap, remainder and ingredient code too.
    lines[index] = DisplayLine{};
    lines[index].text = std::move(text);
}

ComposeContext TableLookups(Database &db)
{
    ComposeContext ctx;
    ctx.ingredient = IngredientLookupIn(db.ingredients());
    EntryTable &de = db.garnishes();
    // The lambda holds a reference to db's garnish table, so the context is usable only while db
    // lives; a record go() cannot reach gives nullopt.
    ctx.garnish = [&de](int record) -> std::optional<std::string> {
        if (!de.table().go(static_cast<std::uint32_t>(record)))
            return std::nullopt;
        return de.name();
    };
    return ctx;
}

void RecipeText::composeRecord(RecipeTable &re, std::uint32_t record, const ComposeContext &ctx)
{
    Recipe recipe;
    if (re.table().go(record)) {
        recipe = re.read();
    } else {
        recipe.mark.clear(); // no mark and no photo, not the defaults of a new record
        recipe.bild.clear();
    }
    compose(recipe, ctx);
}

void RecipeText::compose(const Recipe &fields, const ComposeContext &ctx)
{
    lines.fill(DisplayLine{});
    instructionText.clear();
    marked = NumberOrZero(fields.mark) != 0;
    rating = fields.l1;

    // A photo named in eigen wins over bild; ownPhoto records which of the two gave photoKey.
    photoKey = TrimBlanks(fields.eigen);
    ownPhoto = !photoKey.empty();
    if (!ownPhoto)
        photoKey = TrimBlanks(fields.bild);

    const IngredientLines ingredients = ComposeIngredientLines(
        DecodeIngredients(fields.z, fields.zmenge), ctx.ingredient, ctx.ounces, ctx.decimalOunces);
    int n = 0;
    for (const IngredientLine &ingredient : ingredients.lines) {
        setLine(n, std::string(1, kLineMarker) + ingredient.text);
        lines[n++].ingredientCode = ingredient.code;
    }
    lastIngredientLine = n - 1;
    quantityTotal = ingredients.liquidTotal;

    const std::string marker(1, kLineMarker);
    // Two characters without a marker: LayOut draws nothing for it, yet it takes a line's height.
    setLine(n++, "\r\n");
    if (fields.l1 > 0)
        setLine(n++, marker + "Rating: " + std::to_string(fields.l1));
    // These indices are recorded because the optional rating, flavor and garnish rows shift the
    // rows after them; clicks compare against these.
    alcoholLine = n;
    setLine(n++, marker + "Alcohol content: " + FormatAlcohol(fields.alk, ctx.alcoholUnit, true));
    categoryName = listEntry(ctx.categories, fields.kat);
    categoryLine = n;
    setLine(n++, marker + "Category: " + categoryName);
    if (fields.gesch >= 1)
        setLine(n++, marker + "Flavor: " + listEntry(ctx.flavors, fields.gesch));
    garnishRecord = fields.deko;
    // garnishLine stays -1 without a garnish, with an empty garnish function or when the lookup
    // fails; then the row is left out.
    garnishLine = -1;
    if (fields.deko > 0 && ctx.garnish) {
        if (const auto garnish = ctx.garnish(fields.deko)) {
            garnishLine = n;
            setLine(n++, marker + "Garnish: " + TrimBlanks(*garnish));
        }
    }
    quantityLine = n;
    setLine(n++, marker + "Quantity: " + FormatTotalQuantity(quantityTotal, ctx.ounces, ctx.decimalOunces));

    if (!fields.anleitung.empty()) {
        const Instructions parts = SplitInstructions(fields.anleitung);
        // The leading line end becomes an empty first instruction line when wrapped, setting the
        // text off from the properties.
        instructionText = "\r\n" + parts.instructions;
        if (parts.hasComment)
            instructionText += "\r\n\r\nComment: \r\n" + parts.comment;
        // The cut comes after the comment is joined, so a long instruction text can drop the
        // comment entirely.
        if (instructionText.size() > kMaxInstructionText)
            instructionText.resize(kMaxInstructionText);
    }
    firstInstructionLine = n;
    lastLine = n - 1;
    scrollOffset = 0;
}

void RecipeText::wrapInstructions(const TextWidth &width, int areaWidth, bool blockType)
{
    const int spaceWidth = width(" ");
    // Words must fit within the area width less 40; justification spreads a line to the same
    // limit.
    const int limit = areaWidth - 40;
    int current = firstInstructionLine;
    bool full = current >= kLineStoreSize;
    if (!full)
        setLine(current, {});
    int gaps = 0;
    std::string word;

    // Closes the current line and opens the next with the carried text; only a line ended by a
    // word that did not fit is justified, only in blockType and only with a gap.
    auto endLine = [&](bool hard, std::string carried) {
        if (full)
            return;
        DisplayLine &line = lines[current];
        line.text = TrimBlanks(line.text);
        line.gapWidth = 0;
        line.remainder = 0;
        if (blockType && !hard && gaps > 0) {
            const int extra = limit - width(line.text);
            // Example: limit 300, text 278 wide, 4 gaps, blank 4: extra 22, gapWidth 22 / 4 + 4 =
            // 9, remainder 2, so the first two gaps get 10.
            line.gapWidth = extra / gaps + spaceWidth;
            line.remainder = extra % gaps;
        }
        if (current + 1 >= kLineStoreSize) {
            full = true; // a paragraph that would run past the store is cut
            return;
        }
        // Every word is stored with a trailing blank, which TrimBlanks removes when its line is
        // closed.
        setLine(++current, std::move(carried));
        gaps = 0;
    };
    auto endWord = [&] {
        if (word.empty() || full) {
            word.clear();
            return;
        }
        std::string &text = lines[current].text;
        // A word that would cross the limit ends the line and opens the next.
        if (width(text + word) > limit) {
            endLine(false, word + " ");
        } else {
            // Gaps are counted only between words, not before a line's first.
            if (!text.empty())
                ++gaps;
            text += word + " ";
        }
        word.clear();
    };

    for (char c : instructionText) {
        // Only CR ends a line; LF is skipped, so CR LF ends one line and a lone LF none.
        if (c == '\n')
            continue;
        if (c == ' ') {
            endWord();
        } else if (c == '\r') {
            endWord();
            if (current >= 100)
                break;
            endLine(true, {});
        } else {
            word += c;
        }
    }
    // Flushes the last word, since no blank or line end followed it.
    endWord();
    if (current < kLineStoreSize) {
        lines[current].text = TrimBlanks(lines[current].text);
        lines[current].gapWidth = 0;
        lines[current].remainder = 0;
    }
    lastLine = std::min(current, kLineStoreSize - 1);
    scrollOffset = 0;
}

TextLayout LayOut(const RecipeText &text, const TextWidth &width, const PaintSettings &settings)
{
    TextLayout out;
    const int spaceWidth = width(" ");
    int y = kTextMargin;
    // The first line from scrollOffset is always drawn, even when it is taller than the area.
    for (int i = text.scrollOffset; i <= text.lastLine && i < kLineStoreSize; ++i) {
        if (i > text.scrollOffset && y + settings.lineHeight > settings.areaHeight - kTextMargin)
            break;
        const DisplayLine &line = text.lines[i];
        DrawnLine drawn{i, y, settings.lineHeight, 0, 0};
        // Marked lines drop the marker and may be centred; their drawn extent is kept for the hand
        // cursor.
        if (!line.text.empty() && line.text[0] == kLineMarker) {
            std::string shown = line.text.substr(1);
            const int w = width(shown);
            const int x = settings.centerProperties ? (settings.areaWidth - w) / 2 : kTextMargin;
            drawn.left = x;
            drawn.right = x + w;
            out.items.push_back({std::move(shown), x, y, false});
        } else if (line.text.size() > 2) {
            if (line.gapWidth != 0 || settings.markTerms) {
                int x = kTextMargin;
                int gapIndex = 0;
                const std::vector<std::string> words = SplitWords(line.text);
                for (std::size_t k = 0; k < words.size(); ++k) {
                    const std::string &w = words[k];
                    const int wordWidth = width(w);
                    DrawItem item{w, x, y, false};
                    // One- and two-letter words ("a", "to") are never marked.
                    if (settings.markTerms && out.terms.size() <= 40 && settings.findTerm &&
                        TermKey(w).size() >= kMinTermKey) {
                        std::string rest = w;
                        for (std::size_t next = k + 1; next < words.size(); ++next)
                            rest += ' ' + words[next];
                        const int index = settings.findTerm(rest);
                        if (index >= 0) {
                            // Punctuation after the term keeps the text colour; a
                            // click on it still opens the term.
                            out.terms.push_back({index, x, y, x + wordWidth, y + drawn.height});
                            // Trailing punctuation becomes a second, plain item right after the
                            // term: "rum," gives "rum" in the term colour and "," at x +
                            // width("rum").
                            const std::size_t end = w.find_last_not_of("),.;:!?");
                            item.text = w.substr(0, end == std::string::npos ? w.size() : end + 1);
                            item.term = true;
                            if (item.text.size() < w.size()) {
                                const int termWidth = width(item.text);
                                out.items.push_back(std::move(item));
                                item = DrawItem{w.substr(out.items.back().text.size()), x + termWidth, y, false};
                            }
                        }
                    }
                    out.items.push_back(std::move(item));
                    // Gaps match GapAfterWord in TextFromWordAt, so clicks meet the drawn words.
                    x += wordWidth + GapAfterWord(line, gapIndex++, spaceWidth);
                }
            } else {
                out.items.push_back({line.text, kTextMargin, y, false});
            }
        }
        // Every visited line is recorded, drawn or not, so lineAt also finds blank lines.
        out.lines.push_back(drawn);
        out.lastDrawn = i;
        y += drawn.height;
    }
    return out;
}

int TextLayout::lineAt(int y) const
{
    for (const DrawnLine &l : lines)
        if (l.top < y && y < l.top + l.height)
            return l.line;
    return -1;
}

int TextLayout::termAt(int x, int y, bool markTerms) const
{
    if (!markTerms)
        return -1;
    for (const TermHit &t : terms)
        if (t.left <= x && x < t.right && t.top <= y && y < t.bottom)
            return t.listIndex;
    return -1;
}

const DrawnLine *TextLayout::drawn(int line) const
{
    for (const DrawnLine &l : lines)
        if (l.line == line)
            return &l;
    return nullptr;
}

bool RecipeText::scrollDown(const TextLayout &drawn)
{
    // Refuses once the last store line was drawn, so scrolling stops at a fully shown end.
    if (drawn.lastDrawn >= lastLine)
        return false;
    ++scrollOffset;
    return true;
}

bool RecipeText::scrollUp()
{
    if (scrollOffset <= 0)
        return false;
    --scrollOffset;
    return true;
}

} // namespace tarvo::view
