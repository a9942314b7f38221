// Reading and checking the text files under data/ that the shipped database is built from.
#include "Sources.h"

#include "core/datasource/BlockFile.h"
#include "core/records/Tables.h"
#include "core/rules/AlcoholContent.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

namespace tarvo::databuilder {

namespace fs = std::filesystem;
using datasource::Block;
using datasource::Field;

namespace {

// Applies to recipe and ingredient names, checked in checkName; the fault text there spells out
// the same 30.
constexpr std::size_t kMaxNameLength = 30;
// Highest CODE an ingredient from the data files may take, so shipped ingredient codes run from 1
// to 399.
constexpr int kMaxShippedCode = 399;
// PHOTO runs from 1 to 9999; 0 gets its own fault in readRecipes, and duplicates are tracked in
// m_photoSeen.
constexpr int kMaxPhoto = 9999;
// readList faults a categories or flavors list longer than this, but still returns the whole list.
constexpr std::size_t kMaxListEntries = 255;
// Only the first 200 fault texts are kept; later ones are only counted, so a badly broken data
// folder still gives a readable report.
constexpr std::size_t kMaxFaults = 200;

// An ingredient's kind is its position here, and kUnitWords holds the unit for the same position.
// readLine depends on the positions: 0 adds cl to the liquid total, 1 adds grams, and 3 ("none")
// must be written "- | <name>".
const std::vector<std::string> kKindWords = {"liquid", "grams", "pieces", "none", "dash"};
// The unit a recipe line writes for each kind; "-" stands for no quantity.
const std::vector<std::string> kUnitWords = {"cl", "g", "pc", "-", "dash"};
// Position 0 means no ice, so checkVolume gives the drink the whole glass; any other position
// leaves a third of the glass for the ice.
const std::vector<std::string> kIceWords = {"none", "cubes", "crushed"};

// Works on a copy. Each byte goes through unsigned char so that Latin-1 bytes above 0x7F never
// reach std::toupper as negative values; used to compare names regardless of case.
std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// Exact, case-sensitive match that returns the first position found; callers treat -1 as "not
// allowed" and report it.
int indexOf(const std::vector<std::string> &list, const std::string &s)
{
    const auto it = std::find(list.begin(), list.end(), s);
    return it == list.end() ? -1 : int(it - list.begin());
}

// A whole decimal number without sign or blanks inside; -1 when it is not one
// or exceeds `max`.
int wholeNumber(const std::string &text, int max)
{
    // Capping the length at six digits keeps std::stoi from overflowing. "1234567" is rejected
    // before parsing, while "0007" passes and reads as 7.
    if (text.empty() || text.size() > 6)
        return -1;
    for (char c : text)
        if (c < '0' || c > '9')
            return -1;
    const int value = std::stoi(text);
    return value > max ? -1 : value;
}

std::string trim(const std::string &s)
{
    // Strips spaces only, not tabs; "  4 cl " becomes "4 cl", and a value of only blanks becomes
    // empty.
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Printable Latin-1 only: the tables hold single-byte text without controls.
bool printable(const std::string &s)
{
    // Allows 0x20-0x7E and 0xA0-0xFF, so control bytes and 0x7F-0x9F fail. An empty string passes,
    // which is why checkName tests for empty separately.
    return std::all_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 0x20 && u < 0x7F) || u >= 0xA0;
    });
}

// The width the program's table gives a text field: longer values would be cut.
std::size_t fieldWidth(TableId table, std::string_view field)
{
    // Returns 0 when the table has no such field. readTextEntries would then fault every non-empty
    // value as too long.
    for (const xbase::FieldDef &f : tableFields(table))
        if (f.name == field)
            return std::size_t(f.width);
    return 0;
}

// "<file>:<line>", where an earlier use of a name or number was found.
std::string place(const Block &block, int line)
{
    // Stored as the value in the "seen" maps, so that a duplicate fault can point back to the
    // first use.
    return block.file + ":" + std::to_string(line);
}

// The lower-case words of a text, letters only.
std::vector<std::string> words(const std::string &text)
{
    // Letters only: "Twist of lemon-peel" gives twist, of, lemon, peel, and digits also split
    // words.
    std::vector<std::string> out;
    std::string current;
    // The appended blank flushes the last word, which would otherwise stay in `current` and be
    // lost.
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            current += char(std::tolower(static_cast<unsigned char>(c)));
        } else if (!current.empty()) {
            out.push_back(current);
            current.clear();
        }
    }
    return out;
}

