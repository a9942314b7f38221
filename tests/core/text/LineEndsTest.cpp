// Line ends of the clipboard texts.
#include "core/text/LineEnds.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(ClipboardLines, EveryLineEndBecomesOneLineFeed)
{
    struct Case {
        const char *name;
        std::string in, out;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"no line end", "Shake.", "Shake."},
        {"CR LF", "Shake.\r\nStrain.", "Shake.\nStrain."},
        {"lone CR", "Shake.\rStrain.", "Shake.\nStrain."},
        {"LF stays", "Shake.\nStrain.", "Shake.\nStrain."},
        {"empty lines kept", "Name\r\n\r\nText\r\n", "Name\n\nText\n"},
        {"CR CR LF is two ends", "a\r\r\nb", "a\n\nb"},
        {"LF CR is two ends", "a\n\rb", "a\n\nb"},
        {"trailing CR", "a\r", "a\n"},
        {"other bytes untouched", "1\xBD oz.\r\n", "1\xBD oz.\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClipboardLines(c.in), c.out) << c.name;
}
