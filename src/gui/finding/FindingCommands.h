// The commands of finding drinks: search criteria, home bar and assistants.
#pragma once

#include "gui/mainwindow/CommandTable.h"

namespace tarvo {

// Owns the subsystem's long-lived windows and adds its commands: the search, home bar and assistant commands.
// Their windows are not built yet, so the commands have no handlers and
// stay disabled.
class FindingCommands {
public:
    explicit FindingCommands(CommandTable &commands);
};

} // namespace tarvo
