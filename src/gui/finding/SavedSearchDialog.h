// The name prompt of saving a search.
#pragma once

#include "gui/dialogs/SkinnedDialog.h"

#include <QString>

#include <optional>

class QLineEdit;

namespace tarvo {

// "Save": asks for the name of a saved search (at most 70 characters).
class SavedSearchDialog : public SkinnedDialog {
    Q_OBJECT
public:
    SavedSearchDialog(DialogEnvironment &env, QWidget *parent);

    // Shows the dialog with `name` in its field; the typed name, or nothing on Cancel.
    std::optional<QString> askName(const QString &name);

private:
    QLineEdit *m_edit;
};

} // namespace tarvo