// The stem a word of a garnish name is looked for by, so that "cherries"
// finds "cherry" and "leaves" finds "leaf".
std::string stem(std::string w)
{
    // The first matching ending wins, so the order matters. "leaves" loses "ves" and gives "lea",
    // which "leaf" starts with. Had "es" been tried first it would give "leav", which does not.
    // Words of three letters or fewer are never cut.
    for (const char *ending : {"ves", "ies", "es", "s", "f", "y"})
        if (w.size() > 3 && w.ends_with(ending))
            return w.substr(0, w.size() - std::strlen(ending));
    return w;
}

// Whether the instructions name the garnish: some word of its name (other
// than "and") begins a word of the text. Loose on purpose: "a lemon twist"
// may read "a twist of lemon peel".
bool namesGarnish(const std::string &instructions, const std::string &garnish)
{
    // The text is split once, outside the loop over garnish words.
    const std::vector<std::string> text = words(instructions);
    for (const std::string &w : words(garnish)) {
        if (w == "and")
            continue;
        const std::string s = stem(w);
        // Prefix test on each word of the text: the stem "cherr" matches both "cherry" and
        // "cherries".
        if (std::any_of(text.begin(), text.end(), [&](const std::string &t) { return t.starts_with(s); }))
            return true;
    }
    return false;
}

// Exactly '#' and six hex digits of either case; "#FFF" or "ff0000" fail.
bool isColour(const std::string &s)
{
    if (s.size() != 7 || s[0] != '#')
        return false;
    return std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// Collects faults so that one run reports all of them.
class Faults {
public:
    // m_count grows on every call, even past the cap, so joined() can report how many were
    // dropped.
    void add(std::string fault)
    {
        if (m_list.size() < kMaxFaults)
            m_list.push_back(std::move(fault));
        ++m_count;
    }
    // A passing Status adds nothing, so callers can hand over every check result.
    void add(const Status &status)
    {
        if (!status)
            add(status.errorString());
    }
    bool any() const { return m_count > 0; }
    // With 230 faults this gives 200 lines, then "... and 30 more faults".
    std::string joined() const
    {
        std::string out;
        for (const std::string &f : m_list)
            out += f + "\n";
        if (m_count > m_list.size())
            out += "... and " + std::to_string(m_count - m_list.size()) + " more faults\n";
        return out;
    }

private:
    std::vector<std::string> m_list;
    std::size_t m_count = 0;
};

// Files of a folder whose names match, in name order.
std::vector<fs::path> filesInOrder(const fs::path &dir, const std::string &prefix, const std::string &suffix)
{
    std::vector<fs::path> out;
    std::error_code ec;
    // With the error_code overload, a folder that is missing or unreadable yields no files instead
    // of throwing. readBlockFile still reports the fixed files by name.
    for (const auto &entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with(prefix) && name.ends_with(suffix))
            out.push_back(entry.path());
    }
    // Paths sort as text, so "ingredients-10.txt" comes before "ingredients-2.txt".
    std::sort(out.begin(), out.end());
    return out;
}

// The name rules shared by recipes and ingredients: printable, at most 30
// characters, unique ignoring case among `seen` (which it extends).
void checkName(const Block &block, const Field &field, std::map<std::string, std::string> &seen, Faults &faults)
{
    // The length test runs only when the name is printable, so a bad name gets one fault, not two.
    if (field.value.empty() || !printable(field.value))
        faults.add(block.where(field.line, "name is empty or holds characters outside Latin-1"));
    else if (field.value.size() > kMaxNameLength)
        faults.add(block.where(field.line, "name \"" + field.value + "\" is longer than 30 characters"));
    // Registered even when the name itself failed. Keys are upper-cased, so "Mojito" and "MOJITO"
    // collide, and the first place stays in the map.
    const auto [it, fresh] = seen.emplace(upper(field.value), place(block, field.line));
    if (!fresh)
        faults.add(block.where(field.line, "name \"" + field.value + "\" already used at " + it->second));
}

void checkText(const Block &block, const Field &field, Faults &faults)
{
    if (!printable(field.value))
        faults.add(block.where(field.line, field.key + " holds characters outside Latin-1"));
}

