// The commands of the options, the display settings and the data backup.
#pragma once

#include "gui/mainwindow/CommandTable.h"

namespace tarvo {

// Owns the subsystem's long-lived windows and adds its commands: the options, font, display and backup commands.
// Their windows are not built yet, so the commands have no handlers and
// stay disabled.
class ConfigCommands {
public:
    explicit ConfigCommands(CommandTable &commands);
};

} // namespace tarvo
