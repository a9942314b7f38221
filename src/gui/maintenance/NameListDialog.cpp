// The category and flavor lists: add, rename and remove names.
#include "gui/maintenance/NameListDialog.h"

#include "core/maintenance/NameLists.h"
#include "core/maintenance/RecipeUsage.h"
#include "gui/app/AppContext.h"
#include "gui/app/PickListBinding.h"
#include "gui/dialogs/ProgressWindowSink.h"
#include "gui/maintenance/FileText.h"
#include "gui/maintenance/NameDialog.h"

namespace tarvo {

// No pick list is passed, so the base never reloads this list; showEvent fills it from the shared
// lists instead.
NameListDialog::NameListDialog(Database &db, CategoryLists &lists, const ListDialogServices &services,
                               NameDialog &names, NameListKind kind, QWidget *parent)
    : MaintenanceListDialog(services,
                            kind == NameListKind::Categories ? QStringLiteral("Categories List")
                                                             : QStringLiteral("Flavors List"),
                            kind == NameListKind::Categories ? 2190 : 2180, QStringLiteral("Close"), nullptr, parent)
    , m_db(db)
    , m_lists(lists)
    , m_names(names)
    , m_kind(kind)
{
    setObjectName(categories() ? QStringLiteral("TKategorieListeDialog") : QStringLiteral("TGeschmackListeDialog"));
}

// A reference into the shared lists, so every edit here changes in place the same lists that
// storeNameLists writes.
std::vector<std::string> &NameListDialog::list() const
{
    return categories() ? m_lists.categories : m_lists.flavors;
}

const NameListTexts &NameListDialog::texts() const
{
    return categories() ? CategoryTexts() : FlavorTexts();
}

int NameListDialog::usage(int position)
{
    // The recipe scan reports progress through the progress window while it counts how often
    // position is used.
    ProgressWindowSink meter(progress());
    return categories() ? CategoryUsage(m_db, position, &meter)
                        : FlavorUsage(m_db, position, &meter);
}

std::optional<std::string> NameListDialog::typedName()
{
    // Two checks in turn: the text must convert to stored bytes, then pass ListName; each failure
    // is shown and gives nullopt. An empty name passes, and callers drop it.
    const Result<std::string> bytes = storedText(m_names.text());
    if (!bytes) {
        inform(QString::fromStdString(bytes.errorString()), 2);
        return std::nullopt;
    }
    const Result<std::string> name = ListName(*bytes);
    if (!name) {
        inform(QString::fromStdString(name.errorString()), 1);
        return std::nullopt;
    }
    return *name;
}

void NameListDialog::showEvent(QShowEvent *event)
{
    // Refilled from the shared list at every showing, so edits made elsewhere show up.
    fill(LiveNames(list(), categories()));
    MaintenanceListDialog::showEvent(event);
}

void NameListDialog::addEntry()
{
    if (refusedReadOnly() || !m_names.ask(QStringLiteral("New"), QString()))
        return;
    const std::optional<std::string> name = typedName();
    if (!name || name->empty())
        return;
    // The position AddListName returns becomes the entry's number; categories are inserted sorted,
    // flavors at the end.
    const Result<int> position = AddListName(list(), *name);
    if (!position) {
        inform(QString::fromStdString(position.errorString()), 2);
        return;
    }
    setChanged();
    insertEntry(shownText(*name), *position, categories());
}

void NameListDialog::editEntry()
{
    if (refusedReadOnly())
        return;
    if (!requireSelection(texts().noSelection, categories() ? 1 : 2))
        return;
    const int position = selectedData();
    if (!m_names.ask(QString::fromStdString(texts().renameCaption), selectedText()))
        return;
    const std::optional<std::string> name = typedName();
    if (!name)
        return;
    // Usage is counted before the empty-name check, so an emptied name still gets the scan and the
    // question before it is dropped.
    const int used = usage(position);
    if (used >= 1 && !ask(QString::fromStdString(RenameQuestion(texts(), list()[std::size_t(position)], used)), 4))
        return;
    if (name->empty())
        return;
    // Recipes store the position, so overwriting the text renames it for every recipe that uses
    // it.
    list()[std::size_t(position)] = *name;
    renameSelected(shownText(*name));
    setChanged();
}

void NameListDialog::deleteEntry()
{
    if (refusedReadOnly())
        return;
    // With one entry or none shown, nothing is deleted.
    if (count() <= 1) {
        inform(QString::fromStdString(kLastEntryMessage), categories() ? 2 : 3);
        return;
    }
    if (!requireSelection(texts().noSelection, categories() ? 1 : 2))
        return;
    const int position = selectedData();
    const std::string name = list()[std::size_t(position)];
    const int used = usage(position);
    // A name still used by a recipe is refused, with the count in the message.
    if (used > 0) {
        inform(QString::fromStdString(categories() ? CategoryInUseMessage(name, used) : FlavorInUseMessage(name, used)), 3);
        return;
    }
    if (!ask(QString::fromStdString(DeleteQuestion(texts(), name)), categories() ? 2 : 3))
        return;
    setChanged();
    RemoveListName(list(), position);
    removeSelected();
}

Status storeNameLists(AppContext &ctx, NameListKind kind)
{
    // The lists are rebuilt even when writing fails, and only the write's status is returned.
    // KA.DAT is appended straight to the data directory.
    const Status written = writeCategoryLists(ctx.dirs.data + "KA.DAT", ctx.lists);
    refreshPickLists(ctx, kind == NameListKind::Categories ? PickKind::Categories : PickKind::Flavors);
    return written;
}

} // namespace tarvo
