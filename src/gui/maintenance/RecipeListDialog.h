// The recipe list dialog.
#pragma once

#include "gui/maintenance/MaintenanceListDialog.h"

namespace tarvo {

class Database;
class RecipeEditorDialog;

// Every recipe by name, whatever search is in force, with New, Edit and
// Delete. It keeps the recipe entries of the BAC assistant's drink list in
// step; the main window refills its own list when this reports a change.
class RecipeListDialog : public MaintenanceListDialog {
    Q_OBJECT
public:
    // `bacDrinks` is the BAC assistant's drink list and `totalRecipes` the
    // program's count of recipes, both kept in step with its changes.
    RecipeListDialog(Database &db, PickList &bacDrinks, int &totalRecipes, const ListDialogServices &services,
                     RecipeEditorDialog &editor, QWidget *parent = nullptr);

    // The main window's saves: a new entry, or an entry renamed.
    void addRecipeEntry(const QString &name, int record);
    void replaceRecipeEntry(const QString &oldName, const QString &newName, int record);

protected:
    void addEntry() override;
    void editEntry() override;
    void deleteEntry() override;

private:
    Database &m_db;
    PickList &m_bacDrinks;
    int &m_totalRecipes;
    RecipeEditorDialog &m_editor;
};

} // namespace tarvo
