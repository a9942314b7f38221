#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo::sounds {

// A mono signal in floating point, nominally within -1..1.
struct Signal {
    int rate = 44100;
    std::vector<double> samples;
};

// Writes 16-bit PCM mono RIFF/WAVE; samples are clipped to -1..1.
bool writeWav(const std::string& path, const Signal& signal);

// Reads a 16-bit PCM WAVE file (mono, or the first channel of several).
// Tolerates the oversized chunk lengths that streaming writers leave behind.
bool readWav(const std::string& path, Signal& signal, std::string& error);

}  // namespace tarvo::sounds
