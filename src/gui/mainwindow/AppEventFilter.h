#pragma once

#include "gui/mainwindow/TypeAhead.h"

#include <QList>
#include <QObject>

namespace tarvo {

class MainWindow;

// The application-wide message hook: every event passes here before it is
// dispatched. Routes Enter, Page Up/Down and the arrow keys to the recipe
// list while the main window is active, stops the view's scrolling on any
// left-button release, swallows right-button presses and opens the text
// area's context menu on the release instead.
class AppEventFilter : public QObject {
    Q_OBJECT
public:
    explicit AppEventFilter(MainWindow &main);

    // A dialog's type-ahead pair that the keys drive while the dialog is active.
    void addTypeAheadRoute(const TypeAheadRoute &route);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool routeKey(int key);

    MainWindow &m_main;
    QList<TypeAheadRoute> m_routes;
    bool m_forwarding = false;
};

} // namespace tarvo
