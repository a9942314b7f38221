// The configuration commands: their menu items, shortcuts, tool buttons and help pages.
#include "gui/config/ConfigCommands.h"

namespace tarvo {

ConfigCommands::ConfigCommands(CommandTable &commands)
{
    commands.add({
        {"Optionen2", "&Options", QKeySequence(Qt::Key_F9), 2600, 11},
        {"d1", "Font"},
        {"Optik1", "Display"},
        {"Exportieren1", "&Save current data", {}, 2050},
        {"gesicherteDateneinlesen1", "Read stored &data", {}, 2040},
    });
}

} // namespace tarvo
