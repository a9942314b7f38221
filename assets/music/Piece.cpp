/*
 * Composes the background piece in a fixed way. form() lists sections as chord-bar strings plus a
 * melody string; Arranger walks them bar by bar, placing each bar's chords and adding guitar
 * comping, bass, pad and percussion, and then parses the melody text. Every event goes into one of
 * six Track objects, timed in ticks at 480 per quarter. A single Humanizer, consumed in call
 * order, drives all timing and velocity jitter, so the output is the same on every run but changes
 * if calls are reordered. An unknown chord name or a melody whose bars do not add up throws
 * std::logic_error.
 */
#include "Piece.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tarvo::music {
namespace {

// 480 ticks per quarter gives 240 per eighth and 1920 per 4/4 bar.
constexpr int kQuarter = 480;
constexpr int kEighth = kQuarter / 2;
constexpr int kBar = 4 * kQuarter;
constexpr double kTempo = 128.0;

// Channels and General MIDI programs (0-based).
constexpr int kMelodyChannel = 0, kGuitarChannel = 1, kBassChannel = 2, kPadChannel = 3, kDrumChannel = 9;
constexpr int kFlute = 73, kVibraphone = 11, kNylonGuitar = 24, kAcousticBass = 32, kWarmPad = 89;
// General MIDI percussion keys.
constexpr int kKick = 36, kSideStick = 37, kCabasa = 69, kRide = 51;

// Small deterministic generator for the human touch (velocity and timing).
class Humanizer {
public:
    // A linear congruential step (uint32_t wraps modulo 2^32) that takes bits from bit 16 up. The
    // result lies in [-range, range]; for range 6 the modulo is 13, so 0..12 minus 6.
    int spread(int range) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<uint32_t>(2 * range + 1)) - range;
    }

private:
    // A fixed seed makes every run produce the same jitter.
    uint32_t state_ = 2004;
};

// Reads a letter, any number of b or # signs, and an octave, with C4 = 60. For "Bb3": B is 11, the
// b makes it 10, and octave 3 gives 12*4+10 = 58. An unknown letter throws std::out_of_range from
// map::at.
int noteNumber(const std::string& name) {
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    size_t i = 0;
    int pitch = steps.at(name.at(i++));
    while (i < name.size() && (name[i] == 'b' || name[i] == '#')) pitch += name[i++] == '#' ? 1 : -1;
    const int octave = std::stoi(name.substr(i));
    return 12 * (octave + 1) + pitch;
}

// A chord as the guitar plays it (rootless, in the middle register) and as the bass
// outlines it (root and fifth).
struct Chord {
    int root;   // bass note
    int fifth;  // bass note
    std::vector<int> voicing;
};

// Converts the bass root, the fifth and each voicing name to note numbers, keeping the voicing
// order from lowest to highest.
Chord chord(const std::string& root, const std::string& fifth, std::initializer_list<const char*> notes) {
    Chord c{noteNumber(root), noteNumber(fifth), {}};
    for (const char* n : notes) c.voicing.push_back(noteNumber(n));
    return c;
}

// Built once; the keys are exactly the names that may appear in the bar strings.
const std::map<std::string, Chord>& chords() {
    static const std::map<std::string, Chord> table = {
        {"Fmaj9", chord("F2", "C2", {"A3", "C4", "E4", "G4"})},
        {"F69", chord("F2", "C2", {"A3", "D4", "G4", "C5"})},
        {"Dm9", chord("D2", "A1", {"F3", "A3", "C4", "E4"})},
        {"Gm9", chord("G2", "D2", {"F3", "A3", "Bb3", "D4"})},
        {"C13", chord("C2", "G2", {"E3", "A3", "Bb3", "D4"})},
        {"C7b9", chord("C2", "G2", {"E3", "A3", "Bb3", "Db4"})},
        {"Bb7#11", chord("Bb1", "F2", {"Ab3", "C4", "D4", "E4"})},
        {"Am9", chord("A1", "E2", {"G3", "B3", "C4", "E4"})},
        {"Abo7", chord("Ab1", "D2", {"Ab3", "B3", "D4", "F4"})},
        {"D7b9", chord("D2", "A1", {"F#3", "A3", "C4", "Eb4"})},
        {"Cm9", chord("C2", "G2", {"Eb3", "G3", "Bb3", "D4"})},
        {"F13", chord("F2", "C2", {"Eb3", "G3", "A3", "D4"})},
        {"Bbmaj9", chord("Bb1", "F2", {"A3", "C4", "D4", "F4"})},
        {"Eb9", chord("Eb2", "Bb1", {"G3", "Bb3", "Db4", "F4"})},
    };
    return table;
}

