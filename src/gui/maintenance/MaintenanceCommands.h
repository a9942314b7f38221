// The commands that edit recipes and the base tables.
#pragma once

#include "core/rules/PickLists.h"

#include <QString>

#include <memory>

class QWidget;

namespace tarvo {

struct AppContext;
class CommandTable;
class MaintenanceDialogs;
class MaintenanceListDialog;
class MessageDialog;
class ProgressWindow;
class RecipeBrowser;

// Owns the maintenance windows and adds their commands: add and edit a
// recipe, and the recipe, ingredient, category, flavor and garnish lists.
// After each dialog the main window's list, its view and the pick lists are
// brought in step with what was stored.
class MaintenanceCommands {
public:
    // The windows are children of `window`, which they centre on.
    MaintenanceCommands(AppContext &ctx, RecipeBrowser &browser, MessageDialog &messages, ProgressWindow &progress,
                        CommandTable &commands, QWidget &window);
    ~MaintenanceCommands();

    MaintenanceDialogs &dialogs() { return *m_dialogs; }

private:
    void addNewRecipe();
    void editCurrentRecipe();
    void openRecipeList();
    // A list of base data; after a change the lists are stored and the
    // pick lists of `kind` rebuilt.
    void openList(MaintenanceListDialog &dialog, PickKind kind);

    AppContext &m_ctx;
    RecipeBrowser &m_browser;
    MessageDialog &m_messages;
    std::unique_ptr<MaintenanceDialogs> m_dialogs;
};

} // namespace tarvo
