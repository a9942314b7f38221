// The name prompt of saving a search.
#include "gui/finding/SavedSearchDialog.h"

#include "core/config/SavedSearches.h"
#include "gui/dialogs/FormControls.h"

#include <QLineEdit>
#include <QPushButton>

namespace tarvo {

// The controls are built once here; askName reuses them for every prompt and only resets the
// title, text and focus.
SavedSearchDialog::SavedSearchDialog(DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
{
    setObjectName(QStringLiteral("TSaveSuchedialog"));
    setHelpContext(2310);
    setClientSize(330, 140); // the frame takes 32 pixels at the right, 9 at the bottom
    m_edit = formControl<QLineEdit>("Edit", this, QRect(20, 58, 260, 22));
    // Typing stops at kMaxSearchNameLength characters, and a longer preset name handed to askName
    // is cut to that length.
    m_edit->setMaxLength(int(kMaxSearchNameLength));
    formCaption(QStringLiteral("&Name:"), this, QRect(20, 40, 60, 16), m_edit);
    addOkButton(QRect(110, 92, 80, 25));
    formCancelButton(this, "AbbrechenButton", QRect(200, 92, 80, 25));
}

std::optional<QString> SavedSearchDialog::askName(const QString &name)
{
    setWindowTitle(QStringLiteral("Save"));
    m_edit->setText(name);
    m_edit->setFocus();
    // exec blocks until the dialog closes; any result other than Accepted, whether Cancel or
    // closing the window, gives nullopt.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The text is returned as typed; an empty name is not refused here.
    return m_edit->text();
}

} // namespace tarvo
