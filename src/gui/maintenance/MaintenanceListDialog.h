// The base of the maintenance list dialogs.
#pragma once

#include "core/Result.h"
#include "core/rules/PickLists.h"
#include "gui/app/PickListBinding.h"
#include "gui/dialogs/SkinnedDialog.h"

#include <functional>
#include <optional>

class QListWidget;
class QPushButton;

namespace tarvo {

class MessageDialog;
class ProgressWindow;

// What every maintenance list works with besides its data: the dialog
// frame, the message and progress windows, and whether the data may change.
struct ListDialogServices {
    DialogEnvironment &env;
    MessageDialog &messages;
    ProgressWindow &progress;
    bool readOnly;
};

// The shape shared by the maintenance lists (recipes, ingredients,
// categories, flavors, garnishes): a list of names, each carrying a number,
// and the buttons New, Edit (also a double click), Delete and Close. The
// changed flag is cleared at every showing and set by every stored change.
// A list that shows a pick list follows it: it reloads at a showing only
// when the pick list was rebuilt since.
class MaintenanceListDialog : public SkinnedDialog {
    Q_OBJECT
public:
    bool changed() const { return m_changed; }

protected:
    MaintenanceListDialog(const ListDialogServices &services, const QString &caption, int helpContext,
                          const QString &closeCaption, const PickList *shown, QWidget *parent);

    virtual void addEntry() = 0;
    virtual void editEntry() = 0;
    virtual void deleteEntry() = 0;

    void showEvent(QShowEvent *event) override;

    // The read-only notice when the data may not change; true then.
    bool refusedReadOnly();
    void inform(const QString &text, int lines);
    bool ask(const QString &text, int lines);

    // True when an entry is selected; else the message, and the list focused.
    bool requireSelection(const std::string &message, int lines);
    void fill(const std::vector<PickEntry> &entries);
    int selectedRow() const;
    int selectedData() const;
    QString selectedText() const;
    int count() const;
    // Inserts keeping the list sorted (ignoring case) or at the end; selects it.
    void insertEntry(const QString &text, int data, bool sorted);
    void renameSelected(const QString &text);
    // Removes the selected entry and selects the first, focused.
    void removeSelected();
    // Asks `question`; on yes deletes the selected entry's data with
    // `remove`, then the entry. A failure is shown and the entry stays; the
    // data count as changed from the attempt on.
    void deleteSelected(const std::string &question, int lines, const std::function<Status()> &remove);
    void focusList();

    ProgressWindow &progress() { return m_progress; }
    QListWidget *listWidget() const { return m_list; }
    void setChanged() { m_changed = true; }

private:
    QPushButton *button(const QString &caption, const char *name, int y);

    MessageDialog &m_messages;
    ProgressWindow &m_progress;
    bool m_readOnly;
    QListWidget *m_list;
    std::optional<PickListBinding> m_binding;
    bool m_changed = false;
};

} // namespace tarvo
