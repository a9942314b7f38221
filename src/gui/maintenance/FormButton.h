// A push button of a maintenance form that never takes Enter for itself.
#pragma once

#include <QPushButton>
#include <QRect>

namespace tarvo {

// A push button of a maintenance form that never takes Enter for itself
// (Enter belongs to the default OK button or to a field's own action).
inline QPushButton *formButton(const QString &caption, const char *name, const QRect &where, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setGeometry(where);
    return b;
}

} // namespace tarvo
