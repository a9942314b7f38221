// The background music option and the MIDI player that plays TARVO.MID.
#pragma once

#include "gui/app/AudioModule.h"

#include <QObject>
#include <QString>

#include <memory>

class QTimer;

namespace tarvo {

// The option "background music".
enum class MusicMode { None = 0, AtStart = 1, Continuously = 2 };

// The MIDI player of the About box: plays TARVO.MID through a software
// synthesizer. Without a MIDI output (no audio driver or no soundfont) or
// without the file it stays silent and every call does nothing.
class MusicPlayer : public QObject {
    Q_OBJECT
public:
    explicit MusicPlayer(MusicBackend backend = {}, QObject *parent = nullptr);
    ~MusicPlayer() override;

    // Starts the synthesizer; false when no MIDI output can be had.
    bool startDevice();
    bool deviceAvailable() const;

    // Opens the music file; false (music off until exit) when it cannot be read.
    bool open(const QString &midiFile);
    bool available() const;   // device started and file opened

    // At the first display of the main window: plays when the mode is
    // "At the start" or "Continuously".
    void startForMode(MusicMode mode);
    // After the options dialog: "Continuously" starts again when not playing,
    // "None" stops, "At the start" leaves the player as it is.
    void applyMode(MusicMode mode);

    void play();
    void stop();
    bool isPlaying() const;
    MusicMode mode() const { return m_mode; }

signals:
    // The piece ended on its own (before any restart).
    void finished();

private:
    void poll();

    std::unique_ptr<Synthesizer> m_synth;
    MusicBackend m_backend;
    QString m_file;
    MusicMode m_mode = MusicMode::None;
    QTimer *m_poll;
};

} // namespace tarvo
