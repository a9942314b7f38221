// The commands that edit recipes and the base tables.
#pragma once

#include "core/rules/PickLists.h"
#include "gui/app/OnFirstUse.h"
#include "gui/mainwindow/CommandHost.h"

#include <QString>

#include <memory>

namespace tarvo {

class MaintenanceDialogs;
class MaintenanceListDialog;
class ProgressWindow;

// Owns the maintenance windows, made together on first use, and adds their
// commands: add and edit a recipe, and the recipe, ingredient, category,
// flavor and garnish lists.
// After each dialog the main window's list, its view and the pick lists are
// brought in step with what was stored.
class MaintenanceCommands {
public:
    // The windows are children of `window`, which they centre on.
    MaintenanceCommands(const CommandHost &host, ProgressWindow &progress);
    ~MaintenanceCommands();

private:
    void addNewRecipe();
    void editCurrentRecipe();
    void openRecipeList();
    // A list of base data; after a change the lists are stored and the
    // pick lists of `kind` rebuilt.
    void openList(MaintenanceListDialog &dialog, PickKind kind);

    CommandHost m_host;
    OnFirstUse<MaintenanceDialogs> m_dialogs;
};

} // namespace tarvo
