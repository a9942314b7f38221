// Lets a menu shortcut through the main window's text fields.
#pragma once

#include <QKeySequence>
#include <QObject>

class QWidget;

namespace tarvo {

// A text field takes some keys as its own editing keys (Ctrl+A selects
// all, Ctrl+C copies); while it lives, this filter leaves `key` to the
// menu item of the same shortcut whenever a widget of `window` has the focus.
class ShortcutPassage : public QObject {
public:
    ShortcutPassage(QWidget &window, const QKeySequence &key);
    ~ShortcutPassage() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    QKeySequence m_key;
};

} // namespace tarvo
