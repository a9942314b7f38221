#pragma once

#include "gui/app/PickListBinding.h"
#include "gui/maintenance/MaintenanceListDialog.h"

namespace tarvo {

class IngredientEditDialog;

// The ingredient list: add, edit and delete records of ZU. Delivered
// ingredients cannot be deleted, used ones neither; a change of alcohol or
// measure recomputes every recipe's alcohol content.
class IngredientListDialog : public MaintenanceListDialog {
    Q_OBJECT
public:
    IngredientListDialog(AppContext &ctx, MessageDialog &messages, ProgressWindow &progress, IngredientEditDialog &editor,
                         QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void addEntry() override;
    void editEntry() override;
    void deleteEntry() override;

private:
    int usage(int code);
    bool ounces() const;

    IngredientEditDialog &m_editor;
    // The list reloads only when the pick list was rebuilt since it was shown.
    PickListBinding m_binding;
};

} // namespace tarvo
