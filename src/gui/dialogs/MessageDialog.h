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

    // Shows `text` (lines separated by '\r') under `caption` ("Message",
    // "Question" or "Error") with room for `lines` lines, modally. With
    // `yesNo` it offers "&Yes"/"&No" and returns mrYes or mrNo, else "OK"
    // and returns mrOk; the close box returns mrCancel.
    int showModal(const QString &text, const QString &caption, int lines, bool yesNo);

    // Sets up the window as showModal does, without showing it.
    void prepare(const QString &text, const QString &caption, int lines, bool yesNo);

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
