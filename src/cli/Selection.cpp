// Selecting recipes for the commands.
#include "cli/Selection.h"

#include "cli/DataAccess.h"
#include "core/exchange/RecipeExchange.h"

namespace tarvo::cli {

std::vector<std::uint32_t> SelectRecipes(ReadAccess &data, const Invocation &)
{
    return AllRecipeNumbers(data.database());
}

} // namespace tarvo::cli
