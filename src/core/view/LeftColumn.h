// Where the main window's lower panel puts the photo and the recipe list.
#pragma once

namespace tarvo::view {

// The left column for a panel of a given height: the photo on top, the
// type-ahead field below it, then the list, whose rows leave room for the
// arrow buttons and the count label under it. A tall panel shows the photo
// at its full 140 x 200; a low one shrinks the photo (keeping its shape)
// so that the list still shows kMinListRows rows.
struct LeftColumn {
    int photoLeft = 0, photoTop = 0, photoWidth = 0, photoHeight = 0;
    int editTop = 0;
    int listTop = 0;
    int listHeight = 0; // whole rows
};

inline constexpr int kMinListRows = 8;

LeftColumn LayOutLeftColumn(int panelHeight, int rowHeight);

} // namespace tarvo::view
