// Typed names trimmed and cut to a field's width.
#include "core/maintenance/EditedName.h"

#include "core/quantity/Quantity.h"

namespace tarvo {

std::string EditedName(std::string_view typed, std::size_t width)
{
    return TrimBlanks(TrimBlanks(std::string(typed)).substr(0, width));
}

} // namespace tarvo
