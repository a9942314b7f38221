// Filling list and combo widgets from the pick lists, and refreshing the lists.
#include "gui/app/PickListBinding.h"

#include "gui/app/AppContext.h"
#include "gui/app/Windows1252.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

namespace tarvo {

namespace {

QString text(const PickEntry &entry)
{
    // Entries keep Windows-1252 bytes; widgets get them converted.
    return fromWindows1252(entry.text);
}

// The row of the entry with this text and number; -1 when there is none.
int rowOf(const std::vector<PickEntry> &entries, const QString &shown, int data)
{
    // Both the number and the text must match, since either alone may repeat; the first such row
    // wins.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].data == data && text(entries[i]) == shown)
            return static_cast<int>(i);
    return -1;
}

} // namespace

void fillListWidget(QListWidget *widget, const std::vector<PickEntry> &entries)
{
    // Updates are switched off around the refill so the widget repaints once, not once per item.
    widget->setUpdatesEnabled(false);
    widget->clear();
    for (const PickEntry &entry : entries) {
        auto *item = new QListWidgetItem(text(entry));
        item->setData(kEntryDataRole, entry.data);
        widget->addItem(item);
    }
    widget->setUpdatesEnabled(true);
}

int entryData(const QListWidget *widget, int row)
{
    const QListWidgetItem *item = widget->item(row);
    // A row outside the list has no item and yields 0.
    return item ? item->data(kEntryDataRole).toInt() : 0;
}

int prefixRow(const QListWidget *widget, const QString &prefix, int start)
{
    std::vector<PickEntry> entries;
    entries.reserve(static_cast<std::size_t>(widget->count()));
    // Each entry carries its own row as its number, so the search runs on the text the widget
    // shows, whatever list filled it.
    for (int row = 0; row < widget->count(); ++row)
        entries.push_back({toWindows1252(widget->item(row)->text()), row});
    return FindPrefix(entries, toWindows1252(prefix), start);
}

bool PickListBinding::sync(QListWidget *widget)
{
    // m_loaded is empty until the first load, and an empty optional never equals a revision, so
    // the first sync always loads.
    if (m_loaded == m_list->revision())
        return false;
    // The selection is read before the refill, which deletes the current item.
    const QListWidgetItem *current = widget->currentItem();
    const QString shown = current ? current->text() : QString();
    const int data = current ? current->data(kEntryDataRole).toInt() : 0;
    // Blocking signals keeps selection handlers from seeing the list emptied and refilled.
    const QSignalBlocker quiet(widget);
    fillListWidget(widget, m_list->entries());
    if (current)
        widget->setCurrentRow(rowOf(m_list->entries(), shown, data));
    m_loaded = m_list->revision();
    return true;
}

bool PickListBinding::sync(QComboBox *widget)
{
    if (m_loaded == m_list->revision())
        return false;
    const QString shown = widget->currentText();
    const int data = widget->currentData(kEntryDataRole).toInt();
    const QSignalBlocker quiet(widget);
    widget->clear();
    for (const PickEntry &entry : m_list->entries())
        widget->addItem(text(entry), entry.data);
    // A combo box falls back to its first entry when the old one is gone, instead of showing
    // nothing.
    widget->setCurrentIndex(std::max(0, rowOf(m_list->entries(), shown, data)));
    m_loaded = m_list->revision();
    return true;
}

void refreshPickLists(AppContext &ctx, PickKind kind)
{
    // Only the ingredient refresh sets the wait cursor, and the same flag makes sure it is
    // restored exactly once.
    const bool wait = kind == PickKind::Ingredients;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    RefreshPickLists(ctx.pickLists, kind, ctx.database, ctx.lists);
    if (wait)
        QApplication::restoreOverrideCursor();
}

} // namespace tarvo
