// Tests of the block files: continuations and comments, malformed lines, key checks.
#include "core/datasource/BlockFile.h"

#include <gtest/gtest.h>

using namespace tarvo::datasource;

// Tests parseBlocks, which turns text into blocks of "KEY: value" fields that keep their line
// numbers. It also tests checkKeys, which checks a block's keys against an allowed set, a required
// set and a repeatable set. As the cases show, '#' lines are comments, an indented line continues
// the field above, CRLF endings are accepted, and lower-case keys are refused. Errors read
// "file:line: message".
TEST(BlockFile, ParsesBlocksWithContinuationsAndComments)
{
    const std::string text = "# a comment\n"
                             "NAME: Daiquiri\n"
                             "ING: 5 cl | white rum\n"
                             "ING: 2 cl | lime juice\n"
                             "DO: Shake hard\n"
                             "  with ice.\n"
                             "\n\n"
                             "NAME: Mojito\r\n";
    auto blocks = parseBlocks(text, "r.txt");
    ASSERT_TRUE(blocks.ok()) << blocks.errorString();
    ASSERT_EQ(blocks->size(), 2u);
    const Block &first = (*blocks)[0];
    EXPECT_EQ(first.line, 2);
    // The continuation is joined with a single space and its indentation is dropped.
    EXPECT_EQ(first.find("DO")->value, "Shake hard with ice.");
    EXPECT_EQ(first.all("ING").size(), 2u);
    EXPECT_EQ(first.all("ING")[1]->line, 4);
    EXPECT_EQ((*blocks)[1].find("NAME")->value, "Mojito");
    EXPECT_EQ(first.find("NOTE"), nullptr);
}

TEST(BlockFile, ReportsFileAndLineOfMalformedInput)
{
    struct Case {
        const char *text;
        const char *error;
    } cases[] = {
        {"NAME: A\nno colon here\n", "r.txt:2: expected \"KEY: value\", found \"no colon here\""},
        {"  continued\n", "r.txt:1: continuation line without a field above it"},
        {"name: lower\n", "r.txt:1: expected \"KEY: value\", found \"name: lower\""},
    };
    for (const Case &c : cases) {
        auto blocks = parseBlocks(c.text, "r.txt");
        ASSERT_FALSE(blocks.ok()) << c.text;
        EXPECT_EQ(blocks.errorString(), c.error);
    }
}

TEST(BlockFile, CheckKeysFindsUnknownMissingAndRepeatedKeys)
{
    auto blocks = parseBlocks("NAME: A\nING: x\nING: y\nCOLOR: red\n", "r.txt");
    ASSERT_TRUE(blocks.ok());
    const Block &b = (*blocks)[0];
    // The arguments are allowed keys, required keys and repeatable keys. An unknown key is
    // reported at its own line, and a missing key at the block's first line.
    EXPECT_EQ(checkKeys(b, {"NAME", "ING"}, {"NAME"}, {"ING"}).errorString(), "r.txt:4: unknown key COLOR");
    EXPECT_EQ(checkKeys(b, {"NAME", "ING", "COLOR", "DO"}, {"DO"}, {"ING"}).errorString(), "r.txt:1: missing key DO");
    EXPECT_EQ(checkKeys(b, {"NAME", "ING", "COLOR"}, {"NAME"}).errorString(), "r.txt:3: key ING given twice");
    EXPECT_TRUE(checkKeys(b, {"NAME", "ING", "COLOR"}, {"NAME"}, {"ING"}).ok());
}
