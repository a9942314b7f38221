// The application-wide event filter: key routing and the right-button menus.
#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QWidget;

namespace tarvo {

class CommandTable;
class LowerPanel;
class RecipeList;
class RecipeView;

// Every event passes here before it is dispatched. Drops unclaimed Alt
// accelerators in every window. Routes Enter, Page
// Up/Down and the arrow keys to the recipe list while the main window is
// active (and to a dialog's type-ahead pair while that dialog is), stops the
// view's scrolling on any left-button release, swallows right-button presses
// and opens the text area's context menu on the release instead.
class AppEventFilter : public QObject {
    Q_OBJECT
public:
    // `selectionMoved` is the main window's step after its list moved.
    AppEventFilter(QWidget &window, RecipeList &list, RecipeView &view, LowerPanel &panel, QMenu &textMenu,
                   const CommandTable &commands, std::function<void()> selectionMoved);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool routeKey(int key);

    QWidget &m_window;
    RecipeList &m_list;
    RecipeView &m_view;
    LowerPanel &m_panel;
    QMenu &m_textMenu;
    const CommandTable &m_commands;
    std::function<void()> m_selectionMoved;
    bool m_forwarding = false;
};

} // namespace tarvo
