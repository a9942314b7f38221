// The ingredient list dialog.
#pragma once

#include "core/Result.h"
#include "gui/maintenance/MaintenanceListDialog.h"

#include <functional>

namespace tarvo {

class Database;
class IngredientEditDialog;
struct Options;

// The ingredient list: add, edit and delete records of ZU. Delivered
// ingredients cannot be deleted, used ones neither; a change of alcohol or
// measure recomputes every recipe's alcohol content.
class IngredientListDialog : public MaintenanceListDialog {
    Q_OBJECT
public:
    // `ingredients` is the pick list it shows; `options` give the units;
    // `updateAlcohol` recomputes every recipe's alcohol content.
    IngredientListDialog(Database &db, const PickList &ingredients, const Options &options,
                         std::function<Status()> updateAlcohol, const ListDialogServices &services,
                         IngredientEditDialog &editor, QWidget *parent = nullptr);

protected:
    void addEntry() override;
    void editEntry() override;
    void deleteEntry() override;

private:
    int usage(int code);
    bool ounces() const;

    Database &m_db;
    const Options &m_options;
    std::function<Status()> m_updateAlcohol;
    IngredientEditDialog &m_editor;
};

} // namespace tarvo
