// The barman's dictionary: terms from BA, ingredients from ZU and garnishes from DE.
#pragma once

#include "gui/app/PickListBinding.h"
#include "gui/dialogs/SkinnedDialog.h"
#include "gui/tools/InfoWidgets.h"

class QListWidget;
class QPushButton;
class QTabWidget;

namespace tarvo {

class Database;
struct DialogEnvironment;
struct DirectorySet;
struct Options;
class MessageDialog;

// The barman's dictionary: technical terms from BA, ingredients from ZU and
// garnishes from DE, each page a list with the selected entry's text. The
// page and the selections stay as they were between showings.
class DictionaryDialog : public SkinnedDialog {
    Q_OBJECT
public:
    DictionaryDialog(Database &database, const PickList &terms, const PickList &ingredients, const PickList &garnishes,
                     const DirectorySet &dirs, const Options &options, DialogEnvironment &env, MessageDialog &messages,
                     QWidget *parent = nullptr);

    // The text the "Clipboard" item copies from the page shown.
    std::string clipboardText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makePage(const QString &caption, QListWidget *&list);
    void termListClicked();
    void ingredientListClicked();
    void garnishListClicked();

    QTabWidget *m_tabs = nullptr;
    QListWidget *m_termList = nullptr;
    QListWidget *m_ingredientList = nullptr;
    QListWidget *m_garnishList = nullptr;
    QPushButton *m_okButton = nullptr;

    Database &m_database;
    const DirectorySet &m_dirs;
    const Options &m_options;
    PickListBinding m_terms;
    PickListBinding m_ingredients;
    PickListBinding m_garnishes;
    EntryInfoView m_termView;
    IngredientInfoView m_ingredientView;
    EntryInfoView m_garnishView;
};

} // namespace tarvo
