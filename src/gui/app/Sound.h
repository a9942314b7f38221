// Sound effects and chained voice clips, played through a replaceable wave output.
#pragma once

#include <QObject>
#include <QString>
#include <QList>

#include <memory>

namespace tarvo {

// Plays one wave file at a time. The real one uses the platform's wave
// output; tests put a recording one in its place.
class WaveOutput : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts the file; false when it cannot be started.
    virtual bool start(const QString &path) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
signals:
    // Emitted when a started file has played to its end (not after stop()).
    void finished();
};

// True when the system has at least one wave output device.
bool waveOutputDeviceExists();

// Which options allow sounds; read from the options record at each call.
struct SoundSwitches {
    bool sounds = true;   // "Sounds": effects
    bool voice = true;    // "Voice": spoken clips
};

// Sound effects and chained voice clips: file sound directory + n + ".WAV".
class SoundEffects : public QObject {
    Q_OBJECT
public:
    // `soundDirectory` ends in '/'. Without `output` the platform's wave output is used.
    explicit SoundEffects(const QString &soundDirectory, std::unique_ptr<WaveOutput> output = {},
                          QObject *parent = nullptr);
    ~SoundEffects() override;

    // Called at the main window's first display: sounds play only from then
    // on, and only when a wave output device exists.
    void enable(bool deviceExists);
    bool available() const { return m_enabled && !m_switchedOff; }

    // Plays effect (voice = false) or spoken clip (voice = true) n once when
    // the matching option is on. A missing file switches every sound effect
    // off until exit.
    void play(bool voice, int n, SoundSwitches switches);

    // Plays voice clips one after another, each starting when the previous
    // one has ended; stops whatever plays first. Abandoned when the first
    // clip cannot be started; a later missing clip is skipped.
    void playSequence(const QList<int> &clips, SoundSwitches switches);
    // Stops the current clip and drops everything queued.
    void stopAll();

    QString fileFor(int n) const;
    bool sequenceRunning() const { return !m_queue.isEmpty() || m_inSequence; }

private:
    void startNextInSequence();

    QString m_directory;
    std::unique_ptr<WaveOutput> m_output;
    bool m_enabled = false;
    bool m_switchedOff = false;
    bool m_inSequence = false;
    QList<int> m_queue;
};

} // namespace tarvo
