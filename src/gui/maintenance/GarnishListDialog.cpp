// The garnish list: add, edit and delete garnishes.
#include "gui/maintenance/GarnishListDialog.h"

#include "core/maintenance/EditedName.h"
#include "core/maintenance/Garnishes.h"
#include "core/maintenance/RecipeUsage.h"
#include "gui/dialogs/ProgressWindowSink.h"
#include "gui/maintenance/FileText.h"
#include "gui/maintenance/GarnishEditDialog.h"

namespace tarvo {

// Title "Garnish", help context 2170 and the close button caption "Close"; the list shows the
// garnish pick list.
GarnishListDialog::GarnishListDialog(Database &db, const PickList &garnishes, const ListDialogServices &services,
                                     GarnishEditDialog &editor, QWidget *parent)
    : MaintenanceListDialog(services, QStringLiteral("Garnish"), 2170, QStringLiteral("Close"), &garnishes, parent)
    , m_db(db)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("TDekoListeDialog"));
}

// Counts the recipes that use the garnish while the progress window shows the scan.
int GarnishListDialog::usage(int record)
{
    ProgressWindowSink meter(progress());
    return GarnishUsage(m_db, record, &meter);
}

// Converts both editor texts to table bytes; the message names the name's failure first, else the
// description's. The name then goes through EditedName capped at the record name length.
bool GarnishListDialog::typedTexts(std::string &name, std::string &description)
{
    const Result<std::string> n = storedText(m_editor.name());
    const Result<std::string> d = storedText(m_editor.description());
    if (!n || !d) {
        inform(QString::fromStdString(!n ? n.errorString() : d.errorString()), 2);
        return false;
    }
    name = EditedName(*n, kRecordNameLength);
    description = *d;
    return true;
}

// A name that is empty after editing adds nothing.
void GarnishListDialog::addEntry()
{
    if (refusedReadOnly() || !m_editor.ask(QStringLiteral("Add Garnish"), QString(), QString()))
        return;
    std::string name, description;
    if (!typedTexts(name, description) || name.empty())
        return;
    // The list is marked changed before AddGarnish runs, so it counts as changed even when the add
    // fails.
    setChanged();
    const Result<int> record = AddGarnish(m_db, name, description);
    if (!record) {
        inform(QString::fromStdString(record.errorString()), 2);
        return;
    }
    insertEntry(shownText(name), *record, true);
}

void GarnishListDialog::editEntry()
{
    if (refusedReadOnly())
        return;
    if (!requireSelection(kNoGarnishSelectedMessage, 2))
        return;
    // The list is marked changed before the editor is shown, so even a cancelled edit counts as a
    // change.
    setChanged();
    const int record = selectedData();
    if (!m_editor.ask(QStringLiteral("Edit"), selectedText(), shownText(GarnishDescription(m_db, record))))
        return;
    std::string name, description;
    if (!typedTexts(name, description))
        return;
    // Redraws the list before the recipe scan, which can take a while.
    repaint();
    const int used = usage(record);
    // A garnish used in recipes is saved only after the user confirms the question, which names
    // the count.
    if (used > 0 && !ask(QString::fromStdString(GarnishEditQuestion(used)), 2))
        return;
    renameSelected(shownText(name));
    if (const Status s = SaveGarnish(m_db, record, name, description); !s)
        inform(QString::fromStdString(s.errorString()), 2);
}

void GarnishListDialog::deleteEntry()
{
    if (refusedReadOnly())
        return;
    // The last remaining garnish cannot be deleted.
    if (count() <= 1) {
        inform(QString::fromStdString(kGarnishLastEntryMessage), 3);
        return;
    }
    if (!requireSelection(kNoGarnishSelectedMessage, 2))
        return;
    const int record = selectedData();
    const int used = usage(record);
    // A garnish used by any recipe is refused with the number of recipes; only unused ones reach
    // the delete question.
    if (used > 0) {
        inform(QString::fromStdString(GarnishInUseMessage(used)), 3);
        return;
    }
    // deleteSelected asks the question and runs the core delete only after a yes.
    deleteSelected(kDeleteGarnishQuestion, 2, [&] { return DeleteGarnish(m_db, record); });
}

} // namespace tarvo
