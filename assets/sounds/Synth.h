#pragma once

#include "Wav.h"

#include <cstdint>

namespace tarvo::sounds {

// Small deterministic generator: the same seed gives the same sound on every build.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    double uniform();                       // 0 <= x < 1
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double noise() { return 2.0 * uniform() - 1.0; }

private:
    uint64_t state_;
};

// Second-order filter after the well-known audio-EQ cookbook formulas.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double rate) : kind_(kind), rate_(rate) {}
    void tune(double frequency, double q);
    double process(double x);

private:
    Kind kind_;
    double rate_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A partial: a sine with a short linear attack and an exponential decay.
struct Partial {
    double frequency;
    double amplitude;
    double decay;           // seconds until the level has fallen to 1/e
    double attack = 0.002;  // seconds
    double glide = 0.0;     // relative frequency change per second
};

Signal silence(double seconds, int rate = 44100);
void addPartial(Signal& signal, double start, const Partial& partial);
// Adds a burst of filtered noise shaped by an attack and an exponential decay.
void addNoiseBurst(Signal& signal, double start, double amplitude, double attack, double decay,
                   Biquad::Kind kind, double frequency, double q, Rng& rng);
// Scales the signal so that its highest absolute sample is `peak`.
void normalize(Signal& signal, double peak);
// Short fades at both ends so that playback starts and stops without a click.
void fadeEdges(Signal& signal, double fadeIn, double fadeOut);

}  // namespace tarvo::sounds
