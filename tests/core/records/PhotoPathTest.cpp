// Tests of photo paths: the two-digit folder and the rules for a recipe's photo.
#include "core/records/PhotoPath.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(PhotoPath, FolderIsNumberDivHundredInTwoDigits)
{
    EXPECT_EQ(PhotoFolder(523), "05");
    EXPECT_EQ(PhotoFolder(1234), "12");
    EXPECT_EQ(PhotoFolder(42), "00");
    EXPECT_EQ(PhotoFolder(7), "00");
    EXPECT_EQ(PhotoFolder(9999), "99");
}

TEST(PhotoPath, RecipePhotoRules)
{
    tarvo::testing::TempDir tmp;
    const std::string own = tmp.dir() + "OWN/", pic = tmp.dir() + "PIC/", data = tmp.dir() + "DATA/";
    tmp.write("OWN/BOTH.JPG", "j");
    tmp.write("OWN/BOTH.BMP", "b");
    tmp.write("OWN/ONLYBMP.BMP", "b");
    tmp.write("OWN/lower.jpg", "j");
    tmp.write("PIC/05/523.JPG", "p");
    tmp.write("PIC/12/1234.JPG", "p");
    tmp.write("PIC/05/0567.JPG", "p");
    tmp.write("PIC/00/7.jpg", "p");
    tmp.write("PIC/00/42.BMP", "p");
    tmp.write("DATA/DEFAULT.BMP", "d");

    struct Case {
        std::string eigen;
        std::string bild;
        std::string expected;
    } cases[] = {
        {"BOTH", "523", own + "BOTH.JPG"},        // own photo wins, JPG before BMP
        {"ONLYBMP", "523", own + "ONLYBMP.BMP"},
        {"LOWER", "e", own + "lower.jpg"},         // letter case of the file ignored
        {"MISSING", "523", data + "DEFAULT.BMP"},  // own photo named but absent: no library fallback
        {"  BOTH  ", "", own + "BOTH.JPG"},        // fields are blank-padded
        {"", "523", pic + "05/523.JPG"},
        {"", "1234", pic + "12/1234.JPG"},
        {"", "0567", pic + "05/0567.JPG"},         // the file name keeps the field's text
        {"", " 7 ", pic + "00/7.jpg"},
        {"", "42", data + "DEFAULT.BMP"},          // library photos are JPG only
        {"", "524", data + "DEFAULT.BMP"},
        {"", "e", data + "DEFAULT.BMP"},
        {"", "", data + "DEFAULT.BMP"},
        {"", "5x3", data + "DEFAULT.BMP"},
        {"", "-523", data + "DEFAULT.BMP"},
        {"", "99999999999999", data + "DEFAULT.BMP"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RecipePhotoPath(c.eigen, c.bild, own, pic, data), c.expected)
            << "EIGEN '" << c.eigen << "' BILD '" << c.bild << "'";

    EXPECT_EQ(ResolvePhotoPath("e", false, own, pic), "");
    EXPECT_EQ(ResolvePhotoPath("523", false, own, pic), pic + "05/523.JPG");
    EXPECT_EQ(ResolvePhotoPath("523", true, own, pic), "");
}
