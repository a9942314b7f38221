#pragma once

// The settings-file readers under fuzzing: any bytes read as OPTIONS.CFG,
// FILTER.CFG or KA.DAT must give values that write and read back unchanged,
// and a file written from them must read back without damage. Returns what
// broke, or an empty text.

#include "core/config/CategoryLists.h"
#include "core/config/Options.h"
#include "core/config/SavedSearches.h"

#include <string>

namespace tarvo::fuzz {

inline std::string configRoundTripFault(const std::string &bytes)
{
    std::string damage;
    const Options options = decodeOptions(bytes, &damage);
    damage.clear();
    if (decodeOptions(encodeOptions(options), &damage) != options || !damage.empty())
        return "OPTIONS.CFG: read, write, read changed the options";
    Options clamped = options;
    clampOptions(clamped);
    if (clamped != options)
        return "OPTIONS.CFG: a value read is outside its range";

    const SavedSearches searches = decodeSavedSearches(bytes);
    damage.clear();
    if (decodeSavedSearches(encodeSavedSearches(searches), &damage) != searches || !damage.empty())
        return "FILTER.CFG: read, write, read changed the saved searches";

    const CategoryLists lists = parseCategoryLists(bytes);
    damage.clear();
    if (parseCategoryLists(formatCategoryLists(lists), &damage) != lists || !damage.empty())
        return "KA.DAT: read, write, read changed the lists";
    return {};
}

} // namespace tarvo::fuzz
