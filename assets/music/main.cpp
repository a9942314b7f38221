// Build-time generator of the background music TARVO.MID.
#include "Piece.h"
#include "Smf.h"

#include <exception>
#include <fstream>
#include <iostream>

// Composing and encoding happen before the file is opened, so an exception from the piece leaves
// no file behind. The stream state after write also covers a file that failed to open.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tarvo_midigen <out.mid>\n";
        return 2;
    }
    try {
        const auto piece = tarvo::music::composeTarvoBossa();
        const auto bytes = tarvo::music::formatOneFile(piece.tracks, piece.ticksPerQuarter, piece.endTick);
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "tarvo_midigen: cannot write " << argv[1] << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "tarvo_midigen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
