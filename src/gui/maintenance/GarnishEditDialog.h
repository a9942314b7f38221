// The form for one garnish: its name and description.
#pragma once

#include "gui/dialogs/SkinnedDialog.h"

class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

struct DialogEnvironment;

// The form for one garnish: its name and description.
class GarnishEditDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit GarnishEditDialog(DialogEnvironment &env, QWidget *parent = nullptr);

    // Shows the form. True after OK when the description changed or the
    // trimmed name differs from the one shown.
    bool ask(const QString &caption, const QString &name, const QString &description);
    // The name last entered (the recipe editor reselects by it).
    QString name() const;
    QString description() const;

private:
    void accept() override;

    QLineEdit *m_name;
    QPlainTextEdit *m_memo;
    QString m_initialName;
    QString m_initialDescription;
};

} // namespace tarvo
