// The print commands: their menu items, shortcuts, help pages and handlers.
#include "gui/printing/PrintingCommands.h"

#include "gui/app/AppContext.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/ProgressWindow.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/mainwindow/RecipeBrowser.h"
#include "gui/printing/PrintDialog.h"

#include <QWidget>

namespace tarvo {

PrintingCommands::PrintingCommands(const CommandHost &host)
    : m_host(host)
    , m_progress([host] { return std::make_unique<ProgressWindow>(host.ctx.dialogs, &host.window); })
    , m_print([this, host] {
        return std::make_unique<PrintDialog>(host.ctx.database, host.ctx.lists, host.ctx.options, host.ctx.dirs,
                                             host.ctx.sounds, host.ctx.dialogs, host.messages, *m_progress,
                                             &host.window);
    })
{
    const auto current = [this] { printCurrentDrink(); };
    const auto several = [this] { printSeveralDrinks(); };
    // Ctrl+C belongs only to "&Current drink". The entries without captions reuse the same two
    // handlers.
    host.commands.add({
        {"Druck1", "&Current drink", QKeySequence(Qt::CTRL | Qt::Key_C), 2060, 0, current},
        {"Druck2", "&Several drinks", {}, 2060, 0, several},
        {"DruckCurrent", "current drink", {}, 0, 0, current},
        {"DruckSeveral", "several drinks", {}, 0, 0, several},
    });
}

PrintingCommands::~PrintingCommands() = default;

void PrintingCommands::printCurrentDrink()
{
    // A record number of 0 or less means there is no current drink, and the command does nothing.
    if (m_host.browser.currentRecord() > 0)
        m_print->showSingle({m_host.browser.currentName(), m_host.browser.currentRecord()});
}

void PrintingCommands::printSeveralDrinks()
{
    std::vector<PrintEntry> drinks;
    RecipeTable &re = m_host.ctx.database.recipes();
    // Records that go() cannot reach are skipped, and re.name() reads the record go() has just
    // positioned on.
    for (int record : m_host.browser.listedRecords())
        if (re.table().go(std::uint32_t(record)))
            drinks.push_back({fromWindows1252(re.name()), record});
    const std::size_t n = drinks.size();
    // The count is taken after skipping, so it matches the offered list. One drink gives "1
    // Recipe", and zero or two give "0 Recipes" or "2 Recipes".
    m_print->showList(drinks, QString::number(n) + (n == 1 ? QStringLiteral(" Recipe") : QStringLiteral(" Recipes")));
}

} // namespace tarvo
