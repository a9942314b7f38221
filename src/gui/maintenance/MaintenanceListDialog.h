#pragma once

#include "core/rules/PickLists.h"
#include "gui/dialogs/SkinnedDialog.h"

class QListWidget;
class QPushButton;

namespace tarvo {

struct AppContext;
class MessageDialog;
class ProgressWindow;

// The shape shared by the maintenance lists (recipes, ingredients,
// categories, flavors, garnishes): a list of names, each carrying a number,
// and the buttons New, Edit (also a double click), Delete and Close. The
// changed flag is cleared at every showing and set by every stored change.
class MaintenanceListDialog : public SkinnedDialog {
    Q_OBJECT
public:
    bool changed() const { return m_changed; }

protected:
    MaintenanceListDialog(AppContext &ctx, MessageDialog &messages, ProgressWindow &progress, const QString &caption,
                          int helpContext, const QString &closeCaption, QWidget *parent);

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
    void focusList();

    AppContext &m_ctx;
    MessageDialog &m_messages;
    ProgressWindow &m_progress;
    QListWidget *m_list;
    bool m_changed = false;

private:
    QPushButton *button(const QString &caption, const char *name, int y);
};

} // namespace tarvo