// A section: one or two chords per bar ("Fmaj9" or "Fmaj9 Dm9"), and a melody of
// note:eighths items with "|" between bars ("r" is a rest; empty for no melody).
struct Section {
    // Each string is one bar, with its chord names separated by spaces.
    std::vector<std::string> bars;
    std::string melody;
    int melodyProgram;  // -1: no melody
    // True adds sustained pad chords an octave above the guitar voicing.
    bool pad;
    int drums;          // 0 none, 1 shaker only, 2 full
};

// Three eight-bar progressions; the second turns toward the bridge in its last bar.
const std::vector<std::string> kVerse = {"Fmaj9", "Bb7#11", "Am9", "Abo7", "Gm9", "C13", "Fmaj9 Dm9", "Gm9 C13"};
const std::vector<std::string> kVerseToBridge = {"Fmaj9", "Bb7#11", "Am9", "Abo7", "Gm9", "C13", "Fmaj9", "Cm9 F13"};
const std::vector<std::string> kBridge = {"Bbmaj9", "Eb9", "Am9", "D7b9", "Gm9", "C13", "Am9 D7b9", "Gm9 C7b9"};

// Six bars shared by the A themes. Each item length is in eighths, and each bar sums to 8, for
// example r:1 A4:1 C5:1 E5:3 D5:2.
const char* const kThemeOpening =
    "r:1 A4:1 C5:1 E5:3 D5:2 | E5:3 D5:1 C5:2 Ab4:2 | G4:3 A4:1 C5:1 E5:3 | D5:4 B4:2 Ab4:2 | "
    "A4:3 Bb4:1 D5:1 F5:3 | E5:4 D5:2 Bb4:2 | ";
const std::string kThemeA = std::string(kThemeOpening) + "C5:3 A4:1 F5:2 E5:2 | D5:3 C5:1 Bb4:2 r:2";
const std::string kThemeA2 = std::string(kThemeOpening) + "C5:2 A4:1 G4:1 F4:4 | r:2 Eb5:1 D5:1 C5:2 A4:2";
const std::string kThemeB =
    "r:1 F5:1 A5:1 C6:3 A5:2 | G5:3 F5:1 Db5:2 Bb4:2 | C5:3 E5:1 G5:2 A5:2 | F#5:4 Eb5:2 C5:2 | "
    "Bb4:3 D5:1 F5:2 A5:2 | G5:2 A5:1 G5:1 E5:4 | C5:2 E5:2 F#5:2 A5:2 | Bb5:4 A5:1 G5:1 E5:2";
const std::string kThemeA3 = std::string(kThemeOpening) + "C5:2 A4:1 G4:1 F4:4 | r:8";
const std::string kFinalA = std::string(kThemeOpening) + "C5:2 A4:1 G4:1 F4:4 | r:2 G4:1 A4:1 Bb4:1 D5:1 E5:2";
const std::string kSoloA =
    "C5:1 D5:1 E5:1 G5:1 A5:2 G5:1 E5:1 | F5:1 D5:1 E5:2 C5:1 Ab4:1 Bb4:2 | "
    "A4:1 C5:1 E5:1 G5:1 B5:1 A5:1 G5:1 E5:1 | F5:2 D5:1 B4:1 Ab4:2 r:2 | "
    "r:1 Bb4:1 D5:1 F5:1 A5:2 G5:1 F5:1 | E5:1 G5:1 Bb5:1 A5:1 G5:1 E5:1 D5:1 C5:1 | "
    "A4:2 C5:1 E5:1 D5:1 F5:1 A5:1 C6:1 | Bb5:2 A5:1 F5:1 E5:1 C5:1 Bb4:1 G4:1";
const std::string kSoloB =
    "A4:3 C5:1 D5:1 F5:1 A5:2 | G5:1 F5:1 Eb5:1 Db5:1 Bb4:2 G4:2 | r:1 E5:1 G5:1 A5:1 C6:3 B5:1 | "
    "A5:1 F#5:1 Eb5:1 C5:1 A4:2 F#4:2 | G4:1 A4:1 Bb4:1 D5:1 F5:2 E5:1 F5:1 | G5:3 E5:1 D5:1 C5:1 Bb4:2 | "
    "C5:1 E5:1 G5:1 E5:1 F#5:1 A5:1 C6:1 A5:1 | Bb5:3 G5:1 E5:2 Db5:1 C5:1";
