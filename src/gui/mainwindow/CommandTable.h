// The main window's commands: menu items, shortcuts and tool buttons bound to handlers.
#pragma once

#include "gui/mainwindow/TypeAhead.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace tarvo {

class ToolbarPanel;

// One command of the main window. `id` is the object name of its menu item
// (the main menu lays the items out by id); the text, shortcut and help
// context dress that item, `toolButton` (1..11, 0 for none) binds a tool
// button to it. A command without a handler is shown, but disabled, and so
// are its shortcut and tool button.
struct Command {
    const char *id;
    const char *text;
    QKeySequence shortcut = {};
    int helpContext = 0;
    int toolButton = 0;
    std::function<void()> run = {};
};

// Lines of the recipe view that open a window about what they name; the
// alcohol line opens the BAC assistant with the shown recipe.
enum class ViewLink { Ingredient, DictionaryTerm, Garnish, DrinkAlcohol };

// The registry every subsystem adds its commands to, from a file of its own.
// It owns no windows: handlers capture what they open.
class CommandTable : public QObject {
    Q_OBJECT
public:
    // Binds the actions found by object name among `window`'s children and
    // the buttons of `toolbar`, which start disabled.
    CommandTable(QWidget &window, ToolbarPanel &toolbar, QMenu &printMenu);
    ~CommandTable() override;

    // Dresses and binds the menu items of `commands`. An id the menu does
    // not lay out is a programming error.
    void add(const std::vector<Command> &commands);
    // What a click on a line of the recipe view opens (an ingredient code or
    // a record number); unregistered links open nothing.
    void addLink(ViewLink link, std::function<void(int)> open);
    // A dialog's type-ahead pair that the application's key routing drives.
    void addTypeAheadRoute(const TypeAheadRoute &route);

    // Runs the handler of a command; false when it has none or is disabled.
    bool run(const QString &id) const;
    bool openLink(ViewLink link, int number) const;
    bool hasLink(ViewLink link) const { return m_links.count(link) != 0; }
    const QList<TypeAheadRoute> &typeAheadRoutes() const { return m_routes; }

    // Commands that apply only in some states (a narrowed list, ...). A
    // command is enabled when it has a handler and is available.
    void setAvailable(const QString &id, bool available);
    bool isEnabled(const QString &id) const;
    bool isAvailable(const QString &id) const;

    // Help context of a menu item; 0 when it has none.
    static int helpContext(const QAction *action);

protected:
    // An enabled command's Ctrl or Alt shortcut wins over a text field's own
    // binding of that key (Ctrl+E, Ctrl+A, Ctrl+C ... in a line edit) while
    // the field is in the main window. Keys without Ctrl or Alt (typing,
    // Backspace, arrows) and combinations no command claims stay the field's.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QAction *action = nullptr;
        std::function<void()> run;
        bool available = true;
    };
    void updateEnabled(const QString &id);
    void updatePrintButton();
    bool claimsShortcut(const QKeySequence &key) const;

    QWidget &m_window;
    ToolbarPanel &m_toolbar;
    QMenu &m_printMenu;
    std::map<QString, Entry> m_entries;
    std::map<int, QString> m_buttons;       // tool button -> command id
    std::map<ViewLink, std::function<void(int)>> m_links;
    QList<TypeAheadRoute> m_routes;
};

} // namespace tarvo