// Reads the data folder in a fixed order so that later files can refer to earlier ones.
// Ingredients, glasses and garnishes must be known before recipes resolve names against them.
// Every check goes to one Faults list, so a single run reports everything.
class Loader {
public:
    explicit Loader(fs::path dir) : m_dir(std::move(dir)) {}

    // Reading continues after faults. Only at the end does any fault turn the whole result into
    // one error.
    Result<SourceData> run()
    {
        m_data.categories = readList("categories.txt");
        m_data.flavors = readList("flavors.txt");
        readIngredients(m_dir / "ingredients.txt");
        // Extra ingredient files are read after ingredients.txt, in name order, and feed the same
        // duplicate checks.
        for (const fs::path &file : filesInOrder(m_dir, "ingredients-", ".txt"))
            readIngredients(file);
        // Sorting by code gives SourceData its code order. Faulty codes read as -1 and sort first.
        std::sort(m_data.ingredients.begin(), m_data.ingredients.end(),
                  [](const Ingredient &a, const Ingredient &b) { return a.code < b.code; });
        // The index maps are built after the sort so that they point at sorted positions. emplace
        // keeps the first of any duplicate, which has already been faulted.
        for (std::size_t i = 0; i < m_data.ingredients.size(); ++i) {
            m_ingredientByName.emplace(m_data.ingredients[i].name, i);
            m_ingredientByCode.emplace(m_data.ingredients[i].code, i);
        }
        readGlasses(m_dir / "glasses.txt");
        readTextEntries(m_dir / "garnishes.txt", TableId::Garnishes, m_data.garnishes);
        // The dictionary alone is optional: its absence is a warning, and the build goes on with
        // no terms.
        if (fs::exists(m_dir / "dictionary.txt"))
            readTextEntries(m_dir / "dictionary.txt", TableId::Dictionary, m_data.terms);
        else
            m_data.warnings.push_back((m_dir / "dictionary.txt").string()
                                      + ": missing, the dictionary table stays empty");
        // Recipe files are read in name order, and that order becomes the record order of the
        // recipes.
        for (const fs::path &file : filesInOrder(m_dir / "recipes", "", ".txt"))
            readRecipes(file);
        if (m_faults.any())
            return Error{m_faults.joined()};
        // Faults are joined one per line, matching what LoadSources promises its caller.
        return std::move(m_data);
    }

private:
    // An unreadable file adds its fault and returns no blocks, so the other files are still
    // checked.
    std::vector<Block> blocks(const fs::path &file)
    {
        auto read = datasource::readBlockFile(file.string());
        if (!read) {
            m_faults.add(read.errorString());
            return {};
        }
        return std::move(*read);
    }

    // A failed read gives an empty list. Every CATEGORY or FLAVOR lookup then faults as well.
    std::vector<std::string> readList(const std::string &name)
    {
        const std::string path = (m_dir / name).string();
        auto list = datasource::readListFile(path);
        if (!list) {
            m_faults.add(list.errorString());
            return {};
        }
        if (list->size() > kMaxListEntries)
            m_faults.add(path + ": more than 255 entries");
        return std::move(*list);
    }

    // The value of a key that must read as a whole number up to `max`.
    int number(const Block &block, const std::string &key, int max)
    {
        // The pointer is used unchecked, so this may only be called for a key that checkKeys has
        // required.
        const Field *f = block.find(key);
        // -1 marks a fault. Callers store it as is and skip follow-up checks on negative values.
        const int value = wholeNumber(f->value, max);
        if (value < 0)
            m_faults.add(block.where(f->line, key + " \"" + f->value + "\" is not a whole number from 0 to "
                                                  + std::to_string(max)));
        return value;
    }

    // The position of a key's value in `words`; a fault naming them when absent.
    int word(const Block &block, const std::string &key, const std::vector<std::string> &words)
    {
        // Same precondition as number(). A fault lists the allowed words, for example "none,
        // cubes, crushed".
        const Field *f = block.find(key);
        const int i = indexOf(words, f->value);
        if (i < 0) {
            std::string allowed;
            for (const std::string &w : words)
                allowed += (allowed.empty() ? "" : ", ") + w;
            m_faults.add(block.where(f->line, key + " \"" + f->value + "\" is not one of " + allowed));
        }
        return i;
    }

