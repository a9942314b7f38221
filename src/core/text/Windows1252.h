// The one conversion between the files' Windows-1252 texts and Unicode.
#pragma once

#include "core/Result.h"

#include <optional>
#include <string>
#include <string_view>

// The one conversion between the files' single-byte texts (Windows-1252,
// the code page the tables declare) and Unicode.
namespace tarvo {

// Every byte has a character: 0x80-0x9F give € ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž ‘ ’
// “ ” • – — ˜ ™ š › œ ž Ÿ, and the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the control character of the same
// number, as Windows itself does, so that any byte survives a round trip.
char32_t windows1252ToUnicode(unsigned char byte);

// The byte of a character; none for characters outside Windows-1252.
std::optional<char> unicodeToWindows1252(char32_t c);

// The UTF-8 bytes of `c` appended to `out`.
void appendUtf8(std::string &out, char32_t c);

// UTF-8 both ways. A character outside Windows-1252 (or broken UTF-8) is an
// error saying which character cannot be stored.
std::string windows1252ToUtf8(std::string_view text);
Result<std::string> utf8ToWindows1252(std::string_view text);

// The message for a character the files cannot hold, in UTF-8.
std::string unstorableCharacterMessage(char32_t c);

} // namespace tarvo
