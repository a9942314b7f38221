/*
 * Encodes Standard MIDI Files. Each Track stores its events as ready-made byte strings with a
 * tick, a priority and a serial number, so events may be added in any order. chunk() sorts a copy,
 * writes the gaps between ticks as variable-length delta times, and wraps the result in an MTrk
 * chunk that opens with the track name and closes with end-of-track. formatOneFile puts an MThd
 * header before the chunks.
 */
#include "Smf.h"

#include <algorithm>
#include <cmath>

namespace tarvo::music {
namespace {

// Seven bits per byte, most significant group first, with the high bit set on every byte but the
// last; 480 = 3*128 + 96 becomes 0x83 0x60. Five bytes hold any 32-bit value.
void putVariableLength(std::vector<unsigned char>& out, uint32_t value) {
    unsigned char buffer[5];
    int n = 0;
    buffer[n++] = value & 0x7F;
    while ((value >>= 7) != 0) buffer[n++] = static_cast<unsigned char>((value & 0x7F) | 0x80);
    while (n > 0) out.push_back(buffer[--n]);
}

void putBigEndian(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

// MIDI data bytes must lie in 0..127.
unsigned char clamp7(int v) { return static_cast<unsigned char>(std::clamp(v, 0, 127)); }

}  // namespace

void Track::add(uint32_t tick, int order, std::vector<unsigned char> bytes) {
    events_.push_back({tick, order, static_cast<uint32_t>(events_.size()), std::move(bytes)});
}

// Tempo is stored as microseconds per quarter in three bytes: 128 bpm gives 60000000/128 = 468750.
void Track::tempo(uint32_t tick, double beatsPerMinute) {
    const auto micros = static_cast<uint32_t>(std::lround(60000000.0 / beatsPerMinute));
    add(tick, 1, {0xFF, 0x51, 0x03, static_cast<unsigned char>(micros >> 16),
                  static_cast<unsigned char>((micros >> 8) & 0xFF), static_cast<unsigned char>(micros & 0xFF)});
}

// 24 MIDI clocks per metronome click and 8 thirty-second notes per quarter.
void Track::timeSignature(uint32_t tick, int numerator, int denominatorPower) {
    add(tick, 1, {0xFF, 0x58, 0x04, static_cast<unsigned char>(numerator),
                  static_cast<unsigned char>(denominatorPower), 24, 8});
}

// Flats are negative, stored through int8_t as a two's-complement byte.
void Track::keySignature(uint32_t tick, int sharpsOrFlats, bool minor) {
    add(tick, 1, {0xFF, 0x59, 0x02, static_cast<unsigned char>(static_cast<int8_t>(sharpsOrFlats)),
                  static_cast<unsigned char>(minor ? 1 : 0)});
}

void Track::program(uint32_t tick, int channel, int program) {
    add(tick, 1, {static_cast<unsigned char>(0xC0 | (channel & 0x0F)), clamp7(program)});
}

void Track::control(uint32_t tick, int channel, int controller, int value) {
    add(tick, 1, {static_cast<unsigned char>(0xB0 | (channel & 0x0F)), clamp7(controller), clamp7(value)});
}

// The note-off gets order 0 and the note-on order 2, so at an equal tick an earlier note of the
// same key is released before it sounds again. Velocity is at least 1 because a note-on with
// velocity 0 means note-off. Length is at least 1 tick.
void Track::note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
    const auto status = static_cast<unsigned char>(channel & 0x0F);
    add(tick, 2, {static_cast<unsigned char>(0x90 | status), clamp7(key), clamp7(std::max(1, velocity))});
    add(tick + std::max<uint32_t>(1, length), 0, {static_cast<unsigned char>(0x80 | status), clamp7(key), 64});
}

// Sorting a copy keeps the method const. Sorted ticks make every delta non-negative. The
// end-of-track delta is 0 if events run past endTick.
std::vector<unsigned char> Track::chunk(uint32_t endTick) const {
    std::vector<Event> sorted = events_;
    std::sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        if (a.order != b.order) return a.order < b.order;
        return a.serial < b.serial;
    });
    std::vector<unsigned char> body;
    // The track name comes first.
    putVariableLength(body, 0);
    body.insert(body.end(), {0xFF, 0x03});
    putVariableLength(body, static_cast<uint32_t>(name_.size()));
    body.insert(body.end(), name_.begin(), name_.end());
    uint32_t now = 0;
    for (const Event& e : sorted) {
        putVariableLength(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    putVariableLength(body, std::max(endTick, now) - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    std::vector<unsigned char> out = {'M', 'T', 'r', 'k'};
    putBigEndian(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The header length is 6, followed by format 1, the track count and the division. A positive
// division means ticks per quarter.
std::vector<unsigned char> formatOneFile(const std::vector<Track>& tracks, int ticksPerQuarter,
                                         uint32_t endTick) {
    std::vector<unsigned char> out = {'M', 'T', 'h', 'd'};
    putBigEndian(out, 6, 4);
    putBigEndian(out, 1, 2);
    putBigEndian(out, static_cast<uint32_t>(tracks.size()), 2);
    putBigEndian(out, static_cast<uint32_t>(ticksPerQuarter), 2);
    for (const Track& t : tracks) {
        const auto c = t.chunk(endTick);
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

}  // namespace tarvo::music
