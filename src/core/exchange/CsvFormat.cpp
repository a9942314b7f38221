// The CSV exchange file: one row per recipe, the ingredients as twenty groups
// of four columns, so that a spreadsheet row is a whole drink.
#include "core/text/Windows1252.h"
#include "core/exchange/ExchangeFields.h"
#include "core/exchange/RecipeFormats.h"
#include "core/records/Encoding.h"
#include "core/text/LineEnds.h"

#include <charconv>

namespace tarvo {

using exchange::Problems;
using exchange::TextKind;

namespace {

// Column indexes of the fixed recipe cells, in header order. FirstIngredient (12) is where the
// first four-cell ingredient group starts, so group g starts at cell 12 + 4 * g: for example,
// group 0 at 12 and group 1 at 16.
enum Column { Name, Category, Flavor, Garnish, Alcohol, Rating, Marked, AssistantCode, Picture, OwnPhoto,
              Instructions, Comment, FirstIngredient };
constexpr int kGroupWidth = 4; // ingredient, quantity, unit, proof

// Must list the same names in the same order as the Column enum. readRow indexes cells by the
// enum, while CsvHeader builds the header from this table and RecipesFromCsv demands that the
// file's first row equal that header.
const char *const kRecipeColumns[] = {"name", "category", "flavor", "garnish", "alcohol", "rating", "marked",
                                      "assistant_code", "picture", "own_photo", "instructions", "comment"};
// CsvHeader adds the group number to each of these names, giving "ingredient1", ..., "proof1",
// "ingredient2", and so on.
const char *const kGroupColumns[] = {"ingredient", "quantity", "unit", "proof"};

// Quotes a cell only when it needs it: when it holds a comma, quote, CR or LF, or begins or ends
// with a blank. An empty string is returned unquoted.
std::string cell(const std::string &utf8)
{
    if (utf8.find_first_of(",\"\r\n") == std::string::npos && (utf8.empty() || (utf8.front() != ' ' && utf8.back() != ' ')))
        return utf8;
    std::string out = "\"";
    for (const char c : utf8) {
        // Inside the quoted cell each quote is written twice: for example, say "hi" becomes "say
        // ""hi""".
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string number(int n)
{
    return std::to_string(n);
}

// One parsed row with the line it starts on.
struct Row {
    // The 1-based line the row starts on. Line breaks inside quoted cells push later rows further
    // down, so this is not the row's index.
    int line = 0;
    std::vector<std::string> cells;
};

// RFC 4180: quoted cells may hold commas, quotes (doubled) and line breaks.
// An unclosed quote is a problem; rows end in CR LF or LF.
std::vector<Row> splitRows(std::string_view text, Problems &problems)
{
    std::vector<Row> rows;
    // Counts every LF, including those inside quoted cells, so that a problem names the line where
    // its row begins.
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Row row;
        row.line = line;
        std::string current;
        bool endOfRow = false;
        // Each pass reads one cell: an optional quoted part, then plain characters up to a comma
        // or a line end.
        while (!endOfRow) {
            // A quote opens a quoted part only as the first character of a cell. A quote later in
            // a cell is kept as an ordinary character.
            if (i < text.size() && text[i] == '"') {
                const int startLine = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        // An unclosed quote ends the whole split. RecipesFromCsv then rejects the
                        // file, because problems is no longer empty.
                        problems.add("line " + std::to_string(startLine), "a quoted cell is not closed");
                        return rows;
                    }
                    if (text[i] == '"') {
                        // Two quotes in a row stand for one literal quote. A single quote closes
                        // the quoted part.
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            current += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == '\n')
                        ++line;
                    current += text[i++];
                }
            }
            // Characters after a closing quote are added to the same cell, up to the delimiter:
            // for example, "ab"c reads as abc.
            while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                current += text[i++];
            // At the end of the text the row ends without a line break, so a last row with no
            // final newline is still kept.
            if (i >= text.size()) {
                endOfRow = true;
            } else if (text[i] == ',') {
                ++i;
            } else {
                // CR LF counts as one line end. A lone CR or a lone LF also ends the row.
                i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
                ++line;
                endOfRow = true;
            }
            row.cells.push_back(std::move(current));
            current.clear();
        }
        // A row that is one empty cell is a blank line, so it is dropped. The line counter has
        // still moved past it.
        if (!(row.cells.size() == 1 && row.cells[0].empty()))
            rows.push_back(std::move(row));
    }
    return rows;
}

// Uses each lead byte to find the sequence length and requires every following byte to have the
// 10xxxxxx form. Lead bytes 0x80-0xC1 and anything above 0xF4 fail.
bool validUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        std::size_t n = b < 0x80 ? 1 : (b >= 0xC2 && b <= 0xDF) ? 2 : (b >= 0xE0 && b <= 0xEF) ? 3 : (b >= 0xF0 && b <= 0xF4) ? 4 : 0;
        // A sequence cut short by the end of the text also fails.
        if (n == 0 || i + n > text.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

// Gives readRow a row's cells by column and places each problem as "line N, column <header name>".
// It holds references only, so the row, header and problems must outlive it; RecipesFromCsv builds
// one as a temporary for each readRow call.
class RowReader {
public:
    RowReader(const Row &row, const std::vector<std::string> &header, Problems &problems)
        : m_row(row), m_header(header), m_problems(problems)
    {
    }

    // Does no bounds check. RecipesFromCsv only builds a reader for rows that have exactly
    // header.size() cells.
    const std::string &text(int column) const { return m_row.cells[std::size_t(column)]; }
    std::string where(int column) const
    {
        return "line " + std::to_string(m_row.line) + ", column " + m_header[std::size_t(column)];
    }

    // The whole cell must parse with from_chars. An empty cell, trailing text such as "12abc", or
    // a leading blank or "+" adds a problem and yields nullopt.
    std::optional<double> number(int column) const
    {
        const std::string &t = text(column);
        double value = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
        if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) {
            m_problems.add(where(column), "\"" + t + "\" is not a number");
            return std::nullopt;
        }
        return value;
    }

    // An empty cell yields empty text and adds no problem, so optional fields may be left blank.
    // Otherwise the result is CheckText's code-page text, or empty after CheckText has added a
    // problem.
    std::string checked(int column, TextKind kind, std::size_t maxLength, const std::string &what) const
    {
        if (text(column).empty())
            return {};
        return exchange::CheckText(text(column), kind, maxLength, where(column), what, m_problems).value_or("");
    }

private:
    const Row &m_row;
    const std::vector<std::string> &m_header;
    Problems &m_problems;
};

// Always returns a recipe. A bad cell adds a problem and leaves its field at the default, so the
// caller can report every problem of the row in one pass.
ExchangeRecipe readRow(const RowReader &in, Problems &problems)
{
    ExchangeRecipe r;
    // The name is the only recipe cell that must not be empty. checked() on its own would accept
    // an empty cell without a problem.
    if (in.text(Name).empty())
        problems.add(in.where(Name), "the recipe name is empty");
    else
        r.name = in.checked(Name, TextKind::Name, kMaxRecipeNameLength, "recipe name");
    r.category = in.checked(Category, TextKind::ListEntry, kMaxCategoryEntryLength, "category");
    r.flavor = in.checked(Flavor, TextKind::ListEntry, kMaxCategoryEntryLength, "flavor");
    r.garnish = in.checked(Garnish, TextKind::Name, kMaxGarnishNameLength, "garnish");
    // An empty alcohol or rating cell leaves the default. A number out of range adds a problem and
    // stores 0.
    if (!in.text(Alcohol).empty())
        if (auto n = in.number(Alcohol))
            r.alcohol = exchange::CheckInteger(*n, 0, kMaxProof, in.where(Alcohol), "alcohol", problems).value_or(0);
    if (!in.text(Rating).empty())
        if (auto n = in.number(Rating))
            r.rating = exchange::CheckInteger(*n, 1, 6, in.where(Rating), "rating", problems).value_or(0);
    // The test is case-sensitive: only "yes" sets the flag, "no" and empty leave it false, and
    // "Yes" is reported.
    if (in.text(Marked) == "yes")
        r.marked = true;
    else if (!in.text(Marked).empty() && in.text(Marked) != "no")
        problems.add(in.where(Marked), "marked must be \"yes\", \"no\" or empty, not \"" + in.text(Marked) + "\"");
    if (!in.text(AssistantCode).empty())
        if (auto n = in.number(AssistantCode)) {
            // The code must be a whole, nonzero, valid code. For example, 2131 passes, 2151 fails
            // on its third digit, and 2131.5 fails as not whole. An empty cell is the way to give
            // no code, so 0 is refused here even though ValidAssistantCode accepts it.
            if (*n != double(int(*n)) || *n == 0 || !exchange::ValidAssistantCode(int(*n)))
                problems.add(in.where(AssistantCode), "the assistant code must have four digits: occasion 1-4, "
                                                      "flavor 1-4, alcohol 1-4, quantity 1-3 (such as 2131), not "
                                                          + in.text(AssistantCode));
            else
                r.assistantCode = int(*n);
        }
    if (!in.text(Picture).empty()) {
        if (exchange::ValidPicture(in.text(Picture)))
            r.picture = in.text(Picture);
        else
            problems.add(in.where(Picture), "the picture must be a photo number of 1 to 10 digits, not \""
                                                + in.text(Picture) + "\"");
    }
    if (!in.text(OwnPhoto).empty())
        r.ownPhoto = exchange::CheckOwnPhoto(in.text(OwnPhoto), in.where(OwnPhoto), problems).value_or("");
    r.instructions = in.checked(Instructions, TextKind::Memo, kMaxMemoTextLength, "instructions");
    r.comment = in.checked(Comment, TextKind::Memo, kMaxMemoTextLength, "comment");

    // gap records that an all-empty group came earlier. A filled group after a gap is reported and
    // still read. For example, with groups 1 and 3 filled, one problem is added and two
    // ingredients are kept, in order.
    bool gap = false;
    for (int g = 0; g < kMaxIngredients; ++g) {
        // The group's first cell: for g = 2 this is 12 + 8 = 20, the cell headed "ingredient3".
        const int c = FirstIngredient + g * kGroupWidth;
        const bool empty = in.text(c).empty() && in.text(c + 1).empty() && in.text(c + 2).empty() && in.text(c + 3).empty();
        if (empty) {
            gap = true;
            continue;
        }
        if (gap) {
            problems.add(in.where(c), "ingredient " + std::to_string(g + 1) + " follows an empty ingredient column group");
            gap = false;
        }
        ExchangeIngredient ing;
        if (in.text(c).empty())
            problems.add(in.where(c), "the ingredient name is empty");
        else
            ing.name = in.checked(c, TextKind::Name, kMaxIngredientNameLength, "ingredient name");
        bool ounces = false;
        // "oz." gives the liquid kind and sets ounces, so that CheckQuantity converts the number
        // to stored units.
        const std::optional<int> kind = exchange::KindOfUnit(in.text(c + 2), ounces);
        // An empty unit cell is not a unit word, so any filled group needs one. After the problem
        // the kind falls back to kMeasureNone.
        if (!kind)
            problems.add(in.where(c + 2), "unknown unit \"" + in.text(c + 2) + "\" (cl, oz., dash, g, piece or none)");
        ing.kind = kind.value_or(kMeasureNone);
        // The quantity is skipped when the unit is unknown, or when the unit is "none" and the
        // quantity cell is empty. With any other unit, an empty quantity reaches number() and is
        // reported as not a number.
        if (kind && !(in.text(c + 1).empty() && *kind == kMeasureNone))
            if (auto q = in.number(c + 1))
                ing.quantity = exchange::CheckQuantity(*q, *kind, ounces, in.where(c + 1), problems).value_or(0);
        if (!in.text(c + 3).empty())
            if (auto p = in.number(c + 3))
                ing.proof = exchange::CheckInteger(*p, 0, kMaxProof, in.where(c + 3), "proof", problems).value_or(0);
        r.ingredients.push_back(std::move(ing));
    }
    return r;
}

} // namespace

