// A dialog's type-ahead field and its list, driven by keys from the message hook.
#pragma once

#include <functional>

class QLineEdit;
class QListWidget;
class QWidget;

namespace tarvo {

// A dialog's type-ahead field and its list, which the application's message
// hook drives by keyboard while the dialog is the active window and the field
// (or the other control named here) has the focus.
struct TypeAheadRoute {
    QWidget *dialog = nullptr;
    QLineEdit *field = nullptr;
    QListWidget *list = nullptr;
    QWidget *alsoFrom = nullptr;            // a second control whose keys go the same way
    std::function<void()> add;              // the dialog's Add action, for Enter
    std::function<void()> selectionMoved;   // after a key moved the list; may be empty
};

// Whether a key pressed on `focus` in `activeWindow` belongs to the route.
bool routeApplies(const TypeAheadRoute &route, const QWidget *activeWindow, const QWidget *focus);

// Enter runs Add; Page Up/Down and the arrows move the list's selection
// (a page is the rows that fit, less one; no wrap at the ends). Then the field
// gets the focus and the selected entry's text without trailing blanks, all
// selected. False, leaving everything alone, for any other key.
bool routeTypeAheadKey(const TypeAheadRoute &route, int key);

} // namespace tarvo
