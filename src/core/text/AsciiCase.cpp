// Letter case of ASCII letters only.
#include "core/text/AsciiCase.h"

#include <algorithm>

namespace tarvo {

char asciiLower(char c)
{
    // Only 'A'..'Z' shift; bytes above 0x7F pass unchanged, independent of locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // The size check comes first, so std::equal never reads past the end of b.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

} // namespace tarvo
