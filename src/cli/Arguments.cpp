// Parsing and help of the tarvo-cli command line.
#include "cli/Arguments.h"

namespace tarvo::cli {

// Built once on the first call. findOption and CommandHelp search a command's own options before
// these, so a command option with the same name or alias hides the common one.
const std::vector<OptionSpec> &CommonOptions()
{
    static const std::vector<OptionSpec> options = {
        {"--json", "", "machine-readable output (UTF-8 JSON on standard output)", ""},
        {"--data", "DIR", "use the tables in DIR instead of the program's data directory", ""},
        {"--help", "", "show this help", "-h"},
    };
    return options;
}

// Scans the options in command-line order. Flags are stored with an empty value, so this is true
// for a given flag, but never for --help, --json or --data, which ParseArguments keeps in their
// own fields.
bool Invocation::has(const std::string &name) const
{
    for (const auto &option : options)
        if (option.first == name)
            return true;
    return false;
}

// Keeps scanning to the end, so the last occurrence wins: "--format csv --format json" gives
// "json". A flag that was given yields an empty string, not nullopt.
std::optional<std::string> Invocation::value(const std::string &name) const
{
    std::optional<std::string> found;
    for (const auto &option : options)
        if (option.first == name)
            found = option.second;
    return found;
}

namespace {

// Matches the long name or the alias. The empty-alias check keeps a spec without an alias from
// matching an empty name.
const OptionSpec *findOption(const CommandSpec &command, const std::string &name)
{
    for (const std::vector<OptionSpec> *list : {&command.options, &CommonOptions()})
        for (const OptionSpec &o : *list)
            if (o.name == name || (!o.alias.empty() && o.alias == name))
                return &o;
    return nullptr;
}

} // namespace

Result<Invocation> ParseArguments(const std::vector<std::string> &args, const std::vector<CommandSpec> &commands)
{
    Invocation inv;
    // No arguments, a leading --help or -h, or "help" all mean help, and the remaining arguments
    // are not checked.
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        inv.help = true;
        // "help show" selects show's spec, so Main prints that command's help. An unknown name
        // after "help" leaves command null and gives the overview.
        if (args.size() > 1 && args[0] == "help")
            for (const CommandSpec &c : commands)
                if (c.name == args[1])
                    inv.command = &c;
        return inv;
    }
    // The loop does not stop at the first match, so if two specs share a name the later one is
    // taken.
    for (const CommandSpec &c : commands)
        if (c.name == args[0])
            inv.command = &c;
    if (!inv.command)
        return Error{"unknown command \"" + args[0] + "\" (try tarvo-cli --help)"};
    const CommandSpec &command = *inv.command;
    bool onlyPositional = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // A lone "-" and anything not starting with '-' are positional, as is every argument after
        // "--".
        if (onlyPositional || arg.size() < 2 || arg[0] != '-') {
            inv.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyPositional = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Only long options split at '=': "--format=csv" gives "--format" with "csv", and
        // "--format=" gives an empty inline value. "-o=x" is looked up whole as the name "-o=x".
        if (const std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const OptionSpec *spec = findOption(command, name);
        if (!spec)
            return Error{"the command " + command.name + " has no option " + name + " (try tarvo-cli " + command.name
                         + " --help)"};
        std::string value;
        // Without an inline value the next argument is always taken, even if it starts with '-':
        // "-o --json" writes to a file named "--json".
        if (!spec->valueName.empty()) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return Error{"the option " + spec->name + " needs a value " + spec->valueName};
            }
        } else if (inlineValue) {
            return Error{"the option " + spec->name + " takes no value"};
        }
        // The spec's long name is recorded, so "-o x" is stored as ("--output", "x").
        if (spec->name == "--help")
            inv.help = true;
        else if (spec->name == "--json")
            inv.json = true;
        else if (spec->name == "--data")
            inv.dataDir = value;
        else
            inv.options.emplace_back(spec->name, value);
    }
    // Help skips the count checks, so "show --help" works without NAME.
    if (inv.help)
        return inv;
    const int n = int(inv.positional.size());
    if (n < command.minPositional)
        return Error{"the command " + command.name + " needs " + command.arguments + " (try tarvo-cli " + command.name
                     + " --help)"};
    // Quotes the first surplus argument. For show (maximum 1), "show Old Fashioned" names
    // "Fashioned".
    if (n > command.maxPositional)
        return Error{"too many arguments for " + command.name + ": \"" + inv.positional[std::size_t(command.maxPositional)]
                     + "\" (names with blanks need quotes)"};
    return inv;
}

// Each option's left column is padded to 26 characters, and always gets at least two spaces. "
// -o, --output FILE" is 19 characters, so it is padded to 26. "[OPTIONS]" appears only for
// commands with options of their own.
std::string CommandHelp(const CommandSpec &command)
{
    std::string text = "Usage: tarvo-cli " + command.name + (command.options.empty() ? "" : " [OPTIONS]")
                       + (command.arguments.empty() ? "" : " " + command.arguments) + "\n\n" + command.summary + "\n";
    if (!command.description.empty())
        text += "\n" + command.description + "\n";
    text += "\nOptions:\n";
    for (const std::vector<OptionSpec> *list : {&command.options, &CommonOptions()})
        for (const OptionSpec &o : *list) {
            std::string left = "  " + (o.alias.empty() ? "" : o.alias + ", ") + o.name
                               + (o.valueName.empty() ? "" : " " + o.valueName);
            left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
            text += left + o.help + "\n";
        }
    return text;
}

std::string OverviewHelp(const std::vector<CommandSpec> &commands)
{
    std::string text = "Usage: tarvo-cli COMMAND [OPTIONS] [ARGUMENTS]\n\n"
                       "The command-line companion of Tarvo Cocktails: reads and changes the same tables.\n\n"
                       "Commands:\n";
    for (const CommandSpec &c : commands) {
        std::string left = "  " + c.name;
        // Pads to 14 columns: two spaces plus up to 12 characters of the name; resize also cuts
        // anything longer.
        left.resize(14, ' ');
        text += left + c.summary + "\n";
    }
    text += "\nEvery command takes --json (machine-readable output), --data DIR (another data\n"
            "directory) and --help. Exit status: 0 success, 1 nothing found, 2 bad arguments\n"
            "or data (the message goes to standard error).\n";
    return text;
}

} // namespace tarvo::cli
