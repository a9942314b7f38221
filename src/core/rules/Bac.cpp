// The blood alcohol calculation: portions, body weight, result text and spoken clips.
#include "core/rules/Bac.h"

#include "core/quantity/Quantity.h"

#include <cmath>
#include <cstdio>

namespace tarvo::bac {

namespace {

// To the nearest whole number, halves to the even neighbour.
int roundEven(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

constexpr int kFirstDigitClip = 20;
constexpr int kIntroClip = 16;
constexpr int kPointClip = 4;
constexpr int kPercentClip = 5;

} // namespace

int ServingSize(int menge)
{
    return menge < 1 ? kDefaultGlass : menge;
}

std::optional<Portion> PortionOf(const PortionRequest &r)
{
    const double volume = r.glasses ? double(r.amount) * r.glassVolume : double(r.amount);
    if (volume < 1)
        return std::nullopt;
    const int percent = r.proof / 2;
    // Millilitres of pure alcohol per centilitre of drink: percent / 10.
    const double perCentilitre = double(percent) / 10 * kAlcoholDensity * kAbsorption;
    Portion portion;
    if (!r.ounces) {
        portion.label = std::to_string(roundEven(volume)) + " cl ";
        portion.grams = roundEven(volume * perCentilitre);
    } else if (!r.glasses) {
        portion.label = std::to_string(r.amount) + " oz. ";
        portion.grams = roundEven(volume * perCentilitre * kOunceToCentilitre);
    } else {
        // Glasses in ounce mode count in quarter ounces.
        portion.label = FormatQuantity(roundEven(volume), r.decimalOunces) + " oz. ";
        portion.grams = roundEven(volume / kUnitsPerOunce * perCentilitre * kOunceToCentilitre);
    }
    return portion;
}

int BodyWeightKilograms(int value, bool kilograms)
{
    return kilograms ? value : static_cast<int>(value * kPoundToKilogram);
}

double Bac(double totalGrams, int weightKilograms, int hours)
{
    if (weightKilograms <= 0)
        return 0;
    const double bac = (totalGrams / (kBodyWater * weightKilograms) - kElimination * hours) / 10;
    if (bac < 0)
        return 0;
    // Anything that would be shown as 1.000 is shown as the ceiling too.
    if (bac >= kResultCeiling + 0.0005)
        return kResultCeiling;
    return bac;
}

std::string FormatBac(double bac)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%4.3f", bac);
    std::string text = buffer;
    if (text.size() > 1 && text[0] == '0')
        text.erase(0, 1);
    return text;
}

std::vector<int> SpokenResult(const std::string &shown)
{
    std::vector<int> clips{kIntroClip, kPointClip};
    const std::size_t point = shown.find('.');
    for (std::size_t i = point == std::string::npos ? shown.size() : point + 1; i < shown.size(); ++i)
        if (shown[i] >= '0' && shown[i] <= '9')
            clips.push_back(kFirstDigitClip + (shown[i] - '0'));
    clips.push_back(kPercentClip);
    return clips;
}

} // namespace tarvo::bac
