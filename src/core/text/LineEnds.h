// Line ends of texts: the tables' CR LF, and the LF of the world outside.
#pragma once

#include <string>
#include <string_view>

namespace tarvo {

// `text` with every line end (CR LF, a lone CR, LF) as one LF: what a text
// box, the clipboard and the exchange files on this system expect. The memo
// texts of the tables keep their CR LF; this is applied where a text leaves them.
std::string WithLf(std::string_view text);

// `text` with every line end (CR LF, a lone CR, LF) as one CR LF, as the
// memo texts of the tables store them.
std::string WithCrLf(std::string_view text);

// A line of a text file without the blanks, tabs and CR around it (a CR LF
// file read line by line keeps the CR).
std::string TrimmedLine(const std::string &line);

} // namespace tarvo
