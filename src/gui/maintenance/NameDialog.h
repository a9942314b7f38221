// The shared name dialog of the category and flavor lists: one name.
#pragma once

#include "gui/dialogs/SkinnedDialog.h"

class QLineEdit;

namespace tarvo {

struct DialogEnvironment;

// The shared name dialog of the category and flavor lists: one name.
class NameDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit NameDialog(DialogEnvironment &env, QWidget *parent = nullptr);

    // Shows the dialog with this caption and text. True when OK was pressed
    // and the name, trimmed, differs from the text it was shown with.
    bool ask(const QString &caption, const QString &text);
    // The name last entered, trimmed after OK.
    QString text() const;

private:
    void accept() override;

    QLineEdit *m_edit;
    QString m_initial;
};

} // namespace tarvo
