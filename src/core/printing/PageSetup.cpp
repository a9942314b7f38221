// The page set-up table of the printouts.
#include "core/printing/PageSetup.h"

#include <utility>

namespace tarvo::printing {

namespace {

// Portrait sizes in millimetres. A4 and A5 both give the A4 size, because PageSetup always feeds
// A5 on an A4 sheet.
std::pair<double, double> portraitSize(Paper sheet)
{
    switch (sheet) {
    case Paper::Letter: return {215.9, 279.4};
    case Paper::Legal: return {215.9, 355.6};
    case Paper::A4:
    case Paper::A5: break;
    }
    return {210.0, 297.0};
}

} // namespace

PageGeometry PageSetup(Paper paper, Orientation orientation, bool centredFeed)
{
    PageGeometry g;
    // A5 is always fed as portrait A4.
    g.sheet = paper == Paper::A5 ? Paper::A4 : paper;
    g.landscape = paper != Paper::A5 && orientation == Orientation::Landscape;
    auto [w, h] = portraitSize(g.sheet);
    if (g.landscape)
        std::swap(w, h);
    g.paperWidth = w;
    g.paperHeight = h;
    g.top = g.bottom = g.left = g.right = 15;
    double widthCut = 30, heightCut = 31;
    // A5 landscape: the bottom margin and the height cut are enlarged so the band uses the top
    // half; 297 - 179.5 gives a band of 117.5 by 180. A5 portrait centred: margins of 45.75 leave
    // 210 - 91.5 = 118.5 wide and 297 - 118 = 179 high.
    if (paper == Paper::A5 && orientation == Orientation::Landscape) {
        g.bottom = 163.5;
        heightCut += 148.5;
    } else if (paper == Paper::A5) {
        g.bottom = 102;
        if (centredFeed)
            g.left = g.right = 45.75;
        else
            g.right = 76.5;
        widthCut = 91.5;
        heightCut += 87;
    }
    g.bandWidth = w - widthCut;
    g.bandHeight = h - heightCut;
    return g;
}

} // namespace tarvo::printing
