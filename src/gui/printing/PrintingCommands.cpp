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

PrintingCommands::PrintingCommands(AppContext &ctx, RecipeBrowser &browser, MessageDialog &messages,
                                   CommandTable &commands, QWidget &window)
    : m_ctx(ctx)
    , m_browser(browser)
    , m_progress(std::make_unique<ProgressWindow>(ctx.dialogs, &window))
    , m_print(std::make_unique<PrintDialog>(ctx.database, ctx.lists, ctx.options, ctx.dirs, ctx.sounds, ctx.dialogs,
                                            messages, *m_progress, &window))
{
    const auto current = [this] { printCurrentDrink(); };
    const auto several = [this] { printSeveralDrinks(); };
    commands.add({
        {"Druck1", "&Current drink", QKeySequence(Qt::CTRL | Qt::Key_C), 2060, 0, current},
        {"Druck2", "&Several drinks", {}, 2060, 0, several},
        {"DruckCurrent", "current drink", {}, 0, 0, current},
        {"DruckSeveral", "several drinks", {}, 0, 0, several},
    });
}

PrintingCommands::~PrintingCommands() = default;

void PrintingCommands::printCurrentDrink()
{
    if (m_browser.currentRecord() > 0)
        m_print->showSingle({m_browser.currentName(), m_browser.currentRecord()});
}

void PrintingCommands::printSeveralDrinks()
{
    std::vector<PrintEntry> drinks;
    RecipeTable &re = m_ctx.database.recipes();
    for (int record : m_browser.listedRecords())
        if (re.table().go(std::uint32_t(record)))
            drinks.push_back({fromWindows1252(re.name()), record});
    const std::size_t n = drinks.size();
    m_print->showList(drinks, QString::number(n) + (n == 1 ? QStringLiteral(" Recipe") : QStringLiteral(" Recipes")));
}

} // namespace tarvo
