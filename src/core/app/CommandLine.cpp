// Parsing of the program's command-line switches, and the debug report's text.
#include "core/app/CommandLine.h"

#include "core/text/AsciiCase.h"

namespace tarvo {

namespace {

// Each character goes through asciiLower, so switches match in any letter case: "NoScroll" becomes
// "noscroll".
std::string lowered(std::string text)
{
    for (char &c : text)
        c = asciiLower(c);
    return text;
}

} // namespace

// A missing argument becomes an empty string, which matches no switch. noscroll and werbung are
// accepted in either of the first two positions, canr and debug only first: {"debug", "noscroll"}
// sets debug and noScroll.
CommandLineSwitches parseCommandLine(const std::vector<std::string> &arguments)
{
    const std::string first = arguments.size() > 0 ? lowered(arguments[0]) : std::string();
    const std::string second = arguments.size() > 1 ? lowered(arguments[1]) : std::string();
    CommandLineSwitches s;
    s.noScroll = first == "noscroll" || second == "noscroll";
    s.maintenance = first == "canr";
    s.advertising = first == "werbung" || second == "werbung";
    s.debug = first == "debug";
    return s;
}

std::string debugReport(const DirectorySet &dirs, int recipeCount)
{
    return "program: " + dirs.program + "\r" + "data: " + dirs.data + "\r" + "pics: " + dirs.pic + "\r"
           + "sound: " + dirs.sound + "\r" + "recipes: " + std::to_string(recipeCount) + "\r" + "release: "
           + kReleaseDate;
}

} // namespace tarvo
