// The search options of the commands, and the recipes they admit.
#include "cli/Selection.h"

#include "cli/DataAccess.h"
#include "core/exchange/Json.h"
#include "core/exchange/RecipeExchange.h"
#include "core/rules/Search.h"
#include "core/text/Windows1252.h"

#include <charconv>
#include <ostream>

namespace tarvo::cli {

namespace {

// Parses the whole text as a base-10 integer within low..high. Empty text, trailing characters
// ("5a"), overflow and out-of-range values all throw with code 2. For example, number("10000", 0,
// 9999, "the alcohol minimum") throws "the alcohol minimum must be a number from 0 to 9999, not
// "10000"".
int number(const std::string &text, int low, int high, const std::string &what)
{
    int value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || value < low || value > high)
        throw SelectionError{what + " must be a number from " + std::to_string(low) + " to " + std::to_string(high)
                             + ", not \"" + text + "\""};
    return value;
}

// The data an entry of a search list carries; the name compared ignoring case.
int choice(const PickList &list, const std::string &name, const std::string &what)
{
    // The UTF-8 name is converted to Windows-1252 first; text that cannot be converted counts as
    // not found. An index of 0 or less means no match, and the entry's data, not its index, is
    // returned.
    Result<std::string> bytes = utf8ToWindows1252(name);
    const int index = bytes ? FindChoice(list, *bytes) : 0;
    if (index <= 0)
        throw SelectionError{"there is no " + what + " named \"" + name + "\""};
    return list.at(index)->data;
}

// Must stay in step with SearchOptions. An option missing here would be ignored by
// HasSearchOptions, and SelectRecipes would then return every recipe.
const std::vector<std::string> kSearchOptionNames = {"--with", "--or", "--without", "--category", "--flavor",
                                                     "--alcohol", "--marked", "--own", "--rating", "--bar",
                                                     "--missing"};

} // namespace

std::vector<OptionSpec> SearchOptions()
{
    return {
        {"--with", "ING", "recipes with this ingredient (--with and --without: four in all)", ""},
        {"--or", "ALT", "accept ALT instead of the --with just before", ""},
        {"--without", "ING", "recipes without this ingredient", ""},
        {"--category", "NAME", "recipes of this category", ""},
        {"--flavor", "NAME", "recipes of this flavor", ""},
        {"--alcohol", "MIN-MAX", "alcohol content from MIN to MAX, in the configured unit (proof or percent)", ""},
        {"--marked", "", "marked recipes only", ""},
        {"--own", "", "own recipes only", ""},
        {"--rating", "N", "rated 1 (best) to N (1-6)", ""},
        {"--bar", "N", "only drinks that can be mixed from home bar N (1-3)", ""},
        {"--missing", "K", "with --bar: allow K ingredients (0-9) to be missing", ""},
    };
}

// The command's own options come first, followed by the shared search options.
std::vector<OptionSpec> WithSearchOptions(std::vector<OptionSpec> own)
{
    for (OptionSpec &o : SearchOptions())
        own.push_back(std::move(o));
    return own;
}

// A single occurrence of any search option, even --marked alone, makes SelectRecipes run a search.
bool HasSearchOptions(const Invocation &inv)
{
    for (const auto &[name, value] : inv.options)
        if (std::find(kSearchOptionNames.begin(), kSearchOptionNames.end(), name) != kSearchOptionNames.end())
            return true;
    return false;
}

