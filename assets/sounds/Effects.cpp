#include "Effects.h"

#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::sounds {
namespace {

constexpr double kPeak = 0.5;  // about -6 dBFS: effects stay below the spoken clips

// A struck metal bar (glockenspiel): the bar's partials are not harmonic.
void addBell(Signal& s, double start, double f, double amp) {
    addPartial(s, start, {f, amp, 0.45, 0.002});
    addPartial(s, start, {f * 2.76, amp * 0.22, 0.16, 0.001});
    addPartial(s, start, {f * 5.40, amp * 0.08, 0.06, 0.001});
    addPartial(s, start, {f * 0.5, amp * 0.12, 0.35, 0.01});  // warmth below
}

// A wine glass struck at the rim: a few inharmonic rim modes, each as two slightly
// detuned copies so that the ring shimmers.
void addGlass(Signal& s, double start, double f, double amp) {
    static const double ratios[] = {1.0, 2.32, 4.25, 6.63};
    static const double levels[] = {1.0, 0.45, 0.22, 0.10};
    static const double decays[] = {0.50, 0.28, 0.14, 0.07};
    for (int i = 0; i < 4; ++i) {
        addPartial(s, start, {f * ratios[i], amp * levels[i] * 0.6, decays[i], 0.0008});
        addPartial(s, start, {f * ratios[i] * 1.0025, amp * levels[i] * 0.4, decays[i], 0.0008});
    }
}

// 1: drinks found — a rising major arpeggio on bells.
Signal chime() {
    Signal s = silence(2.0);
    const double notes[] = {783.99, 987.77, 1174.66, 1567.98};  // G5 B5 D6 G6
    for (int i = 0; i < 4; ++i) addBell(s, 0.01 + 0.075 * i, notes[i], i == 3 ? 1.0 : 0.75);
    return s;
}

// 2: nothing found — two soft, low, falling notes.
Signal softLowTone() {
    Signal s = silence(1.6);
    const double notes[] = {261.63, 220.0};  // C4 A3
    for (int i = 0; i < 2; ++i) {
        const double start = 0.01 + 0.24 * i;
        const double decay = i == 0 ? 0.25 : 0.45;
        addPartial(s, start, {notes[i], 1.0, decay, 0.03});
        addPartial(s, start, {notes[i] * 2, 0.22, decay * 0.6, 0.03});
        addPartial(s, start, {notes[i] * 3, 0.06, decay * 0.4, 0.03});
    }
    normalize(s, 0.8);
    return s;
}

// 6: a mark set or cleared — a short, dry click.
Signal click() {
    Signal s = silence(0.07);
    Rng rng(6);
    addNoiseBurst(s, 0.001, 0.6, 0.0003, 0.0025, Biquad::Kind::HighPass, 2500, 0.7, rng);
    addPartial(s, 0.001, {3200, 0.35, 0.006, 0.0003});
    addPartial(s, 0.001, {900, 0.45, 0.012, 0.0005});
    return s;
}

// 8: the home bar opens — two glasses touching, then a lighter second touch.
Signal clinkOfGlasses() {
    Signal s = silence(2.2);
    Rng rng(8);
    for (int touch = 0; touch < 2; ++touch) {
        const double start = 0.01 + 0.17 * touch;
        const double amp = touch == 0 ? 1.0 : 0.45;
        addNoiseBurst(s, start, 0.5 * amp, 0.0002, 0.002, Biquad::Kind::HighPass, 4000, 0.7, rng);
        addGlass(s, start, 1650.0, amp);
        addGlass(s, start + 0.003, 1975.0, amp * 0.8);
    }
    return s;
}

// 9: the quantity calculator opens — ice cubes dropped into a glass.
Signal iceCubes() {
    Signal s = silence(0.9);
    Rng rng(9);
    const double times[] = {0.01, 0.10, 0.17, 0.29, 0.33};
    const double amps[] = {1.0, 0.7, 0.55, 0.4, 0.25};
    for (int i = 0; i < 5; ++i) {
        addNoiseBurst(s, times[i], 0.6 * amps[i], 0.0002, 0.004, Biquad::Kind::BandPass,
                      rng.between(3000, 6000), 2.0, rng);
        for (int k = 0; k < 3; ++k)
            addPartial(s, times[i], {rng.between(2200, 5200), amps[i] * 0.25, rng.between(0.02, 0.06), 0.0005});
        addGlass(s, times[i], 1650.0, amps[i] * 0.25);
    }
    return s;
}

// 30: a drink is served — liquid poured into a glass. Many tiny bubbles, each a
// decaying sine whose pitch rises; the bubbles get higher as the glass fills.
Signal pour() {
    const double length = 1.7;
    Signal s = silence(length + 0.2);
    Rng rng(30);
    double t = 0.02;
    while (t < length) {
        const double fill = t / length;
        const double f0 = rng.between(450, 1300) * (1.0 + 0.45 * fill);
        const double damping = 0.13 * f0 + 0.0072 * std::pow(f0, 1.5);
        const double body = fill < 0.08 ? fill / 0.08 : (fill > 0.8 ? (1.0 - fill) / 0.2 : 1.0);
        addPartial(s, t, {f0, rng.between(0.2, 1.0) * body, 1.0 / damping, 0.0005, 0.1 * damping});
        t += -std::log(1.0 - rng.uniform()) / 90.0;  // about 90 bubbles a second
    }
    // The stream itself: soft band-limited noise whose colour slowly wanders.
    Biquad stream(Biquad::Kind::BandPass, s.rate);
    double wander = 0.0;
    for (size_t i = 0; i < s.samples.size(); ++i) {
        const double time = static_cast<double>(i) / s.rate;
        if (i % 64 == 0) {
            wander = 0.97 * wander + 0.03 * rng.noise();
            stream.tune(900.0 + 500.0 * (time / length) + 300.0 * wander, 1.2);
        }
        const double env = std::clamp(time / 0.08, 0.0, 1.0) * std::clamp((length - time) / 0.35, 0.0, 1.0);
        s.samples[i] += 0.25 * env * stream.process(rng.noise());
    }
    return s;
}

// 31: the print dialog opens — a page being turned: rustling paper that swells,
// brightens and ends in a soft flap.
Signal pageTurn() {
    const double length = 0.5;
    Signal s = silence(length + 0.05);
    Rng rng(31);
    Biquad band(Biquad::Kind::BandPass, s.rate);
    Biquad low(Biquad::Kind::HighPass, s.rate);
    low.tune(600, 0.7);
    double crinkle = 0.0;
    for (size_t i = 0; i < s.samples.size(); ++i) {
        const double time = static_cast<double>(i) / s.rate;
        const double x = time / length;
        if (i % 32 == 0) band.tune(1500.0 + 3000.0 * x, 0.8);
        if (i % 220 == 0) crinkle = rng.between(0.45, 1.0);
        const double swell = x < 0.6 ? std::pow(x / 0.6, 1.5) : std::exp(-(x - 0.6) * 12.0);
        s.samples[i] += swell * crinkle * low.process(band.process(rng.noise()));
    }
    addNoiseBurst(s, length * 0.6, 0.6, 0.004, 0.03, Biquad::Kind::LowPass, 900, 0.7, rng);
    return s;
}

}  // namespace

