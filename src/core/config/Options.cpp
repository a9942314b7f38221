// Encoding, decoding and clamping of the OPTIONS.CFG record.
#include "core/config/Options.h"

#include "core/fs/AtomicFile.h"

#include <algorithm>

namespace tarvo {

namespace {

// A length byte of 4 and four characters fill offsets 0..4, so the byte options start at 5.
const std::string kMagic = std::string("\x04") + "K808";
// A length byte at 35 and 32 name bytes at 36..67.
constexpr std::size_t kFontOffset = 35;
// Five 4-byte integers at 68..87 end the 88-byte record.
constexpr std::size_t kWindowOffset = 68;

// The byte members from offset 5 to 34, in file order.
template <typename OptionsT, typename F>
void forEachByte(OptionsT &o, F f)
{
    // The function is templated on const or non-const Options, so encode and decode share one list
    // of offsets.
    f(5, o.textBackground);
    f(6, o.motif);
    f(7, o.backgroundMusic);
    f(8, o.backgroundGraphics);
    f(9, o.reserved9);
    f(10, o.reserved10);
    f(11, o.currentHomeBar);
    f(12, o.recentreDialogs);
    f(13, o.dashDivisor);
    f(14, o.liquidUnitFactor);
    f(15, o.alcoholUnit);
    f(16, o.centerIngredients);
    f(17, o.blockInstructions);
    f(18, o.fontSize);
    f(19, o.bacBodyWeight);
    f(20, o.bacHours);
    f(21, o.bacDrinkUnit);
    f(22, o.markTerms);
    f(23, o.reserved23);
    f(24, o.maximized);
    f(25, o.bold);
    f(26, o.italic);
    f(27, o.sounds);
    f(28, o.voice);
    f(29, o.quickHelp);
    f(30, o.hiColourIcons);
    f(31, o.flickerFree);
    f(32, o.displayPhotos);
    f(33, o.decimalOunces);
    f(34, o.kilograms);
}

// Each integer is stored little-endian in four bytes.
template <typename OptionsT, typename F>
void forEachInt(OptionsT &o, F f)
{
    f(kWindowOffset, o.windowLeft);
    f(kWindowOffset + 4, o.windowTop);
    f(kWindowOffset + 8, o.windowWidth);
    f(kWindowOffset + 12, o.windowHeight);
    f(kWindowOffset + 16, o.runCounter);
}

} // namespace

std::string encodeOptions(const Options &options)
{
    // The zero fill pads the unused font bytes.
    std::string bytes(kOptionsRecordSize, '\0');
    bytes.replace(0, kMagic.size(), kMagic);
    forEachByte(options, [&](std::size_t at, std::uint8_t value) { bytes[at] = static_cast<char>(value); });
    const std::string font = options.fontName.substr(0, kMaxFontNameLength);
    // The length byte holds the length after cutting, so a 40-character name is stored as 32.
    bytes[kFontOffset] = static_cast<char>(font.size());
    bytes.replace(kFontOffset + 1, font.size(), font);
    forEachInt(options, [&](std::size_t at, std::int32_t value) {
        // Converting to unsigned keeps the shifts defined for negative values: -10 becomes
        // 0xFFFFFFF6 and is stored as F6 FF FF FF.
        const auto u = static_cast<std::uint32_t>(value);
        for (int k = 0; k < 4; ++k)
            bytes[at + k] = static_cast<char>((u >> (8 * k)) & 0xFF);
    });
    return bytes;
}

void clampOptions(Options &o)
{
    const Options defaults;
    // A choice outside its list takes its default, not the nearest end: a motif of 9 becomes 1,
    // not 7.
    const auto choice = [](std::uint8_t &value, std::uint8_t first, std::uint8_t last, std::uint8_t fallback) {
        if (value < first || value > last)
            value = fallback;
    };
    // A number is pulled to the nearer end instead: a body weight of 5 becomes 10.
    const auto range = [](std::uint8_t &value, std::uint8_t low, std::uint8_t high) {
        value = std::clamp(value, low, high);
    };
    choice(o.textBackground, 1, 2, defaults.textBackground);
    choice(o.motif, 1, 7, defaults.motif);
    choice(o.backgroundMusic, 0, 2, defaults.backgroundMusic);
    choice(o.currentHomeBar, 1, 3, defaults.currentHomeBar);
    choice(o.dashDivisor, 1, 255, defaults.dashDivisor); // 0 would divide by zero
    // The factor is a choice between two values, 1 or 4, not a range; 2 becomes the default 4.
    if (o.liquidUnitFactor != 1 && o.liquidUnitFactor != 4)
        o.liquidUnitFactor = defaults.liquidUnitFactor;
    choice(o.alcoholUnit, 1, 2, defaults.alcoholUnit);
    range(o.fontSize, kMinFontSize, kMaxFontSize);
    range(o.bacBodyWeight, 10, 255);
    range(o.bacHours, 0, 99);
    range(o.bacDrinkUnit, 0, 1);
    // Switches are made 0 or 1, so a stored 7 reads back as 1.
    for (std::uint8_t *flag : {&o.backgroundGraphics, &o.recentreDialogs, &o.centerIngredients,
                               &o.blockInstructions, &o.markTerms, &o.maximized, &o.bold, &o.italic,
                               &o.sounds, &o.voice, &o.quickHelp, &o.hiColourIcons, &o.flickerFree,
                               &o.displayPhotos, &o.decimalOunces, &o.kilograms})
        *flag = *flag != 0;
    // An empty font name, including a zero length byte in the file, gives "Arial".
    if (o.fontName.empty())
        o.fontName = defaults.fontName;
}

Options decodeOptions(const std::string &file, std::string *damage)
{
    // The file is copied into a zero-filled 88-byte buffer, so byteAt stays in range even for a
    // short file; bytes past 88 are ignored.
    std::string bytes(kOptionsRecordSize, '\0');
    bytes.replace(0, std::min(file.size(), kOptionsRecordSize), file, 0, kOptionsRecordSize);
    auto byteAt = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };

