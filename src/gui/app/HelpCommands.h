// The Help menu: the help index and the About box.
#pragma once

#include "gui/app/Music.h"

#include <memory>

class QWidget;

namespace tarvo {

class AboutDialog;
class CommandTable;
class HelpWindow;
class RecipeBrowser;
struct DialogEnvironment;

// Owns the About box (whose player plays the background music for the whole
// run) and adds the commands of the Help menu.
class HelpCommands {
public:
    HelpCommands(HelpWindow &help, DialogEnvironment &env, bool noScroll, RecipeBrowser &browser,
                 CommandTable &commands, QWidget &window, MusicBackend music = {});
    ~HelpCommands();

    AboutDialog &about() { return *m_about; }

private:
    std::unique_ptr<AboutDialog> m_about;
};

} // namespace tarvo
