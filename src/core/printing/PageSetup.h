// Paper, margins and band size of a printout, in millimetres.
#pragma once

#include "core/printing/PrintSettings.h"

// Paper, margins and band size of a printout, in millimetres.
namespace tarvo::printing {

struct PageGeometry {
    Paper sheet = Paper::Letter; // the paper fed: DIN A5 prints on A4
    bool landscape = false;
    double paperWidth = 0;       // as the sheet lies (landscape: the long side)
    double paperHeight = 0;
    double top = 0, bottom = 0, left = 0, right = 0;
    double bandWidth = 0;
    double bandHeight = 0;       // the recipe card's band; a bar menu sizes its own
};

// Letter, Legal, A4: 15 mm margins, the chosen orientation, a band of page
// width - 30 by page length - 31. DIN A5 prints on portrait A4: landscape
// fills the upper half, portrait the upper two thirds, either centred
// (118.5 mm wide) or at the sheet's left edge.
PageGeometry PageSetup(Paper paper, Orientation orientation, bool centredFeed);

} // namespace tarvo::printing
