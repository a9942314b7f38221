// The main window's motif pictures, title banner place and skinned frame.
#pragma once

#include "gui/dialogs/DialogFrame.h"

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;

namespace tarvo {

// The motif's pictures of the main window: frame set and text background prefix.
QString mainFrameSetName(int motif);
// "K1_", "K2_", "K3_"; empty for motif 7, which has no background picture.
QString backgroundPrefix(int motif);

// Title banner over the lower panel of width w: at most 520 wide, centred
// over the text area.
QRect bannerRect(int panelWidth);

// The engraved ridge of rows top..top+5 from x1 to x2 (both included): the
// band across the top of the frame and its continuation inside the banner
// share it, so the line keeps one thickness through the banner.
void paintRidge(QPainter &painter, const QPalette &palette, int x1, int x2, int top);

// Paints the skinned frame of the lower panel (size of `panel`, from the
// painter's origin): the tiled edge pictures, the separators that repeat
// strips of the edges, and the raised and sunken boxes around the photo, the
// list column, the mark box and the text area. Painted straight onto the
// panel, so the first paint holds no second copy of it.
void paintMainFrame(QPainter &painter, const QSize &panel, const FramePictures &pictures, const QPalette &palette);

} // namespace tarvo
