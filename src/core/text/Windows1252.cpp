// Conversion between Windows-1252 texts and Unicode or UTF-8.
#include "core/text/Windows1252.h"

#include <array>
#include <cstdio>

namespace tarvo {

namespace {

// 0x80-0x9F; the undefined bytes map to the C1 control of the same value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The code point at `i` (advanced past it); nullopt for broken UTF-8.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t &i)
{
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80)
        return lead;
    // A lead byte of 0xC2..0xDF announces one continuation byte, 0xE0..0xEF two and 0xF0..0xF4
    // three; bytes 0x80..0xC1 cannot start a sequence.
    const int more = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    // A sequence cut short by the end of the text is broken, so s is never read past its end.
    if (more < 0 || i + std::size_t(more) > s.size())
        return std::nullopt;
    // The lead keeps only its payload bits: 0x1F with one more byte, 0x0F with two, 0x07 with
    // three.
    char32_t c = lead & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        const auto b = static_cast<unsigned char>(s[i++]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9.
        c = c << 6 | (b & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms such as E0 80 80 (which yields 0, below 0x800), values above 0x10FFFF
    // and UTF-16 surrogates.
    if (c < smallest[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

} // namespace

void appendUtf8(std::string &out, char32_t c)
{
    // One to four bytes by range, with six payload bits in each continuation byte.
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

char32_t windows1252ToUnicode(unsigned char byte)
{
    // Only 0x80..0x9F differ from Latin-1; every other byte is its own code point.
    return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : char32_t(byte);
}

std::optional<char> unicodeToWindows1252(char32_t c)
{
    // ASCII and 0xA0..0xFF are their own bytes; everything else must appear in kHigh.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // The index of the matching entry gives the byte.
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return char(0x80 + i);
    return std::nullopt;
}

std::string windows1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char b : text)
        appendUtf8(out, windows1252ToUnicode(static_cast<unsigned char>(b)));
    return out;
}

Result<std::string> utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<char32_t> c = nextUtf8(text, i);
        // The first broken sequence fails the whole conversion; no partial text is returned.
        if (!c)
            return Error{"The text is not valid UTF-8."};
        const std::optional<char> b = unicodeToWindows1252(*c);
        // Likewise the first character without a byte ends it, and the error names that character.
        if (!b)
            return Error{unstorableCharacterMessage(*c)};
        out += *b;
    }
    return out;
}

std::string unstorableCharacterMessage(char32_t c)
{
    char code[16];
    // At least four hex digits; the 16-byte buffer holds even U+FFFFFFFF with its terminator.
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    std::string shown;
    appendUtf8(shown, c);
    // The character itself appears too, so the message stays UTF-8 throughout.
    return "The character \xE2\x80\x9C" + shown + "\xE2\x80\x9D (" + code
        + ") cannot be stored: texts are kept in Windows Latin-1 (Windows-1252).";
}

} // namespace tarvo
