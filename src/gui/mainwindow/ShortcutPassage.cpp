// Lets a menu shortcut through the main window's text fields.
#include "gui/mainwindow/ShortcutPassage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tarvo {

ShortcutPassage::ShortcutPassage(QWidget &window, const QKeySequence &key)
    : m_window(window)
    , m_key(key)
{
    qApp->installEventFilter(this);
}

ShortcutPassage::~ShortcutPassage()
{
    qApp->removeEventFilter(this);
}

bool ShortcutPassage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == &m_window) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Left unaccepted, the key goes to the menu item's shortcut.
        if (QKeySequence(key->keyCombination()) == m_key)
            return true;
    }
    return false;
}

} // namespace tarvo
