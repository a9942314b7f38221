// Small builders for the controls the dialogs place by hand.
#pragma once

#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace tarvo {

// A button at `where` named `name`; Enter never presses it by itself (the
// dialog's default button, or the dialog's own key handling, takes Enter).
QPushButton *formButton(const QString &caption, const char *name, QWidget *parent, const QRect &where);

// The dialog's Cancel button named `name` at `where`: it rejects the dialog.
QPushButton *formCancelButton(QDialog *dialog, const char *name, const QRect &where);

// A button named `name` at `where` that drops down the menu it returns,
// named `menuName`.
QMenu *formMenuButton(const QString &caption, const char *name, const char *menuName, QWidget *parent,
                      const QRect &where);

// A control of type `Control` named `name` at `where`.
template <class Control>
Control *formControl(const char *name, QWidget *parent, const QRect &where)
{
    auto *control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(where);
    return control;
}

// A check box or radio button (`Choice`) named `name` at `where`.
template <class Choice>
Choice *formChoice(const QString &caption, const char *name, QWidget *parent, const QRect &where)
{
    auto *choice = formControl<Choice>(name, parent, where);
    choice->setText(caption);
    return choice;
}

// A caption at `where`; its mnemonic moves the focus to `buddy`, when given.
QLabel *formCaption(const QString &caption, QWidget *parent, const QRect &where, QWidget *buddy = nullptr);

// A word-wrapped text at `where`, aligned to the top left, bold on request.
QLabel *wrappedText(const QString &text, QWidget *parent, const QRect &where, bool bold = false);

} // namespace tarvo
