// The one-name dialog of the category and flavor lists.
#include "gui/maintenance/NameDialog.h"

#include "core/maintenance/EditedName.h"
#include "gui/dialogs/FormControls.h"

#include <QLineEdit>
#include <QPushButton>

namespace tarvo {

NameDialog::NameDialog(DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
{
    setObjectName(QStringLiteral("TKatEditDialog"));
    setClientSize(310, 130);
    m_edit = formControl<QLineEdit>("Edit", this, QRect(16, 52, 260, 21));
    m_edit->setMaxLength(static_cast<int>(kListNameLength));
    formCaption(QStringLiteral("&Name:"), this, QRect(16, 36, 260, 14), m_edit);
    addOkButton(QRect(104, 88, 80, 25));
    formCancelButton(this, "AbbrechenButton", QRect(196, 88, 80, 25));
}

// m_initial keeps the shown text so accept can tell an unchanged name from a new one.
bool NameDialog::ask(const QString &caption, const QString &text)
{
    setWindowTitle(caption);
    m_edit->setText(text);
    m_initial = text;
    m_edit->setFocus();
    return exec() == mrOk;
}

QString NameDialog::text() const
{
    return m_edit->text();
}

void NameDialog::accept()
{
    // The trimmed text stays in the field, so text() returns it. An unchanged name counts as
    // cancel: Rum shown and confirmed as "Rum " makes ask return false, as does an empty field
    // when adding.
    m_edit->setText(m_edit->text().trimmed());
    if (m_edit->text() == m_initial)
        reject();
    else
        SkinnedDialog::accept();
}

} // namespace tarvo
