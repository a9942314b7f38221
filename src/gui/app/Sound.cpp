// Sound effects and chained voice clips played through the audio module.
#include "gui/app/Sound.h"

#include "gui/app/AudioModule.h"

#include <QFileInfo>

namespace tarvo {

namespace {

// The platform's wave output, from the audio module.
class ModuleWaveOutput : public WaveOutput {
public:
    // The module's wave player reports each end of play through endOfPlay; the player is owned
    // here and lives exactly as long as this output.
    explicit ModuleWaveOutput(AudioModule &module, QObject *parent = nullptr)
        : WaveOutput(parent), m_player(module.makeWavePlayer([this] { endOfPlay(); }))
    {
    }

    bool start(const QString &path) override
    {
        // A path that is not a regular file is refused before the player is touched. start then
        // returns false and m_active stays false, which playSequence uses to abandon a sequence
        // and startNextInSequence uses to skip a clip.
        if (!QFileInfo(path).isFile())
            return false;
        // m_active is set before the player starts, so an end the player reports for this file
        // passes endOfPlay's check.
        m_active = true;
        m_player->start(path);
        return true;
    }

    void stop() override
    {
        // Cleared before stopping, so an end the player reports for the stopped file is dropped by
        // endOfPlay and finished is not emitted after stop().
        m_active = false;
        m_player->stop();
    }

    bool isPlaying() const override { return m_active; }

private:
    void endOfPlay()
    {
        // Only the first end of an active play emits finished; an end after stop() or a repeated
        // end is ignored.
        if (!m_active)
            return;
        m_active = false;
        emit finished();
    }

    std::unique_ptr<WavePlayer> m_player;
    bool m_active = false;
};

} // namespace

// False when there is no audio module, without asking about devices.
bool waveOutputDeviceExists()
{
    AudioModule *module = audioModule();
    return module && module->waveOutputDeviceExists();
}

SoundEffects::SoundEffects(const QString &soundDirectory, std::unique_ptr<WaveOutput> output, QObject *parent)
    : QObject(parent), m_directory(soundDirectory), m_output(std::move(output))
{
    // Only an output passed in is connected here; without one, enable makes and connects the
    // platform output later.
    if (m_output)
        connect(m_output.get(), &WaveOutput::finished, this, &SoundEffects::startNextInSequence);
}

SoundEffects::~SoundEffects() = default;

void SoundEffects::enable(bool deviceExists)
{
    // With false, sounds stay off and an output already made is kept; without an audio module no
    // output can be made and sounds stay off as well.
    m_enabled = deviceExists;
    if (m_enabled && !m_output) {
        AudioModule *module = audioModule();
        if (!module) {
            m_enabled = false;
            return;
        }
        m_output = std::make_unique<ModuleWaveOutput>(*module);
        connect(m_output.get(), &WaveOutput::finished, this, &SoundEffects::startNextInSequence);
    }
}

QString SoundEffects::fileFor(int n) const
{
    // Nothing is inserted between the parts, so the directory must end in '/': "/snd/" and n = 7
    // give "/snd/7.WAV".
    return m_directory + QString::number(n) + QStringLiteral(".WAV");
}

void SoundEffects::play(bool voice, int n, SoundSwitches switches)
{
    // Returns when sounds are unavailable or the switch for this kind of clip (voice or sounds) is
    // off.
    if (!available() || !(voice ? switches.voice : switches.sounds))
        return;
    const QString path = fileFor(n);
    // A missing file sets m_switchedOff, which keeps available() false for the rest of the run,
    // for effects and voice alike.
    if (!QFileInfo(path).isFile()) {
        m_switchedOff = true;
        return;
    }
    // Stopping first also drops any running sequence, so a single sound cuts off chained clips.
    stopAll();
    m_output->start(path); // a playback failure is ignored
}

void SoundEffects::playSequence(const QList<int> &clips, SoundSwitches switches)
{
    if (!available() || !switches.voice || clips.isEmpty())
        return;
    stopAll();
    // If the first clip cannot start, stopAll has already emptied the queue and cleared
    // m_inSequence, so sequenceRunning() is false.
    if (!m_output->start(fileFor(clips.first())))
        return;
    m_inSequence = true;
    // Example: clips {3, 8, 5} start 3.WAV now and queue {8, 5}; each finished signal then starts
    // the next one.
    m_queue = clips.mid(1);
}

void SoundEffects::stopAll()
{
    m_queue.clear();
    m_inSequence = false;
    if (m_output)
        m_output->stop();
}

// Takes clips off the queue until one starts, so missing ones are dropped; once the queue is empty
// m_inSequence goes false. After play()'s single sound this finds an empty queue and changes
// nothing.
void SoundEffects::startNextInSequence()
{
    while (!m_queue.isEmpty()) {
        if (m_output->start(fileFor(m_queue.takeFirst())))
            return;
    }
    m_inSequence = false;
}

} // namespace tarvo
