#pragma once

#include "core/rules/PickLists.h"
#include "gui/dialogs/OwnFenster.h"
#include "gui/tools/InfoWidgets.h"

#include <vector>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace tarvo {

struct AppContext;
class TMeldungDialog;

// Information on several ingredients: a list filled by the caller (the
// shown recipe's ingredients, or the search dialog's choices) and the
// selected ingredient's name, alcohol and comment.
class TZutateninfodialog : public TOwnFenster {
    Q_OBJECT
public:
    TZutateninfodialog(AppContext &ctx, TMeldungDialog &messages, QWidget *parent = nullptr);

    // Replaces the list: names carrying ingredient codes, in this order.
    void setEntries(const std::vector<PickEntry> &entries);
    // The text the "Zwischenablage" item copies.
    std::string clipboardText() const { return m_view.clipboardText(); }

    QListWidget *HListbox = nullptr;
    QLabel *Namelabel = nullptr;
    QLabel *Prozentlabel = nullptr;
    InfoMemo *Ausgabememo = nullptr;
    QMenu *PopupMenu = nullptr;
    QAction *Zwischenablage = nullptr;
    QPushButton *OkButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void HListboxClick();

    AppContext &m_ctx;
    TMeldungDialog &m_messages;
    IngredientInfoView m_view;
};

} // namespace tarvo
