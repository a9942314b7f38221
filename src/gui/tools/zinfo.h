#pragma once

#include "gui/dialogs/OwnFenster.h"
#include "gui/tools/InfoWidgets.h"

class QLabel;
class QMenu;
class QPushButton;

namespace tarvo {

struct AppContext;
class TMeldungDialog;

// Information on one ingredient: name, alcohol and comment.
class TZInfoDialog : public TOwnFenster {
    Q_OBJECT
public:
    TZInfoDialog(AppContext &ctx, TMeldungDialog &messages, QWidget *parent = nullptr);

    // Fills the window for ingredient `code`; false (nothing changed) when
    // ZU has no such ingredient.
    bool load(int code);
    // load() and show modally; mrCancel without showing for an unknown code.
    int showIngredient(int code);

    QLabel *Namelabel = nullptr;
    QLabel *Prozentlabel = nullptr;
    InfoMemo *Ausgabememo = nullptr;
    QMenu *PopupMenu = nullptr;
    QAction *Clipboard = nullptr;
    QPushButton *OkButton = nullptr;

    std::string clipboardText() const { return m_view.clipboardText(); }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    AppContext &m_ctx;
    TMeldungDialog &m_messages;
    IngredientInfoView m_view;
};

} // namespace tarvo
