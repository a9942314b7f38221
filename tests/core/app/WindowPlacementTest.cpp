// Tests of the main window's placement and the rectangle dialogs are centred on.
#include "core/app/WindowPlacement.h"

#include <gtest/gtest.h>

using namespace tarvo;

// The default window is 800x600, centred: (1280-800)/2 = 240 and (1024-600)/2 = 212. A saved
// rectangle with negative values, zero size, or a size beyond the screen is replaced by this
// default, while one exactly the screen size is kept. Screens up to 820 wide get a maximized
// 630x440, for example (800-630)/2 = 85 and (600-440)/2 = 80. At 821 wide the default becomes
// (821-800)/2 = 10. On a 600x400 screen the rectangle is clamped to 0,0.
TEST(WindowPlacement, MainWindow)
{
    struct Case {
        const char *what;
        WindowRect saved;
        bool savedMaximized;
        int screenW, screenH;
        WindowPlacement expected;
    } cases[] = {
        {"saved rectangle fits", {10, 20, 900, 700}, false, 1280, 1024, {{10, 20, 900, 700}, false}},
        {"exactly the screen size", {0, 0, 1280, 1024}, false, 1280, 1024, {{0, 0, 1280, 1024}, false}},
        {"defaults of a fresh OPTIONS.CFG", {-10, -10, -10, -10}, false, 1280, 1024, {{240, 212, 800, 600}, false}},
        {"larger than the screen", {0, 0, 1300, 700}, false, 1280, 1024, {{240, 212, 800, 600}, false}},
        {"higher than the screen", {0, 0, 800, 1100}, false, 1280, 1024, {{240, 212, 800, 600}, false}},
        {"negative top", {5, -1, 800, 600}, false, 1280, 1024, {{240, 212, 800, 600}, false}},
        {"saved maximized keeps its normal rectangle", {30, 40, 1000, 700}, true, 1280, 1024,
         {{30, 40, 1000, 700}, true}},
        {"saved maximized, normal rectangle unusable", {-10, -10, -10, -10}, true, 1280, 1024,
         {{240, 212, 800, 600}, true}},
        {"saved maximized, larger than a narrow screen", {0, 0, 900, 500}, true, 800, 600, {{85, 80, 630, 440}, true}},
        {"unusable on a narrow screen", {0, 0, 900, 500}, false, 800, 600, {{85, 80, 630, 440}, true}},
        {"fits a narrow screen", {0, 0, 700, 500}, false, 800, 600, {{0, 0, 700, 500}, false}},
        {"820 is still narrow", {-10, -10, -10, -10}, false, 820, 1000, {{95, 280, 630, 440}, true}},
        {"821 is not", {-10, -10, -10, -10}, false, 821, 1000, {{10, 200, 800, 600}, false}},
        {"empty saved size", {0, 0, 0, 0}, false, 1280, 1024, {{240, 212, 800, 600}, false}},
        {"screen smaller than the default", {-10, -10, -10, -10}, false, 600, 400, {{0, 0, 630, 440}, true}},
    };
    // The case name is streamed with each failure, so a failing row can be identified.
    for (const Case &c : cases)
        EXPECT_EQ(placeMainWindow(c.saved, c.savedMaximized, c.screenW, c.screenH), c.expected) << c.what;
}

TEST(WindowPlacement, DialogReference)
{
    // Only when the width exceeds 900 and the height exceeds 700 is the rectangle moved 100 right
    // and 40 down, keeping its size. For example, 10,20 becomes 110,60, and -5,0 becomes 95,40.
    EXPECT_EQ(dialogReferenceRect({10, 20, 901, 701}), (WindowRect{110, 60, 901, 701}));
    // A width of exactly 900 or a height of exactly 700 leaves the rectangle unchanged.
    EXPECT_EQ(dialogReferenceRect({10, 20, 900, 701}), (WindowRect{10, 20, 900, 701}));
    EXPECT_EQ(dialogReferenceRect({10, 20, 901, 700}), (WindowRect{10, 20, 901, 700}));
    EXPECT_EQ(dialogReferenceRect({-5, 0, 1280, 1024}), (WindowRect{95, 40, 1280, 1024}));
}