std::optional<Signal> renderEffect(int n) {
    Signal s;
    switch (n) {
    case 1: s = chime(); break;
    case 2: s = softLowTone(); break;
    case 6: s = click(); break;
    case 8: s = clinkOfGlasses(); break;
    case 9: s = iceCubes(); break;
    case 30: s = pour(); break;
    case 31: s = pageTurn(); break;
    default: return std::nullopt;
    }
    // The low tone is meant to stay quieter than the others.
    normalize(s, n == 2 ? kPeak * 0.8 : kPeak);
    const double seconds = static_cast<double>(s.samples.size()) / s.rate;
    fadeEdges(s, 0.001, std::min(0.08, seconds * 0.2));
    return s;
}

Signal prepareVoiceClip(const Signal& speech) {
    Signal out;
    out.rate = speech.rate;
    const auto& in = speech.samples;
    double highest = 0.0;
    for (double v : in) highest = std::max(highest, std::abs(v));
    if (highest <= 0.0) return out;
    // Speech starts and ends where the level first and last rises above -40 dB of the peak.
    const double threshold = highest * 0.01;
    size_t first = 0;
    while (first < in.size() && std::abs(in[first]) < threshold) ++first;
    size_t last = in.size();
    while (last > first && std::abs(in[last - 1]) < threshold) --last;
    const auto lead = static_cast<size_t>(0.02 * speech.rate);
    const auto tail = static_cast<size_t>(0.06 * speech.rate);
    first = first > lead ? first - lead : 0;
    last = std::min(in.size(), last + tail);
    out.samples.assign(in.begin() + static_cast<long>(first), in.begin() + static_cast<long>(last));
    normalize(out, 0.7);
    fadeEdges(out, 0.005, 0.03);
    // A short pause after the words, so that a chain of clips does not run together.
    out.samples.insert(out.samples.end(), static_cast<size_t>(0.05 * speech.rate), 0.0);
    return out;
}

}  // namespace tarvo::sounds
