// The commands of tarvo-cli: their descriptions, running one, and the whole program.
#pragma once

#include "cli/Arguments.h"

#include <iosfwd>
#include <string>
#include <vector>

// The commands of tarvo-cli.
namespace tarvo::cli {

enum ExitCode { kSuccess = 0, kNothingFound = 1, kBadInput = 2 };

// Every command's description, in the order the overview lists them.
const std::vector<CommandSpec> &Commands();

// Runs a parsed command line: writes the result to `out`, messages to `err`.
int Run(const Invocation &invocation, std::ostream &out, std::ostream &err);

// The whole program: parse, run, exit code.
int Main(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace tarvo::cli
