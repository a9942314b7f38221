#include "core/config/Options.h"

#include "../support/Fixture.h"

#include <gtest/gtest.h>

using namespace tarvo;
using tarvo::testing::fixture;

namespace {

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
    o.bacDrinkUnit = 2;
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
    o.windowTop = -4;
    o.windowWidth = 1024;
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

    EXPECT_EQ(decodeOptions(custom.substr(0, 87)), defaultsWithFileByte);
    EXPECT_EQ(decodeOptions(custom + std::string(12, '\x77')), customOptions());
    EXPECT_EQ(decodeOptions(""), Options{});
    EXPECT_EQ(decodeOptions(custom.substr(0, 9)), Options{}); // byte 9 was never read

    for (std::size_t at = 0; at < 5; ++at) {
        std::string badMagic = custom;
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
    EXPECT_EQ(bytes[35], 32);
    EXPECT_EQ(decodeOptions(bytes).fontName, std::string(32, 'F'));

    std::string overlong = encodeOptions(Options{});
    overlong[35] = static_cast<char>(200); // a damaged length byte
    EXPECT_EQ(decodeOptions(overlong).fontName.size(), 32u);
}

TEST(Options, FilesRoundTripAndMissingFilesGiveDefaults)
{
    tarvo::testing::TempDir tmp;
    const std::string path = tmp.dir() + "OPTIONS.CFG";
    EXPECT_EQ(readOptions(path), Options{});
    ASSERT_TRUE(writeOptions(path, customOptions()).ok());
    EXPECT_EQ(tarvo::testing::TempDir::read(path), fixture("config/OPTIONS_CUSTOM.CFG"));
    EXPECT_EQ(readOptions(path), customOptions());
}
