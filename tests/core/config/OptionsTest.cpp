// Tests of OPTIONS.CFG: exact bytes, defaults, font name length, round trips, clamping.
#include "core/config/Options.h"

#include "../support/Fixture.h"

#include <gtest/gtest.h>

using namespace tarvo;
using tarvo::testing::fixture;

namespace {

// Tests the OPTIONS.CFG codec. encodeOptions and decodeOptions must match two fixture files byte
// for byte, and writeOptions and readOptions must round-trip through disk. customOptions gives the
// custom fixture its values, including a negative window position, a height above 16 bits and the
// reserved bytes. Decoding falls back to defaults on a short file or a damaged magic but keeps
// byte 9 once it has been read. It brings out-of-range values back without reporting damage.
Options customOptions()
{
    Options o;
    o.textBackground = 1;
    o.motif = 3;
    o.backgroundMusic = 2;
    o.backgroundGraphics = 0;
    o.reserved9 = 0x5A;
    o.reserved10 = 7;
    o.currentHomeBar = 2;
    o.recentreDialogs = 1;
    o.dashDivisor = 10;
    o.liquidUnitFactor = 1;
    o.alcoholUnit = 2;
    o.centerIngredients = 0;
    o.blockInstructions = 0;
    o.fontSize = 12;
    o.bacBodyWeight = 180;
    o.bacHours = 5;
    o.bacDrinkUnit = 1;
    o.markTerms = 1;
    o.reserved23 = 9;
    o.maximized = 1;
    o.bold = 1;
    o.italic = 1;
    o.sounds = 0;
    o.voice = 0;
    o.quickHelp = 0;
    o.hiColourIcons = 0;
    o.flickerFree = 0;
    o.displayPhotos = 0;
    o.decimalOunces = 1;
    o.kilograms = 1;
    o.fontName = "Times New Roman";
    o.windowLeft = 120;
    // A negative value here checks that the window position is stored signed.
    o.windowTop = -4;
    o.windowWidth = 1024;
    // 70000 does not fit in 16 bits, so the exact round trip shows the height is stored wider than
    // that.
    o.windowHeight = 70000;
    o.runCounter = 305419896;
    return o;
}

} // namespace

TEST(Options, EncodesExactlyTheFixtureBytes)
{
    EXPECT_EQ(encodeOptions(Options{}), fixture("config/OPTIONS_DEFAULT.CFG"));
    EXPECT_EQ(encodeOptions(customOptions()), fixture("config/OPTIONS_CUSTOM.CFG"));
}

TEST(Options, DecodesTheFixtures)
{
    EXPECT_EQ(decodeOptions(fixture("config/OPTIONS_DEFAULT.CFG")), Options{});
    EXPECT_EQ(decodeOptions(fixture("config/OPTIONS_CUSTOM.CFG")), customOptions());
}

TEST(Options, FallsBackToDefaultsKeepingByteNine)
{
    const std::string custom = fixture("config/OPTIONS_CUSTOM.CFG");
    Options defaultsWithFileByte;
    defaultsWithFileByte.reserved9 = 0x5A;

    // 87 bytes is too short for a full record, so every field falls back to its default except
    // byte 9, which had already been read.
    EXPECT_EQ(decodeOptions(custom.substr(0, 87)), defaultsWithFileByte);
    // Bytes past the record's end are ignored, so the full custom record still decodes.
    EXPECT_EQ(decodeOptions(custom + std::string(12, '\x77')), customOptions());
    EXPECT_EQ(decodeOptions(""), Options{});
    EXPECT_EQ(decodeOptions(custom.substr(0, 9)), Options{}); // byte 9 was never read

    // Each of the first five bytes is damaged in turn, and any one of them is enough to reject the
    // file while byte 9 is still kept.
    for (std::size_t at = 0; at < 5; ++at) {
        std::string badMagic = custom;
        // XOR with 0x20 flips one bit, so the byte is sure to differ from the stored one.
        badMagic[at] = static_cast<char>(badMagic[at] ^ 0x20);
        EXPECT_EQ(decodeOptions(badMagic), defaultsWithFileByte) << "magic byte " << at;
    }
}

