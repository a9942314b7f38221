// What the main window lends each subsystem's command owner.
#pragma once

class QWidget;

namespace tarvo {

struct AppContext;
class CommandTable;
class MessageDialog;
class RecipeBrowser;

// What every subsystem's command owner works with: the program's context,
// the browsing side of the main window, its message box, the table the owner
// adds its commands to, and the window its own windows belong to. All of
// them outlive the owners.
struct CommandHost {
    AppContext &ctx;
    RecipeBrowser &browser;
    MessageDialog &messages;
    CommandTable &commands;
    QWidget &window;
};

} // namespace tarvo
