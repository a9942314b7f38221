// search, assistant and shopping: the finding rules of the desktop program
// from the command line.
#include "cli/FindingCommands.h"

#include "cli/DataAccess.h"
#include "cli/Selection.h"
#include "core/exchange/Json.h"
#include "core/exchange/RecipeExchange.h"
#include "core/records/Encoding.h"
#include "core/rules/CocktailAssistant.h"
#include "core/rules/PurchasesTogether.h"
#include "core/rules/Search.h"
#include "core/rules/ShoppingAssistant.h"
#include "core/text/Windows1252.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace tarvo::cli {

namespace {

// Table text is kept as Windows-1252 bytes, so every name that goes into --json output is
// converted to UTF-8 first.
json::Value utf8(const std::string &bytes)
{
    return json::Value(windows1252ToUtf8(bytes));
}

// Turns each carriage return into a space, so a message with "\r" breaks prints as one terminal
// line: "a\rb" becomes "a b".
std::string shown(std::string message)
{
    std::replace(message.begin(), message.end(), '\r', ' ');
    return message;
}

// seekCode leaves the ingredient table positioned on the found row, which is why name() is read
// right after it. An unknown code yields kUnknownIngredientName instead of failing.
std::string ingredientName(Database &db, int code)
{
    return db.ingredients().seekCode(code) ? db.ingredients().name() : kUnknownIngredientName;
}

// Opens a consistent copy of the tables, resolved from inv.dataDir. A failure becomes a
// SelectionError with the default exit code 2.
std::unique_ptr<ReadAccess> open(const Invocation &inv)
{
    Result<std::unique_ptr<ReadAccess>> access = ReadAccess::open(ResolveDataDirectories(inv.dataDir));
    if (!access)
        throw SelectionError{access.errorString()};
    return std::move(*access);
}

// Only the exact texts "1", "2" and "3" are accepted, so " 2" or "02" fail with code 2. The digit
// is read by subtracting '0': "3" gives 3.
int bar(const Invocation &inv)
{
    const std::string text = inv.value("--bar").value_or("1");
    if (text != "1" && text != "2" && text != "3")
        throw SelectionError{"--bar must be 1, 2 or 3, not \"" + text + "\""};
    return text[0] - '0';
}

// The names are written before the empty check, so with --json an empty {"recipes": []} still goes
// out before the nothing-found message and exit status 1.
int search(const Invocation &inv, std::ostream &out)
{
    std::unique_ptr<ReadAccess> data = open(inv);
    const std::vector<std::uint32_t> records = SelectRecipes(*data, inv);
    WriteRecipeNames(*data, records, inv.json, out);
    if (records.empty())
        throw SelectionError{shown(kNothingFoundMessage), 1};
    return 0;
}

// Takes the 1-based number or the answer's words ignoring case. With answers {"fruity", "sweet",
// ...}, both "2" and "SWEET" give 2. Unmatched text throws, listing every choice as 1 "fruity", 2
// "sweet", and so on.
int answer(const std::string &text, const AssistantQuestion &question)
{
    for (std::size_t i = 0; i < question.answers.size(); ++i)
        if (text == std::to_string(i + 1) || CompareIgnoringCase(text, question.answers[i]) == 0)
            return int(i + 1);
    std::string choices;
    for (std::size_t i = 0; i < question.answers.size(); ++i)
        choices += (i ? ", " : "") + std::to_string(i + 1) + " \"" + question.answers[i] + "\"";
    throw SelectionError{question.title + ": \"" + text + "\" is not an answer (" + choices + ")"};
}

// All answers are checked before the tables are opened, so a bad answer fails without reading
// data. inv.positional[i] is read for every slot of AssistantAnswers.
int assistant(const Invocation &inv, std::ostream &out)
{
    AssistantAnswers answers{};
    for (std::size_t i = 0; i < answers.size(); ++i)
        answers[i] = answer(inv.positional[i], AssistantQuestions()[i]);
    std::unique_ptr<ReadAccess> data = open(inv);
    // The answers become one search expression, run without a home bar test.
    Result<SearchOutcome> outcome = RunSearch(data->database(), AssistantExpression(answers), nullptr, false);
    if (!outcome)
        throw SelectionError{outcome.errorString()};
    // A search that returns no listing is treated like one with no matches.
    const std::vector<RecipeMatch> matches = outcome->listing.value_or(std::vector<RecipeMatch>{});
    if (inv.json) {
        json::Array found;
        for (const RecipeMatch &m : matches)
            found.push_back(json::Object{{"name", utf8(m.name)}, {"record", m.record}});
        // The JSON form also carries the assistant code derived from the four answers.
        out << json::write(json::Object{{"code", AssistantCode(answers)}, {"recipes", std::move(found)}});
    } else {
        for (const RecipeMatch &m : matches)
            out << windows1252ToUtf8(m.name) << '\n';
    }
    if (matches.empty())
        throw SelectionError{shown(kNoMoreDrinksMessage), 1};
    return 0;
}

// Starts from the recipes that the chosen home bar lacks ingredients for. BestPurchasesTogether
// picks k ingredient codes and the records they complete. For each completed drink, it lists which
// of the picked ingredients it needs.
int shoppingTogether(ReadAccess &data, int homeBar, int k, const Invocation &inv, std::ostream &out)
{
    Database &db = data.database();
    const PurchaseSet best =
        BestPurchasesTogether(RecipesLackingIngredients(db, data.pickLists().homeBars, homeBar), k);
    json::Array ingredients;
    std::vector<std::string> names;
    for (int code : best.codes) {
        names.push_back(ingredientName(db, code));
        ingredients.push_back(json::Object{{"name", utf8(names.back())}, {"code", code}});
    }
    json::Array drinks;
    std::string text;
    // go() positions the recipe table, so name(), z() and zmenge() below all read this record.
    for (std::uint32_t recno : best.records) {
        db.recipes().table().go(recno);
        const std::string name = db.recipes().name();
        const std::string z = db.recipes().z();
        json::Array needs;
        std::string needText;
        // The picked codes are taken in purchase order, and the recipe's decoded slots are scanned
        // for each one. The break stops a code that fills two slots from being listed twice, so
        // needs follow the order of best.codes.
        for (std::size_t i = 0; i < best.codes.size(); ++i)
            for (const IngredientSlot &slot : DecodeIngredients(z, db.recipes().zmenge()))
                if (slot.code == best.codes[i]) {
                    needs.push_back(utf8(names[i]));
                    needText += (needText.empty() ? "" : ", ") + windows1252ToUtf8(names[i]);
                    break;
                }
        drinks.push_back(json::Object{{"name", utf8(name)}, {"record", int(recno)}, {"needs", std::move(needs)}});
        text += "  " + windows1252ToUtf8(name) + " (" + needText + ")\n";
    }
    // JSON is written even when no set was found. Plain text is written only when there is a set
    // to show.
    if (inv.json) {
        out << json::write(json::Object{{"bar", homeBar},
                                        {"together", k},
                                        {"ingredients", std::move(ingredients)},
                                        {"additionalDrinks", int(best.records.size())},
                                        {"drinks", std::move(drinks)}});
    } else if (!best.codes.empty()) {
        std::string list;
        for (const std::string &n : names)
            list += (list.empty() ? "" : ", ") + windows1252ToUtf8(n);
        out << "Buy together: " << list << "\n" << best.records.size() << " more drinks:\n" << text;
    }
    // An empty set exits with 1, after the output above, with a message such as "No 2 purchases
    // together complete a drink for home bar 1.".
    if (best.codes.empty())
        throw SelectionError{"No " + std::to_string(k) + " purchases together complete a drink for home bar "
                                 + std::to_string(homeBar) + ".",
                             1};
    return 0;
}

int shopping(const Invocation &inv, std::ostream &out)
{
    const int homeBar = bar(inv);
    int k = 0;
    // The whole text must parse as a number within 1..kMaxPurchasesTogether: "2x" fails because
    // ptr stops early, and "0" fails the range check. Without the option, k stays 0 and the
    // single-purchase proposals are used.
    if (std::optional<std::string> together = inv.value("--together")) {
        const auto r = std::from_chars(together->data(), together->data() + together->size(), k);
        if (r.ec != std::errc() || r.ptr != together->data() + together->size() || k < 1 || k > kMaxPurchasesTogether)
            throw SelectionError{"--together must be 1, 2 or 3, not \"" + *together + "\""};
    }
    std::unique_ptr<ReadAccess> data = open(inv);
    if (k > 0)
        return shoppingTogether(*data, homeBar, k, inv, out);
    const PurchaseProposals proposals = ProposePurchases(data->database(), data->pickLists().homeBars, homeBar, nullptr);
    // When there are not enough proposals, every row is skipped, so the text output is empty, JSON
    // gets "proposals": [], and the exit status is 1. Otherwise only rows with a count of 0 are
    // dropped.
    const bool enough = EnoughProposals(proposals);
    json::Array rows;
    for (const PurchaseProposal &p : proposals) {
        if (!enough || p.count == 0)
            continue;
        const std::string name = ingredientName(data->database(), p.code);
        rows.push_back(json::Object{{"ingredient", utf8(name)}, {"code", p.code}, {"additionalDrinks", p.count}});
        if (!inv.json)
            out << windows1252ToUtf8(name) << '\t' << p.count << '\n';
    }
    if (inv.json)
        out << json::write(json::Object{{"bar", homeBar}, {"proposals", std::move(rows)}});
    if (!enough)
        throw SelectionError{kNotEnoughIngredientsMessage, 1};
    return 0;
}

} // namespace

