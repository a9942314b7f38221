// The MIDI player of the About box: TARVO.MID through the audio module's synthesizer.
#include "gui/app/Music.h"

#include <QFileInfo>
#include <QTimer>

namespace tarvo {

MusicPlayer::MusicPlayer(MusicBackend backend, QObject *parent)
    : QObject(parent), m_backend(std::move(backend)), m_poll(new QTimer(this))
{
    // Every 200 ms poll asks the synthesizer whether it still plays; this timer is the only way
    // the end of the piece is noticed.
    m_poll->setInterval(200);
    connect(m_poll, &QTimer::timeout, this, &MusicPlayer::poll);
}

MusicPlayer::~MusicPlayer() = default;

bool MusicPlayer::startDevice()
{
    // A second call keeps the synthesizer that is already running.
    if (m_synth)
        return true;
    // Without the soundfont file no synthesizer is tried, so m_synth stays null and later calls do
    // nothing.
    if (!QFileInfo(m_backend.soundFont).isFile())
        return false;
    if (AudioModule *module = audioModule())
        m_synth = module->startSynthesizer(m_backend);
    return m_synth != nullptr;
}

bool MusicPlayer::deviceAvailable() const
{
    return m_synth != nullptr;
}

bool MusicPlayer::open(const QString &midiFile)
{
    // Cleared first so that a failed open leaves available() false instead of keeping the previous
    // file.
    m_file.clear();
    if (!m_synth || !QFileInfo(midiFile).isFile() || !m_synth->isMidiFile(midiFile))
        return false;
    m_file = midiFile;
    return true;
}

bool MusicPlayer::available() const
{
    return m_synth && !m_file.isEmpty();
}

void MusicPlayer::startForMode(MusicMode mode)
{
    m_mode = mode;
    if (mode != MusicMode::None)
        play();
}

void MusicPlayer::applyMode(MusicMode mode)
{
    // "At the start" changes nothing now, but poll reads m_mode when the piece ends, so a switch
    // away from "Continuously" stops the repeat after the current piece.
    m_mode = mode;
    if (mode == MusicMode::Continuously && !isPlaying())
        play();
    else if (mode == MusicMode::None)
        stop();
}

void MusicPlayer::play()
{
    if (!available())
        return;
    // The poll timer runs only while a play call succeeded.
    if (m_synth->play(m_file))
        m_poll->start();
    else
        m_poll->stop();
}

void MusicPlayer::stop()
{
    m_poll->stop();
    if (m_synth)
        m_synth->stop();
}

bool MusicPlayer::isPlaying() const
{
    return m_synth && m_synth->isPlaying();
}

void MusicPlayer::poll()
{
    if (!m_synth || m_synth->isPlaying())
        return;
    // The piece has ended: "Continuously" plays it again, as chosen at this moment.
    emit finished();
    if (m_mode == MusicMode::Continuously) {
        play();
    } else {
        m_poll->stop();
        m_synth->stop();
    }
}

} // namespace tarvo
