// Binding of commands to the main window's menu items and tool buttons.
#include "gui/mainwindow/CommandTable.h"

#include "gui/mainwindow/ToolbarPanel.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace tarvo {

namespace {

// Property name under which add() stores a command's help context on its QAction, read back by
// helpContext().
const char *const kHelpContext = "tarvoHelpContext";
// The tool button that drops down the print menu; updatePrintButton() sets its enabled state
// rather than a Command binding.
constexpr int kPrintButton = 10;

} // namespace

CommandTable::CommandTable(QWidget &window, ToolbarPanel &toolbar, QMenu &printMenu)
    : QObject(&window)
    , m_window(window)
    , m_toolbar(toolbar)
    , m_printMenu(printMenu)
{
    // Every button starts off; add() and setAvailable() turn on only those bound to an enabled
    // command. A click on an unbound button finds nothing in m_buttons, and run() still checks the
    // handler and availability.
    for (int n = 1; n <= ToolbarPanel::kButtons; ++n)
        m_toolbar.setButtonEnabled(n, false);
    connect(&m_toolbar, &ToolbarPanel::buttonClicked, this, [this](int n) {
        if (const auto it = m_buttons.find(n); it != m_buttons.end())
            run(it->second);
    });
    // Installed on the whole application so it sees ShortcutOverride events from every widget; the
    // destructor removes it again.
    qApp->installEventFilter(this);
}

CommandTable::~CommandTable()
{
    qApp->removeEventFilter(this);
}

int CommandTable::helpContext(const QAction *action)
{
    // A null action, or one without the property, yields 0, since an invalid QVariant converts to
    // 0.
    return action ? action->property(kHelpContext).toInt() : 0;
}

void CommandTable::add(const std::vector<Command> &commands)
{
    for (const Command &c : commands) {
        const QString id = QString::fromLatin1(c.id);
        auto *action = m_window.findChild<QAction *>(id);
        // In debug builds a missing menu item stops the program here; otherwise the command is
        // skipped and none of it is bound.
        Q_ASSERT_X(action, "CommandTable::add", c.id);
        if (!action)
            continue;
        action->setText(QString::fromLatin1(c.text));
        action->setShortcut(c.shortcut);
        action->setProperty(kHelpContext, c.helpContext);
        // operator[] keeps an existing entry, so availability set through setAvailable() before
        // add() survives.
        Entry &entry = m_entries[id];
        entry.action = action;
        entry.run = c.run;
        // Commands without a handler get no connection, so their item is only shown.
        if (c.run)
            connect(action, &QAction::triggered, this, [this, id] { run(id); });
        // A later command naming the same tool button replaces the earlier binding.
        if (c.toolButton > 0)
            m_buttons[c.toolButton] = id;
        updateEnabled(id);
    }
    // Once after the whole batch, because any of the print menu's items may have changed.
    updatePrintButton();
}

void CommandTable::addLink(ViewLink link, std::function<void(int)> open)
{
    m_links[link] = std::move(open);
}

void CommandTable::addTypeAheadRoute(const TypeAheadRoute &route)
{
    m_routes.append(route);
}

bool CommandTable::run(const QString &id) const
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end() || !it->second.run || !it->second.available)
        return false;
    it->second.run();
    return true;
}

bool CommandTable::openLink(ViewLink link, int number) const
{
    const auto it = m_links.find(link);
    if (it == m_links.end())
        return false;
    it->second(number);
    return true;
}

void CommandTable::setAvailable(const QString &id, bool available)
{
    // An unknown id creates an entry with no action and no handler, which isEnabled() reports as
    // disabled until add() fills it in.
    m_entries[id].available = available;
    updateEnabled(id);
    // After updateEnabled(), so the print menu items already carry their new state when the print
    // button reads them.
    updatePrintButton();
}

bool CommandTable::isEnabled(const QString &id) const
{
    const auto it = m_entries.find(id);
    return it != m_entries.end() && it->second.run && it->second.available;
}

bool CommandTable::isAvailable(const QString &id) const
{
    const auto it = m_entries.find(id);
    // Ids that were never added count as available.
    return it == m_entries.end() || it->second.available;
}

void CommandTable::updateEnabled(const QString &id)
{
    const bool on = isEnabled(id);
    if (QAction *action = m_entries[id].action)
        action->setEnabled(on);
    // Scans every button, since several buttons may name the same command.
    for (const auto &[button, command] : m_buttons)
        if (command == id)
            m_toolbar.setButtonEnabled(button, on);
}

bool CommandTable::claimsShortcut(const QKeySequence &key) const
{
    // Reads the QAction's own enabled state, which updateEnabled() keeps equal to isEnabled(): an
    // enabled item bound to Ctrl+E claims Ctrl+E, a disabled one does not.
    for (const auto &[id, entry] : m_entries)
        if (entry.action && entry.action->isEnabled() && entry.action->shortcut() == key)
            return true;
    return false;
}

bool CommandTable::eventFilter(QObject *watched, QEvent *event)
{
    // Only key overrides aimed at widgets inside this table's window are considered; everything
    // else passes untouched.
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()
        || static_cast<QWidget *>(watched)->window() != &m_window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // Kept from the field, the override stays unaccepted and the key goes to
    // the shortcut map, which runs the menu item.
    return claimsShortcut(QKeySequence(key->keyCombination()));
}

void CommandTable::updatePrintButton()
{
    // The print button only drops its menu down: it works when an item of it does.
    bool any = false;
    // An empty print menu leaves the button disabled.
    for (const QAction *action : m_printMenu.actions())
        any = any || action->isEnabled();
    m_toolbar.setButtonEnabled(kPrintButton, any);
}

} // namespace tarvo
