// Letter case of ASCII letters only, as file names and setting keys compare.
#pragma once

#include <string_view>

namespace tarvo {

// `c` in lower case when it is an ASCII capital; any other byte unchanged.
char asciiLower(char c);

// Whether `a` and `b` are equal ignoring the case of ASCII letters.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

} // namespace tarvo
