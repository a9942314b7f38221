// The application-wide event filter: key routing and the right-button menus.
#include "gui/mainwindow/AppEventFilter.h"

#include "gui/mainwindow/CommandTable.h"
#include "gui/mainwindow/LowerPanel.h"
#include "gui/mainwindow/RecipeList.h"
#include "gui/mainwindow/RecipeView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

namespace tarvo {

AppEventFilter::AppEventFilter(QWidget &window, RecipeList &list, RecipeView &view, LowerPanel &panel,
                               QMenu &textMenu, const CommandTable &commands, std::function<void()> selectionMoved)
    : m_window(window)
    , m_list(list)
    , m_view(view)
    , m_panel(panel)
    , m_textMenu(textMenu)
    , m_commands(commands)
    , m_selectionMoved(std::move(selectionMoved))
{
}

namespace {

bool isUnclaimedAccelerator(const QKeyEvent &key)
{
    // Alt with a letter or digit is an accelerator. An enabled one has been
    // taken as a shortcut before the key is delivered; one whose button or
    // menu item is disabled arrives here and must not type into a field or
    // search a list. Ctrl+Alt is AltGr on some keyboards and types.
    const Qt::KeyboardModifiers chord = key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    return chord == Qt::AltModifier && !key.text().isEmpty() && key.text().at(0).isPrint();
}

} // namespace

bool AppEventFilter::routeKey(int key)
{
    RecipeList &list = m_list;
    const int page = list.pageStep();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;
    case Qt::Key_PageUp:
        list.moveSelection(-page);
        break;
    case Qt::Key_PageDown:
        list.moveSelection(page);
        break;
    case Qt::Key_Up:
        list.moveSelection(-1);
        break;
    case Qt::Key_Down:
        list.moveSelection(1);
        break;
    default:
        return false;
    }
    m_selectionMoved();
    return true;
}

bool AppEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Keys reach only the active window, so a key on its way to a widget
        // of the main window means the main window is active. Consuming it at
        // its first widget stops the propagation to the parents.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || QApplication::activePopupWidget())
            return false;
        if (isUnclaimedAccelerator(*static_cast<QKeyEvent *>(event)))
            return true;
        for (const TypeAheadRoute &route : m_commands.typeAheadRoutes())
            if (routeApplies(route, widget->window(), widget))
                return routeTypeAheadKey(route, static_cast<QKeyEvent *>(event)->key());
        if (widget->window() != &m_window)
            return false;
        return routeKey(static_cast<QKeyEvent *>(event)->key());
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_view.stopScrolling();
        } else if (mouse->button() == Qt::RightButton && qobject_cast<QWindow *>(watched)) {
            // The press was swallowed, so the release reaches only the window:
            // find the control under the pointer here.
            const QPoint global = mouse->globalPosition().toPoint();
            QWidget *widget = QApplication::widgetAt(global);
            if (!widget)
                return false;
            if (widget == &m_panel || widget == m_view.textArea || widget == m_view.photoLabel) {
                m_textMenu.popup(global);
            } else {
                // Other controls get their own context menu, on the release too.
                QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, widget->mapFromGlobal(global), global);
                m_forwarding = true;
                QApplication::sendEvent(widget, &menuEvent);
                m_forwarding = false;
            }
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent *>(event)->button() == Qt::RightButton;
    case QEvent::ContextMenu:
        // Context menus open on the release above, never on the press.
        return !m_forwarding;
    default:
        return false;
    }
}

} // namespace tarvo
