// The small window for one dictionary term or one garnish, opened from the recipe view.
#pragma once

#include "core/rules/Dictionary.h"
#include "gui/dialogs/SkinnedDialog.h"
#include "gui/tools/InfoWidgets.h"

class QLabel;
class QPushButton;

namespace tarvo {

struct AppContext;

// The small window for one dictionary term or one garnish, opened from a
// marked word or the garnish line of the recipe view.
class EntryInfoBox : public SkinnedDialog {
    Q_OBJECT
public:
    explicit EntryInfoBox(AppContext &ctx, QWidget *parent = nullptr);

    // Fills the window from BA (a term, caption "Barman's Dictionary") or DE (a
    // garnish, caption "Garnish") record `record`, without showing it.
    void load(EntryKind kind, int record);

    QLabel *pictureLabel = nullptr;
    QLabel *nameLabel = nullptr;
    InfoMemo *textMemo = nullptr;
    QPushButton *okButton = nullptr;

private:
    AppContext &m_ctx;
    EntryInfoView m_view;
};

} // namespace tarvo
