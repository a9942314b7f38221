// Information on one ingredient: name, alcohol and comment.
#pragma once

#include "gui/dialogs/SkinnedDialog.h"
#include "gui/tools/InfoWidgets.h"

namespace tarvo {

// Information on one ingredient: name, alcohol and comment.
class IngredientInfoBox : public SkinnedDialog {
    Q_OBJECT
public:
    IngredientInfoBox(Database &database, const Options &options, DialogEnvironment &env, MessageDialog &messages,
                      QWidget *parent = nullptr);

    // Fills the window for ingredient `code`; false (nothing changed) when
    // ZU has no such ingredient.
    bool load(int code);

    std::string clipboardText() const { return m_view.clipboardText(); }

private:
    Database &m_database;
    const Options &m_options;
    IngredientInfoView m_view;
    QPushButton *m_okButton = nullptr;
};

} // namespace tarvo
