// The maintenance commands: their menu items, shortcuts, tool buttons and help pages.
#include "gui/maintenance/MaintenanceCommands.h"

namespace tarvo {

MaintenanceCommands::MaintenanceCommands(CommandTable &commands)
{
    commands.add({
        {"akuellesRezeptbearbeiten", "Edit &current recipe", QKeySequence(Qt::CTRL | Qt::Key_E), 2120, 2},
        {"AddNew", "Add &new recipe", QKeySequence(Qt::CTRL | Qt::Key_N), 2110, 1},
        {"Rezeptbearbeiten1", "Edit recipe"},
        {"DbRecipes", "&Recipes", {}, 2140},
        {"DbIngredients", "&Ingredients", {}, 2150},
        {"DbGarnish", "&Garnish", {}, 2170},
        {"DbFlavor", "&Flavor", {}, 2180},
        {"DbCategory", "Ca&tegory", {}, 2190},
    });
}

} // namespace tarvo
