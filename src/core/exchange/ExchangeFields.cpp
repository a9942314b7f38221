// Field checks shared by the exchange readers.
#include "core/exchange/ExchangeFields.h"

#include "core/quantity/Quantity.h"
#include "core/records/Encoding.h"
#include "core/text/Windows1252.h"

#include <charconv>
#include <cmath>

namespace tarvo {

// One "where: message" line per problem, each ended by LF. An empty list gives an empty string.
std::string DescribeProblems(const std::vector<ExchangeProblem> &problems)
{
    std::string text;
    for (const ExchangeProblem &p : problems)
        text += p.where + ": " + p.message + "\n";
    return text;
}

// Maps kinds 0-4 to their unit words. Any other kind gets a reference to a static empty string, so
// the returned reference stays valid for callers.
const std::string &ExchangeUnitWord(int kind)
{
    static const std::string words[] = {"cl", "g", "piece", "none", "dash"};
    static const std::string none;
    return kind >= 0 && kind < 5 ? words[kind] : none;
}

namespace exchange {

namespace {


// Line breaks of a file's memo text as the tables keep them: CR LF.
std::string withCrLf(const std::string &text)
{
    // Reserves room for about one inserted CR per 16 characters. This is only a first size; the
    // string grows as needed.
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An LF that already follows a CR is left alone, so CR LF is not doubled: for example,
        // "a\nb\r\nc" becomes "a\r\nb\r\nc".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

} // namespace

// Converts to the code page first, so characters it cannot hold are reported. One-line kinds are
// then trimmed and checked, and memos get CR LF. The length is checked last, in code-page bytes,
// so each LF in a memo counts as two.
std::optional<std::string> CheckText(std::string_view utf8, TextKind kind, std::size_t maxLength,
                                     const std::string &where, const std::string &what, Problems &problems)
{
    Result<std::string> bytes = utf8ToWindows1252(utf8);
    if (!bytes) {
        problems.add(where, "the " + what + ": " + bytes.errorString());
        return std::nullopt;
    }
    std::string text = kind == TextKind::Memo ? withCrLf(*bytes) : TrimBlanks(*bytes);
    // The text quoted in messages: at most the first 60 bytes of the UTF-8 input, followed by
    // "..." when it was longer.
    const std::string shown = std::string(utf8.substr(0, 60)) + (utf8.size() > 60 ? "..." : "");
    if (kind != TextKind::Memo) {
        // For one-line kinds, every byte below 0x20 is refused, tab included, and so is DEL.
        for (const char c : text)
            if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
                problems.add(where, "the " + what + " \"" + shown + "\" holds a line break or control character");
                return std::nullopt;
            }
        // Also catches a cell that held only blanks, since it is empty after trimming.
        if (text.empty()) {
            problems.add(where, "the " + what + " is empty");
            return std::nullopt;
        }
        if (kind == TextKind::ListEntry && text.front() == '~') {
            problems.add(where, "the " + what + " \"" + shown + "\" must not begin with \"~\" (it marks removed entries)");
            return std::nullopt;
        }
    } else if (text.find(kCommentSeparator) != std::string::npos) {
        problems.add(where, "the " + what + " holds the characters \"\xC3\xBE\xC3\xBD\", which separate instructions and comment");
        return std::nullopt;
    }
    if (text.size() > maxLength) {
        problems.add(where, "the " + what + " \"" + shown + "\" is " + std::to_string(text.size())
                                + " characters long; at most " + std::to_string(maxLength) + " fit");
        return std::nullopt;
    }
    return text;
}

// ounces is set on every call, false unless the unit is exactly "oz.". All matches are exact and
// case-sensitive, and only kinds 0-4 are tried.
std::optional<int> KindOfUnit(std::string_view unit, bool &ounces)
{
    ounces = unit == kOunceUnitWord;
    if (ounces)
        return kMeasureLiquid;
    for (int kind = 0; kind < 5; ++kind)
        if (unit == ExchangeUnitWord(kind))
            return kind;
    return std::nullopt;
}

// NaN, infinity and negative numbers are refused. For "none" only 0 is accepted.
std::optional<int> CheckQuantity(double quantity, int kind, bool ounces, const std::string &where, Problems &problems)
{
    if (!std::isfinite(quantity) || quantity < 0) {
        problems.add(where, "the quantity " + FormatExchangeNumber(quantity) + " is negative");
        return std::nullopt;
    }
    if (kind == kMeasureNone) {
        if (quantity != 0) {
            problems.add(where, "an ingredient measured \"none\" has no quantity (0), not " + FormatExchangeNumber(quantity));
            return std::nullopt;
        }
        return 0;
    }
    // Ounces are scaled by kUnitsPerOunce. The result must be a whole number of stored units and
    // at most kMaxCellValue.
    const double units = ounces ? quantity * kUnitsPerOunce : quantity;
    if (units != std::floor(units)) {
        problems.add(where, "the quantity " + FormatExchangeNumber(quantity) + " "
                                + (ounces ? kOunceUnitWord : ExchangeUnitWord(kind))
                                + (ounces ? " is not a whole number of quarter ounces" : " is not a whole number"));
        return std::nullopt;
    }
    if (units > kMaxCellValue) {
        problems.add(where, "the quantity " + FormatExchangeNumber(quantity) + " "
                                + (ounces ? kOunceUnitWord : ExchangeUnitWord(kind)) + " exceeds the maximum of "
                                + (ounces ? std::string("2499.75") : std::to_string(kMaxCellValue)));
        return std::nullopt;
    }
    return int(units);
}

// Both bounds are inclusive. For a rating checked against 1 to 6, 6 passes, while 6.5, 7 and NaN
// fail.
std::optional<int> CheckInteger(double value, int low, int high, const std::string &where,
                                const std::string &what, Problems &problems)
{
    if (!std::isfinite(value) || value != std::floor(value) || value < low || value > high) {
        problems.add(where, "the " + what + " must be a whole number from " + std::to_string(low) + " to "
                                + std::to_string(high) + ", not " + FormatExchangeNumber(value));
        return std::nullopt;
    }
    return int(value);
}

// 0 means no code and is accepted. The range test settles most values; the digit test then checks
// each digit. For example, 4443 passes, 4444 is out of range, and 1401 fails on its third digit.
bool ValidAssistantCode(int code)
{
    if (code == 0)
        return true;
    if (code < 1111 || code > 4443)
        return false;
    const int digits[] = {code / 1000, code / 100 % 10, code / 10 % 10, code % 10};
    const int highest[] = {4, 4, 4, 3};
    for (int i = 0; i < 4; ++i)
        if (digits[i] < 1 || digits[i] > highest[i])
            return false;
    return true;
}

// One to kMaxPictureLength ASCII digits. Leading zeros are allowed, because the value stays text.
bool ValidPicture(std::string_view text)
{
    if (text.empty() || text.size() > kMaxPictureLength)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Strips ".JPG" or ".BMP" in any letter case, but only when the name is longer than the extension:
// "Mojito.jpg" gives "Mojito", while ".jpg" stays as it is.
std::string OwnPhotoBase(const std::string &fileName)
{
    if (fileName.size() > 4) {
        std::string ext = fileName.substr(fileName.size() - 4);
        for (char &c : ext)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (ext == ".JPG" || ext == ".BMP")
            return fileName.substr(0, fileName.size() - 4);
    }
    return fileName;
}

// The base must be non-empty ASCII with no blanks, control characters, slashes or dots, and must
// fit kMaxOwnPhotoBaseLength. The full text, extension included, is returned.
std::optional<std::string> CheckOwnPhoto(const std::string &text, const std::string &where, Problems &problems)
{
    const std::string base = OwnPhotoBase(text);
    bool plain = !base.empty();
    for (const char c : base)
        if (static_cast<unsigned char>(c) <= ' ' || c == '/' || c == '\\' || c == '.' || static_cast<unsigned char>(c) >= 0x80)
            plain = false;
    if (!plain || base.size() > kMaxOwnPhotoBaseLength) {
        problems.add(where, "the own photo \"" + text + "\" must be a file name of at most "
                                + std::to_string(kMaxOwnPhotoBaseLength)
                                + " letters or digits, optionally ending in .JPG or .BMP");
        return std::nullopt;
    }
    return text;
}

// Whole values under 1e15 in size are printed as integers, so 3.0 gives "3". Other values use
// to_chars' shortest form. The 1e15 limit keeps the cast to long long in range and sends infinity
// down the double path.
std::string FormatExchangeNumber(double value)
{
    char buffer[32];
    const auto r = (value == std::floor(value) && std::fabs(value) < 1e15)
                       ? std::to_chars(buffer, buffer + sizeof buffer, (long long)value)
                       : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

} // namespace exchange
} // namespace tarvo
