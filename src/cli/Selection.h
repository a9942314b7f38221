#pragma once

#include "cli/Arguments.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// Which recipes a command acts on.
namespace tarvo::cli {

class ReadAccess;

// Record numbers of the recipes a command acts on, in table order.
std::vector<std::uint32_t> SelectRecipes(ReadAccess &data, const Invocation &inv);

} // namespace tarvo::cli
