// Tests of the command-line switches: which positions count, and the debug report's text.
#include "core/app/CommandLine.h"

#include <gtest/gtest.h>

using namespace tarvo;

// The cases show that noscroll and werbung count as the first or second argument, while canr and
// debug count only as the first. Matching ignores case but not blanks or extra characters.
TEST(CommandLine, SwitchPositions)
{
    struct Case {
        std::vector<std::string> args;
        CommandLineSwitches expected; // noScroll, maintenance, advertising, debug
    } cases[] = {
        {{}, {false, false, false, false}},
        {{"noscroll"}, {true, false, false, false}},
        {{"x", "NoScroll"}, {true, false, false, false}},
        {{"CANR"}, {false, true, false, false}},
        {{"x", "canr"}, {false, false, false, false}},
        {{"werbung"}, {false, false, true, false}},
        {{"canr", "werbung"}, {false, true, true, false}},
        {{"werbung", "debug"}, {false, false, true, false}},
        {{"Debug", "noscroll"}, {true, false, false, true}},
        {{"x", "y", "werbung"}, {false, false, false, false}},
        {{" debug"}, {false, false, false, false}},
        {{"debug2"}, {false, false, false, false}},
    };
    for (const Case &c : cases) {
        std::string shown;
        for (const auto &a : c.args)
            shown += "'" + a + "' ";
        EXPECT_EQ(parseCommandLine(c.args), c.expected) << shown;
    }
}

TEST(CommandLine, DebugReportText)
{
    const DirectorySet dirs = {"/opt/t/", "/opt/t/DATA/", "/opt/t/OWN/", "/srv/pic/", "/srv/snd/"};
    // Lines are joined by carriage returns. The OWN directory is not reported, and the release
    // date is fixed text.
    EXPECT_EQ(debugReport(dirs, 1234), "program: /opt/t/\rdata: /opt/t/DATA/\rpics: /srv/pic/\rsound: /srv/snd/\r"
                                       "recipes: 1234\rrelease: 02/23/2004");
}
