// The commands of the options, the display settings and the data backup.
#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace tarvo {

struct AppContext;
class CommandTable;
class MessageDialog;
struct OptionChanges;
class MusicPlayer;
class OptionsDialog;
class RecipeBrowser;

// Owns the options dialog and adds the options, font, display and backup
// commands. `unitsChanged` runs after OK changed a unit, for the windows
// that show them (the search dialog's alcohol fields, the BAC assistant's
// amount units); the options already hold the new units then.
class ConfigCommands {
public:
    ConfigCommands(AppContext &ctx, RecipeBrowser &browser, MessageDialog &messages, CommandTable &commands,
                   QWidget &window, MusicPlayer &music, std::function<void(const OptionChanges &)> unitsChanged);
    ~ConfigCommands();

private:
    void openOptions(int page);
    void makeBackup();
    void restoreBackup();

    AppContext &m_ctx;
    RecipeBrowser &m_browser;
    MessageDialog &m_messages;
    QWidget &m_window;
    MusicPlayer &m_music;
    std::function<void(const OptionChanges &)> m_unitsChanged;
    std::unique_ptr<OptionsDialog> m_options;
};

} // namespace tarvo
