// The small window for one dictionary term or one garnish, opened from the recipe view.
#pragma once

#include "core/rules/Dictionary.h"
#include "gui/dialogs/SkinnedDialog.h"
#include "gui/tools/InfoWidgets.h"

namespace tarvo {

struct DirectorySet;

// The small window for one dictionary term or one garnish, opened from a
// marked word or the garnish line of the recipe view.
class EntryInfoBox : public SkinnedDialog {
    Q_OBJECT
public:
    explicit EntryInfoBox(Database &database, const DirectorySet &dirs, DialogEnvironment &env,
                          QWidget *parent = nullptr);

    // Fills the window from BA (a term, caption "Barman's Dictionary") or DE (a
    // garnish, caption "Garnish") record `record`, without showing it.
    void load(EntryKind kind, int record);

private:
    QPushButton *m_okButton = nullptr;

    Database &m_database;
    const DirectorySet &m_dirs;
    EntryInfoView m_view;
};

} // namespace tarvo
