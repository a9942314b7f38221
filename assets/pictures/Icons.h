#pragma once

// Small interface pictures: tool button glyphs, the mark symbol, the rating
// pictures, the list arrows and the hand cursor. All PNG with transparency.

#include <QImage>
#include <QString>

namespace pictures {

// Glyph of tool button n (1..11, the toolbar order). High colour: 48 x 44
// (button 4: 48 x 42), shaded and anti-aliased. Low colour: 32 x 32 in the 16
// VGA colours plus transparency, hard edges.
QImage toolGlyph(int n, bool highColour);
QImage markSymbol();            // 19 x 19
QImage ratingPicture(int value); // 0 (no rating) .. 6, 24 x 24
QImage listArrow(bool down);     // 16 x 16
QImage handCursor();             // 32 x 32, hot spot HandHotSpotX/Y
constexpr int HandHotSpotX = 9, HandHotSpotY = 2;

bool writeIcons(const QString &iconDir);

} // namespace pictures
