/*
 * Supplies the building blocks the effects are made from: a seeded xorshift generator, a
 * second-order filter, and helpers that make a zeroed buffer, mix enveloped sines and filtered
 * noise bursts into it, then rescale and fade it. The mixing helpers add into existing samples and
 * stop at the buffer's end, so layers stack freely, but the length chosen in silence() caps every
 * sound. A Biquad keeps its delay state across process() calls, so retuning it between samples
 * keeps the output continuous.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::sounds {

double Rng::uniform() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
    // Keeps the top 53 bits, which a double holds exactly, and scales them into 0 <= x < 1.
    return static_cast<double>(r >> 11) / 9007199254740992.0;
}

void Biquad::tune(double frequency, double q) {
    // Caps the frequency at 0.45 of the rate so w stays below pi; at 44100 Hz any request above
    // 19845 Hz is tuned to 19845 Hz.
    const double w = 2.0 * std::numbers::pi * std::min(frequency, rate_ * 0.45) / rate_;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    double b0, b1, b2;
    switch (kind_) {
    case Kind::LowPass:
        b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2;
        break;
    case Kind::HighPass:
        b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2;
        break;
    case Kind::BandPass:
    default:
        b0 = alpha; b1 = 0; b2 = -alpha;
        break;
    }
    // Dividing everything by a0 gives the output term a coefficient of 1, which the difference
    // equation in process() relies on.
    const double a0 = 1 + alpha;
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0;
    a1_ = -2 * cw / a0; a2_ = (1 - alpha) / a0;
}

double Biquad::process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x;
    y2_ = y1_; y1_ = y;
    return y;
}

Signal silence(double seconds, int rate) {
    Signal s;
    s.rate = rate;
    s.samples.assign(static_cast<size_t>(seconds * rate), 0.0);
    return s;
}

void addPartial(Signal& signal, double start, const Partial& p) {
    const double dt = 1.0 / signal.rate;
    // A negative start is treated as 0.
    const auto first = static_cast<size_t>(std::max(0.0, start) * signal.rate);
    double phase = 0.0;
    for (size_t i = first; i < signal.samples.size(); ++i) {
        const double t = static_cast<double>(i - first) * dt;
        // The exponential decay already runs during the attack ramp, unlike in addNoiseBurst, so
        // the envelope peaks slightly below 1.
        const double env = (t < p.attack ? t / p.attack : 1.0) * std::exp(-t / p.decay);
        // Past the attack, the loop ends once the envelope drops under 1e-5; with a decay of 0.45
        // s that is about 5.2 s after the start.
        if (t > p.attack && env < 1e-5) break;
        signal.samples[i] += p.amplitude * env * std::sin(phase);
        // Accumulating phase lets glide bend the pitch without jumps, since the instantaneous
        // frequency is frequency × (1 + glide × t).
        phase += 2.0 * std::numbers::pi * p.frequency * (1.0 + p.glide * t) * dt;
    }
}

void addNoiseBurst(Signal& signal, double start, double amplitude, double attack, double decay,
                   Biquad::Kind kind, double frequency, double q, Rng& rng) {
    Biquad filter(kind, signal.rate);
    filter.tune(frequency, q);
    const double dt = 1.0 / signal.rate;
    const auto first = static_cast<size_t>(std::max(0.0, start) * signal.rate);
    for (size_t i = first; i < signal.samples.size(); ++i) {
        const double t = static_cast<double>(i - first) * dt;
        // Here the decay starts only when the attack ends, so the envelope reaches exactly 1 at t
        // = attack.
        const double env = (t < attack ? t / attack : 1.0) * std::exp(-(t - std::min(t, attack)) / decay);
        if (t > attack && env < 1e-5) break;
        signal.samples[i] += amplitude * env * filter.process(rng.noise());
    }
}

void normalize(Signal& signal, double peak) {
    double highest = 0.0;
    for (double s : signal.samples) highest = std::max(highest, std::abs(s));
    // An empty or all-zero buffer is left untouched, which avoids a division by zero.
    if (highest <= 0.0) return;
    const double gain = peak / highest;
    for (double& s : signal.samples) s *= gain;
}

void fadeEdges(Signal& signal, double fadeIn, double fadeOut) {
    const size_t n = signal.samples.size();
    const auto in = std::min(n, static_cast<size_t>(fadeIn * signal.rate));
    const auto out = std::min(n, static_cast<size_t>(fadeOut * signal.rate));
    // Both ramps start from 0, so the first and last samples become 0; on a signal shorter than
    // the two fades, the ramps overlap and multiply.
    for (size_t i = 0; i < in; ++i) signal.samples[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (size_t i = 0; i < out; ++i)
        signal.samples[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

}  // namespace tarvo::sounds
