// The garnish list dialog.
#pragma once

#include "gui/maintenance/MaintenanceListDialog.h"

namespace tarvo {

class Database;
class GarnishEditDialog;

// The garnish list: add, edit and delete records of DE. Its list is the
// garnish pick list, rebuilt by the refresh after every change.
class GarnishListDialog : public MaintenanceListDialog {
    Q_OBJECT
public:
    // `garnishes` is the pick list it shows.
    GarnishListDialog(Database &db, const PickList &garnishes, const ListDialogServices &services,
                      GarnishEditDialog &editor, QWidget *parent = nullptr);

protected:
    void addEntry() override;
    void editEntry() override;
    void deleteEntry() override;

private:
    int usage(int record);
    // The editor's name and description as table texts; false after a message.
    bool typedTexts(std::string &name, std::string &description);

    Database &m_db;
    GarnishEditDialog &m_editor;
};

} // namespace tarvo
