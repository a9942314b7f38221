// The finding commands: their menu items, shortcuts, tool buttons and help pages.
#include "gui/finding/FindingCommands.h"

namespace tarvo {

FindingCommands::FindingCommands(CommandTable &commands)
{
    commands.add({
        {"SucheAn", "&Define search criteria", QKeySequence(Qt::Key_F11), 2310, 3},
        {"SucheAus", "&Clear search criteria", QKeySequence(Qt::Key_F12), 2320, 4},
        {"CocktailAssi", "Cocktail &Assistant", QKeySequence(Qt::CTRL | Qt::Key_A), 2350, 6},
        {"Hausbareinrichten", "Setup &Home Bar", QKeySequence(Qt::CTRL | Qt::Key_H), 2420, 5},
        {"Einkaufsassistent", "&Shopping Assistant", QKeySequence(Qt::CTRL | Qt::Key_S), 2440},
    });
}

} // namespace tarvo
