// Line ends converted both ways between CR LF and LF.
#include "core/text/LineEnds.h"

#include <gtest/gtest.h>

using namespace tarvo;

// Any CR LF, lone CR or lone LF counts as one line end. So "a\r\r\nb" is a lone CR followed by a
// CR LF, giving two ends, and "a\n\rb" is LF then CR, also two. Each end becomes one LF or one CR
// LF, while bytes such as 0xBD pass through unchanged.
TEST(LineEnds, EveryLineEndBecomesOneLfOrOneCrLf)
{
    struct Case {
        const char *name;
        std::string in, lf, crLf;
    };
    const Case cases[] = {
        {"empty", "", "", ""},
        {"no line end", "Shake.", "Shake.", "Shake."},
        {"CR LF", "Shake.\r\nStrain.", "Shake.\nStrain.", "Shake.\r\nStrain."},
        {"lone CR", "Shake.\rStrain.", "Shake.\nStrain.", "Shake.\r\nStrain."},
        {"LF", "Shake.\nStrain.", "Shake.\nStrain.", "Shake.\r\nStrain."},
        {"empty lines kept", "Name\r\n\r\nText\r\n", "Name\n\nText\n", "Name\r\n\r\nText\r\n"},
        {"CR CR LF is two ends", "a\r\r\nb", "a\n\nb", "a\r\n\r\nb"},
        {"LF CR is two ends", "a\n\rb", "a\n\nb", "a\r\n\r\nb"},
        {"trailing CR", "a\r", "a\n", "a\r\n"},
        {"other bytes untouched", "1\xBD oz.\r\n", "1\xBD oz.\n", "1\xBD oz.\r\n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(WithLf(c.in), c.lf) << c.name;
        EXPECT_EQ(WithCrLf(c.in), c.crLf) << c.name;
    }
}

// Only blanks, tabs and CR are cut from the two ends. Vertical tab and form feed stay, as do
// blanks inside the line, so a CR left over from a CR LF file is removed.
TEST(LineEnds, TrimmedLineCutsBlanksTabsAndCrAtBothEnds)
{
    struct Case {
        const char *name;
        std::string in, out;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"only blanks, tabs and CR", " \t \r", ""},
        {"CR of a CR LF file", "NAME: Daiquiri\r", "NAME: Daiquiri"},
        {"inner blanks kept", "\t  Program = /opt/tarvo  ", "Program = /opt/tarvo"},
        {"other control characters kept", "\vX\f", "\vX\f"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TrimmedLine(c.in), c.out) << c.name;
}
