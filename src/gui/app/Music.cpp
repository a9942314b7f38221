// The MIDI player of the About box: TARVO.MID through a software synthesizer.
#include "gui/app/Music.h"

#include <QFileInfo>
#include <QTimer>

#include <fluidsynth.h>

namespace tarvo {

struct MusicPlayer::Synth {
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_audio_driver_t *driver = nullptr;
    fluid_player_t *player = nullptr;

    void dropPlayer()
    {
        if (!player)
            return;
        fluid_player_stop(player);
        delete_fluid_player(player);
        player = nullptr;
        fluid_synth_all_sounds_off(synth, -1);
    }

    ~Synth()
    {
        if (driver)
            delete_fluid_audio_driver(driver);
        if (player)
            delete_fluid_player(player);
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
};

namespace {

// Without a sound system the synthesizer complains on the console; music is
// simply off then, so its log stays quiet.
void silenceSynthesizerLog()
{
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

} // namespace

MusicPlayer::MusicPlayer(MusicBackend backend, QObject *parent)
    : QObject(parent), m_backend(std::move(backend)), m_poll(new QTimer(this))
{
    m_poll->setInterval(200);
    connect(m_poll, &QTimer::timeout, this, &MusicPlayer::poll);
}

MusicPlayer::~MusicPlayer() = default;

bool MusicPlayer::startDevice()
{
    if (m_synth)
        return true;
    if (!QFileInfo(m_backend.soundFont).isFile())
        return false;
    silenceSynthesizerLog();
    auto s = std::make_unique<Synth>();
    s->settings = new_fluid_settings();
    if (!s->settings)
        return false;
    if (!m_backend.audioDriver.isEmpty())
        fluid_settings_setstr(s->settings, "audio.driver", m_backend.audioDriver.toLocal8Bit().constData());
    if (!m_backend.audioFile.isEmpty())
        fluid_settings_setstr(s->settings, "audio.file.name", m_backend.audioFile.toLocal8Bit().constData());
    // Load instrument samples when a piece asks for them, not the whole font up front.
    fluid_settings_setint(s->settings, "synth.dynamic-sample-loading", 1);
    s->synth = new_fluid_synth(s->settings);
    if (!s->synth)
        return false;
    // The audio output is tried before the large soundfont is read.
    if (m_backend.audioDriver.isEmpty()) {
        // The sound server's own driver first: the library's default, ALSA,
        // reaches that server through a plug-in whose write blocks until
        // the server takes the next chunk, so closing it (at every exit)
        // waited up to 1.5 s. Without a sound server, the default.
        fluid_settings_setstr(s->settings, "audio.driver", "pulseaudio");
        s->driver = new_fluid_audio_driver(s->settings, s->synth);
        if (!s->driver) {
            char *fallback = nullptr;
            if (fluid_settings_getstr_default(s->settings, "audio.driver", &fallback) == FLUID_OK && fallback)
                fluid_settings_setstr(s->settings, "audio.driver", fallback);
        }
    }
    if (!s->driver)
        s->driver = new_fluid_audio_driver(s->settings, s->synth);
    if (!s->driver)
        return false;
    if (fluid_synth_sfload(s->synth, m_backend.soundFont.toLocal8Bit().constData(), 1) == FLUID_FAILED)
        return false;
    m_synth = std::move(s);
    return true;
}

bool MusicPlayer::deviceAvailable() const
{
    return m_synth != nullptr;
}

bool MusicPlayer::open(const QString &midiFile)
{
    m_file.clear();
    if (!m_synth || !QFileInfo(midiFile).isFile()
        || !fluid_is_midifile(midiFile.toLocal8Bit().constData()))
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
    m_synth->dropPlayer();
    fluid_player_t *player = new_fluid_player(m_synth->synth);
    if (!player)
        return;
    if (fluid_player_add(player, m_file.toLocal8Bit().constData()) != FLUID_OK
        || fluid_player_play(player) != FLUID_OK) {
        delete_fluid_player(player);
        return;
    }
    m_synth->player = player;
    m_poll->start();
}

void MusicPlayer::stop()
{
    m_poll->stop();
    if (m_synth)
        m_synth->dropPlayer();
}

bool MusicPlayer::isPlaying() const
{
    return m_synth && m_synth->player && fluid_player_get_status(m_synth->player) == FLUID_PLAYER_PLAYING;
}

void MusicPlayer::poll()
{
    if (!m_synth || !m_synth->player || fluid_player_get_status(m_synth->player) == FLUID_PLAYER_PLAYING)
        return;
    // The piece has ended: "Continuously" plays it again, as chosen at this moment.
    emit finished();
    if (m_mode == MusicMode::Continuously) {
        play();
    } else {
        m_poll->stop();
        m_synth->dropPlayer();
    }
}

} // namespace tarvo
