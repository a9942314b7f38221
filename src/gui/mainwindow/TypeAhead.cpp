// Keyboard routing from a dialog's type-ahead field to its list.
#include "gui/mainwindow/TypeAhead.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace tarvo {

namespace {

int pageOf(const QListWidget &list)
{
    const int row = list.count() > 0 ? list.sizeHintForRow(0) : 0;
    return row > 0 ? list.height() / row - 1 : 0;
}

// Moves the selection by `delta`, clamped; nothing at the list's ends.
void moveSelection(QListWidget &list, int delta)
{
    const int index = list.currentRow();
    const int last = list.count() - 1;
    if (index < 0 || (delta < 0 && index == 0) || (delta > 0 && index >= last))
        return;
    list.setCurrentRow(std::clamp(index + delta, 0, last));
}

void refreshField(const TypeAheadRoute &route)
{
    const QListWidgetItem *item = route.list->currentItem();
    QString text = item ? item->text() : QString();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    route.field->setFocus();
    {
        // The field shows the entry chosen by key; its own search must not
        // jump back to an earlier entry of the same name.
        const QSignalBlocker blocker(route.field);
        route.field->setText(text);
    }
    route.field->selectAll();
}

} // namespace

bool routeApplies(const TypeAheadRoute &route, const QWidget *activeWindow, const QWidget *focus)
{
    return route.dialog && activeWindow == route.dialog && focus
           && (focus == route.field || (route.alsoFrom && focus == route.alsoFrom));
}

bool routeTypeAheadKey(const TypeAheadRoute &route, int key)
{
    QListWidget &list = *route.list;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (route.add)
            route.add();
        refreshField(route);
        return true;
    case Qt::Key_PageUp:
        moveSelection(list, -pageOf(list));
        break;
    case Qt::Key_PageDown:
        moveSelection(list, pageOf(list));
        break;
    case Qt::Key_Up:
        moveSelection(list, -1);
        break;
    case Qt::Key_Down:
        moveSelection(list, 1);
        break;
    default:
        return false;
    }
    if (route.selectionMoved)
        route.selectionMoved();
    refreshField(route);
    return true;
}

} // namespace tarvo
