// The print commands: their menu items, shortcuts and help pages.
#include "gui/printing/PrintingCommands.h"

namespace tarvo {

PrintingCommands::PrintingCommands(CommandTable &commands)
{
    commands.add({
        {"Druck1", "&Current drink", QKeySequence(Qt::CTRL | Qt::Key_C), 2060},
        {"Druck2", "&Several drinks", {}, 2060},
        {"DruckCurrent", "current drink"},
        {"DruckSeveral", "several drinks"},
    });
}

} // namespace tarvo
