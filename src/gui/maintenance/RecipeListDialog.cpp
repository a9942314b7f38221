// The recipe list: every recipe with New, Edit and Delete.
#include "gui/maintenance/RecipeListDialog.h"

#include "core/maintenance/RecipeEditing.h"
#include "core/rules/BacDrinks.h"
#include "core/records/Database.h"
#include "gui/app/PickListBinding.h"
#include "gui/maintenance/FileText.h"
#include "gui/maintenance/RecipeEditorDialog.h"

#include <QListWidget>

namespace tarvo {

namespace {

// Converts a shown name to its stored bytes; if the conversion fails, the result is an empty
// string.
std::string bytes(const QString &text)
{
    const Result<std::string> b = storedText(text);
    return b ? *b : std::string();
}

} // namespace

RecipeListDialog::RecipeListDialog(Database &db, PickList &bacDrinks, int &totalRecipes,
                                   const ListDialogServices &services, RecipeEditorDialog &editor, QWidget *parent)
    : MaintenanceListDialog(services, QStringLiteral("Recipe List"), 2140, QStringLiteral("Close"), nullptr, parent)
    , m_db(db)
    , m_bacDrinks(bacDrinks)
    , m_totalRecipes(totalRecipes)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("TRListeDialog"));
    // Fills the list once, from the recipe entries read from the database at construction.
    fill(ReadRecipeEntries(db));
}

void RecipeListDialog::addRecipeEntry(const QString &name, int record)
{
    insertEntry(name, record, true);
    AddBacRecipe(m_bacDrinks, bytes(name), record);
}

void RecipeListDialog::replaceRecipeEntry(const QString &oldName, const QString &newName, int record)
{
    // A name may occur more than once, so the loop also compares the record number and removes
    // only the entry of this record.
    const QList<QListWidgetItem *> found = listWidget()->findItems(oldName, Qt::MatchFixedString);
    for (QListWidgetItem *item : found)
        if (item->data(kEntryDataRole).toInt() == record) {
            delete listWidget()->takeItem(listWidget()->row(item));
            break;
        }
    // The old drink-list entry goes first; addRecipeEntry then inserts the new list entry and
    // re-adds the drink under the new name.
    RemoveBacRecipe(m_bacDrinks, bytes(oldName));
    addRecipeEntry(newName, record);
}

void RecipeListDialog::addEntry()
{
    if (refusedReadOnly())
        return;
    // The limit is checked before the editor opens, so nothing is entered that could not be
    // counted.
    if (m_totalRecipes >= kMaxRecipes) {
        inform(QString::fromStdString(kRecipeLimitMessage), 3);
        return;
    }
    // The count, the list and the drink list change only on a save; Cancelled and Refused leave
    // them as they were.
    if (m_editor.openNew() == RecipeEditorDialog::Outcome::Saved) {
        setChanged();
        ++m_totalRecipes;
        addRecipeEntry(m_editor.savedName(), m_editor.savedRecord());
    }
    focusList();
}

void RecipeListDialog::editEntry()
{
    if (refusedReadOnly() || selectedRow() < 0)
        return;
    const QString oldName = selectedText();
    const int record = selectedData();
    if (m_editor.openEdit(record, oldName)) {
        setChanged();
        replaceRecipeEntry(oldName, m_editor.savedName(), record);
    }
    focusList();
}

void RecipeListDialog::deleteEntry()
{
    // The last remaining entry can't be deleted.
    if (refusedReadOnly() || count() <= 1 || selectedRow() < 0)
        return;
    const QString name = selectedText();
    if (ask(shownText(RecipeDeleteQuestion(bytes(name))), 2)) {
        // If the record can't be deleted, the count, the list and the drink list stay unchanged.
        if (const Status s = DeleteRecipe(m_db, selectedData()); !s) {
            inform(QString::fromStdString(s.errorString()), 2);
            return;
        }
        --m_totalRecipes;
        setChanged();
        removeSelected();
        // Uses the name read before removeSelected, since the selection changes afterwards.
        RemoveBacRecipe(m_bacDrinks, bytes(name));
    }
    focusList();
}

} // namespace tarvo
