// The configuration commands: options, display and font pages, backup and restore.
#include "gui/config/ConfigCommands.h"

#include "core/backup/Backup.h"
#include "core/backup/BackupMessages.h"
#include "core/backup/Restore.h"
#include "core/config/OptionChanges.h"
#include "gui/app/AppContext.h"
#include "gui/app/Music.h"
#include "gui/app/ReadOnlyNotice.h"
#include "gui/app/Windows1252.h"
#include "gui/config/DirectoryChooserDialog.h"
#include "gui/config/OptionsDialog.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/mainwindow/RecipeBrowser.h"

#include <QApplication>
#include <QWidget>

#include <optional>

namespace tarvo {

namespace {

// Lines a message needs: one per '\r'-separated line.
int linesOf(const std::string &text)
{
    // Example: "a\rb\rc" holds two '\r' and needs 3 lines.
    return 1 + int(std::count(text.begin(), text.end(), '\r'));
}

QString shown(const std::string &text)
{
    // The core's message texts are Windows-1252 bytes and go through the one conversion before
    // they are shown.
    return fromWindows1252(text);
}

// The wait cursor while the tables are closed for a copy.
class WaitCursor {
public:
    // The override cursor is restored in the destructor, so it also goes when the block is left
    // early.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Not a page: openOptions takes it to mean the dialog stays on the page it showed last.
constexpr int kLastUsedPage = -1;

// The directory the user picks for a backup or a restore; none when the
// data are read-only or the chooser is cancelled.
std::optional<std::string> chosenDirectory(const CommandHost &host, DirectoryChooserDialog::Mode mode)
{
    // In read-only mode the notice is shown and no chooser opens.
    if (refusedReadOnly(host.ctx.readOnly, host.messages))
        return std::nullopt;
    DirectoryChooserDialog chooser(mode, host.ctx.dirs.data, host.messages, host.ctx.dialogs, &host.window);
    // Any result other than Accepted counts as cancelled.
    if (host.browser.execModal(chooser) != QDialog::Accepted)
        return std::nullopt;
    return chooser.chosenDirectory();
}

} // namespace

ConfigCommands::ConfigCommands(const CommandHost &host, MusicPlayer &music,
                               std::function<void(const OptionChanges &)> unitsChanged)
    : m_host(host)
    , m_music(music)
    , m_unitsChanged(std::move(unitsChanged))
    , m_options([host] {
        // The host is captured by value, so the factory does not depend on the constructor's
        // reference argument.
        return std::make_unique<OptionsDialog>(host.ctx.dialogs, OptionsDialog::scalableFonts(), host.ctx.lowColour(),
                                               &host.window);
    })
{
    // Each entry binds a command name and caption, an optional shortcut and two numbers to an
    // action; only the options command has a shortcut (F9).
    host.commands.add({
        {"Optionen2", "&Options", QKeySequence(Qt::Key_F9), 2600, 11, [this] { openOptions(kLastUsedPage); }},
        {"d1", "Font", {}, 0, 0, [this] { openOptions(OptionsDialog::FontPage); }},
        {"Optik1", "Display", {}, 0, 0, [this] { openOptions(OptionsDialog::DisplayPage); }},
        {"Exportieren1", "&Save current data", {}, 2050, 0, [this] { makeBackup(); }},
        {"gesicherteDateneinlesen1", "Read stored &data", {}, 2040, 0, [this] { restoreBackup(); }},
    });
}

ConfigCommands::~ConfigCommands() = default;

void ConfigCommands::openOptions(int page)
{
    // The Font and Display commands pick their page; the Options command keeps whichever page the
    // dialog showed last.
    if (page != kLastUsedPage)
        m_options->showPage(OptionsDialog::Page(page));
    // The dialog is loaded from the current options at each opening, so edits from a cancelled
    // opening are not carried over.
    m_options->load(m_host.ctx.options);
    if (m_host.browser.execModal(*m_options) != QDialog::Accepted)
        return;
    // The old options are kept to work out what changed, and result builds the new options on top
    // of them.
    const Options before = m_host.ctx.options;
    m_host.ctx.options = m_options->result(before);
    const OptionChanges changes = optionChanges(before, m_host.ctx.options);
    // The browser and the music follow every accepted change; the units callback runs only when a
    // unit changed.
    m_host.browser.reapplyOptions(changes.motifChanged);
    m_music.applyMode(MusicMode(m_host.ctx.options.backgroundMusic));
    if (changes.liquidUnitChanged || changes.alcoholUnitChanged)
        m_unitsChanged(changes);
}

void ConfigCommands::makeBackup()
{
    const std::optional<std::string> chosen = chosenDirectory(m_host, DirectoryChooserDialog::Mode::Backup);
    if (!chosen)
        return;
    const std::string &target = *chosen;
    // The closed chooser's area is redrawn before the copy holds up the event loop.
    m_host.window.repaint();
    Status result;
    {
        const WaitCursor wait;
        // A change that cannot be written back would be missing from the copy.
        result = m_host.ctx.database.close();
        // The copy runs only when the tables closed; they are reopened either way. A reopen
        // failure replaces result only when everything before it succeeded, so the first error is
        // the one reported.
        if (result)
            result = backup::makeBackup(m_host.ctx.dirs.data, target);
        if (Status reopened = m_host.ctx.database.open(m_host.ctx.dirs.data); !reopened && result)
            result = reopened;
    }
    if (!result) {
        // The error text comes from the core with '\r' line breaks; linesOf sizes the message box
        // from them.
        const std::string text = backup::backupFailedMessage(result.errorString());
        m_host.messages.error(shown(text), linesOf(text));
        return;
    }
    const std::string text = backup::backupDoneMessage(target);
    m_host.messages.inform(shown(text), linesOf(text));
}

void ConfigCommands::restoreBackup()
{
    const std::optional<std::string> source = chosenDirectory(m_host, DirectoryChooserDialog::Mode::Restore);
    if (!source)
        return;
    // The user must confirm the restore; a refusal changes nothing.
    if (!m_host.messages.ask(shown(backup::kRestoreQuestion), 4))
        return;
    m_host.window.repaint();
    backup::RestoreOutcome outcome;
    {
        const WaitCursor wait;
        outcome.status = m_host.ctx.database.close();
        // The restore runs only when the tables closed; otherwise outcome keeps the close error.
        if (outcome.status)
            outcome = backup::restoreBackup(*source, m_host.ctx.dirs.data);
    }
    // Files were not replaced, so the current data are still whole and can be opened again.
    if (!outcome.replaced) {
        // Nothing was changed: the program goes on with its data, or ends
        // when its tables cannot be opened again.
        const Status reopened = m_host.ctx.database.open(m_host.ctx.dirs.data);
        const std::string text = backup::restoreFailedMessage(outcome.status.errorString());
        m_host.messages.error(shown(text), linesOf(text));
        // Without its tables the program cannot go on, so after both messages the main window is
        // closed.
        if (!reopened) {
            m_host.messages.error(QStringLiteral("Cannot open the databases.\r") + shown(reopened.errorString()), 2);
            m_host.window.close();
        }
        return;
    }
    // Once files were replaced the program ends either way: a complete restore asks for a restart,
    // a partial one names what was left unfinished.
    const std::string text = outcome.status ? backup::kRestartMessage
                                            : backup::restoreUnfinishedMessage(outcome.status.errorString());
    m_host.messages.inform(shown(text), linesOf(text));
    // The tables stay closed; the next start opens the restored ones.
    m_host.window.close();
}

} // namespace tarvo
