#include "gui/maintenance/IngredientListDialog.h"

#include "core/maintenance/RecipeUsage.h"
#include "core/quantity/Quantity.h"
#include "gui/app/AppContext.h"
#include "gui/dialogs/ProgressWindowSink.h"
#include "gui/maintenance/AlcoholUpdate.h"
#include "gui/maintenance/FileText.h"
#include "gui/maintenance/IngredientEditDialog.h"

namespace tarvo {

IngredientListDialog::IngredientListDialog(AppContext &ctx, MessageDialog &messages, ProgressWindow &progress, IngredientEditDialog &editor,
                                           QWidget *parent)
    : MaintenanceListDialog(ctx, messages, progress, QStringLiteral("Ingredients List"), 2150, QStringLiteral("Cancel"), parent)
    , m_editor(editor)
    , m_binding(ctx.pickLists.ingredients)
{
    setObjectName(QStringLiteral("TZutatenListeDialog"));
}

void IngredientListDialog::showEvent(QShowEvent *event)
{
    m_binding.sync(m_list);
    MaintenanceListDialog::showEvent(event);
}

int IngredientListDialog::usage(int code)
{
    ProgressWindowSink meter(m_progress);
    return IngredientUsage(m_ctx.database, code, &meter);
}

bool IngredientListDialog::ounces() const
{
    return m_ctx.options.liquidUnitFactor == kUnitsPerOunce;
}

void IngredientListDialog::addEntry()
{
    if (refusedReadOnly())
        return;
    if (const Status room = CanAddIngredient(m_ctx.database); !room) {
        inform(QString::fromStdString(room.errorString()), 3);
        return;
    }
    const int unit = m_ctx.options.alcoholUnit;
    const IngredientForm empty{"", unit == kAlcoholPercent ? "0 %" : "0 pr.", kMeasureLiquid, false, ""};
    if (!m_editor.ask(QStringLiteral("New ingredient"), empty, 0, unit, ounces()) || m_editor.form().name.empty())
        return;
    const Result<int> code = SaveIngredient(m_ctx.database, m_editor.form(), 0, unit);
    if (!code) {
        inform(QString::fromStdString(code.errorString()), 3);
        return;
    }
    m_changed = true;
    insertEntry(shownText(m_editor.form().name), *code, true);
    focusList();
}

void IngredientListDialog::editEntry()
{
    if (refusedReadOnly() || selectedRow() < 0)
        return;
    const int code = selectedData();
    const int unit = m_ctx.options.alcoholUnit;
    if (!m_editor.ask(QStringLiteral("Edit ingredient"), LoadIngredientForm(m_ctx.database, code, unit), code, unit,
                      ounces()))
        return;
    IngredientChange change = m_editor.change();
    if (change.content) {
        const int used = usage(code);
        if (used == 0)
            change.alcoholRelevant = false; // no recipe to recompute
        else if (!ask(QString::fromStdString(IngredientEditQuestion(used)), 2))
            return;
    }
    const Result<int> saved = SaveIngredient(m_ctx.database, m_editor.form(), code, unit);
    if (!saved) {
        inform(QString::fromStdString(saved.errorString()), 3);
        return;
    }
    m_changed = true;
    focusList();
    renameSelected(shownText(m_editor.form().name));
    repaint();
    if (change.alcoholRelevant)
        if (const Status s = runAlcoholUpdate(m_ctx, m_progress); !s)
            inform(QString::fromStdString(s.errorString()), 3);
}

void IngredientListDialog::deleteEntry()
{
    if (refusedReadOnly() || count() <= 1)
        return;
    if (!requireSelection(kNoIngredientSelectedMessage, 2))
        return;
    const int code = selectedData();
    if (const std::string refusal = IngredientDeleteRefusal(code); !refusal.empty()) {
        inform(QString::fromStdString(refusal), 5);
        focusList();
        return;
    }
    const Result<std::string> name = storedText(selectedText());
    const std::string shown = name ? *name : std::string();
    if (const int used = usage(code); used > 0) {
        inform(QString::fromStdString(IngredientInUseMessage(shown, used)), 2);
        focusList();
        return;
    }
    if (!ask(QString::fromStdString(IngredientDeleteQuestion(shown)), 2))
        return;
    m_changed = true;
    if (const Status s = DeleteIngredient(m_ctx.database, code); !s) {
        inform(QString::fromStdString(s.errorString()), 2);
        return;
    }
    removeSelected();
}

} // namespace tarvo
