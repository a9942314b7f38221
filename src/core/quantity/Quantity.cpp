// Quantities, units and alcohol contents as texts, and the shared number helpers.
#include "core/quantity/Quantity.h"

#include "core/fs/FileCopy.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace tarvo {

namespace {

// ASCII digits only.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Blank or control character, as the trimming of typed texts sees it.
bool isSpaceOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

// A decimal integer made of the whole text: leading blanks, an optional
// sign, then digits only. False when the text is not one or overflows.
bool readInteger(const std::string &text, long long &out)
{
    // Skips only leading spaces. Trailing spaces make the text fail, so "12 " is rejected. A lone
    // sign is rejected too.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return false;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return false;
        value = value * 10 + (text[i] - '0');
        // The limit is INT_MAX + 1, so that "-2147483648" still fits before the sign is applied.
        // The running value stays far from long long overflow.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return false;
    out = value;
    return true;
}

// Both tables are indexed by quarters 0 to 3, and index 0 stands for no fraction.
const std::string kQuarterFractions[] = {"", std::string(1, kQuarter), std::string(1, kHalf),
                                         std::string(1, kThreeQuarters)};
const std::string kQuarterDecimals[] = {"", ".25", ".5", ".75"};

// The fraction a decimal digit after the point stands for, in quarters.
int quartersOfDigit(char c)
{
    // Maps the first digit after the point to quarters. '0' and '1' give 0, '2' to '4' give 1, '5'
    // and '6' give 2, and '7' to '9' give 3, so ".75" reads '7' and gives three quarters.
    if (c >= '2' && c <= '4')
        return 1;
    if (c == '5' || c == '6')
        return 2;
    if (c > '6')
        return 3;
    return 0;
}

} // namespace

// Rests outside 1 to 3 add nothing, and a zero quantity gives "". One ounce's worth of units plus
// 2 gives "1.5" in decimal style.
std::string FormatQuantity(int units, bool decimalStyle)
{
    const int whole = units / kUnitsPerOunce;
    std::string text = whole > 0 ? std::to_string(whole) : std::string();
    const int rest = units - kUnitsPerOunce * whole;
    if (rest >= 1 && rest <= 3)
        text += decimalStyle ? kQuarterDecimals[rest] : kQuarterFractions[rest];
    return text;
}

int ParseQuantity(const std::string &input, bool decimalStyle, int liquidUnitFactor)
{
    // Any "oz." in the text makes it an ounce quantity. Otherwise the number is taken as it
    // stands.
    const bool ounces = input.find("oz.") != std::string::npos;
    std::string text = input;
    if (!text.empty() && text[0] == '.')
        text.insert(0, "0");
    const std::size_t blank = text.find(' ');
    // Only the text before the first blank is read. Input without a blank, such as "4", leaves
    // nothing and so gives kQuantitySentinel.
    text = blank == std::string::npos ? std::string() : text.substr(0, blank);

    int fraction = 0;
    if (ounces) {
        if (decimalStyle) {
            // "1.5 oz." keeps "1.5", reads '5' as two quarters, and cuts at the point, giving 1 ×
            // liquidUnitFactor + 2.
            const std::size_t point = text.find('.');
            if (point != std::string::npos) {
                if (point + 1 < text.size())
                    fraction = quartersOfDigit(text[point + 1]);
                text.erase(point);
            }
        } else {
            for (int quarters = 1; quarters <= 3; ++quarters) {
                // Everything from the fraction character on is cut, so "1½" leaves "1".
                const std::size_t at = text.find(kQuarterFractions[quarters]);
                if (at != std::string::npos) {
                    fraction = quarters;
                    text.erase(at);
                    // "¾ oz." has no whole part, as ".75 oz." has its "0" added above.
                    if (text.empty())
                        text = "0";
                    break;
                }
            }
        }
    }

    long long value = 0;
    // Text that isn't an integer, and negative text, give kQuantitySentinel. So does any result at
    // or above it.
    if (!readInteger(text, value) || value < 0)
        return kQuantitySentinel;
    const long long result = ounces ? value * liquidUnitFactor + fraction : value;
    if (result >= kQuantitySentinel || result < 0)
        return kQuantitySentinel;
    return static_cast<int>(result);
}

int LeadingNumber(const std::string &text)
{
    // Trims blanks and control characters at both ends, then reads only the leading digits. "12%"
    // gives 12. A sign, no digits, or a value past int range gives 0.
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpaceOrControl(text[begin]))
        ++begin;
    while (end > begin && isSpaceOrControl(text[end - 1]))
        --end;
    std::size_t digitsEnd = begin;
    while (digitsEnd < end && isDigit(text[digitsEnd]))
        ++digitsEnd;
    long long value = 0;
    if (digitsEnd == begin || !readInteger(text.substr(begin, digitsEnd - begin), value))
        return 0;
    return static_cast<int>(value);
}

int NonNegativeNumber(const std::string &text)
{
    // The whole text must be an integer, with leading spaces allowed. Negative values and failures
    // both give 0.
    long long value = 0;
    if (!readInteger(text, value) || value < 0)
        return 0;
    return static_cast<int>(value);
}

int NumberOrZero(const std::string &text)
{
    // Unlike NonNegativeNumber, this keeps negative values.
    long long value = 0;
    return readInteger(text, value) ? static_cast<int>(value) : 0;
}

