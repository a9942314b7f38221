// The search options of the tarvo-cli commands, and the recipes they select.
#pragma once

#include "cli/Arguments.h"
#include "core/rules/Search.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// Which recipes a command acts on: the search dialog's criteria as options.
namespace tarvo::cli {

class ReadAccess;

// A command that cannot run (bad criteria: exit code 2) or found nothing (1).
struct SelectionError {
    std::string message;
    int code = 2;
};

// The options that narrow the recipes, shared by search and export.
std::vector<OptionSpec> SearchOptions();
std::vector<OptionSpec> WithSearchOptions(std::vector<OptionSpec> own);
bool HasSearchOptions(const Invocation &inv);

// The criteria the options give; names are looked up in the search lists.
SearchCriteria CriteriaOf(ReadAccess &data, const Invocation &inv);

// Record numbers of the recipes the options admit, in table order; every
// recipe without search options.
std::vector<std::uint32_t> SelectRecipes(ReadAccess &data, const Invocation &inv);

// Writes the recipes' names, one a line, or with --json {"recipes": [{name, record}]}.
void WriteRecipeNames(ReadAccess &data, const std::vector<std::uint32_t> &records, bool json, std::ostream &out);

} // namespace tarvo::cli
