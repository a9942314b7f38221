// The name prompt of saving a search.
#include "gui/finding/SavedSearchDialog.h"

#include "core/config/SavedSearches.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvo {

SavedSearchDialog::SavedSearchDialog(DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
{
    setObjectName(QStringLiteral("TSaveSuchedialog"));
    setHelpContext(2310);
    useFormFont();
    setClientSize(300, 110);
    auto *label = new QLabel(QStringLiteral("&Name:"), this);
    label->setGeometry(20, 40, 60, 16);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Edit"));
    m_edit->setMaxLength(int(kMaxSearchNameLength));
    m_edit->setGeometry(20, 58, 260, 22);
    label->setBuddy(m_edit);
    addOkButton(QRect(110, 92, 80, 25));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("AbbrechenButton"));
    cancel->setGeometry(200, 92, 80, 25);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> SavedSearchDialog::askName(const QString &name)
{
    setWindowTitle(QStringLiteral("Save"));
    m_edit->setText(name);
    m_edit->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_edit->text();
}

} // namespace tarvo
