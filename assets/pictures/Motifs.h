#pragma once

// The skins: frame picture sets and text backgrounds of the seven motifs.

#include <QImage>
#include <QString>
#include <QStringList>

namespace pictures {

// What the program takes from the four pictures of one frame set, main window
// and dialogs alike (all in pixels; "d" below is the distance from the outer edge):
//  main window: top-left block (0,0)-(210,11) of the top picture; top edge tiles
//    top columns 5..w-6, rows 0..44; top-right corner = last 3 columns, 43 rows;
//    left edge 11 columns wide; bottom edge = last 11 rows, tiled from column 0;
//    right edge = last 12 columns; bottom-right corner = right picture's last 12 x 11.
//  dialogs: top-left block (0,0)-(3,23); top edge = top columns 5..w-6, rows 0..24;
//    top-right = last 3 columns, rows 0..23; left edge 7 columns; bottom = last
//    7 rows; right = last 7 columns; bottom-right corner = right picture's last 15 x 7.
// So: top picture >= 211 wide and 45 high, left >= 11 wide, bottom >= 11 high,
// right >= 15 wide. Left and right edges tile rows 0..h-4; the last 3 rows of
// the left picture end the edge.
struct FrameGeometry {
    static constexpr int Ornament = 41;       // repeat of every pattern along an edge
    static constexpr int TopWidth = 421;      // 5 + 410 + 6: tiles 410 = 10 x 41
    static constexpr int TopHeight = 45;
    static constexpr int TopMoulding = 4;     // rows 0..3 of the top are the outer moulding
    static constexpr int BottomWidth = 410;
    static constexpr int EdgeThickness = 11;  // left, bottom
    static constexpr int RightWidth = 15;     // 12 for the main edge, 15 for the dialog corner
    static constexpr int LeftHeight = 1233;   // tiles 1230 = 30 x 41 rows, then 3 end rows
    // The right picture's bottom-right corner lies inside its tiled rows, so it
    // is made taller than any screen to keep the corner out of the edge.
    static constexpr int RightHeight = 2463;  // tiles 2460 = 60 x 41 rows
};

// The set names in the order of the motif table; two motifs may share a set.
QStringList frameSetNames();
// Frame picture `part` ('O', 'U', 'R', 'L') of a set.
QImage framePicture(const QString &set, char part);
// Background "K1_".."K3_" with `dark` true for "D.BMP", false for "H.BMP".
QImage backgroundPicture(int number, bool dark);

// Writes every set and background into the data directory.
bool writeMotifs(const QString &dataDir);

} // namespace pictures
