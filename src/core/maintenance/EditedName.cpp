// Typed names trimmed and cut to a field's width.
#include "core/maintenance/EditedName.h"

namespace tarvo {

namespace {

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string EditedName(std::string_view typed, std::size_t width)
{
    return std::string(trimBlanks(trimBlanks(typed).substr(0, width)));
}

} // namespace tarvo
