// What pressing OK in the options dialog must do beyond storing the record.
#pragma once

#include "core/config/Options.h"

#include <string>

// What pressing OK in the options dialog must do beyond storing the record.
namespace tarvo {

struct OptionChanges {
    bool motifChanged = false;       // rebuild the frame pictures and repaint
    bool alcoholUnitChanged = false; // convert the search dialog's alcohol boxes
    bool liquidUnitChanged = false;
    bool operator==(const OptionChanges &) const = default;
};

OptionChanges optionChanges(const Options &before, const Options &after);

// The display font name as the record keeps it: at most 32 characters.
std::string storedFontName(const std::string &name);

} // namespace tarvo