// The twelve recipe names, then the four group names for each ingredient group from 1 to
// kMaxIngredients, in that order.
std::vector<std::string> CsvHeader()
{
    std::vector<std::string> header(std::begin(kRecipeColumns), std::end(kRecipeColumns));
    for (int g = 1; g <= kMaxIngredients; ++g)
        for (const char *name : kGroupColumns)
            header.push_back(name + std::to_string(g));
    return header;
}

// Writes the header row and then one row per recipe, each ended by CR LF. Text fields are
// converted from the code page to UTF-8 and quoted as needed; memo text first passes through
// WithLf.
std::string RecipesToCsv(const RecipeDocument &document)
{
    std::string out;
    const std::vector<std::string> header = CsvHeader();
    for (std::size_t i = 0; i < header.size(); ++i)
        out += (i ? "," : "") + header[i];
    out += "\r\n";
    for (const ExchangeRecipe &r : document.recipes) {
        const auto text = [](const std::string &bytes) { return cell(windows1252ToUtf8(bytes)); };
        // Alcohol is always written, even 0. Rating and assistant code are left empty when 0,
        // which readRow reads back as the default. marked is written as "yes" or "no".
        out += text(r.name) + "," + text(r.category) + "," + text(r.flavor) + "," + text(r.garnish) + ","
               + number(r.alcohol) + "," + (r.rating > 0 ? number(r.rating) : "") + "," + (r.marked ? "yes" : "no")
               + "," + (r.assistantCode > 0 ? number(r.assistantCode) : "") + "," + text(r.picture) + ","
               + text(r.ownPhoto) + "," + text(WithLf(r.instructions)) + ","
               + text(WithLf(r.comment));
        // Groups beyond the recipe's ingredients are written as four empty cells. This gives each
        // row as many cells as the header, which RecipesFromCsv requires.
        for (int g = 0; g < kMaxIngredients; ++g) {
            if (std::size_t(g) < r.ingredients.size()) {
                const ExchangeIngredient &i = r.ingredients[std::size_t(g)];
                out += "," + text(i.name) + "," + number(i.quantity) + "," + ExchangeUnitWord(i.kind) + ","
                       + number(i.proof);
            } else {
                out += ",,,,";
            }
        }
        out += "\r\n";
    }
    return out;
}

