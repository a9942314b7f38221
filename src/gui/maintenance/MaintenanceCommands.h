// The commands that edit recipes and the base tables.
#pragma once

#include "gui/mainwindow/CommandTable.h"

namespace tarvo {

// Owns the subsystem's long-lived windows and adds its commands: the recipe editing and table maintenance commands.
// Their windows are not built yet, so the commands have no handlers and
// stay disabled.
class MaintenanceCommands {
public:
    explicit MaintenanceCommands(CommandTable &commands);
};

} // namespace tarvo
