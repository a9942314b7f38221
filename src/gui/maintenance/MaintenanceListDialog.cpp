// The shape shared by the maintenance lists: the list, its buttons and its messages.
#include "gui/maintenance/MaintenanceListDialog.h"

#include "gui/app/ReadOnlyNotice.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/dialogs/FormControls.h"

#include <QListWidget>
#include <QPushButton>

namespace tarvo {

// shown is null for a list that fills itself, as the category and flavor lists do; otherwise the
// list follows that pick list through m_binding.
MaintenanceListDialog::MaintenanceListDialog(const ListDialogServices &services, const QString &caption,
                                             int helpContext, const QString &closeCaption, const PickList *shown,
                                             QWidget *parent)
    : SkinnedDialog(services.env, parent)
    , m_messages(services.messages)
    , m_progress(services.progress)
    , m_readOnly(services.readOnly)
    , m_list(new QListWidget(this))
{
    if (shown)
        m_binding.emplace(*shown);
    setWindowTitle(caption);
    setHelpContext(helpContext);
    setClientSize(340, 330);
    m_list->setObjectName(QStringLiteral("ListBox"));
    m_list->setGeometry(16, 34, 200, 280);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { editEntry(); });
    // The three action buttons stack at x 228 from y 34 in steps of 32, and Close sits at the
    // foot; showEvent finds Close again by its object name AbbrechenButton.
    connect(button(QStringLiteral("&New"), "hinzubutton", 34), &QPushButton::clicked, this, [this] { addEntry(); });
    connect(button(QStringLiteral("&Edit"), "bearbeitenButton", 66), &QPushButton::clicked, this,
            [this] { editEntry(); });
    connect(button(QStringLiteral("&Delete"), "LoeschenButton", 98), &QPushButton::clicked, this,
            [this] { deleteEntry(); });
    // Close rejects, so exec returns the rejected code whatever was stored; callers read changed()
    // instead.
    connect(button(closeCaption, "AbbrechenButton", 289), &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton *MaintenanceListDialog::button(const QString &caption, const char *name, int y)
{
    return formButton(caption, name, this, QRect(228, y, 80, 25));
}

void MaintenanceListDialog::showEvent(QShowEvent *event)
{
    // The binding refills the list before the base class shows it; a derived class that fills
    // itself does so before calling this.
    if (m_binding)
        m_binding->sync(m_list);
    SkinnedDialog::showEvent(event);
    // Cleared after the base showing, so each exec starts unchanged.
    m_changed = false;
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        m_list->setFocus();
    } else {
        // With an empty list Close takes the focus.
        findChild<QPushButton *>(QStringLiteral("AbbrechenButton"))->setFocus();
    }
}

bool MaintenanceListDialog::refusedReadOnly()
{
    return tarvo::refusedReadOnly(m_readOnly, m_messages);
}

void MaintenanceListDialog::inform(const QString &text, int lines)
{
    m_messages.inform(text, lines);
}

bool MaintenanceListDialog::ask(const QString &text, int lines)
{
    return m_messages.ask(text, lines);
}

bool MaintenanceListDialog::requireSelection(const std::string &message, int lines)
{
    if (selectedRow() >= 0)
        return true;
    inform(QString::fromStdString(message), lines);
    focusList();
    return false;
}

void MaintenanceListDialog::fill(const std::vector<PickEntry> &entries)
{
    fillListWidget(m_list, entries);
}

int MaintenanceListDialog::selectedRow() const
{
    // Qt can keep a current item that is not selected; that counts as no selection, -1.
    return m_list->currentItem() && m_list->currentItem()->isSelected() ? m_list->currentRow() : -1;
}

int MaintenanceListDialog::selectedData() const
{
    return entryData(m_list, selectedRow());
}

QString MaintenanceListDialog::selectedText() const
{
    const int row = selectedRow();
    return row < 0 ? QString() : m_list->item(row)->text();
}

int MaintenanceListDialog::count() const
{
    return m_list->count();
}

// With sorted, the entry goes before the first one that compares greater ignoring case, e.g. into
// Apple, Cherry the text banana goes at row 1. Equal texts go after the existing one, and unsorted
// entries go last. The number travels in kEntryDataRole.
void MaintenanceListDialog::insertEntry(const QString &text, int data, bool sorted)
{
    int row = m_list->count();
    if (sorted)
        for (int i = 0; i < m_list->count(); ++i)
            if (QString::compare(m_list->item(i)->text(), text, Qt::CaseInsensitive) > 0) {
                row = i;
                break;
            }
    auto *item = new QListWidgetItem(text);
    item->setData(kEntryDataRole, data);
    m_list->insertItem(row, item);
    m_list->setCurrentRow(row);
}

void MaintenanceListDialog::renameSelected(const QString &text)
{
    if (QListWidgetItem *item = m_list->currentItem())
        item->setText(text);
}

void MaintenanceListDialog::removeSelected()
{
    // takeItem hands the item over, so it is deleted here; with no current row nothing is taken
    // and the delete does nothing.
    delete m_list->takeItem(m_list->currentRow());
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    focusList();
}

void MaintenanceListDialog::deleteSelected(const std::string &question, int lines,
                                           const std::function<Status()> &remove)
{
    if (!ask(QString::fromStdString(question), lines))
        return;
    // Marked before remove runs, so a part-done removal that fails still makes the caller refresh.
    setChanged();
    if (const Status s = remove(); !s) {
        inform(QString::fromStdString(s.errorString()), 2);
        return;
    }
    removeSelected();
}

void MaintenanceListDialog::focusList()
{
    if (m_list->count() > 0)
        m_list->setFocus();
}

} // namespace tarvo
