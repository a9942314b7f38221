// The audio libraries behind one interface, loaded when the first sound or music needs them.
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace tarvo {

// Where the synthesizer finds its instruments and sends its sound.
struct MusicBackend {
    QString soundFont = QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2");
    QString audioDriver;          // empty: the synthesizer's default for this system
    QString audioFile;            // output file when audioDriver is "file"
};

// Plays one wave file at a time through the platform's wave output.
class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    // Starts the file; the `ended` given at creation runs when it has played
    // to its end or turns out not playable (not after stop()).
    virtual void start(const QString &path) = 0;
    virtual void stop() = 0;
};

// A MIDI synthesizer with its audio output and one player.
class Synthesizer {
public:
    virtual ~Synthesizer() = default;
    virtual bool isMidiFile(const QString &path) const = 0;
    // Plays `path` from its start, dropping the piece played before; false
    // when it cannot be played.
    virtual bool play(const QString &path) = 0;
    // Stops and drops the piece, silencing every note.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// Qt Multimedia and FluidSynth with some fifty libraries they need live in
// the module tarvo_audio: linked into the program, all of them would be
// loaded and relocated at every start, before the first paint.
class AudioModule {
public:
    virtual ~AudioModule() = default;
    virtual bool waveOutputDeviceExists() = 0;
    virtual std::unique_ptr<WavePlayer> makeWavePlayer(std::function<void()> ended) = 0;
    // Null when no MIDI output can be had (no audio driver, no soundfont).
    virtual std::unique_ptr<Synthesizer> startSynthesizer(const MusicBackend &backend) = 0;
};

// The module, loaded at the first call and kept until exit; null when it
// cannot be loaded (there is no sound then).
AudioModule *audioModule();

} // namespace tarvo

// The module's entry point.
extern "C" tarvo::AudioModule *tarvo_audio_module();
