// Information on several ingredients: a list and the selected one's details.
#pragma once

#include "core/rules/PickLists.h"
#include "gui/dialogs/SkinnedDialog.h"
#include "gui/tools/InfoWidgets.h"

#include <vector>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace tarvo {

struct AppContext;
class MessageDialog;

// Information on several ingredients: a list filled by the caller (the
// shown recipe's ingredients, or the search dialog's choices) and the
// selected ingredient's name, alcohol and comment.
class IngredientsInfoDialog : public SkinnedDialog {
    Q_OBJECT
public:
    IngredientsInfoDialog(AppContext &ctx, MessageDialog &messages, QWidget *parent = nullptr);

    // Replaces the list: names carrying ingredient codes, in this order.
    void setEntries(const std::vector<PickEntry> &entries);
    // The text the "Copy to Clipboard" item copies.
    std::string clipboardText() const { return m_view.clipboardText(); }

    QListWidget *ingredientList = nullptr;
    QLabel *nameLabel = nullptr;
    QLabel *alcoholLabel = nullptr;
    InfoMemo *textMemo = nullptr;
    QMenu *contextMenu = nullptr;
    QAction *copyAction = nullptr;
    QPushButton *okButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void ingredientListClicked();

    AppContext &m_ctx;
    MessageDialog &m_messages;
    IngredientInfoView m_view;
};

} // namespace tarvo
