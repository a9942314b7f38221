#pragma once

#include "gui/app/PickListBinding.h"
#include "gui/maintenance/MaintenanceListDialog.h"

namespace tarvo {

class GarnishEditDialog;

// The garnish list: add, edit and delete records of DE. Its list is the
// garnish pick list, rebuilt by the refresh after every change.
class GarnishListDialog : public MaintenanceListDialog {
    Q_OBJECT
public:
    GarnishListDialog(AppContext &ctx, MessageDialog &messages, ProgressWindow &progress, GarnishEditDialog &editor,
                      QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void addEntry() override;
    void editEntry() override;
    void deleteEntry() override;

private:
    int usage(int record);
    // The editor's name and description as table texts; false after a message.
    bool typedTexts(std::string &name, std::string &description);

    GarnishEditDialog &m_editor;
    // The list reloads only when the pick list was rebuilt since it was shown.
    PickListBinding m_binding;
};

} // namespace tarvo
