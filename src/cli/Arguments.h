// The command line of tarvo-cli: command and option descriptions, parsing and help texts.
#pragma once

#include "core/Result.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The command line of tarvo-cli: a command, its positional arguments and
// its options, checked against the command's description.
namespace tarvo::cli {

struct OptionSpec {
    std::string name;      // "--bar"; a one-letter alias may follow in `alias`
    std::string valueName; // empty for a flag
    std::string help;
    std::string alias;     // "-o"
};

struct CommandSpec {
    std::string name;
    std::string arguments; // "NAME", "FILE", ...
    int minPositional = 0;
    int maxPositional = 0;
    std::string summary;
    std::string description;
    std::vector<OptionSpec> options;
};

// The options every command takes.
const std::vector<OptionSpec> &CommonOptions();

struct Invocation {
    const CommandSpec *command = nullptr;
    std::vector<std::string> positional;
    // In command-line order (--with and --or pair up by order), names as in the spec.
    std::vector<std::pair<std::string, std::string>> options;
    bool json = false;
    bool help = false;
    std::string dataDir;

    bool has(const std::string &name) const;
    // The last value given for the option.
    std::optional<std::string> value(const std::string &name) const;
};

// Checks the arguments (after the program name). "--help" anywhere after
// the command asks for the command's help; without a command, or with
// "help"/"--help" alone, `command` stays null and `help` is set.
Result<Invocation> ParseArguments(const std::vector<std::string> &args, const std::vector<CommandSpec> &commands);

// The help of one command, or the overview of all.
std::string CommandHelp(const CommandSpec &command);
std::string OverviewHelp(const std::vector<CommandSpec> &commands);

} // namespace tarvo::cli
