// Blood alcohol content by the Widmark formula, and the voice clips that speak it.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Blood alcohol content by the Widmark formula: the alcohol a drink brings
// into the blood, the result for a body weight and a drinking period, and the
// voice clips that speak it.
namespace tarvo::bac {

constexpr double kAlcoholDensity = 0.8;   // grams per millilitre
constexpr double kAbsorption = 0.9;       // share of the alcohol that reaches the blood
constexpr double kOunceToCentilitre = 2.957; // the US fluid ounce of ounce mode
constexpr double kBodyWater = 0.7;        // Widmark factor, the same for everybody
constexpr double kElimination = 0.15;     // per mille per hour
constexpr double kPoundToKilogram = 0.453;
constexpr int kDefaultGlass = 20;         // stored units of an ingredient without a serving size
constexpr double kResultCeiling = 0.999;

// Spoken when the result is asked for with no drinks entered.
constexpr int kNothingConsumedClip = 7;

// Stored units of one glass of an ingredient: its serving size, 20 when below 1.
int ServingSize(int menge);

// One consumed drink: the label shown before its name and the alcohol it
// brings into the blood, in whole grams.
struct Portion {
    std::string label;
    int grams = 0;
    bool operator==(const Portion &) const = default;
};

struct PortionRequest {
    int amount = 1;        // quantity typed, at least 1
    bool glasses = true;   // amount unit "glass(es)", else the liquid unit
    int glassVolume = 0;   // stored units of one glass
    int proof = 0;         // ALK of the recipe or ALKOHOL of the ingredient
    bool ounces = true;    // liquid unit factor 4
    bool decimalOunces = false;
};

// The portion of a drink; nullopt when its volume is below 1 (glasses of
// something without liquid).
std::optional<Portion> PortionOf(const PortionRequest &request);

// Body weight in whole kilograms from the weight field.
int BodyWeightKilograms(int value, bool kilograms);

// The result in percent: never negative, 0.999 at most. A weight of 0 gives 0.
double Bac(double totalGrams, int weightKilograms, int hours);

// Three decimals without the leading zero: 0.0728 -> ".073".
std::string FormatBac(double bac);

// The clips that speak a shown result: 16, 4, 20 + each digit after the point, 5.
std::vector<int> SpokenResult(const std::string &shown);

} // namespace tarvo::bac
