// The Help menu: the help index and the About box.
#include "gui/app/HelpCommands.h"

#include "gui/app/HelpWindow.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/mainwindow/RecipeBrowser.h"

namespace tarvo {

HelpCommands::HelpCommands(HelpWindow &help, DialogEnvironment &env, bool noScroll, RecipeBrowser &browser,
                           CommandTable &commands, QWidget &window, MusicBackend music)
    : m_about(std::make_unique<AboutDialog>(env, noScroll, std::move(music), &window))
{
    // The lambdas run later from the command table, so help and browser are captured by reference
    // and must outlive it; About opens the one dialog held in m_about each time.
    commands.add({
        {"Index1", "&Index", QKeySequence(Qt::Key_F1), 0, 0, [&help] { help.showContents(); }},
        {"Infober1", "&About...", {}, 0, 0, [this, &browser] { browser.execModal(*m_about); }},
    });
}

// Defined here, where AboutDialog is a complete type, because unique_ptr needs that to destroy it.
HelpCommands::~HelpCommands() = default;

} // namespace tarvo
