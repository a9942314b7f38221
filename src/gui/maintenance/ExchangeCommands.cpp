// Export and import of recipes: their menu items, file choice, messages and the table reopening.
#include "gui/maintenance/ExchangeCommands.h"

#include "core/exchange/RecipeExchange.h"
#include "core/fs/AtomicFile.h"
#include "gui/app/AppContext.h"
#include "gui/app/PickListBinding.h"
#include "gui/app/ReadOnlyNotice.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/mainwindow/RecipeBrowser.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace tarvo {

namespace {

// The save dialog's filters, in the order of ExchangeFormat.
const QStringList kExportFilters = {QStringLiteral("JSON (*.json)"), QStringLiteral("CSV (*.csv)"),
                                    QStringLiteral("Markdown (*.md)")};
// Indexed by the same filter number as kExportFilters, so both lists must keep the order of
// ExchangeFormat; the suffix is added only when the chosen path has none.
const char *const kExportSuffixes[] = {"json", "csv", "md"};
// importRecipes treats filter index 1 as CSV, so CSV must stay second here.
const QStringList kImportFilters = {QStringLiteral("JSON (*.json)"), QStringLiteral("CSV (*.csv)")};

// Paths go to the core's file functions as std::string in the local 8-bit encoding.
std::string toPath(const QString &s)
{
    return s.toLocal8Bit().toStdString();
}

// Core messages separate lines with '\n'; the message box with '\r'.
QString boxText(const std::string &text)
{
    return fromWindows1252(text).replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

// Each name is a table text in Windows-1252, converted one by one and joined with ", ", e.g.
// {"Mint", "Lime"} gives "Mint, Lime".
QString joined(const std::vector<std::string> &names)
{
    QStringList out;
    for (const std::string &name : names)
        out << fromWindows1252(name);
    return out.join(QStringLiteral(", "));
}

// Builds one line per fact and leaves out any empty part, e.g. 3 imported and "Mojito" skipped
// gives "3 recipe(s) imported.\rSkipped, the name exists: Mojito".
QString summaryText(const ImportSummary &s)
{
    QStringList lines;
    lines << QStringLiteral("%1 recipe(s) imported.").arg(s.imported.size());
    if (!s.skipped.empty())
        lines << QStringLiteral("Skipped, the name exists: ") + joined(s.skipped);
    for (const auto &[from, to] : s.renamed)
        lines << QStringLiteral("\"%1\" stored as \"%2\" (the name exists).")
                     .arg(fromWindows1252(from), fromWindows1252(to));
    // Pairs each heading with its list so the four kinds of new entries share one loop and keep
    // this order.
    const std::pair<const char *, const std::vector<std::string> *> added[] = {
        {"New ingredients: ", &s.newIngredients},
        {"New garnishes: ", &s.newGarnishes},
        {"New categories: ", &s.newCategories},
        {"New flavors: ", &s.newFlavors}};
    for (const auto &[what, list] : added)
        if (!list->empty())
            lines << QString::fromLatin1(what) + joined(*list);
    // Lines are joined with '\r' for the message box; the caller counts the '\r' plus one to size
    // the box.
    return lines.join(QLatin1Char('\r'));
}

} // namespace

// The registered actions capture this, so this object must outlive the command table entries that
// call it.
ExchangeCommands::ExchangeCommands(const CommandHost &host)
    : m_host(host)
{
    host.commands.add({
        {"ExportRecipes", "&Export recipes...", {}, 0, 0, [this] { exportRecipes(); }},
        {"ImportRecipes", "&Import recipes...", {}, 0, 0, [this] { importRecipes(); }},
    });
}

// A chooser set for tests replaces the dialog entirely; otherwise a non-native dialog is shown,
// and its filter is the index of the chosen name filter, -1 if indexOf finds none.
FileChoice ExchangeCommands::chooseFile(bool save, const QString &caption, const QStringList &filters)
{
    if (m_chooser)
        return m_chooser(save, caption, filters);
    QFileDialog dialog(&m_host.window, caption, QString(), filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Cancel, or accepting with no file, returns an empty path, which both commands take as "do
    // nothing".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(), int(filters.indexOf(dialog.selectedNameFilter()))};
}

// Decides which recipes to export, then the file and format, collects and formats them, writes the
// file in one replacing write and reports the count plus any notes from collecting.
void ExchangeCommands::exportRecipes()
{
    std::vector<std::uint32_t> recnos;
    const std::vector<int> listed = m_host.browser.listedRecords();
    // The question is asked only when the browser lists fewer recipes than the table holds, e.g.
    // 12 listed of 300.
    if (int(listed.size()) < m_host.ctx.totalRecipes) {
        const bool onlyListed = m_host.messages.ask(
            QStringLiteral("Export only the %1 recipe(s) of the current list?\r(No exports all %2 recipes.)")
                .arg(listed.size())
                .arg(m_host.ctx.totalRecipes),
            2);
        // ask is false both for No and for closing the question; only an explicit No goes on to
        // export all recipes, anything else ends the export.
        if (!onlyListed && m_host.messages.result() != mrNo)
            return;
        if (onlyListed)
            recnos.assign(listed.begin(), listed.end());
    }
    // An empty number list here means "all": either the list already showed every recipe or the
    // user answered No.
    if (recnos.empty()) {
        // "All" passes over the query that narrowed the list.
        xbase::Table &re = m_host.ctx.database.recipes().table();
        // The current query is saved and cleared so AllRecipeNumbers sees every record, then
        // restored so the browser's narrowed list stays as it was.
        const std::string query = re.query();
        re.clearQuery();
        recnos = AllRecipeNumbers(m_host.ctx.database);
        (void)re.setQuery(query); // it was in force a moment ago
    }

    const FileChoice choice = chooseFile(true, QStringLiteral("Export recipes"), kExportFilters);
    if (choice.path.isEmpty())
        return;
    // An out-of-range filter, such as -1 from an unmatched name filter, falls back to 0, which is
    // JSON.
    const int filter = choice.filter >= 0 && choice.filter < kExportFilters.size() ? choice.filter : 0;
    const auto format = static_cast<ExchangeFormat>(filter);
    QString path = choice.path;
    // "drinks" with the CSV filter becomes "drinks.csv"; "drinks.txt" is kept as typed even under
    // CSV.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QString::fromLatin1(kExportSuffixes[filter]);

    std::vector<std::string> notes;
    // Notes gathered while collecting are not failures; they are appended to the success message
    // below.
    const RecipeDocument doc =
        CollectRecipes(m_host.ctx.database, m_host.ctx.lists, recnos, m_host.ctx.dirs.own, &notes);
    const Options &o = m_host.ctx.options;
    // Markdown takes the display options: ounces when liquidUnitFactor is 4, decimal ounces when
    // that option is nonzero, and the alcohol unit.
    const std::string text = format == ExchangeFormat::Json  ? RecipesToJson(doc)
                             : format == ExchangeFormat::Csv ? RecipesToCsv(doc)
                                                             : RecipesToMarkdown(doc, {o.liquidUnitFactor == 4,
                                                                                       o.decimalOunces != 0,
                                                                                       o.alcoholUnit});
    // On a failed write nothing is reported as exported, and the message names the path and the
    // core's reason.
    if (const Status s = writeFileReplacing(toPath(path), text); !s) {
        m_host.messages.error(QStringLiteral("Cannot write %1:\r").arg(path) + boxText(s.errorString()), 2);
        return;
    }
    QStringList lines{QStringLiteral("%1 recipe(s) exported to %2.").arg(doc.recipes.size()).arg(path)};
    for (const std::string &note : notes)
        lines << boxText(note);
    // The number of lines is passed along with the text, one per exported line and note.
    m_host.messages.inform(lines.join(QLatin1Char('\r')), int(lines.size()));
}

// Reads and checks the whole file first, then closes the tables, lets the core import, reopens the
// tables and reports either the error or the summary.
void ExchangeCommands::importRecipes()
{
    if (refusedReadOnly(m_host.ctx.readOnly, m_host.messages))
        return;
    const FileChoice choice = chooseFile(false, QStringLiteral("Import recipes"), kImportFilters);
    if (choice.path.isEmpty())
        return;
    // A ".csv" suffix always means CSV; otherwise CSV is chosen only with the CSV filter and no
    // ".json" suffix, e.g. "list.txt" under CSV is read as CSV, "a.json" under CSV as JSON.
    const bool csv = choice.path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                     || (choice.filter == 1 && !choice.path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive));
    // A file that cannot be read is refused before the tables are touched.
    const DocumentRead read = ReadRecipeFile(toPath(choice.path), csv ? ExchangeFormat::Csv : ExchangeFormat::Json);
    // Any problem found while reading stops the import before the tables are closed, so nothing is
    // changed.
    if (!read.problems.empty()) {
        const QString text = QStringLiteral("Nothing was imported:\r") + boxText(DescribeProblems(read.problems));
        m_host.messages.error(text, int(text.count(QLatin1Char('\r'))) + 1);
        return;
    }

    // The core's import opens the tables itself and refuses tables locked
    // by anyone, this program included: ours are closed around it.
    if (const Status s = m_host.ctx.database.close(); !s) {
        // Even when closing fails the tables are opened again, so the program keeps a consistent
        // state with whatever is still open.
        m_host.messages.error(QStringLiteral("Nothing was imported:\r") + boxText(s.errorString()), 2);
        reopenTables();
        return;
    }
    ImportRequest request;
    request.dataDir = m_host.ctx.dirs.data;
    // Skip, as tarvo-cli does by default: importing a file again adds
    // nothing twice, and the summary names every recipe left out.
    request.onConflict = ConflictRule::Skip;
    // The import starts from the category lists currently in memory.
    request.initialLists = m_host.ctx.lists;
    const Result<ImportSummary> result = ImportRecipes(read.document, read.places, request);
    // The tables are reopened before the result is examined, so they are back in use whether the
    // import worked or not; a false return means the program is already exiting.
    if (!reopenTables())
        return;
    if (!result) {
        const QString text = boxText(result.errorString());
        m_host.messages.error(text, int(text.count(QLatin1Char('\r'))) + 1);
        return;
    }
    // The summary's line count is derived from its '\r' separators, e.g. two separators give three
    // lines.
    const QString text = summaryText(*result);
    m_host.messages.inform(text, int(text.count(QLatin1Char('\r'))) + 1);
}

// Opens the tables again and brings everything read from them up to date:
// KA.DAT's lists, the pick lists, the recipe count and the list.
bool ExchangeCommands::reopenTables()
{
    // Failing to reopen is fatal: the program shows the error and exits with 1, and false tells
    // the caller to stop.
    if (const Status s = m_host.ctx.database.open(m_host.ctx.dirs.data); !s) {
        m_host.ctx.fatalMessage(QStringLiteral("Cannot open the databases.\n") + fromWindows1252(s.errorString()),
                                QStringLiteral("Error"));
        QCoreApplication::exit(1);
        return false;
    }
    // The lists are read again from KA.DAT because an import can add categories and flavors there.
    m_host.ctx.lists = readCategoryLists(m_host.ctx.dirs.data + "KA.DAT");
    for (PickKind kind : {PickKind::Categories, PickKind::Flavors, PickKind::Ingredients, PickKind::Garnishes})
        refreshPickLists(m_host.ctx, kind);
    // The recipe count is taken from the table's query count, which export compares with the
    // browser's listed records.
    m_host.ctx.totalRecipes = static_cast<int>(m_host.ctx.database.recipes().table().queryCount());
    m_host.browser.refillList();
    return true;
}

} // namespace tarvo
