// The name prompt of saving a search.
#include "gui/finding/SavedSearchDialog.h"

#include "core/config/SavedSearches.h"
#include "gui/dialogs/FormControls.h"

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
    setClientSize(330, 140); // the frame takes 32 pixels at the right, 9 at the bottom
    auto *label = new QLabel(QStringLiteral("&Name:"), this);
    label->setGeometry(20, 40, 60, 16);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Edit"));
    m_edit->setMaxLength(int(kMaxSearchNameLength));
    m_edit->setGeometry(20, 58, 260, 22);
    label->setBuddy(m_edit);
    addOkButton(QRect(110, 92, 80, 25));
    auto *cancel = formButton(QStringLiteral("Cancel"), "AbbrechenButton", this, QRect(200, 92, 80, 25));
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
