// Information on one ingredient: name, alcohol and comment.
#pragma once

#include "gui/dialogs/SkinnedDialog.h"
#include "gui/tools/InfoWidgets.h"

class QLabel;
class QMenu;
class QPushButton;

namespace tarvo {

struct AppContext;
class MessageDialog;

// Information on one ingredient: name, alcohol and comment.
class IngredientInfoBox : public SkinnedDialog {
    Q_OBJECT
public:
    IngredientInfoBox(AppContext &ctx, MessageDialog &messages, QWidget *parent = nullptr);

    // Fills the window for ingredient `code`; false (nothing changed) when
    // ZU has no such ingredient.
    bool load(int code);

    QLabel *nameLabel = nullptr;
    QLabel *alcoholLabel = nullptr;
    InfoMemo *textMemo = nullptr;
    QMenu *contextMenu = nullptr;
    QAction *copyAction = nullptr;
    QPushButton *okButton = nullptr;

    std::string clipboardText() const { return m_view.clipboardText(); }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    AppContext &m_ctx;
    MessageDialog &m_messages;
    IngredientInfoView m_view;
};

} // namespace tarvo