const std::string kOutroMelody = "F5:3 D5:1 Bb4:2 A4:2 | G4:4 Bb4:2 E5:2 | F5:8 | r:8";

// Nine sections: a 4-bar intro with shaker only, seven 8-bar sections and a 4-bar outro without
// drums, 64 bars in all. A fresh vector is returned on each call.
std::vector<Section> form() {
    return {
        {{"Gm9", "C13", "Fmaj9", "Gm9 C7b9"}, "", -1, false, 1},
        {kVerse, kThemeA, kFlute, false, 2},
        {kVerseToBridge, kThemeA2, kFlute, false, 2},
        {kBridge, kThemeB, kFlute, true, 2},
        {kVerse, kThemeA3, kFlute, false, 2},
        {kVerse, kSoloA, kVibraphone, false, 2},
        {kBridge, kSoloB, kVibraphone, true, 2},
        {kVerse, kFinalA, kFlute, true, 2},
        {{"Gm9", "C7b9", "F69", "F69"}, kOutroMelody, kFlute, true, 0},
    };
}

// The chords of one bar with their start (in eighths) and length.
struct Placed {
    const Chord* chord;
    int start;
    int length;
};

// Splits the bar on whitespace and gives each chord 8/n eighths: one chord covers 0..8, and two
// chords start at 0 and 4 with length 4 each. The pointers point into the static chords() table,
// so they stay valid.
std::vector<Placed> barChords(const std::string& bar) {
    std::istringstream in(bar);
    std::vector<std::string> names;
    for (std::string name; in >> name;) names.push_back(name);
    std::vector<Placed> placed;
    const int each = 8 / static_cast<int>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const auto found = chords().find(names[i]);
        if (found == chords().end()) throw std::logic_error("unknown chord " + names[i]);
        placed.push_back({&found->second, static_cast<int>(i) * each, each});
    }
    return placed;
}

class Arranger {
public:
    // The names become the track-name meta events in each chunk.
    Arranger()
        : tempo_("Tarvo Bossa"), melody_("Melody"), guitar_("Nylon guitar"), bass_("Bass"),
          pad_("Pad"), drums_("Percussion") {}

    // Sections start where the previous ones end. After the loop bar is 64, so the slowdown starts
    // at (64-2)*1920 = 119040 and lowers the tempo once per quarter over eight quarters. The end
    // is 64*1920 + 960, half a bar past the last bar, so the held chord can ring. The tempo track
    // is pushed first, as format 1 expects.
    Piece arrange() {
        setUp();
        uint32_t bar = 0;
        const auto sections = form();
        for (size_t s = 0; s < sections.size(); ++s) {
            const bool last = s + 1 == sections.size();
            playSection(sections[s], bar, last);
            bar += static_cast<uint32_t>(sections[s].bars.size());
        }
        // Slow down over the last two bars and let the final chord ring.
        const uint32_t ending = (bar - 2) * kBar;
        const double slower[] = {124, 118, 112, 104, 96, 88, 80, 72};
        for (int i = 0; i < 8; ++i) tempo_.tempo(ending + static_cast<uint32_t>(i * kQuarter), slower[i]);
        Piece piece{kQuarter, bar * kBar + 2 * kQuarter, {}};
        for (Track* t : {&tempo_, &melody_, &guitar_, &bass_, &pad_, &drums_}) piece.tracks.push_back(*t);
        return piece;
    }

private:
    // Writes the meta events at tick 0: 4/4 (denominator power 2 means a quarter), key -1 (one
    // flat, major) and 128 bpm. Then, for each part, a program change and the General MIDI
    // controllers 7 volume, 10 pan, 91 reverb and 93 chorus.
    void setUp() {
        tempo_.timeSignature(0, 4, 2);
        tempo_.keySignature(0, -1, false);
        tempo_.tempo(0, kTempo);
        struct Mix { Track* track; int channel; int program; int volume; int pan; int reverb; };
        const Mix mixes[] = {
            {&melody_, kMelodyChannel, kFlute, 96, 64, 45},
            {&guitar_, kGuitarChannel, kNylonGuitar, 100, 46, 35},
            {&bass_, kBassChannel, kAcousticBass, 108, 64, 15},
            {&pad_, kPadChannel, kWarmPad, 62, 84, 60},
            {&drums_, kDrumChannel, 0, 80, 72, 25},
        };
        for (const Mix& m : mixes) {
            m.track->program(0, m.channel, m.program);
            m.track->control(0, m.channel, 7, m.volume);
            m.track->control(0, m.channel, 10, m.pan);
            m.track->control(0, m.channel, 91, m.reverb);
            m.track->control(0, m.channel, 93, 10);  // a little chorus
        }
    }

