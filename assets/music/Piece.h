#pragma once

#include "Smf.h"

#include <cstdint>
#include <vector>

namespace tarvo::music {

// "Tarvo Bossa": the background music, a relaxed bossa nova in F of about two minutes.
struct Piece {
    int ticksPerQuarter;
    uint32_t endTick;
    std::vector<Track> tracks;
};

Piece composeTarvoBossa();

}  // namespace tarvo::music
