// The left column of the main window's lower panel.
#include "core/view/LeftColumn.h"

#include <gtest/gtest.h>

using namespace tarvo::view;

TEST(LeftColumn, TallPanelsKeepThePhotoLowOnesKeepEightRows)
{
    constexpr int row = 13;
    struct Case {
        int panelHeight;
        int photoHeight, photoWidth, listTop, rows;
    };
    const Case cases[] = {
        {526, 200, 140, 283, 15}, // an 800 x 600 window: the photo at full size
        {429, 200, 140, 283, 8},  // the lowest panel with the full photo and eight rows
        {428, 199, 139, 282, 8},  // one pixel less shrinks the photo, not the list
        {346, 117, 81, 200, 8},   // about the minimum window size
        {200, 0, 0, 83, 5},       // lower than the window allows: no photo, what rows fit
        {0, 0, 0, 83, 0},
    };
    for (const Case &c : cases) {
        const LeftColumn l = LayOutLeftColumn(c.panelHeight, row);
        EXPECT_EQ(l.photoHeight, c.photoHeight) << c.panelHeight;
        EXPECT_EQ(l.photoWidth, c.photoWidth) << c.panelHeight;
        EXPECT_EQ(l.photoLeft, 41 + (140 - c.photoWidth) / 2) << c.panelHeight;
        EXPECT_EQ(l.photoTop, 45);
        EXPECT_EQ(l.editTop, l.photoTop + l.photoHeight + 8) << c.panelHeight;
        EXPECT_EQ(l.listTop, c.listTop) << c.panelHeight;
        EXPECT_EQ(l.listHeight, c.rows * row) << c.panelHeight;
        // The arrow buttons and the count label fit under the list.
        if (c.panelHeight > 0) {
            EXPECT_LE(l.listTop + l.listHeight + 42, c.panelHeight) << c.panelHeight;
        }
    }
}
