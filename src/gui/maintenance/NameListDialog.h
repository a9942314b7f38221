// The category and flavor list dialogs.
#pragma once

#include "core/Result.h"
#include "gui/maintenance/MaintenanceListDialog.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo {

struct AppContext;
struct CategoryLists;
class Database;
class NameDialog;
struct NameListTexts;

enum class NameListKind { Categories, Flavors };

// The category list dialog and its twin, the flavor list dialog: add,
// rename and remove names of the lists a recipe refers to by position.
class NameListDialog : public MaintenanceListDialog {
    Q_OBJECT
public:
    // `lists` are the category and flavor lists it edits in place.
    NameListDialog(Database &db, CategoryLists &lists, const ListDialogServices &services, NameDialog &names,
                   NameListKind kind, QWidget *parent = nullptr);

    NameListKind kind() const { return m_kind; }

protected:
    void showEvent(QShowEvent *event) override;
    void addEntry() override;
    void editEntry() override;
    void deleteEntry() override;

private:
    std::vector<std::string> &list() const;
    const NameListTexts &texts() const;
    int usage(int position);
    // The typed name fit for the list; empty after a message when it is not.
    std::optional<std::string> typedName();
    bool categories() const { return m_kind == NameListKind::Categories; }

    Database &m_db;
    CategoryLists &m_lists;
    NameDialog &m_names;
    NameListKind m_kind;
};

// After a list dialog reports a change: KA.DAT rewritten, that kind's pick lists rebuilt.
Status storeNameLists(AppContext &ctx, NameListKind kind);

} // namespace tarvo
