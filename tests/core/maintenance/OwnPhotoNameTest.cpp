// Free upper-case names for photos copied into the own-photos directory.
#include "../support/TempDir.h"

#include "core/maintenance/OwnPhotoName.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using testing::TempDir;

TEST(OwnPhotoName, UpperCaseLettersAndDigitsOfTheFileNameAtMostEight)
{
    TempDir dir;
    const std::string own = dir.dir() + "OWN/";
    struct Case {
        const char *source;
        const char *name;
    };
    // Only ASCII letters and digits survive, upper-cased and cut to eight; other bytes, spaces and
    // dots are dropped, and a name left with nothing becomes PHOTO.
    const Case cases[] = {
        {"/home/me/Pictures/mojito.png", "MOJITO"},
        {"/tmp/My Blue Lagoon 2.jpeg", "MYBLUELA"},
        {"/tmp/caf\xC3\xA9.bmp", "CAF"},
        {"/tmp/\xC3\xA9\xC3\xA9.jpg", "PHOTO"},
        {"/tmp/.hidden", "HIDDEN"},
        {"noextension", "NOEXTENS"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FreeOwnPhotoName(own, c.source), c.name) << c.source;
}

TEST(OwnPhotoName, ATakenNameGetsANumberInsideTheEightCharacters)
{
    TempDir dir;
    const std::string own = dir.dir() + "OWN/";
    dir.write("OWN/mojito.jpg", "x");
    // The lower-case mojito.jpg already blocks MOJITO, so neither case nor extension matters when
    // a name counts as taken.
    EXPECT_EQ(FreeOwnPhotoName(own, "/x/Mojito.png"), "MOJITO1");
    dir.write("OWN/MOJITO1.BMP", "x");
    EXPECT_EQ(FreeOwnPhotoName(own, "/x/Mojito.png"), "MOJITO2");
    dir.write("OWN/LONGNAME.JPG", "x");
    // With LONGNAME and LONGNAM1 to LONGNAM9 taken, the two-digit suffix 10 replaces two letters
    // to stay within eight characters.
    for (int n = 1; n <= 9; ++n)
        dir.write("OWN/LONGNAM" + std::to_string(n) + ".JPG", "x");
    EXPECT_EQ(FreeOwnPhotoName(own, "/x/longname.png"), "LONGNA10");
}

} // namespace
} // namespace tarvo
