// Information on several ingredients: a list and the selected one's details.
#pragma once

#include "core/rules/PickLists.h"
#include "gui/dialogs/SkinnedDialog.h"
#include "gui/tools/InfoWidgets.h"

#include <vector>

class QListWidget;

namespace tarvo {

// Information on several ingredients: a list filled by the caller (the
// shown recipe's ingredients, or the search dialog's choices) and the
// selected ingredient's name, alcohol and comment.
class IngredientsInfoDialog : public SkinnedDialog {
    Q_OBJECT
public:
    IngredientsInfoDialog(Database &database, const Options &options, DialogEnvironment &env, MessageDialog &messages,
                          QWidget *parent = nullptr);

    // Replaces the list: names carrying ingredient codes, in this order.
    void setEntries(const std::vector<PickEntry> &entries);
    // The text the "Copy to Clipboard" item copies.
    std::string clipboardText() const { return m_view.clipboardText(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ingredientListClicked();

    QListWidget *m_ingredientList = nullptr;
    Database &m_database;
    const Options &m_options;
    IngredientInfoView m_view;
};

} // namespace tarvo
