// List and combo widgets that show a pick list and reload only when it changed.
#pragma once

#include "core/rules/PickLists.h"

#include <cstdint>
#include <optional>

#include <Qt>

class QComboBox;
class QListWidget;
class QString;

namespace tarvo {

struct AppContext;

// The role under which list and combo items keep their entry's number.
constexpr int kEntryDataRole = Qt::UserRole;

// A list widget that shows a pick list: it reloads only when the list
// changed since its last load, so a dialog keeps its selection between
// showings and follows every refresh.
class PickListBinding {
public:
    explicit PickListBinding(const PickList &list) : m_list(&list) {}

    // Reloads the widget when needed, keeping the selected entry (same text
    // and number) selected when it is still there. True when it reloaded.
    bool sync(QListWidget *widget);
    bool sync(QComboBox *widget);

private:
    const PickList *m_list;
    std::optional<std::uint64_t> m_loaded;
};

// Fills a list widget with entries, in their order.
void fillListWidget(QListWidget *widget, const std::vector<PickEntry> &entries);
// The number the entry in `row` carries; 0 outside the list.
int entryData(const QListWidget *widget, int row);
// Type-ahead: the row of the first entry beginning with `prefix` (ignoring
// case, by FindPrefix), looking from row `start` and wrapping round; -1 when none.
int prefixRow(const QListWidget *widget, const QString &prefix, int start = 0);

// Runs the pick-list refresh of one kind on the program's lists (with the
// wait cursor for the ingredients, which walk a whole table).
void refreshPickLists(AppContext &ctx, PickKind kind);

} // namespace tarvo
