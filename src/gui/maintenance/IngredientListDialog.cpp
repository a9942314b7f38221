// The ingredient list: add, edit and delete ingredients.
#include "gui/maintenance/IngredientListDialog.h"

#include "core/maintenance/RecipeUsage.h"
#include "core/quantity/Quantity.h"
#include "core/config/Options.h"
#include "gui/dialogs/ProgressWindowSink.h"
#include "gui/maintenance/FileText.h"
#include "gui/maintenance/IngredientEditDialog.h"

namespace tarvo {

// Title "Ingredients List", help context 2150 and the close button caption "Cancel"; updateAlcohol
// is kept and called after an edit that affects alcohol.
IngredientListDialog::IngredientListDialog(Database &db, const PickList &ingredients, const Options &options,
                                           std::function<Status()> updateAlcohol,
                                           const ListDialogServices &services, IngredientEditDialog &editor,
                                           QWidget *parent)
    : MaintenanceListDialog(services, QStringLiteral("Ingredients List"), 2150, QStringLiteral("Cancel"),
                            &ingredients, parent)
    , m_db(db)
    , m_options(options)
    , m_updateAlcohol(std::move(updateAlcohol))
    , m_editor(editor)
{
    setObjectName(QStringLiteral("TZutatenListeDialog"));
}

int IngredientListDialog::usage(int code)
{
    ProgressWindowSink meter(progress());
    return IngredientUsage(m_db, code, &meter);
}

// Ounces are shown when the liquid unit factor equals kUnitsPerOunce; ask() uses this for the
// first measure button's caption.
bool IngredientListDialog::ounces() const
{
    return m_options.liquidUnitFactor == kUnitsPerOunce;
}

void IngredientListDialog::addEntry()
{
    if (refusedReadOnly())
        return;
    // CanAddIngredient's refusal, such as no room for another ingredient, is shown and nothing
    // else happens.
    if (const Status room = CanAddIngredient(m_db); !room) {
        inform(QString::fromStdString(room.errorString()), 3);
        return;
    }
    const int unit = m_options.alcoholUnit;
    // A new ingredient starts as a liquid with zero alcohol, written "0 %" in percent and "0 pr."
    // otherwise.
    const IngredientForm empty{"", unit == kAlcoholPercent ? "0 %" : "0 pr.", kMeasureLiquid, false, ""};
    // A blank name after OK saves nothing.
    if (!m_editor.ask(QStringLiteral("New ingredient"), empty, 0, unit, ounces()) || m_editor.form().name.empty())
        return;
    // Code 0 asks SaveIngredient for a new record; the result is the new code, stored as the list
    // entry's data.
    const Result<int> code = SaveIngredient(m_db, m_editor.form(), 0, unit);
    if (!code) {
        inform(QString::fromStdString(code.errorString()), 3);
        return;
    }
    setChanged();
    insertEntry(shownText(m_editor.form().name), *code, true);
    focusList();
}

void IngredientListDialog::editEntry()
{
    // Editing with no selection returns without a message.
    if (refusedReadOnly() || selectedRow() < 0)
        return;
    const int code = selectedData();
    const int unit = m_options.alcoholUnit;
    if (!m_editor.ask(QStringLiteral("Edit ingredient"), LoadIngredientForm(m_db, code, unit), code, unit,
                      ounces()))
        return;
    IngredientChange change = m_editor.change();
    // Only a content change needs the usage scan: with no recipe using the ingredient nothing has
    // to be recomputed; otherwise the user must confirm, and a refusal leaves the ingredient
    // unsaved.
    if (change.content) {
        const int used = usage(code);
        if (used == 0)
            change.alcoholRelevant = false; // no recipe to recompute
        else if (!ask(QString::fromStdString(IngredientEditQuestion(used)), 2))
            return;
    }
    const Result<int> saved = SaveIngredient(m_db, m_editor.form(), code, unit);
    if (!saved) {
        inform(QString::fromStdString(saved.errorString()), 3);
        return;
    }
    setChanged();
    focusList();
    renameSelected(shownText(m_editor.form().name));
    repaint();
    // The alcohol of all recipes is recomputed only after the save and the list update, and a
    // failure is shown but does not undo the save.
    if (change.alcoholRelevant)
        if (const Status s = m_updateAlcohol(); !s)
            inform(QString::fromStdString(s.errorString()), 3);
}

void IngredientListDialog::deleteEntry()
{
    // The last entry, or any delete in read-only mode, returns without a message.
    if (refusedReadOnly() || count() <= 1)
        return;
    if (!requireSelection(kNoIngredientSelectedMessage, 2))
        return;
    const int code = selectedData();
    // The refusal depends only on the code and is checked before the slower usage scan.
    if (const std::string refusal = IngredientDeleteRefusal(code); !refusal.empty()) {
        inform(QString::fromStdString(refusal), 5);
        focusList();
        return;
    }
    // The name is only used in messages; if it cannot be converted, the messages show an empty
    // name.
    const Result<std::string> name = storedText(selectedText());
    const std::string shown = name ? *name : std::string();
    if (const int used = usage(code); used > 0) {
        inform(QString::fromStdString(IngredientInUseMessage(shown, used)), 2);
        focusList();
        return;
    }
    // deleteSelected asks the question built with the name and calls DeleteIngredient only after a
    // yes.
    deleteSelected(IngredientDeleteQuestion(shown), 2, [&] { return DeleteIngredient(m_db, code); });
}

} // namespace tarvo
