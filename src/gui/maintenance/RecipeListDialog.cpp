#include "gui/maintenance/RecipeListDialog.h"

#include "core/maintenance/RecipeEditing.h"
#include "core/rules/BacDrinks.h"
#include "gui/app/AppContext.h"
#include "gui/maintenance/FileText.h"
#include "gui/maintenance/RecipeEditorDialog.h"

#include <QListWidget>

namespace tarvo {

namespace {

std::string bytes(const QString &text)
{
    const Result<std::string> b = storedText(text);
    return b ? *b : std::string();
}

} // namespace

RecipeListDialog::RecipeListDialog(AppContext &ctx, MessageDialog &messages, ProgressWindow &progress, RecipeEditorDialog &editor,
                                   QWidget *parent)
    : MaintenanceListDialog(ctx, messages, progress, QStringLiteral("Recipe List"), 2140, QStringLiteral("Close"), parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("TRListeDialog"));
    fill(ReadRecipeEntries(ctx.database));
}

void RecipeListDialog::addRecipeEntry(const QString &name, int record)
{
    insertEntry(name, record, true);
    AddBacRecipe(m_ctx.pickLists.bacDrinks, bytes(name), record);
}

void RecipeListDialog::replaceRecipeEntry(const QString &oldName, const QString &newName, int record)
{
    const QList<QListWidgetItem *> found = m_list->findItems(oldName, Qt::MatchFixedString);
    for (QListWidgetItem *item : found)
        if (item->data(kEntryDataRole).toInt() == record) {
            delete m_list->takeItem(m_list->row(item));
            break;
        }
    RemoveBacRecipe(m_ctx.pickLists.bacDrinks, bytes(oldName));
    addRecipeEntry(newName, record);
}

void RecipeListDialog::addEntry()
{
    if (refusedReadOnly())
        return;
    if (m_ctx.totalRecipes >= kMaxRecipes) {
        inform(QString::fromStdString(kRecipeLimitMessage), 3);
        return;
    }
    if (m_editor.openNew() == RecipeEditorDialog::Outcome::Saved) {
        m_changed = true;
        ++m_ctx.totalRecipes;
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
        m_changed = true;
        replaceRecipeEntry(oldName, m_editor.savedName(), record);
    }
    focusList();
}

void RecipeListDialog::deleteEntry()
{
    if (refusedReadOnly() || count() <= 1 || selectedRow() < 0)
        return;
    const QString name = selectedText();
    if (ask(shownText(RecipeDeleteQuestion(bytes(name))), 2)) {
        if (const Status s = DeleteRecipe(m_ctx.database, selectedData()); !s) {
            inform(QString::fromStdString(s.errorString()), 2);
            return;
        }
        --m_ctx.totalRecipes;
        m_changed = true;
        removeSelected();
        RemoveBacRecipe(m_ctx.pickLists.bacDrinks, bytes(name));
    }
    focusList();
}

} // namespace tarvo