// The table is built on the first call and returned by reference afterwards. search borrows the
// shared SearchOptions, so its options stay in step with the other commands that use them.
const std::vector<CommandSpec> &FindingCommands()
{
    static const std::vector<CommandSpec> commands = {
        {"search", "", 0, 0, "List the drinks that match search criteria.",
         "The criteria of the search dialog: up to four ingredient conditions, category,\n"
         "flavor, alcohol range, marks, own recipes, rating, and the home bar test.\n"
         "Exit status 1 when no drink matches.",
         SearchOptions()},
        {"assistant", "OCCASION FLAVOR ALCOHOL QUANTITY", 4, 4, "The cocktail assistant: drinks for four answers.",
         "Each answer is its number or its words (ignoring case):\n"
         "  OCCASION  1 Caribbean Night, 2 Dinner Party, 3 Evening for Two, 4 Garden Party\n"
         "  FLAVOR    1 fruity, 2 sweet, 3 tart, 4 extravagant\n"
         "  ALCOHOL   1 makes no difference, 2 alcohol-free, 3 low alcohol content,\n"
         "            4 high alcohol content\n"
         "  QUANTITY  1 makes no difference, 2 small drink, 3 large drink",
         {}},
        {"shopping", "", 0, 0, "The shopping assistant: what to buy next for a home bar.",
         "Without --together: the three ingredients that would each, bought alone, make\n"
         "the most further drinks mixable (ties go to the lower ingredient code).\n"
         "With --together K: the set of K ingredients (K <= 3) that, bought together,\n"
         "completes the most drinks (exact), and the drinks it completes.",
         {{"--bar", "N", "the home bar 1, 2 or 3 (default 1)", ""},
          {"--together", "K", "the best set of K purchases together (1-3)", ""}}},
    };
    return commands;
}

// Any name other than search or assistant runs shopping, so only the names in FindingCommands may
// reach this dispatcher.
int RunFindingCommand(const Invocation &inv, std::ostream &out)
{
    const std::string &name = inv.command->name;
    if (name == "search")
        return search(inv, out);
    if (name == "assistant")
        return assistant(inv, out);
    return shopping(inv, out);
}

} // namespace tarvo::cli
