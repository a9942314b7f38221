// Rules of the options dialog's dash box: dashes per ounce or per centilitre.
#pragma once

#include <string>

// The options dialog's dash box: "A Dash is 1/" <number> "of an oz." or
// "of a cl". The options record keeps dashes per liquid unit (one unit is a
// centilitre or a quarter ounce); the box shows dashes per ounce or per
// centilitre, so in ounce mode it shows the divisor times four.
namespace tarvo {

// What a box that is not a number becomes.
inline const std::string kDashBoxFallback = "48";

// "of an oz." for the ounce factor 4, "of a cl" otherwise.
std::string dashUnitLabel(int liquidUnitFactor);

// The box for a divisor: divisor times the liquid unit factor.
std::string dashBoxText(int divisor, int liquidUnitFactor);

struct DashBoxState {
    std::string text;
    int divisor = 0;
    bool operator==(const DashBoxState &) const = default;
};

// Leaving the box. A whole number n gives the divisor n div factor and the
// text stays; a text that is not a whole number, or one whose divisor would
// fall outside 1..255 (the record's byte; 0 would divide by zero), sets the
// box to "48" and keeps the divisor. An empty box stays empty, so that OK
// can give it its default.
DashBoxState leaveDashBox(const std::string &text, int divisor, int liquidUnitFactor);

// The divisor OK stores: an empty box counts as factor x 12 (the divisor
// 12), a box that is not a usable number as "48", otherwise number div factor.
int dashDivisorOnOk(const std::string &text, int liquidUnitFactor);

} // namespace tarvo
