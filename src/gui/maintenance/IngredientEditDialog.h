// The form for one ingredient: name, measure, alcohol content, print switch, comment.
#pragma once

#include "core/maintenance/IngredientEditing.h"
#include "gui/dialogs/SkinnedDialog.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace tarvo {

class Database;
class MessageDialog;
class UpDownArrows;

// The form for one ingredient: name, measure, alcohol content, the
// "do not print" switch and a comment. OK runs the checks in order.
class IngredientEditDialog : public SkinnedDialog {
    Q_OBJECT
public:
    IngredientEditDialog(DialogEnvironment &env, Database &db, MessageDialog &messages, QWidget *parent = nullptr);

    // Shows `form` for the ingredient `editCode` (0 for a new one). True
    // after OK when something changed; then form() and change() tell what.
    bool ask(const QString &caption, const IngredientForm &shown, int editCode, int alcoholUnit, bool ounces);
    const IngredientForm &form() const { return m_form; }
    const IngredientChange &change() const { return m_change; }

private:
    void accept() override;
    void alcoholEdited();
    int chosenKind() const;

    Database &m_db;
    MessageDialog &m_messages;
    QLineEdit *m_name;
    QRadioButton *m_kinds[5];
    QLineEdit *m_alcohol;
    UpDownArrows *m_arrows;
    QCheckBox *m_doNotPrint;
    QPlainTextEdit *m_memo;
    IngredientForm m_shown;
    IngredientForm m_form;
    IngredientChange m_change;
    int m_editCode = 0;
    int m_alcoholUnit = 1;
};

} // namespace tarvo
