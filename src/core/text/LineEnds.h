// The line ends of the texts the program hands to the clipboard.
#pragma once

#include <string>
#include <string_view>

namespace tarvo {

// `text` with every line end (CR LF, a lone CR, LF) as one LF, the way
// clipboard texts on this system end their lines. The memo texts of the
// tables keep their CR LF; this is applied where a text leaves the program.
std::string ClipboardLines(std::string_view text);

} // namespace tarvo