    void readIngredients(const fs::path &file)
    {
        // Passed as both lists, so every one of these keys must appear in each ingredient block.
        const std::vector<std::string> keys = {"CODE", "NAME", "PROOF", "KIND", "SERVING", "STAPLE", "TEXT"};
        for (const Block &block : blocks(file)) {
            if (const Status s = datasource::checkKeys(block, keys, keys); !s) {
                m_faults.add(s);
                continue;
            }
            Ingredient ing;
            // A malformed code is already faulted by number() as -1; 0 parses but is not a valid
            // code, so it gets its own fault.
            ing.code = number(block, "CODE", kMaxShippedCode);
            if (ing.code == 0)
                m_faults.add(block.where(block.find("CODE")->line, "CODE must be 1 or more"));
            // Only valid codes are registered, so two faulty codes never raise a duplicate fault
            // as well.
            if (ing.code > 0) {
                const auto [it, fresh] = m_codeSeen.emplace(ing.code, place(block, block.find("CODE")->line));
                if (!fresh)
                    m_faults.add(block.where(block.find("CODE")->line,
                                             "CODE " + std::to_string(ing.code) + " already used at " + it->second));
            }
            checkName(block, *block.find("NAME"), m_ingredientNames, m_faults);
            ing.name = block.find("NAME")->value;
            // PROOF runs from 0 to 198.
            ing.proof = number(block, "PROOF", 198);
            ing.kind = word(block, "KIND", kKindWords);
            ing.serving = number(block, "SERVING", kMaxCellValue);
            // "yes" is position 1. A fault gives -1 and reads as not a staple.
            ing.staple = word(block, "STAPLE", {"no", "yes"}) == 1;
            checkText(block, *block.find("TEXT"), m_faults);
            ing.text = block.find("TEXT")->value;
            m_data.ingredients.push_back(std::move(ing));
        }
    }

    // Glass positions come from file order: recipes resolve GLASS by position in m_glassNames, and
    // checkVolume reads the capacity at the same position.
    void readGlasses(const fs::path &file)
    {
        for (const Block &block : blocks(file)) {
            if (const Status s = datasource::checkKeys(block, {"NAME", "CAPACITY"}, {"NAME", "CAPACITY"}); !s) {
                m_faults.add(s);
                continue;
            }
            // Pushed even when faulty, as -1 or 0, so that names and capacities stay side by side.
            const int capacity = number(block, "CAPACITY", 999);
            if (capacity == 0)
                m_faults.add(block.where(block.find("CAPACITY")->line, "CAPACITY must be 1 or more"));
            m_glassNames.push_back(block.find("NAME")->value);
            m_glassCapacity.push_back(capacity);
        }
    }

    // The liquid must fit the glass, leaving a third of it for the ice when
    // the drink is served on ice. Grams of fruit, yoghurt and the like are
    // muddled or blended into the drink: ten grams count as one centilitre.
    void checkVolume(const Block &block, int glass, int ice, int volume)
    {
        // Skips when the glass or ice was already faulted, or the capacity is unusable, so one
        // mistake raises only one fault.
        if (glass < 0 || ice < 0 || m_glassCapacity[std::size_t(glass)] <= 0)
            return;
        const int capacity = m_glassCapacity[std::size_t(glass)];
        // On ice only two thirds count, with integer division: 30 cl gives 20 cl, and 10 cl gives
        // 6 cl.
        const int room = ice == 0 ? capacity : capacity * 2 / 3;
        if (volume <= room)
            return;
        const std::string &name = m_glassNames[std::size_t(glass)];
        m_faults.add(block.where(block.find("GLASS")->line, "the drink holds " + std::to_string(volume) + " cl, the "
                                                                 + name + " glass takes " + std::to_string(room) + " cl"
                                                                 + (ice == 0 ? "" : " beside the ice")));
    }

