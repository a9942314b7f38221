// The program's command-line switches (noscroll, canr, werbung, debug) and the debug report.
#pragma once

#include "core/app/Directories.h"

#include <string>
#include <vector>

namespace tarvo {

struct CommandLineSwitches {
    bool noScroll = false;    // "noscroll", first or second argument: the About credits stand still
    bool maintenance = false; // "canr", first argument only: assistant codes are edited
    bool advertising = false; // "werbung", first or second argument: WERBUNG.BMP over the recipe view
    bool debug = false;       // "debug", first argument only: the directory report after start-up
    bool operator==(const CommandLineSwitches &) const = default;
};

// The switches of the arguments after the program name. Only the first two
// count; each is lower-cased and compared exactly.
CommandLineSwitches parseCommandLine(const std::vector<std::string> &arguments);

inline const std::string kReleaseDate = "02/23/2004";

// The text of the debug report; lines are separated by "\r".
std::string debugReport(const DirectorySet &dirs, int recipeCount);

} // namespace tarvo
