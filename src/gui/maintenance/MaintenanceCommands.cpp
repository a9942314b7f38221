// The maintenance commands: their menu items, shortcuts, tool buttons and what follows each dialog.
#include "gui/maintenance/MaintenanceCommands.h"

#include "core/maintenance/RecipeEditing.h"
#include "gui/app/AppContext.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/mainwindow/RecipeBrowser.h"
#include "gui/maintenance/GarnishListDialog.h"
#include "gui/maintenance/IngredientListDialog.h"
#include "gui/maintenance/MaintenanceDialogs.h"
#include "gui/maintenance/NameListDialog.h"
#include "gui/maintenance/RecipeEditorDialog.h"
#include "gui/maintenance/RecipeListDialog.h"

#include <QApplication>

namespace tarvo {

// The dialogs are not built here: m_dialogs holds only a factory, so the first command that
// touches m_dialogs builds all of them at once, parented to the host window.
MaintenanceCommands::MaintenanceCommands(const CommandHost &host, ProgressWindow &progress)
    : m_host(host)
    , m_dialogs([host, &progress] {
        // The factory keeps a copy of host but only a reference to progress, so the progress
        // window must outlive this object, or at least its first command.
        return std::make_unique<MaintenanceDialogs>(host.ctx, host.messages, progress, &host.window);
    })
{
    // Each entry pairs a command name, a caption and a shortcut with two numbers and its action;
    // two names, one with Ctrl+E and one without a shortcut, both run editCurrentRecipe. The
    // actions capture this, so they must not run after this object is gone.
    host.commands.add({
        {"akuellesRezeptbearbeiten", "Edit &current recipe", QKeySequence(Qt::CTRL | Qt::Key_E), 2120, 2,
         [this] { editCurrentRecipe(); }},
        {"AddNew", "Add &new recipe", QKeySequence(Qt::CTRL | Qt::Key_N), 2110, 1, [this] { addNewRecipe(); }},
        {"Rezeptbearbeiten1", "Edit recipe", {}, 0, 0, [this] { editCurrentRecipe(); }},
        {"DbRecipes", "&Recipes", {}, 2140, 0, [this] { openRecipeList(); }},
        {"DbIngredients",
         "&Ingredients",
         {},
         2150,
         0,
         [this] { openList(m_dialogs->ingredients(), PickKind::Ingredients); }},
        {"DbGarnish", "&Garnish", {}, 2170, 0, [this] { openList(m_dialogs->garnishes(), PickKind::Garnishes); }},
        {"DbFlavor", "&Flavor", {}, 2180, 0, [this] { openList(m_dialogs->flavors(), PickKind::Flavors); }},
        {"DbCategory", "Ca&tegory", {}, 2190, 0, [this] { openList(m_dialogs->categories(), PickKind::Categories); }},
    });
}

// Defined here, where MaintenanceDialogs is a complete type.
MaintenanceCommands::~MaintenanceCommands() = default;

void MaintenanceCommands::addNewRecipe()
{
    // The limit is checked before the editor opens; the count only grows after a save succeeds
    // below.
    if (m_host.ctx.totalRecipes >= kMaxRecipes) {
        m_host.messages.inform(QString::fromStdString(kRecipeLimitMessage), 3);
        return;
    }
    RecipeEditorDialog &editor = m_dialogs->editor();
    // A cancelled, refused or failed save all end here with nothing changed.
    if (editor.openNew() != RecipeEditorDialog::Outcome::Saved)
        return;
    // The count, the recipe list dialog and the main window's list all learn of the new record;
    // savedName is the name as the editor stored it.
    ++m_host.ctx.totalRecipes;
    m_dialogs->recipes().addRecipeEntry(editor.savedName(), editor.savedRecord());
    m_host.browser.replaceEntry(editor.savedRecord(), editor.savedName());
}

void MaintenanceCommands::editCurrentRecipe()
{
    const int record = m_host.browser.currentRecord();
    // Zero or less means no recipe is current, so nothing opens.
    if (record <= 0)
        return;
    // The old name is read before editing so replaceRecipeEntry can find the entry it replaces.
    const QString name = m_host.browser.currentName();
    RecipeEditorDialog &editor = m_dialogs->editor();
    if (!editor.openEdit(record, name))
        return;
    m_dialogs->recipes().replaceRecipeEntry(name, editor.savedName(), record);
    m_host.browser.replaceEntry(record, editor.savedName());
}

void MaintenanceCommands::openRecipeList()
{
    RecipeListDialog &dialog = m_dialogs->recipes();
    m_host.browser.execModal(dialog);
    if (!dialog.changed())
        return;
    // Only a changed list refills the main window's list, under a wait cursor that is restored
    // right after.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_host.browser.refillList();
    QApplication::restoreOverrideCursor();
    m_host.browser.showCurrentAgain();
}

void MaintenanceCommands::openList(MaintenanceListDialog &dialog, PickKind kind)
{
    m_host.browser.execModal(dialog);
    if (!dialog.changed())
        return;
    // A failed store is reported, yet the current recipe is shown again either way.
    if (const Status s = m_dialogs->listChanged(kind); !s)
        m_host.messages.error(QString::fromStdString(s.errorString()), 3);
    m_host.browser.showCurrentAgain();
}

} // namespace tarvo
