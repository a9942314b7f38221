// Rules of the options dialog's dash box.
#include "core/config/DashBox.h"

#include "core/quantity/Quantity.h"
#include "core/rules/AlcoholContent.h"

#include <charconv>
#include <optional>

namespace tarvo {

namespace {

constexpr int kMaxDivisor = 255;


// The divisor a box text gives, when it is a whole number in range.
std::optional<int> divisorOf(const std::string &text, int liquidUnitFactor)
{
    const std::string t = TrimBlanks(text);
    // A leading '+' is skipped because from_chars does not accept it. A lone "+" is left as it is
    // and fails.
    const char *begin = t.data() + (t.size() > 1 && t[0] == '+' ? 1 : 0);
    long long number = 0;
    const auto [end, error] = std::from_chars(begin, t.data() + t.size(), number);
    // The whole trimmed text must be the number, so "12 x" or "1.5" give no divisor. Negative
    // numbers parse but fail the range check below.
    if (t.empty() || error != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    // Integer division rounds down. In ounce mode "50" gives 12, "1020" gives 255, "1024" gives
    // 256 (rejected) and "3" gives 0 (rejected).
    const long long divisor = number / (liquidUnitFactor > 0 ? liquidUnitFactor : 1);
    if (divisor < 1 || divisor > kMaxDivisor)
        return std::nullopt;
    return int(divisor);
}

} // namespace

std::string dashUnitLabel(int liquidUnitFactor)
{
    // Only the factor 4 is the ounce mode; any other factor is labelled as centilitres.
    return liquidUnitFactor == 4 ? "of an oz." : "of a cl";
}

std::string dashBoxText(int divisor, int liquidUnitFactor)
{
    // The divisor 12 in ounce mode shows as "48".
    return std::to_string(divisor * liquidUnitFactor);
}

DashBoxState leaveDashBox(const std::string &text, int divisor, int liquidUnitFactor)
{
    // A blank box keeps its text and the old divisor, so dashDivisorOnOk can later give it the
    // default.
    if (TrimBlanks(text).empty())
        return {text, divisor};
    if (const std::optional<int> d = divisorOf(text, liquidUnitFactor))
        return {text, *d};
    // The text falls back to "48" but the divisor stays the old one; the new divisor is taken only
    // when OK reads the box.
    return {kDashBoxFallback, divisor};
}

int dashDivisorOnOk(const std::string &text, int liquidUnitFactor)
{
    if (TrimBlanks(text).empty())
        return kDefaultDashDivisor;
    // "48" gives 12 in ounce mode and 48 in centilitre mode, both within 1..255, so the fallback
    // always holds a value here.
    return divisorOf(text, liquidUnitFactor).value_or(*divisorOf(kDashBoxFallback, liquidUnitFactor));
}

} // namespace tarvo