std::string CodeCell(int value)
{
    // Right-aligns in five columns and shows zero as five blanks, so 42 gives "   42". Six or more
    // digits are not cut.
    if (value == 0)
        return std::string(5, ' ');
    std::string digits = std::to_string(value);
    if (digits.size() < 5)
        digits.insert(0, 5 - digits.size(), ' ');
    return digits;
}

std::string TrimLeadingBlanks(const std::string &text)
{
    // Only the space character is trimmed, not tabs or line ends.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string TrimTrailingBlanks(const std::string &text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string TrimBlanks(const std::string &text)
{
    return TrimTrailingBlanks(TrimLeadingBlanks(text));
}

std::string FormatDecimal(double value, bool twoDecimals)
{
    const int decimals = twoDecimals ? 2 : 0;
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";

    std::string text;
    // At 1e12 and above the value is printed directly. 400 bytes hold the 309 integer digits of
    // the largest double plus sign, point and decimals.
    if (std::fabs(value) >= 1e12) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        text = buffer;
    } else {
        // Twelve significant digits first, then round that decimal text half
        // away from zero, so 2.675 gives 2.68 although its binary value is below.
        char buffer[64];
        // Formats twelve significant digits, so 2.675 gives "2.67500000000e+00", the mantissa
        // "267500000000" and the exponent 0.
        std::snprintf(buffer, sizeof buffer, "%.11e", std::fabs(value));
        std::string mantissa;
        for (const char *p = buffer; *p && *p != 'e'; ++p)
            if (isDigit(*p))
                mantissa += *p;
        const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
        // digits[k] has the weight 10^(exponent - k); keep weights down to 10^-decimals.
        const int keep = exponent + decimals + 1;
        std::vector<int> digits;
        if (keep > 0) {
            for (int k = 0; k < keep; ++k)
                digits.push_back(k < static_cast<int>(mantissa.size()) ? mantissa[k] - '0' : 0);
            if (keep < static_cast<int>(mantissa.size()) && mantissa[keep] >= '5') {
                int k = keep - 1;
                while (k >= 0 && digits[k] == 9)
                    digits[k--] = 0;
                if (k >= 0)
                    ++digits[k];
                else
                    digits.insert(digits.begin(), 1);
            }
        } else if (keep == 0 && mantissa[0] >= '5') {
            digits.push_back(1);
        }
        // Pad to at least one integer digit plus the decimals.
        while (static_cast<int>(digits.size()) < decimals + 1)
            digits.insert(digits.begin(), 0);
        const std::size_t integerDigits = digits.size() - decimals;
        bool allZero = true;
        for (int d : digits)
            allZero = allZero && d == 0;
        // A value that rounds to all zeros gets no minus, so -0.001 gives ".00", not "-.00".
        if (value < 0 && !allZero)
            text += '-';
        for (std::size_t k = 0; k < digits.size(); ++k) {
            if (k == integerDigits)
                text += '.';
            text += static_cast<char>('0' + digits[k]);
        }
    }
    // Turns a comma from a locale's decimal separator in the printf branch into a point.
    for (char &c : text)
        if (c == ',')
            c = '.';
    // A leading "0." loses its zero, so 0.5 with two decimals gives ".50". A negative "-0.50"
    // keeps its zero.
    if (text.size() > 1 && text.compare(0, 2, "0.") == 0)
        text.erase(0, 1);
    return text;
}

std::string WithSlash(const std::string &path)
{
    if (path.empty() || path.back() == '/')
        return path;
    return path + '/';
}

bool CopyFileTo(const std::string &source, const std::string &target)
{
    return copyFile(source, target).ok();
}

const std::string &UnitWord(int kind)
{
    static const std::array<std::string, 6> words = {"cl", "g", "", "", "dash", "oz."};
    static const std::string none;
    // Kinds outside 0 to 5 get an empty word. Both are statics, so the returned reference stays
    // valid.
    return kind >= 0 && kind < static_cast<int>(words.size()) ? words[kind] : none;
}

std::string FormatAlcohol(int proof, int alcoholUnit, bool longWord)
{
    if (alcoholUnit == kAlcoholPercent)
        return std::to_string(proof / 2) + "%";
    return std::to_string(proof) + (longWord ? " proof" : " pr.");
}

namespace {

int doubledCapped(int value)
{
    // Doubling caps at INT_MAX instead of overflowing.
    return value > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : value * 2;
}

} // namespace

int ProofFromInput(const std::string &text, int alcoholUnit)
{
    const int number = LeadingNumber(text);
    // Percent input is stored as proof, so "40%" gives 80.
    return alcoholUnit == kAlcoholPercent ? doubledCapped(number) : number;
}

std::string ConvertAlcoholBox(const std::string &text, int newAlcoholUnit)
{
    // "80 pr." becomes "40%" and "40%" becomes "80 pr.". Text without the old unit's mark is
    // returned unchanged.
    if (newAlcoholUnit == kAlcoholPercent) {
        if (text.find("pr.") != std::string::npos)
            return std::to_string(LeadingNumber(text) / 2) + "%";
    } else if (text.find('%') != std::string::npos) {
        return std::to_string(doubledCapped(LeadingNumber(text))) + " pr.";
    }
    return text;
}

} // namespace tarvo