// Reads the text back into recipes. For each row that becomes a recipe, places gets a "line N"
// entry at the same index.
DocumentRead RecipesFromCsv(std::string_view text)
{
    DocumentRead out;
    Problems problems;
    // Drops a leading UTF-8 byte order mark, so a file that starts with one still matches the
    // header.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    // Invalid UTF-8 rejects the whole file before any row is split.
    if (!validUtf8(text)) {
        out.problems.push_back({"file", "the text is not valid UTF-8"});
        return out;
    }
    const std::vector<Row> rows = splitRows(text, problems);
    const std::vector<std::string> header = CsvHeader();
    // A split problem, an empty file or a wrong header all return no recipes. The header message
    // is added only when splitting raised no problem.
    if (!problems.empty() || rows.empty() || rows.front().cells != header) {
        if (problems.empty())
            problems.add("line 1", "the first row must be the header row of the recipe CSV layout (name,category,"
                                   "flavor,...,proof20)");
        out.problems = problems.list();
        return out;
    }
    // Stops taking rows once Problems::full() is true (200 problems), so a broken file does not
    // flood the report.
    for (std::size_t i = 1; i < rows.size() && !problems.full(); ++i) {
        // A row with the wrong cell count gets neither a recipe nor a place, which keeps places
        // parallel to recipes.
        if (rows[i].cells.size() != header.size()) {
            problems.add("line " + std::to_string(rows[i].line), "the row has " + std::to_string(rows[i].cells.size())
                                                                      + " cells; the header has "
                                                                      + std::to_string(header.size()));
            continue;
        }
        // Problems found by readRow do not remove the recipe. They are only listed in
        // out.problems.
        out.document.recipes.push_back(readRow(RowReader(rows[i], header, problems), problems));
        out.places.push_back("line " + std::to_string(rows[i].line));
    }
    out.problems = problems.list();
    return out;
}

} // namespace tarvo
