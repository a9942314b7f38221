// OPTIONS.CFG: the 88-byte record of every option and the main window's position.
#pragma once

#include "core/Result.h"

#include <cstdint>
#include <string>

// OPTIONS.CFG: one 88-byte record with every option and the main window's
// position. Every member starts at its default.
namespace tarvo {

constexpr std::size_t kOptionsRecordSize = 88;
constexpr std::size_t kMaxFontNameLength = 32;
// Display font sizes the recipe view can lay out.
constexpr std::uint8_t kMinFontSize = 6;
constexpr std::uint8_t kMaxFontSize = 36;

struct Options {
    std::uint8_t textBackground = 2;      // 1 dark, 2 light
    std::uint8_t motif = 1;               // 1..7
    std::uint8_t backgroundMusic = 1;     // 0 none, 1 at the start, 2 continuously
    std::uint8_t backgroundGraphics = 1;
    std::uint8_t reserved9 = 0;           // never set; kept as the file had it
    std::uint8_t reserved10 = 0;
    std::uint8_t currentHomeBar = 1;      // 1..3
    std::uint8_t recentreDialogs = 0;     // 1 = "Save windows position" is off
    std::uint8_t dashDivisor = 12;        // dashes per liquid unit
    std::uint8_t liquidUnitFactor = 4;    // 4 ounces, 1 centilitres
    std::uint8_t alcoholUnit = 1;         // 1 proof, 2 percent
    std::uint8_t centerIngredients = 1;
    std::uint8_t blockInstructions = 1;
    std::uint8_t fontSize = 14;
    std::uint8_t bacBodyWeight = 70;
    std::uint8_t bacHours = 2;
    std::uint8_t bacDrinkUnit = 0;
    std::uint8_t markTerms = 0;
    std::uint8_t reserved23 = 2;
    std::uint8_t maximized = 0;
    std::uint8_t bold = 0;
    std::uint8_t italic = 0;
    std::uint8_t sounds = 1;
    std::uint8_t voice = 1;
    std::uint8_t quickHelp = 1;
    std::uint8_t hiColourIcons = 1;
    std::uint8_t flickerFree = 1;
    std::uint8_t displayPhotos = 1;
    std::uint8_t decimalOunces = 0;       // 0 fractions, 1 decimals
    std::uint8_t kilograms = 0;           // body weight: 0 pounds, 1 kilograms
    std::string fontName = "Arial";       // at most 32 characters are stored
    std::int32_t windowLeft = -10;
    std::int32_t windowTop = -10;
    std::int32_t windowWidth = -10;
    std::int32_t windowHeight = -10;
    std::int32_t runCounter = 1;

    bool operator==(const Options &) const = default;
};

// The record with its magic (length byte 4, "K808"); the font name is cut
// to 32 characters and zero-padded.
std::string encodeOptions(const Options &options);

// The options a file's bytes give: the first 88 bytes when there are at
// least 88 and the magic is right, each field brought into its range
// (clampOptions); otherwise the defaults, with the reserved byte at offset 9
// keeping whatever the file had there, and `damage` (when given) says why.
Options decodeOptions(const std::string &bytes, std::string *damage = nullptr);

// Puts every field back into the values the program can show: a choice
// outside its list gets its default, a number is clamped to its range, a
// switch other than 0 is on. The reserved bytes and the window rectangle
// (checked when the window is placed) stay as they are.
void clampOptions(Options &options);

// A missing file gives the defaults without damage.
Options readOptions(const std::string &path, std::string *damage = nullptr);
Status writeOptions(const std::string &path, const Options &options);

} // namespace tarvo
