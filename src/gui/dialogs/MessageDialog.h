// The program's message box: messages, questions and errors.
#pragma once

#include "gui/dialogs/SkinnedDialog.h"

class QLabel;
class QPushButton;

namespace tarvo {

// The program's message box: the one way it informs and asks the user.
class MessageDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit MessageDialog(DialogEnvironment &env, QWidget *parent = nullptr);

    enum class Kind { Message, Question, Error };

    // Shows `text` (lines separated by '\r') modally with room for at least
    // `lines` lines: a message or an error with "OK", a question with
    // "&Yes"/"&No". ask() is true only for Yes; result() then tells No
    // (mrNo) from the close box (mrCancel).
    void inform(const QString &text, int lines = 1);
    void error(const QString &text, int lines = 1);
    bool ask(const QString &text, int lines = 1);

    // Sets up the window as the calls above do, without showing it.
    void prepare(Kind kind, const QString &text, int lines);

    QLabel *textLabel() const { return m_text; }
    QPushButton *yesButton() const { return m_yes; }
    QPushButton *noButton() const { return m_no; }
    QPushButton *okButton() const { return m_ok; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_text;
    QPushButton *m_yes;
    QPushButton *m_no;
    QPushButton *m_ok;
};

} // namespace tarvo
