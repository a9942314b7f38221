#pragma once

#include "gui/app/PickListBinding.h"
#include "gui/dialogs/OwnFenster.h"
#include "gui/tools/InfoWidgets.h"

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;

namespace tarvo {

struct AppContext;
class TMeldungDialog;

// The barman's dictionary: technical terms from BA, ingredients from ZU and
// garnishes from DE, each page a list with the selected entry's text. The
// page and the selections stay as they were between showings.
class TLexikonDialog : public TOwnFenster {
    Q_OBJECT
public:
    // Loads the term list from BA (into the program's pick lists).
    TLexikonDialog(AppContext &ctx, TMeldungDialog &messages, QWidget *parent = nullptr);

    QTabWidget *DasControl = nullptr;
    QListWidget *FachListbox = nullptr;
    QLabel *FachImage = nullptr;
    QLabel *FachLabel = nullptr;
    InfoMemo *FachMemo = nullptr;
    QListWidget *HListbox = nullptr;
    QLabel *Namelabel = nullptr;
    QLabel *Prozentlabel = nullptr;
    InfoMemo *Ausgabememo = nullptr;
    QListWidget *DekoListbox = nullptr;
    QLabel *dekoimage = nullptr;
    QLabel *Dekonamelabel = nullptr;
    InfoMemo *DekoMemo = nullptr;
    QMenu *PopupMenu = nullptr;
    QAction *Clipboard = nullptr;
    QPushButton *OkButton = nullptr;

    // The text the "Clipboard" item copies from the page shown.
    std::string clipboardText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QWidget *makePage(const QString &caption, QListWidget *&list);
    void FachListboxClick();
    void HListboxClick();
    void DekoListboxClick();
    void ClipboardClick();

    AppContext &m_ctx;
    TMeldungDialog &m_messages;
    PickListBinding m_terms;
    PickListBinding m_ingredients;
    PickListBinding m_garnishes;
    EntryInfoView m_termView;
    IngredientInfoView m_ingredientView;
    EntryInfoView m_garnishView;
};

} // namespace tarvo
