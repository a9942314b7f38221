// Search criteria, their filter expression and saved form, and the search run.
#include "core/rules/Search.h"

#include "core/quantity/Quantity.h"
#include "core/records/Database.h"
#include "core/rules/PickLists.h"

#include <algorithm>

namespace tarvo {

namespace {

// Suffixes written after the digits of an alcohol field. Their lengths limit how many digits fit.
const std::string kProofSuffix = " pr.";
const std::string kPercentSuffix = "%";

// xBase AT gives the position of the code's cell within field Z, or 0 when it is absent. That is
// why presence is tested as ">0".
std::string atClause(int code, const char *comparison)
{
    return "AT(\"" + CodeCell(code) + "\",Z)" + comparison;
}

// "Without" ignores any alternative. The OR pair is bracketed so the .AND. joining in
// FilterExpression cannot split it.
std::string rowClause(const IngredientCondition &row)
{
    if (row.without)
        return atClause(row.code, "=0");
    if (row.alternative <= 0)
        return atClause(row.code, ">0");
    return "(" + atClause(row.code, ">0") + " .OR. " + atClause(row.alternative, ">0") + ")";
}

// The text of the entry carrying `data`, entry 0 ("(no selection)") left out.
std::string choiceText(const PickList &list, int data)
{
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list.entries()[i].data == data)
            return list.entries()[i].text;
    return kNoSelection;
}

// The data of the entry named `name`; `none` for "(no selection)" or no entry.
int choiceData(const PickList &list, std::string_view name, int none)
{
    // FindChoice returns 0 both for entry 0 and for no match, so only a positive index yields
    // data.
    const int index = FindChoice(list, name);
    return index > 0 ? list.entries()[std::size_t(index)].data : none;
}

std::uint8_t lowByte(int value)
{
    // Keeps the low eight bits for the byte fields of a saved record; for example, 300 is stored
    // as 44.
    return static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace

SearchCriteria DefaultCriteria(int alcoholUnit)
{
    SearchCriteria c;
    c.alcoholUnit = alcoholUnit;
    c.alcoholMax = AlcoholTop(alcoholUnit);
    return c;
}

int AlcoholFactor(int alcoholUnit)
{
    // Entries in percent are doubled to compare with ALK, so AlcoholTop is 198 for proof and 99
    // for percent.
    return alcoholUnit == 2 ? 2 : 1;
}

int AlcoholTop(int alcoholUnit)
{
    return 198 / AlcoholFactor(alcoholUnit);
}

const std::string &AlcoholSuffix(int alcoholUnit)
{
    return AlcoholFactor(alcoholUnit) == 2 ? kPercentSuffix : kProofSuffix;
}

AlcoholFieldText NormalizeAlcoholField(std::string_view typed, int alcoholUnit)
{
    const std::string &suffix = AlcoholSuffix(alcoholUnit);
    std::string digits;
    for (const char c : typed)
        if (c >= '0' && c <= '9')
            digits += c;
    // The seven characters include the suffix: 3 digits fit before " pr." and 6 before "%". For
    // example, typing "4a5" in proof gives "45 pr." with the caret at 2.
    digits.resize(std::min(digits.size(), kMaxAlcoholFieldLength - suffix.size()));
    return {digits + suffix, static_cast<int>(digits.size())};
}

std::string AlcoholFieldFor(int value, int alcoholUnit)
{
    // A negative value loses its minus sign, since only digits survive.
    return NormalizeAlcoholField(std::to_string(value), alcoholUnit).text;
}

std::optional<std::string> CheckAlcoholRange(int min, int max, int alcoholUnit)
{
    const int top = AlcoholTop(alcoholUnit);
    // The top is checked before the ordering, so 250 > 100 in proof reports the range message.
    if (min > top || max > top)
        return "Please enter an alcohol content between 0 and " + std::to_string(top) + ".";
    if (min > max)
        return kMinAboveMaxMessage;
    return std::nullopt;
}

bool HasAlcoholCriterion(const SearchCriteria &c)
{
    // Depends on alcoholUnit, so the same numbers can be a criterion under percent and none under
    // proof.
    return !(c.alcoholMin == 0 && c.alcoholMax == AlcoholTop(c.alcoholUnit));
}

std::string FilterExpression(const SearchCriteria &c)
{
    std::string e;
    // Joins clauses with " .AND. " only between them, so a single clause stands bare and no clause
    // gives "".
    const auto add = [&e](const std::string &clause) {
        if (!e.empty())
            e += " .AND. ";
        e += clause;
    };
    for (const IngredientCondition &row : c.rows)
        if (row.code > 0)
            add(rowClause(row));
    if (c.category >= 0)
        add("KAT = " + std::to_string(c.category + 1));
    if (c.flavor >= 0)
        add("GESCH = " + std::to_string(c.flavor + 1));
    if (HasAlcoholCriterion(c)) {
        const int f = AlcoholFactor(c.alcoholUnit);
        // For example, 40..50 percent becomes "ALK >= 80 .AND. ALK <= 100".
        add("ALK >= " + std::to_string(c.alcoholMin * f) + " .AND. ALK <= " + std::to_string(c.alcoholMax * f));
    }
    if (c.markedOnly)
        add("MARK=\"1\"");
    if (c.rating > 0)
        add("L1 > 0 .AND. L1 < " + std::to_string(c.rating + 1));
    if (c.ownOnly)
        add("BILD = \"e\"");
    return e;
}

int FindChoice(const PickList &list, std::string_view name)
{
    // Entry 0 is compared too, but it returns 0 just like no match.
    if (name.empty())
        return 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (CompareIgnoringCase(list.entries()[i].text, name) == 0)
            return static_cast<int>(i);
    return 0;
}

SavedSearch SavedSearchOf(const SearchCriteria &c, const std::string &name, const PickLists &lists)
{
    SavedSearch s;
    s.name = name;
    // The stored choice is 0-based; CriteriaOf adds the 1 back.
    s.homeBarChoice = c.homeBar - 1;
    s.ownOnly = c.ownOnly;
    for (std::size_t row = 0; row < c.rows.size(); ++row) {
        s.without[row] = c.rows[row].without;
        // Codes are saved as list texts, so a load finds them again only while the list still
        // holds those texts.
        s.ingredients[row] = choiceText(lists.searchIngredients, c.rows[row].code);
        s.alternatives[row] = choiceText(lists.searchIngredients, c.rows[row].alternative);
    }
    s.alcoholMin = lowByte(c.alcoholMin);
    s.alcoholMax = lowByte(c.alcoholMax);
    s.markedOnly = c.markedOnly;
    s.homeBarIngredientsOnly = c.homeBarOnly;
    s.shoppingAllowance = lowByte(c.allowance);
    // The position is matched against entry data, so the category and flavor lists must carry
    // their positions as data.
    s.category = c.category >= 0 ? choiceText(lists.searchCategories, c.category) : kNoSelection;
    s.flavor = c.flavor >= 0 ? choiceText(lists.searchFlavors, c.flavor) : kNoSelection;
    s.rating = lowByte(c.rating);
    return s;
}

SearchCriteria CriteriaOf(const SavedSearch &s, const PickLists &lists, int alcoholUnit)
{
    // Starting from defaults means every guarded value that fails its check keeps the reset value.
    // The alcohol numbers are taken unchecked.
    SearchCriteria c = DefaultCriteria(alcoholUnit);
    for (std::size_t row = 0; row < c.rows.size(); ++row) {
        // Only a stored 1 means "without"; any other byte means "with".
        c.rows[row].without = s.without[row] == 1;
        c.rows[row].code = choiceData(lists.searchIngredients, s.ingredients[row], 0);
        c.rows[row].alternative = choiceData(lists.searchIngredients, s.alternatives[row], 0);
    }
    c.category = choiceData(lists.searchCategories, s.category, -1);
    c.flavor = choiceData(lists.searchFlavors, s.flavor, -1);
    c.alcoholMin = s.alcoholMin;
    c.alcoholMax = s.alcoholMax;
    c.markedOnly = s.markedOnly != 0;
    c.ownOnly = s.ownOnly != 0;
    c.homeBarOnly = s.homeBarIngredientsOnly != 0;
    if (s.homeBarChoice >= 0 && s.homeBarChoice < kHomeBarCount)
        c.homeBar = s.homeBarChoice + 1;
    if (s.rating <= kMaxRatingEntry)
        c.rating = s.rating;
    if (s.shoppingAllowance <= kMaxShoppingAllowance)
        c.allowance = s.shoppingAllowance;
    return c;
}

SlotSave SaveSearchSlot(SavedSearches &slots, std::size_t slot, const std::string &name, SavedSearch record,
                        const std::string &path)
{
    // An empty trimmed name or a slot past the end returns {false, default Status} and writes
    // nothing. Otherwise all slots are written, not just the changed one.
    record.name = TrimTrailingBlanks(TrimLeadingBlanks(name));
    if (record.name.empty() || slot >= slots.size())
        return {};
    slots[slot] = std::move(record);
    return {true, writeSavedSearches(path, slots)};
}

std::vector<RecipeMatch> ListRecipes(Database &db, const HomeBarTest *test)
{
    // Deleted records are hidden before walking, and the setting is left that way afterwards.
    db.environment().setShowDeleted(false);
    RecipeTable &re = db.recipes();
    xbase::Table &table = re.table();
    std::vector<RecipeMatch> matches;
    matches.reserve(table.queryCount());
    // Fast sequential reading is on only for the walk and is turned off again afterwards.
    table.setFastSequential(true);
    for (table.goTop(); !table.eof(); table.skip())
        if (!test || test->passes(re.z()))
            matches.push_back({static_cast<int>(table.recNo()), re.name()});
    table.setFastSequential(false);
    return matches;
}

std::vector<RecipeMatch> SortedByName(std::vector<RecipeMatch> recipes)
{
    // A stable sort keeps equal names (ignoring case) in table order.
    std::stable_sort(recipes.begin(), recipes.end(), [](const RecipeMatch &a, const RecipeMatch &b) {
        return CompareIgnoringCase(a.name, b.name) < 0;
    });
    return recipes;
}

Result<SearchOutcome> RunSearch(Database &db, const std::string &expression, const HomeBarTest *test,
                                bool listShowsAll)
{
    xbase::Table &table = db.recipes().table();
    SearchOutcome out;
    if (!expression.empty()) {
        // A rejected query is cleared before the error returns, so RE is not left filtered.
        if (Status s = table.setQuery(expression); !s) {
            table.clearQuery();
            return Error{s.errorString()};
        }
        out.found = static_cast<int>(table.queryCount());
    } else if (!test) {
        // With nothing to search, -1 keeps the list when it already shows all. Otherwise 1 forces
        // the listing below to refill it with every recipe.
        out.found = listShowsAll ? -1 : 1;
    }
    if (out.found > 0 || (expression.empty() && test)) {
        out.listing = ListRecipes(db, test);
        // The count is replaced by the listing's size, because the home bar test can drop recipes
        // the query passed.
        out.found = static_cast<int>(out.listing->size());
    }
    table.clearQuery();
    return out;
}

} // namespace tarvo