    void readTextEntries(const fs::path &file, TableId table, std::vector<TextEntry> &into)
    {
        // Widths come from the program's table definitions, so a value longer than its field would
        // be cut when the table is written.
        const std::size_t nameWidth = fieldWidth(table, entry::NAME);
        const std::size_t pictureWidth = fieldWidth(table, entry::BILD);
        for (const Block &block : blocks(file)) {
            // TEXT is allowed but optional; an entry without it keeps an empty text.
            if (const Status s = datasource::checkKeys(block, {"NAME", "PICTURE", "TEXT"}, {"NAME", "PICTURE"}); !s) {
                m_faults.add(s);
                continue;
            }
            TextEntry entry;
            for (const Field &f : block.fields)
                checkText(block, f, m_faults);
            entry.name = block.find("NAME")->value;
            entry.picture = block.find("PICTURE")->value;
            if (const Field *text = block.find("TEXT"))
                entry.text = text->value;
            if (entry.name.empty() || entry.name.size() > nameWidth)
                m_faults.add(block.where(block.line, "NAME must have 1 to " + std::to_string(nameWidth) + " characters"));
            if (entry.picture.empty() || entry.picture.size() > pictureWidth)
                m_faults.add(block.where(block.find("PICTURE")->line,
                                         "PICTURE must have 1 to " + std::to_string(pictureWidth) + " characters"));
            into.push_back(std::move(entry));
        }
    }

    // "<quantity> <unit> | <name>" or "- | <name>" into a slot.
    void readLine(const Block &block, const Field &field, Recipe &recipe, int &liquidTotal, int &grams)
    {
        const auto bar = field.value.find('|');
        if (bar == std::string::npos) {
            m_faults.add(block.where(field.line, "ING needs \"<quantity> <unit> | <ingredient>\""));
            return;
        }
        const std::string measure = trim(field.value.substr(0, bar));
        const std::string name = trim(field.value.substr(bar + 1));
        const auto found = m_ingredientByName.find(name);
        if (found == m_ingredientByName.end()) {
            std::string hint;
            // Scans every known name so that a case-only mismatch can suggest the right spelling.
            for (const auto &[known, i] : m_ingredientByName)
                if (upper(known) == upper(name))
                    hint = " (did you mean \"" + known + "\"?)";
            m_faults.add(block.where(field.line, "unknown ingredient \"" + name + "\"" + hint));
            return;
        }
        const Ingredient &ing = m_data.ingredients[found->second];
        int quantity = 0;
        std::string unit = "-";
        if (measure != "-") {
            // The unit is whatever follows the first blank. "4cl" gives an unparsable quantity,
            // and "4" alone gives an empty unit, which never matches kUnitWords.
            const auto blank = measure.find(' ');
            quantity = wholeNumber(measure.substr(0, blank), kMaxCellValue);
            unit = blank == std::string::npos ? std::string() : trim(measure.substr(blank + 1));
            // Zero counts as missing, so a weighed line needs at least 1.
            if (quantity <= 0) {
                m_faults.add(block.where(field.line, "quantity \"" + measure + "\" must be a whole number from 1 to 9999"));
                return;
            }
        }
        // The unit must be the one for the ingredient's kind. An ingredient whose kind was faulted
        // (-1) skips this check.
        if (ing.kind >= 0 && unit != kUnitWords[ing.kind]) {
            m_faults.add(block.where(field.line, "\"" + ing.name + "\" is measured as " + kKindWords[ing.kind]
                                                     + ", write it " + (ing.kind == 3 ? "\"- | " + ing.name + "\""
                                                     : "with the unit " + kUnitWords[ing.kind])));
            return;
        }
        // A slot is added only for a line that passed every check. So slots.size() equal to the
        // number of ING lines means every line was good.
        recipe.slots.push_back({ing.code, quantity});
        if (ing.kind == 0)
            liquidTotal += quantity;
        if (ing.kind == 1)
            grams += quantity;
    }

