// The shown recipe as plain text for the clipboard.
#pragma once

#include "core/view/RecipeText.h"

#include <string>

namespace tarvo::view {

// The shown recipe as plain text for the clipboard: the name and an empty
// line, then every line of the store up to the first instruction line that
// is longer than three characters, without its first character (the marker
// of property lines), then the unwrapped instruction text. Lines end in LF
// (WithLf).
std::string RecipeClipboardText(const std::string &shownName, const RecipeText &text);

} // namespace tarvo::view
