// The barman's dictionary: terms from BA, ingredients from ZU and garnishes from DE.
#pragma once

#include "gui/app/PickListBinding.h"
#include "gui/dialogs/SkinnedDialog.h"
#include "gui/tools/InfoWidgets.h"

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;

namespace tarvo {

struct AppContext;
class MessageDialog;

// The barman's dictionary: technical terms from BA, ingredients from ZU and
// garnishes from DE, each page a list with the selected entry's text. The
// page and the selections stay as they were between showings.
class DictionaryDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // Loads the term list from BA (into the program's pick lists).
    DictionaryDialog(AppContext &ctx, MessageDialog &messages, QWidget *parent = nullptr);

    QTabWidget *tabs = nullptr;
    QListWidget *termList = nullptr;
    QLabel *termPicture = nullptr;
    QLabel *termLabel = nullptr;
    InfoMemo *termMemo = nullptr;
    QListWidget *ingredientList = nullptr;
    QLabel *nameLabel = nullptr;
    QLabel *alcoholLabel = nullptr;
    InfoMemo *textMemo = nullptr;
    QListWidget *garnishList = nullptr;
    QLabel *garnishPicture = nullptr;
    QLabel *garnishLabel = nullptr;
    InfoMemo *garnishMemo = nullptr;
    QMenu *contextMenu = nullptr;
    QAction *copyAction = nullptr;
    QPushButton *okButton = nullptr;

    // The text the "Clipboard" item copies from the page shown.
    std::string clipboardText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QWidget *makePage(const QString &caption, QListWidget *&list);
    void termListClicked();
    void ingredientListClicked();
    void garnishListClicked();
    void copyEntry();

    AppContext &m_ctx;
    MessageDialog &m_messages;
    PickListBinding m_terms;
    PickListBinding m_ingredients;
    PickListBinding m_garnishes;
    EntryInfoView m_termView;
    IngredientInfoView m_ingredientView;
    EntryInfoView m_garnishView;
};

} // namespace tarvo
