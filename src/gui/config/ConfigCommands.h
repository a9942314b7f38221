// The commands of the options, the display settings and the data backup.
#pragma once

#include "gui/app/OnFirstUse.h"
#include "gui/mainwindow/CommandHost.h"

#include <functional>
#include <memory>

namespace tarvo {

struct OptionChanges;
class MusicPlayer;
class OptionsDialog;

// Owns the options dialog, made on first use, and adds the options, font, display and backup
// commands. `unitsChanged` runs after OK changed a unit, for the windows
// that show them (the search dialog's alcohol fields, the BAC assistant's
// amount units); the options already hold the new units then.
class ConfigCommands {
public:
    ConfigCommands(const CommandHost &host, MusicPlayer &music,
                   std::function<void(const OptionChanges &)> unitsChanged);
    ~ConfigCommands();

private:
    void openOptions(int page);
    void makeBackup();
    void restoreBackup();

    CommandHost m_host;
    MusicPlayer &m_music;
    std::function<void(const OptionChanges &)> m_unitsChanged;
    OnFirstUse<OptionsDialog> m_options;
};

} // namespace tarvo
