// What an accepted options dialog changes besides the record.
#include "core/config/OptionChanges.h"

namespace tarvo {

OptionChanges optionChanges(const Options &before, const Options &after)
{
    OptionChanges c;
    c.motifChanged = before.motif != after.motif;
    c.alcoholUnitChanged = before.alcoholUnit != after.alcoholUnit;
    c.liquidUnitChanged = before.liquidUnitFactor != after.liquidUnitFactor;
    return c;
}

std::string storedFontName(const std::string &name)
{
    return name.substr(0, kMaxFontNameLength);
}

} // namespace tarvo
