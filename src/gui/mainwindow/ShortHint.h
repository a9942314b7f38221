// ShortHint: a widget's tool tip shown for three seconds only.
#pragma once

#include <QObject>

class QWidget;

namespace tarvo {

// Shows a widget's tool tip for three seconds only, as the toolbar's quick
// help does; install it on each widget whose hint should be short.
class ShortHint : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void attach(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tarvo