// Options are handled in command-line order, which decides the pairing of --or with --with and the
// order the rows fill in. Later --category, --flavor or --rating values overwrite earlier ones.
SearchCriteria CriteriaOf(ReadAccess &data, const Invocation &inv)
{
    const PickLists &lists = data.pickLists();
    SearchCriteria c = DefaultCriteria(data.options().alcoholUnit);
    int rows = 0;
    bool alternativeAllowed = false;
    for (const auto &[name, value] : inv.options) {
        // Each --with or --without fills the next of the kIngredientRows rows, with alternative 0.
        // Only a --with permits a following --or.
        if (name == "--with" || name == "--without") {
            if (rows == kIngredientRows)
                throw SelectionError{"at most " + std::to_string(kIngredientRows)
                                     + " ingredient conditions (--with, --without)"};
            c.rows[std::size_t(rows++)] = {name == "--without", choice(lists.searchIngredients, value, "ingredient"), 0};
            alternativeAllowed = name == "--with";
        } else if (name == "--or") {
            // The flag is cleared after use, so each --with takes at most one --or: "--with gin
            // --or rum --or vodka" fails at vodka.
            if (!alternativeAllowed)
                throw SelectionError{"--or " + value + " must follow a --with"};
            // rows - 1 is valid here because the flag is only set right after a row was filled.
            c.rows[std::size_t(rows - 1)].alternative = choice(lists.searchIngredients, value, "ingredient");
            alternativeAllowed = false;
        } else if (name == "--category") {
            c.category = choice(lists.searchCategories, value, "category");
        } else if (name == "--flavor") {
            c.flavor = choice(lists.searchFlavors, value, "flavor");
        } else if (name == "--alcohol") {
            // The value is split at the first dash: "0-40" gives min 0 and max 40, while "-5-10"
            // leaves the minimum text empty and fails. Both limits must first be in 0..9999, then
            // CheckAlcoholRange tests them against the unit. Unit 2 is reported as percent,
            // anything else as proof.
            const std::size_t dash = value.find('-');
            if (dash == std::string::npos)
                throw SelectionError{"--alcohol takes MIN-MAX, such as 0-40"};
            const int top = AlcoholTop(c.alcoholUnit);
            c.alcoholMin = number(value.substr(0, dash), 0, 9999, "the alcohol minimum");
            c.alcoholMax = number(value.substr(dash + 1), 0, 9999, "the alcohol maximum");
            if (std::optional<std::string> problem = CheckAlcoholRange(c.alcoholMin, c.alcoholMax, c.alcoholUnit))
                throw SelectionError{*problem + " (the unit is " + (c.alcoholUnit == 2 ? "percent" : "proof")
                                     + ", at most " + std::to_string(top) + ")"};
        } else if (name == "--marked") {
            c.markedOnly = true;
        } else if (name == "--own") {
            c.ownOnly = true;
        } else if (name == "--rating") {
            c.rating = number(value, 1, kMaxRatingEntry, "--rating");
        } else if (name == "--bar") {
            // Both --bar and --missing switch the home bar test on. --missing alone uses the
            // configured current home bar.
            c.homeBarOnly = true;
            c.homeBar = number(value, 1, kHomeBarCount, "--bar");
        } else if (name == "--missing") {
            c.homeBarOnly = true;
            c.allowance = number(value, 0, kMaxShoppingAllowance, "--missing");
        }
    }
    // Without --bar, the configured current home bar is clamped into 1..kHomeBarCount.
    if (c.homeBarOnly && !inv.has("--bar"))
        c.homeBar = std::clamp<int>(data.options().currentHomeBar, 1, kHomeBarCount);
    return c;
}

// Without search options, every record number is returned and no search runs. test points into
// pickLists, which data owns, so the pointer stays valid for RunSearch; it is passed only when
// homeBarOnly is set.
std::vector<std::uint32_t> SelectRecipes(ReadAccess &data, const Invocation &inv)
{
    if (!HasSearchOptions(inv))
        return AllRecipeNumbers(data.database());
    const SearchCriteria c = CriteriaOf(data, inv);
    const HomeBarTest test{&data.pickLists().homeBars, c.homeBar, c.allowance};
    Result<SearchOutcome> outcome = RunSearch(data.database(), FilterExpression(c), c.homeBarOnly ? &test : nullptr, false);
    if (!outcome)
        throw SelectionError{outcome.errorString()};
    std::vector<std::uint32_t> records;
    if (outcome->listing)
        for (const RecipeMatch &m : *outcome->listing)
            records.push_back(std::uint32_t(m.record));
    return records;
}

// The recipe table's position is moved to each record in turn. With json set, {"recipes": []} is
// written even for an empty list.
void WriteRecipeNames(ReadAccess &data, const std::vector<std::uint32_t> &records, bool json, std::ostream &out)
{
    RecipeTable &re = data.database().recipes();
    json::Array entries;
    for (std::uint32_t recno : records) {
        re.table().go(recno);
        if (json)
            entries.push_back(json::Object{{"name", windows1252ToUtf8(re.name())}, {"record", int(recno)}});
        else
            out << windows1252ToUtf8(re.name()) << '\n';
    }
    if (json)
        out << json::write(json::Object{{"recipes", std::move(entries)}});
}

} // namespace tarvo::cli
