// The commands of tarvo-cli: reading the recipes, export and import.
#include "cli/Commands.h"

#include "cli/DataAccess.h"
#include "cli/FindingCommands.h"
#include "cli/Selection.h"
#include "core/text/Windows1252.h"
#include "core/exchange/Json.h"
#include "core/exchange/RecipeExchange.h"
#include "core/fs/AtomicFile.h"
#include "core/rules/PickLists.h"
#include "core/view/RecipeClipboard.h"
#include "core/view/RecipeText.h"

#include <exception>
#include <ostream>

namespace tarvo::cli {

namespace {

// Table text is Windows-1252 bytes; it is converted before it enters JSON, which holds UTF-8.
json::Value utf8(const std::string &bytes)
{
    return json::Value(windows1252ToUtf8(bytes));
}

json::Value names(const std::vector<std::string> &list)
{
    json::Array a;
    for (const std::string &n : list)
        a.push_back(utf8(n));
    return a;
}

// Comma-separated UTF-8 for the plain-text summaries; an empty list gives an empty string.
std::string joined(const std::vector<std::string> &list)
{
    std::string text;
    for (const std::string &n : list)
        text += (text.empty() ? "" : ", ") + windows1252ToUtf8(n);
    return text;
}

// A command's failure: the message for standard error and the exit code.
struct Failure {
    std::string message;
    // Exit status 2 unless the thrower passes another code, as show does with kNothingFound.
    int code = kBadInput;
};

// Turns an open error into a Failure, so each command goes straight on to use the data.
std::unique_ptr<ReadAccess> openForReading(const Invocation &inv)
{
    Result<std::unique_ptr<ReadAccess>> access = ReadAccess::open(ResolveDataDirectories(inv.dataDir));
    if (!access)
        throw Failure{access.errorString()};
    return std::move(*access);
}

int list(const Invocation &inv, std::ostream &out)
{
    std::unique_ptr<ReadAccess> data = openForReading(inv);
    const std::vector<std::uint32_t> recnos = SelectRecipes(*data, inv);
    WriteRecipeNames(*data, recnos, inv.json, out);
    // Exit 1 when the selection is empty, although the empty listing was still written.
    return recnos.empty() ? kNothingFound : kSuccess;
}

int show(const Invocation &inv, std::ostream &out)
{
    std::unique_ptr<ReadAccess> data = openForReading(inv);
    Database &db = data->database();
    // Table names are Windows-1252. If the argument has a character that encoding lacks,
    // conversion fails, no recipe matches, and the "no recipe named" failure follows.
    Result<std::string> wanted = utf8ToWindows1252(inv.positional[0]);
    std::uint32_t found = 0;
    // Moves the table cursor record by record; the first case-insensitive match wins. found stays
    // 0 as the not-found mark.
    for (std::uint32_t recno : AllRecipeNumbers(db)) {
        db.recipes().table().go(recno);
        if (wanted && CompareIgnoringCase(db.recipes().name(), *wanted) == 0) {
            found = recno;
            break;
        }
    }
    if (!found)
        throw Failure{"there is no recipe named \"" + inv.positional[0] + "\"", kNothingFound};
    // Builds the exchange document for this one recipe, serializes it, parses it back and writes
    // only the first element of "recipes", so the object is the same one JSON export produces for
    // it.
    if (inv.json) {
        const RecipeDocument doc = CollectRecipes(db, data->lists(), {found}, data->dirs().own);
        // The recipe object of the exchange format, alone.
        const std::string text = RecipesToJson(doc);
        auto parsed = json::parse(text);
        out << json::write(std::get<json::Value>(parsed).find("recipes")->asArray().front());
        return kSuccess;
    }
    view::ComposeContext ctx = view::TableLookups(db);
    ctx.categories = &data->lists().categories;
    ctx.flavors = &data->lists().flavors;
    // A liquid unit factor of 4 selects ounces, as in the Markdown export below.
    ctx.ounces = data->options().liquidUnitFactor == 4;
    ctx.decimalOunces = data->options().decimalOunces != 0;
    ctx.alcoholUnit = data->options().alcoholUnit;
    RecipeTable &re = db.recipes();
    view::RecipeText text;
    text.composeRecord(re, found, ctx);
    // Wraps at 78 columns, measuring width by byte count, which equals the character count for
    // single-byte Windows-1252.
    text.wrapInstructions([](const std::string &s) { return int(s.size()); }, 78, false);
    std::string body = view::RecipeClipboardText(re.name(), text);
    std::string lf;
    // Drops the CR of each CRLF pair, so "a\r\nb" becomes "a\nb"; a lone CR is kept.
    for (std::size_t i = 0; i < body.size(); ++i)
        if (!(body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n'))
            lf += body[i];
    out << windows1252ToUtf8(lf);
    if (lf.empty() || lf.back() != '\n')
        out << '\n';
    return kSuccess;
}

int exportRecipes(const Invocation &inv, std::ostream &out, std::ostream &err)
{
    // --format defaults to json. It is checked before the tables are opened, so a bad name fails
    // without any read.
    const std::optional<ExchangeFormat> format = ExchangeFormatByName(inv.value("--format").value_or("json"));
    if (!format)
        throw Failure{"unknown format \"" + *inv.value("--format") + "\" (json, csv or markdown)"};
    std::unique_ptr<ReadAccess> data = openForReading(inv);
    const std::vector<std::uint32_t> recnos = SelectRecipes(*data, inv);
    std::vector<std::string> notes;
    const RecipeDocument doc = CollectRecipes(data->database(), data->lists(), recnos, data->dirs().own, &notes);
    // Notes from collecting are warnings on standard error; the export still goes on.
    for (const std::string &note : notes)
        err << "tarvo-cli: " << windows1252ToUtf8(note) << '\n';
    const Options &o = data->options();
    // Only Markdown gets the unit options; JSON and CSV are written from the document alone.
    const std::string text = *format == ExchangeFormat::Json ? RecipesToJson(doc)
                             : *format == ExchangeFormat::Csv
                                 ? RecipesToCsv(doc)
                                 : RecipesToMarkdown(doc, {o.liquidUnitFactor == 4, o.decimalOunces != 0, o.alcoholUnit});
    // No --output, or "-o -", writes to standard output. For a file, the summary goes to standard
    // output with --json and to standard error otherwise.
    if (const std::optional<std::string> file = inv.value("--output"); file && *file != "-") {
        if (Status s = writeFileReplacing(*file, text); !s)
            throw Failure{"cannot write " + *file + ": " + s.errorString()};
        if (inv.json)
            out << json::write(json::Object{{"exported", int(doc.recipes.size())}, {"file", *file}});
        else
            err << "Exported " << doc.recipes.size() << " recipes to " << *file << ".\n";
    } else {
        out << text;
    }
    // Exit 1 when no recipe was selected, even after a file was written.
    return doc.recipes.empty() ? kNothingFound : kSuccess;
}

int importRecipes(const Invocation &inv, std::ostream &out)
{
    const std::string &path = inv.positional[0];
    std::string formatName = inv.value("--format").value_or("");
    if (formatName.empty())
        formatName = path.size() >= 4 && (path.substr(path.size() - 4) == ".csv" || path.substr(path.size() - 4) == ".CSV")
                         ? "csv"
                         : "json";
    const std::optional<ExchangeFormat> format = ExchangeFormatByName(formatName);
    // Markdown is accepted for export only, so it is refused here like an unknown name.
    if (!format || *format == ExchangeFormat::Markdown)
        throw Failure{"unknown import format \"" + formatName + "\" (json or csv)"};
    const std::string rule = inv.value("--on-conflict").value_or("skip");
    if (rule != "skip" && rule != "rename")
        throw Failure{"--on-conflict takes skip or rename, not \"" + rule + "\""};

    ImportRequest request;
    const DirectorySet dirs = ResolveDataDirectories(inv.dataDir);
    request.dataDir = dirs.data;
    request.onConflict = rule == "rename" ? ConflictRule::Rename : ConflictRule::Skip;
    // A new data set starts with the installation's category and flavor lists.
    const std::string listsDir = inv.dataDir.empty() ? dirs.data : ResolveDataDirectories("").data;
    request.initialLists = readCategoryLists(listsDir + "KA.DAT");
    Result<ImportSummary> result = ImportRecipeFile(path, *format, request);
    if (!result)
        throw Failure{result.errorString()};
    const ImportSummary &s = *result;
    if (inv.json) {
        // Every name in the JSON summary is converted from Windows-1252, including both sides of
        // each rename.
        json::Array renamed;
        for (const auto &[from, to] : s.renamed)
            renamed.push_back(json::Object{{"from", utf8(from)}, {"to", utf8(to)}});
        out << json::write(json::Object{{"dataDirectory", dirs.data},
                                        {"createdTables", s.createdTables},
                                        {"imported", names(s.imported)},
                                        {"skipped", names(s.skipped)},
                                        {"renamed", std::move(renamed)},
                                        {"newIngredients", names(s.newIngredients)},
                                        {"newGarnishes", names(s.newGarnishes)},
                                        {"newCategories", names(s.newCategories)},
                                        {"newFlavors", names(s.newFlavors)}});
        return kSuccess;
    }
    out << "Imported " << s.imported.size() << " recipes into " << dirs.data
        << (s.createdTables ? " (new tables)" : "") << ".\n";
    if (!s.skipped.empty())
        out << "Skipped " << s.skipped.size() << " whose name exists: " << joined(s.skipped) << "\n";
    for (const auto &[from, to] : s.renamed)
        out << "Renamed \"" << windows1252ToUtf8(from) << "\" to \"" << windows1252ToUtf8(to) << "\" (name exists).\n";
    // Only the kinds that actually gained entries are printed.
    const std::pair<const char *, const std::vector<std::string> *> added[] = {
        {"ingredients", &s.newIngredients}, {"garnishes", &s.newGarnishes},
        {"categories", &s.newCategories},   {"flavors", &s.newFlavors}};
    for (const auto &[what, list] : added)
        if (!list->empty())
            out << "New " << what << " (" << list->size() << "): " << joined(*list) << "\n";
    return kSuccess;
}

} // namespace

// Built once. Main appends the finding commands after these four, and Run sends those to
// RunFindingCommand.
const std::vector<CommandSpec> &Commands()
{
    static const std::vector<CommandSpec> commands = {
        {"list", "", 0, 0, "List the recipe names.",
         "Prints one name per line in table order.", {}},
        {"show", "NAME", 1, 1, "Show one recipe as the recipe view composes it.",
         "NAME is compared ignoring letter case. With --json the recipe is written as an\n"
         "object of the exchange format (docs/recipe-format.md).",
         {}},
        {"export", "", 0, 0, "Export recipes as JSON, CSV or Markdown.",
         "Writes every recipe, or those the search options admit (as in tarvo-cli search),\n"
         "to standard output or to FILE. JSON and CSV import again (docs/recipe-format.md).",
         WithSearchOptions({{"--format", "FORMAT", "json (default), csv or markdown", ""},
                            {"--output", "FILE", "write to FILE instead of standard output", "-o"}})},
        {"import", "FILE", 1, 1, "Import recipes from a JSON or CSV file.",
         "The whole file is checked first and every problem is reported with its line or\n"
         "JSON path; then all recipes are written, or none. Ingredients, garnishes,\n"
         "categories and flavors the data lack are created. A directory without tables\n"
         "gets new ones. Refused while Tarvo Cocktails runs.",
         {{"--format", "FORMAT", "json or csv (default: by the file's extension)", ""},
          {"--on-conflict", "RULE", "skip (default) or rename a recipe whose name exists", ""}}},
    };
    return commands;
}

// Dispatches by name; any name not listed here goes to RunFindingCommand. Each failure becomes one
// message line on err and an exit code.
int Run(const Invocation &inv, std::ostream &out, std::ostream &err)
{
    try {
        const std::string &name = inv.command->name;
        if (name == "list")
            return list(inv, out);
        if (name == "show")
            return show(inv, out);
        if (name == "export")
            return exportRecipes(inv, out, err);
        if (name == "import")
            return importRecipes(inv, out);
        return RunFindingCommand(inv, out);
    } catch (const Failure &f) {
        // Adds a newline only when the message does not already end with one.
        err << "tarvo-cli: " << f.message << (f.message.empty() || f.message.back() != '\n' ? "\n" : "");
        return f.code;
    } catch (const SelectionError &e) {
        err << "tarvo-cli: " << e.message << "\n";
        return e.code;
    } catch (const std::exception &e) {
        err << "tarvo-cli: " << e.what() << "\n";
        // Any other exception is treated as bad input, exit 2.
        return kBadInput;
    }
}

int Main(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    // The combined command list is built once per process and shared by parsing and help.
    static const std::vector<CommandSpec> all = [] {
        std::vector<CommandSpec> commands = Commands();
        for (const CommandSpec &c : FindingCommands())
            commands.push_back(c);
        return commands;
    }();
    Result<Invocation> inv = ParseArguments(args, all);
    if (!inv) {
        err << "tarvo-cli: " << inv.errorString() << "\n";
        return kBadInput;
    }
    // Help always writes to standard output and exits 0, whether for a command or the overview.
    if (inv->help) {
        out << (inv->command ? CommandHelp(*inv->command) : OverviewHelp(all));
        return kSuccess;
    }
    return Run(*inv, out, err);
}

} // namespace tarvo::cli