TEST(Options, FontNamesAreCutToThirtyTwo)
{
    Options o;
    o.fontName = std::string(40, 'F');
    const std::string bytes = encodeOptions(o);
    ASSERT_EQ(bytes.size(), kOptionsRecordSize);
    // Offset 35 holds the font name's length, and a 40-character name is written as 32.
    EXPECT_EQ(bytes[35], 32);
    EXPECT_EQ(decodeOptions(bytes).fontName, std::string(32, 'F'));

    std::string overlong = encodeOptions(Options{});
    overlong[35] = static_cast<char>(200); // a damaged length byte
    // Even a damaged length of 200 yields at most 32 characters, so the read never runs past the
    // name field.
    EXPECT_EQ(decodeOptions(overlong).fontName.size(), 32u);
}

TEST(Options, FilesRoundTripAndMissingFilesGiveDefaults)
{
    tarvo::testing::TempDir tmp;
    const std::string path = tmp.dir() + "OPTIONS.CFG";
    // No file yet: reading yields the defaults rather than an error.
    EXPECT_EQ(readOptions(path), Options{});
    ASSERT_TRUE(writeOptions(path, customOptions()).ok());
    EXPECT_EQ(tarvo::testing::TempDir::read(path), fixture("config/OPTIONS_CUSTOM.CFG"));
    EXPECT_EQ(readOptions(path), customOptions());
}

TEST(Options, ValuesOutOfRangeAreBroughtBackOnReading)
{
    struct Case {
        std::size_t offset;
        std::uint8_t stored;
        // A pointer to member lets one table check many single-byte fields with the same loop.
        std::uint8_t Options::*field;
        std::uint8_t read;
    };
    // Worked outcomes: fontSize 255 and 0 go to the named limits while 6 and 36 stay;
    // textBackground 0 becomes 2; motif 8 becomes 1 but 7 stays; currentHomeBar 0 and 4 become 1;
    // dashDivisor 0 becomes 12; bacHours 200 becomes 99; the reserved bytes 9 and 23 pass through
    // unchanged.
    const Case cases[] = {
        {18, 255, &Options::fontSize, kMaxFontSize},
        {18, 0, &Options::fontSize, kMinFontSize},
        {18, 36, &Options::fontSize, 36},
        {18, 6, &Options::fontSize, 6},
        {5, 0, &Options::textBackground, 2},
        {5, 1, &Options::textBackground, 1},
        {6, 8, &Options::motif, 1},
        {6, 7, &Options::motif, 7},
        {7, 3, &Options::backgroundMusic, 1},
        {7, 0, &Options::backgroundMusic, 0},
        {11, 0, &Options::currentHomeBar, 1},
        {11, 4, &Options::currentHomeBar, 1},
        {11, 3, &Options::currentHomeBar, 3},
        {13, 0, &Options::dashDivisor, 12},
        {13, 1, &Options::dashDivisor, 1},
        {14, 2, &Options::liquidUnitFactor, 4},
        {14, 1, &Options::liquidUnitFactor, 1},
        {15, 3, &Options::alcoholUnit, 1},
        {15, 2, &Options::alcoholUnit, 2},
        {19, 0, &Options::bacBodyWeight, 10},
        {19, 255, &Options::bacBodyWeight, 255},
        {20, 200, &Options::bacHours, 99},
        {21, 7, &Options::bacDrinkUnit, 1},
        {8, 2, &Options::backgroundGraphics, 1},
        {25, 255, &Options::bold, 1},
        {34, 9, &Options::kilograms, 1},
        {33, 0, &Options::decimalOunces, 0},
        {9, 0xEE, &Options::reserved9, 0xEE},
        {23, 0xEE, &Options::reserved23, 0xEE},
    };
    for (const Case &c : cases) {
        std::string bytes = encodeOptions(Options{});
        bytes[c.offset] = static_cast<char>(c.stored);
        std::string damage;
        const Options read = decodeOptions(bytes, &damage);
        EXPECT_EQ(read.*c.field, c.read) << "offset " << c.offset << " stored " << int(c.stored);
        // Clamping is silent: no damage text is produced for values that were brought back into
        // range.
        EXPECT_EQ(damage, "") << c.offset;
    }

    std::string noFont = encodeOptions(Options{});
    // An empty stored font name reads back as "Arial".
    noFont[35] = 0;
    EXPECT_EQ(decodeOptions(noFont).fontName, "Arial");
}
