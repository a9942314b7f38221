// The one-name dialog of the category and flavor lists.
#include "gui/maintenance/NameDialog.h"

#include "core/maintenance/EditedName.h"
#include "gui/dialogs/FormControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvo {

NameDialog::NameDialog(DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_edit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TKatEditDialog"));
    useFormFont();
    setClientSize(310, 130);
    auto *label = new QLabel(QStringLiteral("&Name:"), this);
    label->setGeometry(16, 36, 260, 14);
    label->setBuddy(m_edit);
    m_edit->setObjectName(QStringLiteral("Edit"));
    m_edit->setMaxLength(static_cast<int>(kListNameLength));
    m_edit->setGeometry(16, 52, 260, 21);
    addOkButton(QRect(104, 88, 80, 25));
    connect(formButton(QStringLiteral("Cancel"), "AbbrechenButton", this, QRect(196, 88, 80, 25)), &QPushButton::clicked, this,
            &QDialog::reject);
}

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
    m_edit->setText(m_edit->text().trimmed());
    if (m_edit->text() == m_initial)
        reject();
    else
        SkinnedDialog::accept();
}

} // namespace tarvo
