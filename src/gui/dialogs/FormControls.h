// Small builders for the controls the dialogs place by hand.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace tarvo {

// A button at `where` named `name`; Enter never presses it by itself (the
// dialog's default button, or the dialog's own key handling, takes Enter).
QPushButton *formButton(const QString &caption, const char *name, QWidget *parent, const QRect &where);

// A word-wrapped text at `where`, aligned to the top left, bold on request.
QLabel *wrappedText(const QString &text, QWidget *parent, const QRect &where, bool bold = false);

} // namespace tarvo
