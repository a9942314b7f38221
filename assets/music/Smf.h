#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo::music {

// One track of a Standard MIDI File, collected as timed events and written in time order.
class Track {
public:
    explicit Track(std::string name) : name_(std::move(name)) {}

    void tempo(uint32_t tick, double beatsPerMinute);
    void timeSignature(uint32_t tick, int numerator, int denominatorPower);
    void keySignature(uint32_t tick, int sharpsOrFlats, bool minor);
    void program(uint32_t tick, int channel, int program);
    void control(uint32_t tick, int channel, int controller, int value);
    // A note from `tick` lasting `length` ticks.
    void note(uint32_t tick, uint32_t length, int channel, int key, int velocity);

    // The track chunk ("MTrk"), closed by the end-of-track event at `endTick`
    // or after the last event, whichever is later.
    std::vector<unsigned char> chunk(uint32_t endTick) const;

private:
    struct Event {
        uint32_t tick;
        int order;       // at equal ticks: note-offs first, then settings, then note-ons
        uint32_t serial; // keeps insertion order among equals
        std::vector<unsigned char> bytes;
    };
    void add(uint32_t tick, int order, std::vector<unsigned char> bytes);

    std::string name_;
    std::vector<Event> events_;
};

// A format 1 file: the first track carries tempo and meter, the others the parts.
std::vector<unsigned char> formatOneFile(const std::vector<Track>& tracks, int ticksPerQuarter,
                                         uint32_t endTick);

}  // namespace tarvo::music
