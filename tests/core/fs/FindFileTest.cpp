// Tests of finding a file ignoring case: the exact name first, then any spelling.
#include "core/fs/FindFile.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(FindFile, ExactNameFirstThenAnySpelling)
{
    tarvo::testing::TempDir tmp;
    tmp.write("523.jpg", "x");
    tmp.write("Own1.Jpg", "x");
    tmp.write("BOTH.JPG", "x");
    tmp.write("both.jpg", "x");
    tmp.write("DIR.JPG/inner", "x"); // a directory of that name is not a file

    EXPECT_EQ(findFileIgnoringCase(tmp.dir(), "523.JPG"), tmp.dir() + "523.jpg");
    EXPECT_EQ(findFileIgnoringCase(tmp.dir(), "OWN1.JPG"), tmp.dir() + "Own1.Jpg");
    EXPECT_EQ(findFileIgnoringCase(tmp.dir(), "both.jpg"), tmp.dir() + "both.jpg");
    EXPECT_EQ(findFileIgnoringCase(tmp.dir(), "Both.Jpg"), tmp.dir() + "BOTH.JPG");
    EXPECT_EQ(findFileIgnoringCase(tmp.dir(), "dir.jpg"), std::nullopt);
    EXPECT_EQ(findFileIgnoringCase(tmp.dir(), "524.JPG"), std::nullopt);
    EXPECT_EQ(findFileIgnoringCase(tmp.dir(), ""), std::nullopt);
    EXPECT_EQ(findFileIgnoringCase(tmp.dir() + "missing/", "523.JPG"), std::nullopt);
    // A directory given without its trailing slash still joins correctly.
    std::string noSlash = tmp.dir();
    noSlash.pop_back();
    EXPECT_EQ(findFileIgnoringCase(noSlash, "523.JPG"), tmp.dir() + "523.jpg");
}
