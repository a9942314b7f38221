// Small builders for the controls the dialogs place by hand.
#include "gui/dialogs/FormControls.h"

#include <QLabel>
#include <QPushButton>

namespace tarvo {

QPushButton *formButton(const QString &caption, const char *name, QWidget *parent, const QRect &where)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setGeometry(where);
    return b;
}

QLabel *wrappedText(const QString &text, QWidget *parent, const QRect &where, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(where);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

} // namespace tarvo
