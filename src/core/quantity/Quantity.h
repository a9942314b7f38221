// Quantities, units, alcohol contents and the small number and text helpers dialogs share.
#pragma once

#include <string>

// Quantities, units, alcohol contents and the small number and text helpers
// every dialog shares. Texts are single-byte Latin-1.
namespace tarvo {

// One internal liquid unit is one centilitre and also a quarter ounce.
constexpr int kUnitsPerOunce = 4;

// Marks an unreadable quantity; stored quantities are always below it
// (a recipe cell holds four digits).
constexpr int kQuantitySentinel = 10000;

// Measure kinds of an ingredient (the digit in KENNUNG), plus the display
// kind used for liquids while quantities are shown in ounces.
enum MeasureKind : int {
    kMeasureLiquid = 0,
    kMeasureGrams = 1,
    kMeasurePieces = 2,
    kMeasureNone = 3,
    kMeasureDash = 4,
    kMeasureOunces = 5,
};

// Alcohol unit option: its value is also the factor from a typed number to proof.
enum AlcoholUnit : int {
    kAlcoholProof = 1,
    kAlcoholPercent = 2,
};

// Latin-1 fraction characters.
constexpr char kQuarter = '\xBC';
constexpr char kHalf = '\xBD';
constexpr char kThreeQuarters = '\xBE';

// Quarter-ounce display: 0 -> "", 1 -> "¼" / ".25", 6 -> "1½" / "1.5".
std::string FormatQuantity(int units, bool decimalStyle);

// Reads the quantity box text ("1.5 oz.", "2 cl", "3 dash"): the number before
// the first blank, in ounces when the text contains "oz." (then multiplied by
// liquidUnitFactor, plus a quarter fraction). Unreadable input, and any result
// of kQuantitySentinel or more, gives kQuantitySentinel.
int ParseQuantity(const std::string &text, bool decimalStyle, int liquidUnitFactor);

// The leading run of digits after trimming blanks and control characters at
// both ends ("  40 pr." -> 40); 0 when there is none or it does not fit an int.
int LeadingNumber(const std::string &text);

// The whole text as a decimal integer (leading blanks and a sign allowed);
// 0 when it is not one, or is negative.
int NonNegativeNumber(const std::string &text);

// The whole text as a decimal integer (leading blanks and a sign allowed);
// 0 when it is not one. Negative values pass.
int NumberOrZero(const std::string &text);

// Five-character cell of an ingredient code or quantity: right-aligned digits,
// five blanks for 0. Longer numbers are not cut.
std::string CodeCell(int value);

// Remove only the blank character (not tabs) at the start / at the end.
std::string TrimLeadingBlanks(const std::string &text);
std::string TrimTrailingBlanks(const std::string &text);
// Both.
std::string TrimBlanks(const std::string &text);

// Fixed point with two or no decimals, rounded half away from zero on twelve
// significant digits; "0.xx" loses its leading zero (0.5 -> ".50").
std::string FormatDecimal(double value, bool twoDecimals);

// Appends "/" unless the path is empty or already ends with it.
std::string WithSlash(const std::string &path);

// Copies a file block by block, truncating the target. Same source and target
// text: nothing to do, success. False on any input/output error; an
// unreadable source leaves the target untouched.
bool CopyFileTo(const std::string &source, const std::string &target);

// Unit word of a measure kind: "cl", "g", "", "", "dash", "oz."; "" outside.
const std::string &UnitWord(int kind);

// Stored proof as shown: "80 pr." (short, lists and print) or "80 proof"
// (recipe view) with the proof unit, "40%" (proof div 2) with percent.
std::string FormatAlcohol(int proof, int alcoholUnit, bool longWord);

// Proof from a typed alcohol text: LeadingNumber times the unit factor
// (40 typed in percent mode gives 80). Any unit value but percent counts as proof.
int ProofFromInput(const std::string &text, int alcoholUnit);

// Converts an alcohol box in place when the unit option changes: towards
// proof a text with "%" becomes "<n*2> pr.", towards percent a text with
// "pr." becomes "<n div 2>%"; anything else stays.
std::string ConvertAlcoholBox(const std::string &text, int newAlcoholUnit);

} // namespace tarvo