    // finalBars marks the last two bars of the last section. In the second-to-last bar each chord
    // is held for 2 bars plus a quarter, and the last bar adds nothing of its own. Bar parity uses
    // the absolute bar number, so the two-bar clave keeps its phase across sections. The ride
    // covers the same final two bars.
    void playSection(const Section& section, uint32_t firstBar, bool last) {
        const auto bars = static_cast<uint32_t>(section.bars.size());
        for (uint32_t b = 0; b < bars; ++b) {
            const uint32_t barTick = (firstBar + b) * kBar;
            const bool finalBars = last && b + 2 >= bars;
            for (const Placed& p : barChords(section.bars[b])) {
                if (finalBars) {
                    if (b + 2 == bars) holdChord(*p.chord, barTick, 2 * kBar + kQuarter);
                } else {
                    comp(*p.chord, barTick, (firstBar + b) % 2 == 0, p.start, p.length);
                    walkBass(*p.chord, barTick + static_cast<uint32_t>(p.start * kEighth), p.length);
                }
                // The pad is skipped in the final bars because holdChord already adds pad notes
                // there.
                if (section.pad && !finalBars)
                    padChord(*p.chord, barTick + static_cast<uint32_t>(p.start * kEighth),
                             static_cast<uint32_t>(p.length * kEighth));
            }
            if (!finalBars) percussion(barTick, section.drums, (firstBar + b) % 2 == 0);
        }
        if (last) drums_.note((firstBar + bars - 2) * kBar, kBar * 2, kDrumChannel, kRide, 46);
        if (section.melodyProgram >= 0) playMelody(section, firstBar);
    }

    // Guitar: the chord plucked on the bossa clave, lightly rolled from the lowest string up.
    void comp(const Chord& chord, uint32_t barTick, bool firstOfPair, int start, int length) {
        // Eighths of the two-bar pattern: on the beat in the first bar, pushed in the second.
        static const std::vector<int> first = {0, 3, 6};
        static const std::vector<int> second = {2, 4, 7};
        // Hits outside this chord's span are skipped, so in a split bar the second chord (start 4,
        // length 4) gets only hit 6 in the first pattern, or 4 and 7 in the second.
        for (int hit : firstOfPair ? first : second) {
            if (hit < start || hit >= start + length) continue;
            // 8 + spread(6) is at least 2, so the sum is never negative before the unsigned cast.
            const uint32_t at = barTick + static_cast<uint32_t>(hit * kEighth + 8 + human_.spread(6));
            const int velocity = (hit == 0 ? 70 : 62) + human_.spread(5);
            // Strings are rolled 9 ticks apart from the lowest up, each one velocity step softer,
            // and each rings a dotted eighth (360 ticks).
            for (size_t i = 0; i < chord.voicing.size(); ++i)
                guitar_.note(at + static_cast<uint32_t>(i * 9), kEighth * 3 / 2, kGuitarChannel,
                             chord.voicing[i], velocity - static_cast<int>(i));
        }
    }

    // Bass: root and fifth in the dotted rhythm of the bossa nova.
    void walkBass(const Chord& chord, uint32_t at, int length) {
        const int velocity = 88 + human_.spread(4);
        if (length >= 8) {
            bass_.note(at, kEighth * 3 - 20, kBassChannel, chord.root, velocity);
            bass_.note(at + 3 * kEighth, kEighth - 10, kBassChannel, chord.fifth, velocity - 10);
            bass_.note(at + 4 * kEighth, kEighth * 3 - 20, kBassChannel, chord.fifth, velocity - 4);
            bass_.note(at + 7 * kEighth, kEighth - 10, kBassChannel, chord.root, velocity - 12);
        } else {
            bass_.note(at, kEighth * 3 - 20, kBassChannel, chord.root, velocity);
            bass_.note(at + 3 * kEighth, kEighth - 10, kBassChannel, chord.fifth, velocity - 10);
        }
    }

