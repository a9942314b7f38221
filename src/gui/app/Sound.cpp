// Sound effects and chained voice clips played through Qt Multimedia.
#include "gui/app/Sound.h"

#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tarvo {

namespace {

// The platform's wave output through Qt Multimedia.
class QtWaveOutput : public WaveOutput {
public:
    explicit QtWaveOutput(QObject *parent = nullptr) : WaveOutput(parent), m_effect(this)
    {
        connect(&m_effect, &QSoundEffect::playingChanged, this, [this] {
            if (!m_effect.isPlaying())
                endOfPlay();
        });
        connect(&m_effect, &QSoundEffect::statusChanged, this, [this] {
            if (m_effect.status() == QSoundEffect::Error)
                endOfPlay(); // not playable: the next clip follows at once
        });
    }

    bool start(const QString &path) override
    {
        if (!QFileInfo(path).isFile())
            return false;
        m_effect.stop();
        m_effect.setSource(QUrl::fromLocalFile(path));
        m_active = true;
        m_effect.play();
        return true;
    }

    void stop() override
    {
        m_active = false;
        m_effect.stop();
    }

    bool isPlaying() const override { return m_active; }

private:
    void endOfPlay()
    {
        if (!m_active)
            return;
        m_active = false;
        emit finished();
    }

    QSoundEffect m_effect;
    bool m_active = false;
};

} // namespace

bool waveOutputDeviceExists()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

SoundEffects::SoundEffects(const QString &soundDirectory, std::unique_ptr<WaveOutput> output, QObject *parent)
    : QObject(parent), m_directory(soundDirectory), m_output(std::move(output))
{
    if (m_output)
        connect(m_output.get(), &WaveOutput::finished, this, &SoundEffects::startNextInSequence);
}

SoundEffects::~SoundEffects() = default;

void SoundEffects::enable(bool deviceExists)
{
    m_enabled = deviceExists;
    if (m_enabled && !m_output) {
        m_output = std::make_unique<QtWaveOutput>();
        connect(m_output.get(), &WaveOutput::finished, this, &SoundEffects::startNextInSequence);
    }
}

QString SoundEffects::fileFor(int n) const
{
    return m_directory + QString::number(n) + QStringLiteral(".WAV");
}

void SoundEffects::play(bool voice, int n, SoundSwitches switches)
{
    if (!available() || !(voice ? switches.voice : switches.sounds))
        return;
    const QString path = fileFor(n);
    if (!QFileInfo(path).isFile()) {
        m_switchedOff = true;
        return;
    }
    stopAll();
    m_output->start(path); // a playback failure is ignored
}

void SoundEffects::playSequence(const QList<int> &clips, SoundSwitches switches)
{
    if (!available() || !switches.voice || clips.isEmpty())
        return;
    stopAll();
    if (!m_output->start(fileFor(clips.first())))
        return;
    m_inSequence = true;
    m_queue = clips.mid(1);
}

void SoundEffects::stopAll()
{
    m_queue.clear();
    m_inSequence = false;
    if (m_output)
        m_output->stop();
}

void SoundEffects::startNextInSequence()
{
    while (!m_queue.isEmpty()) {
        if (m_output->start(fileFor(m_queue.takeFirst())))
            return;
    }
    m_inSequence = false;
}

} // namespace tarvo
