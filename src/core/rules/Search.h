// The search for drinks: criteria, their filter expression, saved form and the search run.
#pragma once

#include "core/Result.h"
#include "core/config/SavedSearches.h"
#include "core/rules/HomeBar.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The search for drinks: criteria, the xBase filter expression over RE they
// give, the alcohol range rules, the saved form of criteria (the slots of
// FILTER.CFG) and running a search or any other query into a recipe listing.
namespace tarvo {

class Database;

constexpr int kIngredientRows = 4;
constexpr int kMaxRatingEntry = 6;      // "till rating 6"
constexpr int kMaxShoppingAllowance = 9;
constexpr int kMaxAlcoholFieldLength = 7;

inline const std::string kMinAboveMaxMessage = "The minimum alcohol content is greater than the maximum!";
inline const std::string kNothingFoundMessage = "Sorry!\rNo drinks found with these properties.";

// One ingredient row: "with" or "without" an ingredient, "with" optionally
// accepting one alternative. Codes are ingredient codes; 0 stands for
// "(no selection)" (a code of 0 or less gives no clause).
struct IngredientCondition {
    bool without = false;
    int code = 0;
    int alternative = 0; // ignored while the row says "without"
    bool operator==(const IngredientCondition &) const = default;
};

// The criteria in force, as numbers.
struct SearchCriteria {
    std::array<IngredientCondition, kIngredientRows> rows{};
    int category = -1;      // 0-based position in the category list; -1 none
    int flavor = -1;        // 0-based position in the flavor list; -1 none
    int alcoholUnit = 1;    // the options record's: 1 proof, 2 percent
    int alcoholMin = 0;     // as entered, in the alcohol unit
    int alcoholMax = 198;
    bool markedOnly = false;
    bool ownOnly = false;
    int rating = 0;         // 0 none; k admits ratings 1..k
    bool homeBarOnly = false;
    int homeBar = 1;        // 1..3
    int allowance = 0;      // ingredients that may be missing, 0..9
    bool operator==(const SearchCriteria &) const = default;
};

// The criteria reset: nothing chosen, alcohol 0 up to the unit's top,
// home bar 1, allowance 0.
SearchCriteria DefaultCriteria(int alcoholUnit);

// 1 for proof, 2 for percent (any other unit value counts as proof).
int AlcoholFactor(int alcoholUnit);
// The highest alcohol number that may be entered: 198 div factor.
int AlcoholTop(int alcoholUnit);
// " pr." or "%".
const std::string &AlcoholSuffix(int alcoholUnit);

// An alcohol field after the user changed it: the digits of the text (all
// else dropped) followed by the unit, digits cut so that the whole fits 7
// characters; `caret` is the place right after the digits.
struct AlcoholFieldText {
    std::string text;
    int caret = 0;
    bool operator==(const AlcoholFieldText &) const = default;
};
AlcoholFieldText NormalizeAlcoholField(std::string_view typed, int alcoholUnit);
// A number written into an alcohol field (by the arrows, a reset or a load).
std::string AlcoholFieldFor(int value, int alcoholUnit);

// The message of the first failing check of an alcohol range (a number above
// the unit's top, then minimum above maximum); nullopt when it is valid.
std::optional<std::string> CheckAlcoholRange(int min, int max, int alcoholUnit);

// False for the full range 0..top, which is no criterion at all.
bool HasAlcoholCriterion(const SearchCriteria &criteria);

// The filter expression of the criteria, clauses joined by " .AND. " in the
// order: ingredient rows 1..4, category, flavor, alcohol range, marked,
// rating, own recipes. Empty when no clause applies. Ranges are not checked
// here (see CheckAlcoholRange).
std::string FilterExpression(const SearchCriteria &criteria);

// ---- saved criteria ----

// The index of the entry whose text equals `name` ignoring case; 0 (the
// "(no selection)" entry) when there is none or the name is empty.
int FindChoice(const PickList &list, std::string_view name);

// The record a slot stores for the criteria: names from the search dialog's
// lists (an unknown code or position stores "(no selection)"), the alcohol
// numbers and the allowance as entered (their low byte).
SavedSearch SavedSearchOf(const SearchCriteria &criteria, const std::string &name, const PickLists &lists);

// The criteria a slot holds, for the alcohol unit now in force (the numbers
// are taken as they were stored, whatever unit they were saved under). A
// name not in its list, or a damaged value, gives that criterion's default.
SearchCriteria CriteriaOf(const SavedSearch &saved, const PickLists &lists, int alcoholUnit);

struct SlotSave {
    bool saved = false; // false: the trimmed name was empty, nothing changed
    Status written;     // writing FILTER.CFG
};

// Saves a record into slot `slot` (0-based) under `name` trimmed of blanks at
// both ends, then writes all slots to `path` (atomically), so that a crash
// later in the run loses no save. An empty name saves and writes nothing.
SlotSave SaveSearchSlot(SavedSearches &slots, std::size_t slot, const std::string &name, SavedSearch record,
                        const std::string &path);

// ---- running a query ----

// One recipe of a listing: its record number in RE and trimmed NAME.
struct RecipeMatch {
    int record = 0;
    std::string name;
    bool operator==(const RecipeMatch &) const = default;
};

// The recipes of RE that pass its current query (deleted ones hidden), in
// table order; with a home bar test only those that pass it too.
std::vector<RecipeMatch> ListRecipes(Database &db, const HomeBarTest *test = nullptr);
// A listing as the recipe list shows it: by name ignoring case
// (CompareIgnoringCase), equal names in the listing's order.
std::vector<RecipeMatch> SortedByName(std::vector<RecipeMatch> recipes);

struct SearchOutcome {
    // Recipes found: -1 when there was nothing to search for (empty
    // expression, no home bar test) and the list already shows every recipe;
    // 0 when no recipe passes; else the number the new listing holds.
    int found = 0;
    // The list's new content; nullopt when the list keeps what it shows.
    std::optional<std::vector<RecipeMatch>> listing;
};

// A search: `expression` as RE's query (none when empty) and the home bar
// test when given. With an empty expression and no test the list is refilled
// with every recipe unless `listShowsAll`. With an expression that matches
// nothing the list is not refilled. RE's query is cleared before returning;
// a malformed expression is an error.
Result<SearchOutcome> RunSearch(Database &db, const std::string &expression, const HomeBarTest *test,
                                bool listShowsAll);

} // namespace tarvo