    // One octave above the guitar, 10 ticks short so that the same keys repeated by the next chord
    // do not overlap.
    void padChord(const Chord& chord, uint32_t at, uint32_t length) {
        for (int key : chord.voicing) pad_.note(at, length - 10, kPadChannel, key + 12, 44);
    }

    // The guitar strings are rolled 40 ticks apart. The pad doubles only the lowest and highest
    // voicing notes.
    void holdChord(const Chord& chord, uint32_t at, uint32_t length) {
        for (size_t i = 0; i < chord.voicing.size(); ++i)
            guitar_.note(at + static_cast<uint32_t>(i * 40), length, kGuitarChannel, chord.voicing[i], 64);
        bass_.note(at, length, kBassChannel, chord.root, 84);
        pad_.note(at, length, kPadChannel, chord.voicing.front() + 12, 40);
        pad_.note(at, length, kPadChannel, chord.voicing.back() + 12, 40);
    }

    // Cabasa on every eighth, side stick on the clave, a soft kick under the bass.
    void percussion(uint32_t barTick, int level, bool firstOfPair) {
        if (level == 0) return;
        for (int e = 0; e < 8; ++e) {
            const int accent = e % 2 == 1 ? 10 : 0;
            // Offbeat eighths get the +10 accent. The offset of 4 plus spread(4) is never below 0.
            drums_.note(barTick + static_cast<uint32_t>(e * kEighth + human_.spread(4) + 4), kEighth / 2,
                        kDrumChannel, kCabasa, 52 + accent + human_.spread(5));
        }
        if (level < 2) return;
        static const std::vector<int> claveFirst = {0, 3, 6};
        static const std::vector<int> claveSecond = {2, 4};
        for (int e : firstOfPair ? claveFirst : claveSecond)
            drums_.note(barTick + static_cast<uint32_t>(e * kEighth), kEighth / 2, kDrumChannel, kSideStick,
                        64 + human_.spread(6));
        for (int e : {0, 3, 4, 7})
            drums_.note(barTick + static_cast<uint32_t>(e * kEighth), kEighth / 2, kDrumChannel, kKick,
                        (e % 4 == 0 ? 62 : 44) + human_.spread(4));
    }

    // A program change at the section start lets the solos switch to vibraphone and back to flute.
    // A "|" checks that the bar sums to 8 eighths. Notes on eighth 0 or 4, or lasting 3 or more
    // eighths, get +8 velocity. Rests only move the position forward.
    void playMelody(const Section& section, uint32_t firstBar) {
        melody_.program(firstBar * kBar, kMelodyChannel, section.melodyProgram);
        const bool vibes = section.melodyProgram == kVibraphone;
        std::istringstream in(section.melody);
        uint32_t bar = firstBar;
        int eighth = 0;
        for (std::string item; in >> item;) {
            if (item == "|") {
                if (eighth != 8) throw std::logic_error("bar " + std::to_string(bar) + " does not add up");
                ++bar;
                eighth = 0;
                continue;
            }
            const auto colon = item.find(':');
            const std::string pitch = item.substr(0, colon);
            const int length = std::stoi(item.substr(colon + 1));
            if (pitch != "r") {
                const uint32_t at = bar * kBar + static_cast<uint32_t>(eighth * kEighth);
                const bool strong = eighth % 4 == 0 || length >= 3;
                const int velocity = (vibes ? 78 : 84) + (strong ? 8 : 0) + human_.spread(5);
                // Vibraphone notes sound for 85% of their length and flute notes for 95%; a
                // 3-eighth flute note gives 720*0.95 = 684 ticks.
                const auto sounding = static_cast<uint32_t>(length * kEighth * (vibes ? 0.85 : 0.95));
                melody_.note(at + static_cast<uint32_t>(human_.spread(5) + 5), sounding, kMelodyChannel,
                             noteNumber(pitch), velocity);
            }
            eighth += length;
        }
        // The last bar has no trailing "|", so it is checked here, and the bar count must match:
        // an 8-bar section needs exactly 7 separators.
        if (eighth != 8 || bar + 1 != firstBar + section.bars.size())
            throw std::logic_error("melody does not fill its section");
    }

    Track tempo_, melody_, guitar_, bass_, pad_, drums_;
    // One generator shared by every part, so the jitter depends on the order in which the parts
    // are written.
    Humanizer human_;
};

}  // namespace

// A fresh Arranger starts from the same seed, so every call returns the same piece.
Piece composeTarvoBossa() { return Arranger().arrange(); }

}  // namespace tarvo::music