    // Each block becomes one recipe. Its names are turned into codes, list positions and record
    // numbers, and the drink is checked against its glass and its assistant code.
    void readRecipes(const fs::path &file)
    {
        const std::vector<std::string> allowed = {"NAME", "PHOTO", "CATEGORY", "FLAVOR", "GARNISH", "GLASS",
                                                  "COLOUR", "ICE", "CODE", "ING", "DO", "NOTE"};
        const std::vector<std::string> required = {"NAME", "PHOTO", "CATEGORY", "FLAVOR", "GLASS",
                                                   "COLOUR", "ICE", "CODE", "ING", "DO"};
        for (const Block &block : blocks(file)) {
            // The fourth argument names ING apart from the other keys, as recipes carry several
            // ING lines.
            if (const Status s = datasource::checkKeys(block, allowed, required, {"ING"}); !s) {
                m_faults.add(s);
                continue;
            }
            for (const Field &f : block.fields)
                checkText(block, f, m_faults);
            Recipe recipe;
            checkName(block, *block.find("NAME"), m_recipeNames, m_faults);
            recipe.name = block.find("NAME")->value;

            recipe.photo = number(block, "PHOTO", kMaxPhoto);
            if (recipe.photo == 0)
                m_faults.add(block.where(block.find("PHOTO")->line, "PHOTO must be 1 or more"));
            if (recipe.photo > 0) {
                const int line = block.find("PHOTO")->line;
                const auto [it, fresh] = m_photoSeen.emplace(recipe.photo, place(block, line));
                if (!fresh)
                    m_faults.add(block.where(line, "PHOTO " + std::to_string(recipe.photo) + " already used at "
                                                       + it->second));
            }
            // Stored as position + 1: the first category is 1. An unknown one is faulted and
            // stored as 0.
            recipe.category = listPosition(block, "CATEGORY", m_data.categories);
            recipe.flavor = listPosition(block, "FLAVOR", m_data.flavors);
            if (const Field *g = block.find("GARNISH")) {
                // Record numbers start at 1, so 0 means either no GARNISH or an unknown one, and
                // only the latter is faulted.
                recipe.garnish = garnishRecord(g->value);
                if (recipe.garnish == 0)
                    m_faults.add(block.where(g->line, "unknown garnish \"" + g->value + "\""));
            }
            const int glass = word(block, "GLASS", m_glassNames);
            const int ice = word(block, "ICE", kIceWords);
            checkColour(block);

            const auto lines = block.all("ING");
            // Extra lines are faulted at the first one over the limit, yet all of them are still
            // read.
            if (lines.size() > std::size_t(kMaxIngredients))
                m_faults.add(block.where(lines[kMaxIngredients]->line, "more than 20 ingredient lines"));
            int liquidTotal = 0, grams = 0;
            for (const Field *line : lines)
                readLine(block, *line, recipe, liquidTotal, grams);
            // Ten grams count as one centilitre, with integer division: 12 cl of liquid and 25 g
            // of fruit make 14 cl.
            checkVolume(block, glass, ice, liquidTotal + grams / 10);
            recipe.alcohol = AlcoholContent(recipe.slots, lookup(), kDefaultDashDivisor);

            const Field *code = block.find("CODE");
            // A malformed CODE gives -1, which AssistantCodeFault rejects as not four digits.
            recipe.assistantCode = wholeNumber(code->value, 9999);
            const std::string fault = AssistantCodeFault(recipe.assistantCode, recipe.alcohol, liquidTotal);
            // When some ING line failed, the alcohol and the total are computed from part of the
            // drink. The code check is then skipped rather than raise a misleading fault.
            if (!fault.empty() && recipe.slots.size() == lines.size())
                m_faults.add(block.where(code->line, "CODE " + code->value + ": " + fault));

            std::string instructions = block.find("DO")->value;
            if (const Field *g = block.find("GARNISH"); g && !namesGarnish(instructions, g->value))
                m_faults.add(block.where(g->line, "the instructions never name the garnish \"" + g->value + "\""));
            const Field *note = block.find("NOTE");
            // Newlines become CR LF before the instructions and note are joined into the memo.
            recipe.memo = JoinInstructions(crlf(instructions), note ? crlf(note->value) : std::string());
            m_data.recipes.push_back(std::move(recipe));
        }
    }

    // Puts '\r' before every '\n': "a\nb" becomes "a\r\nb".
    static std::string crlf(const std::string &text)
    {
        std::string out;
        for (char c : text) {
            if (c == '\n')
                out += '\r';
            out += c;
        }
        return out;
    }

    // The function captures this, so it is valid only while the Loader lives. AlcoholContent uses
    // it at once. An unknown code gives nullopt.
    IngredientLookup lookup() const
    {
        return [this](int code) -> std::optional<IngredientDetails> {
            const auto found = m_ingredientByCode.find(code);
            if (found == m_ingredientByCode.end())
                return std::nullopt;
            const Ingredient &ing = m_data.ingredients[found->second];
            return IngredientDetails{ing.name, ing.kind, ing.proof};
        };
    }

