// Small builders for the controls the dialogs place by hand.
#include "gui/dialogs/FormControls.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace tarvo {

QPushButton *formButton(const QString &caption, const char *name, QWidget *parent, const QRect &where)
{
    auto *b = new QPushButton(caption, parent);
    // The parent takes ownership. The object name must be Latin-1 text.
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setGeometry(where);
    return b;
}

QPushButton *formCancelButton(QDialog *dialog, const char *name, const QRect &where)
{
    QPushButton *cancel = formButton(QStringLiteral("Cancel"), name, dialog, where);
    // Clicking ends the dialog with QDialog::Rejected.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return cancel;
}

QMenu *formMenuButton(const QString &caption, const char *name, const char *menuName, QWidget *parent,
                      const QRect &where)
{
    // InstantPopup opens the menu on a press of the whole button. The menu is the button's child,
    // so it is deleted with the button. The caller fills the returned menu.
    auto *button = formControl<QToolButton>(name, parent, where);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    menu->setObjectName(QString::fromLatin1(menuName));
    button->setMenu(menu);
    return menu;
}

QLabel *formCaption(const QString &caption, QWidget *parent, const QRect &where, QWidget *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(where);
    label->setBuddy(buddy);
    return label;
}

QLabel *wrappedText(const QString &text, QWidget *parent, const QRect &where, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(where);
    if (bold) {
        // Starts from the label's inherited font and changes only the weight, so family and size
        // stay.
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

} // namespace tarvo
