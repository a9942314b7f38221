// Showing a widget's tool tip for three seconds only.
#include "gui/mainwindow/ShortHint.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace tarvo {

// Installs this object as the widget's event filter; one ShortHint can serve many widgets.
void ShortHint::attach(QWidget *widget)
{
    widget->installEventFilter(this);
}

// Only a tool-tip event on a widget with a non-empty tip is taken; anything else returns false, so
// the widget handles it as usual.
bool ShortHint::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() != QEvent::ToolTip || !widget || widget->toolTip().isEmpty())
        return false;
    const auto *help = static_cast<QHelpEvent *>(event);
    // Passing the widget's rect keeps the tip up while the pointer stays inside it, and 3000 ms
    // closes it anyway. Returning true stops Qt's own tip.
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, widget->rect(), 3000);
    return true;
}

} // namespace tarvo
