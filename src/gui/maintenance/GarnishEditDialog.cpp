// The garnish form: name and description, checked on OK.
#include "gui/maintenance/GarnishEditDialog.h"

#include "core/maintenance/EditedName.h"
#include "gui/dialogs/FormControls.h"
#include "gui/maintenance/FileText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarvo {

namespace {
constexpr int kMaxDescription = 2000;
}

GarnishEditDialog::GarnishEditDialog(DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_name(new QLineEdit(this))
    , m_memo(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("TDekoEditDialog"));
    useFormFont();
    setClientSize(390, 300);
    auto *nameLabel = new QLabel(QStringLiteral("&Name:"), this);
    nameLabel->setGeometry(16, 34, 300, 14);
    nameLabel->setBuddy(m_name);
    m_name->setObjectName(QStringLiteral("NameEdit2"));
    m_name->setMaxLength(static_cast<int>(kRecordNameLength));
    m_name->setGeometry(16, 50, 240, 21);
    auto *memoLabel = new QLabel(QStringLiteral("&Comment:"), this);
    memoLabel->setGeometry(16, 80, 300, 14);
    memoLabel->setBuddy(m_memo);
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->setGeometry(16, 96, 340, 150);
    limitLength(m_memo, kMaxDescription);
    addOkButton(QRect(184, 258, 80, 25));
    connect(formButton(QStringLiteral("Cancel"), "AbbrechenButton", this, QRect(276, 258, 80, 25)), &QPushButton::clicked, this,
            &QDialog::reject);
}

bool GarnishEditDialog::ask(const QString &caption, const QString &name, const QString &description)
{
    setWindowTitle(caption);
    m_name->setText(name);
    m_memo->setPlainText(description);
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

void GarnishEditDialog::accept()
{
    if (m_memo->toPlainText() != m_initialDescription || m_name->text().trimmed() != m_initialName)
        SkinnedDialog::accept();
    else
        reject();
}

} // namespace tarvo
