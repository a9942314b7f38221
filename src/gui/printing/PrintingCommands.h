// The print commands of the File menu and the print drop-down.
#pragma once

#include "gui/mainwindow/CommandTable.h"

namespace tarvo {

// Owns the subsystem's long-lived windows and adds its commands: the print commands.
// Their windows are not built yet, so the commands have no handlers and
// stay disabled.
class PrintingCommands {
public:
    explicit PrintingCommands(CommandTable &commands);
};

} // namespace tarvo