    int listPosition(const Block &block, const std::string &key, const std::vector<std::string> &list)
    {
        const Field *f = block.find(key);
        const int i = indexOf(list, f->value);
        if (i < 0)
            m_faults.add(block.where(f->line, key + " \"" + f->value + "\" is not in "
                                                  + (key == "CATEGORY" ? "categories.txt" : "flavors.txt")));
        // A missing entry gives -1 + 1 = 0, so the stored value is 0 only after a fault.
        return i + 1;
    }

    int garnishRecord(const std::string &name) const
    {
        // Exact, case-sensitive match on the name; the first hit gives its position + 1.
        for (std::size_t i = 0; i < m_data.garnishes.size(); ++i)
            if (m_data.garnishes[i].name == name)
                return int(i) + 1;
        return 0;
    }

    void checkColour(const Block &block)
    {
        const Field *f = block.find("COLOUR");
        std::string rest = f->value;
        bool good = true;
        // Layers are split at " / " and each must be a colour: "#ff0000 / #00ff00" passes, while
        // "#ff0000/#00ff00" is one 15-character piece and fails.
        for (;;) {
            const auto sep = rest.find(" / ");
            good = good && isColour(rest.substr(0, sep));
            if (sep == std::string::npos)
                break;
            rest = rest.substr(sep + 3);
        }
        if (!good)
            m_faults.add(block.where(f->line, "COLOUR \"" + f->value + "\" must be #rrggbb, layers separated by \" / \""));
    }

    fs::path m_dir;
    SourceData m_data;
    Faults m_faults;
    // Upper-cased name to the place of its first use, for duplicate faults. m_ingredientByName
    // below keeps the exact spelling instead, for ING lookups.
    std::map<std::string, std::string> m_ingredientNames; // upper-cased -> where
    std::map<std::string, std::size_t> m_ingredientByName;
    // Code to position in the sorted ingredients, used by lookup() for the alcohol content.
    std::map<int, std::size_t> m_ingredientByCode;
    std::map<int, std::string> m_codeSeen;
    std::map<std::string, std::string> m_recipeNames;
    // Photo number to the place of its first use.
    std::map<int, std::string> m_photoSeen;
    std::vector<std::string> m_glassNames; // in file order
    std::vector<int> m_glassCapacity;      // cl, beside the names
};

} // namespace

// The code is four decimal digits: occasion, flavor, alcohol and quantity. 3421 reads as occasion
// 3, flavor 4, alcohol 2 and quantity 1. Alcohol digit 1 and quantity digit 1 impose no rule on
// the drink.
std::string AssistantCodeFault(int code, int alcohol, int liquidTotal)
{
    // The range test alone lets through codes such as 1190, so the digits are checked one by one
    // below.
    if (code < 1111 || code > 4443)
        return "must be four digits: occasion 1-4, flavor 1-4, alcohol 1-4, quantity 1-3";
    const int occasion = code / 1000, flavor = code / 100 % 10, strength = code / 10 % 10, size = code % 10;
    if (occasion < 1 || occasion > 4 || flavor < 1 || flavor > 4 || strength < 1 || strength > 4 || size < 1
        || size > 3)
        return "must be four digits: occasion 1-4, flavor 1-4, alcohol 1-4, quantity 1-3";
    const std::string alk = "the drink has " + std::to_string(alcohol) + " proof";
    // 3421 with a drink of 12 proof fails here, since alcohol digit 2 demands 0 proof.
    if (strength == 2 && alcohol != 0)
        return "alcohol digit 2 (alcohol-free) but " + alk;
    if (strength == 3 && (alcohol < 1 || alcohol > 29))
        return "alcohol digit 3 (low, 1 to 29 proof) but " + alk;
    if (strength == 4 && alcohol < 30)
        return "alcohol digit 4 (high, 30 proof or more) but " + alk;
    const std::string total = "the drink holds " + std::to_string(liquidTotal) + " cl";
    // The limit is 10 cl of liquid lines only; grams do not count here. A drink with 12 cl fails
    // with quantity digit 2, and one with 10 cl fails with digit 3.
    if (size == 2 && liquidTotal > 10)
        return "quantity digit 2 (small, at most 10 cl) but " + total;
    if (size == 3 && liquidTotal <= 10)
        return "quantity digit 3 (large, more than 10 cl) but " + total;
    return {};
}

Result<SourceData> LoadSources(const std::string &dataDir)
{
    // A fresh Loader for each call, so no names, codes or faults carry over between calls.
    return Loader(dataDir).run();
}

} // namespace tarvo::databuilder
