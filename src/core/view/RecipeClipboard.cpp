// The shown recipe as plain text for the clipboard.
#include "core/view/RecipeClipboard.h"

#include "core/text/LineEnds.h"

#include <algorithm>

namespace tarvo::view {

std::string RecipeClipboardText(const std::string &shownName, const RecipeText &text)
{
    std::string out = shownName + "\n\n";
    // Shorter lines are the separator and lines with nothing worth copying.
    const int last = std::min(text.firstInstructionLine, kLineStoreSize - 1);
    for (int i = 0; i <= last; ++i) {
        const std::string &line = text.lines[static_cast<std::size_t>(i)].text;
        if (line.size() > 3)
            out += line.substr(1) + "\n";
    }
    return WithLf(out + text.instructionText);
}

} // namespace tarvo::view
