// AppContext: what lives from start-up to exit and the main window and dialogs share.
#pragma once

#include "core/app/CommandLine.h"
#include "core/config/CategoryLists.h"
#include "core/config/Options.h"
#include "core/config/SavedSearches.h"
#include "core/records/Database.h"
#include "core/rules/PickLists.h"
#include "gui/dialogs/DialogEnvironment.h"

#include <QString>

#include <functional>

namespace tarvo {

class HelpWindow;
class SoundEffects;

// Everything that lives from start-up to exit and that the main window and
// the dialogs share. Made once by the start-up and passed by reference.
struct AppContext {
    DirectorySet dirs;
    CommandLineSwitches switches;
    Options options;
    CategoryLists lists;
    PickLists pickLists;
    SavedSearches searches;
    Database database;
    bool readOnly = false;
    int colourDepth = 32;
    int totalRecipes = 0;
    DialogEnvironment dialogs;
    // Shows a message that ends the program (a plain message box).
    std::function<void(const QString &text, const QString &caption)> fatalMessage;
    SoundEffects *sounds = nullptr;
    HelpWindow *help = nullptr;

    bool lowColour() const { return colourDepth < 16; }
};

} // namespace tarvo
