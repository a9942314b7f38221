// The garnish form: name and description, checked on OK.
#include "gui/maintenance/GarnishEditDialog.h"

#include "core/maintenance/EditedName.h"
#include "gui/dialogs/FormControls.h"
#include "gui/maintenance/FileText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarvo {

namespace {
// Passed to limitLength for the comment memo below.
constexpr int kMaxDescription = 2000;
}

GarnishEditDialog::GarnishEditDialog(DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
{
    setObjectName(QStringLiteral("TDekoEditDialog"));
    setClientSize(390, 300);
    m_name = formControl<QLineEdit>("NameEdit2", this, QRect(16, 50, 240, 21));
    // The name field is capped at the table's record name length, so longer names cannot be typed.
    m_name->setMaxLength(static_cast<int>(kRecordNameLength));
    formCaption(QStringLiteral("&Name:"), this, QRect(16, 34, 300, 14), m_name);
    m_memo = formControl<QPlainTextEdit>("Memo", this, QRect(16, 96, 340, 150));
    formCaption(QStringLiteral("&Comment:"), this, QRect(16, 80, 300, 14), m_memo);
    limitLength(m_memo, kMaxDescription);
    addOkButton(QRect(184, 258, 80, 25));
    formCancelButton(this, "AbbrechenButton", QRect(276, 258, 80, 25));
}

bool GarnishEditDialog::ask(const QString &caption, const QString &name, const QString &description)
{
    setWindowTitle(caption);
    m_name->setText(name);
    m_memo->setPlainText(description);
    // The starting values are kept for accept(); the description is read back from the memo so the
    // comparison uses the widget's own form of the text.
    m_initialName = name;
    m_initialDescription = m_memo->toPlainText();
    m_name->setFocus();
    return exec() == mrOk;
}

QString GarnishEditDialog::name() const
{
    return m_name->text();
}

QString GarnishEditDialog::description() const
{
    return m_memo->toPlainText();
}

// OK with nothing changed is treated as Cancel, so ask() returns false. The name is compared after
// trimming, so adding only leading or trailing spaces does not count as a change.
void GarnishEditDialog::accept()
{
    if (m_memo->toPlainText() != m_initialDescription || m_name->text().trimmed() != m_initialName)
        SkinnedDialog::accept();
    else
        reject();
}

} // namespace tarvo
