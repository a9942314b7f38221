// search, assistant and shopping: the finding commands of tarvo-cli.
#pragma once

#include "cli/Arguments.h"

#include <iosfwd>
#include <vector>

// search, assistant and shopping: the finding rules from the command line.
namespace tarvo::cli {

const std::vector<CommandSpec> &FindingCommands();
int RunFindingCommand(const Invocation &inv, std::ostream &out);

} // namespace tarvo::cli
