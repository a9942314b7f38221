// Line ends converted between the tables' CR LF and LF.
#include "core/text/LineEnds.h"

namespace tarvo {

namespace {

// `text` with every line end (CR LF, a lone CR, LF) replaced by `lineEnd`.
std::string withLineEnds(std::string_view text, std::string_view lineEnd)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            out += text[i];
            continue;
        }
        out += lineEnd;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return out;
}

} // namespace

std::string WithLf(std::string_view text)
{
    return withLineEnds(text, "\n");
}

std::string WithCrLf(std::string_view text)
{
    return withLineEnds(text, "\r\n");
}

std::string TrimmedLine(const std::string &line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

} // namespace tarvo