    Options options;
    if (file.size() < kOptionsRecordSize || bytes.compare(0, kMagic.size(), kMagic) != 0) {
        // Byte 9 is kept even in a damaged file; it reads 0 when the file is shorter than 10
        // bytes.
        options.reserved9 = byteAt(9);
        if (damage)
            *damage = file.size() < kOptionsRecordSize
                ? "only " + std::to_string(file.size()) + " of its 88 bytes are there"
                : std::string("it does not begin like an options file");
        return options;
    }
    forEachByte(options, [&](std::size_t at, std::uint8_t &value) { value = byteAt(at); });
    // A length byte above 32 counts as 32, so the name never runs into the window fields.
    const std::size_t fontLength = std::min<std::size_t>(byteAt(kFontOffset), kMaxFontNameLength);
    options.fontName = bytes.substr(kFontOffset + 1, fontLength);
    forEachInt(options, [&](std::size_t at, std::int32_t &value) {
        std::uint32_t u = 0;
        for (int k = 0; k < 4; ++k)
            u |= static_cast<std::uint32_t>(byteAt(at + k)) << (8 * k);
        value = static_cast<std::int32_t>(u);
    });
    // Only a record with the right size and magic is clamped; the default path above returns
    // unchanged defaults.
    clampOptions(options);
    return options;
}

Options readOptions(const std::string &path, std::string *damage)
{
    const Result<std::string> bytes = readConfigFile(path, damage);
    // A failed read decodes an empty buffer, which gives the defaults. No damage pointer is
    // passed, so `damage` stays as the read left it rather than saying "only 0 of its 88 bytes".
    return decodeOptions(bytes.ok() ? *bytes : std::string(), bytes.ok() ? damage : nullptr);
}

Status writeOptions(const std::string &path, const Options &options)
{
    return writeFileReplacing(path, encodeOptions(options));
}

} // namespace tarvo
