// The audio module: wave files through Qt Multimedia, MIDI through FluidSynth.
#include "gui/app/AudioModule.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <fluidsynth.h>

namespace tarvo {

namespace {

class SoundEffectPlayer : public WavePlayer {
public:
    explicit SoundEffectPlayer(std::function<void()> ended) : m_ended(std::move(ended))
    {
        QObject::connect(&m_effect, &QSoundEffect::playingChanged, [this] {
            if (!m_effect.isPlaying())
                m_ended();
        });
        QObject::connect(&m_effect, &QSoundEffect::statusChanged, [this] {
            if (m_effect.status() == QSoundEffect::Error)
                m_ended(); // not playable: the next clip follows at once
        });
    }

    ~SoundEffectPlayer() override { QObject::disconnect(&m_effect, nullptr, nullptr, nullptr); }

    void start(const QString &path) override
    {
        m_effect.stop();
        m_effect.setSource(QUrl::fromLocalFile(path));
        m_effect.play();
    }

    void stop() override { m_effect.stop(); }

private:
    std::function<void()> m_ended;
    QSoundEffect m_effect;
};

// Without a sound system the synthesizer complains on the console; music is
// simply off then, so its log stays quiet.
void silenceSynthesizerLog()
{
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

class FluidSynthesizer : public Synthesizer {
public:
    ~FluidSynthesizer() override
    {
        if (m_driver)
            delete_fluid_audio_driver(m_driver);
        if (m_player)
            delete_fluid_player(m_player);
        if (m_synth)
            delete_fluid_synth(m_synth);
        if (m_settings)
            delete_fluid_settings(m_settings);
    }

    // The synthesizer with its audio output and instruments; false when one
    // of them cannot be had.
    bool start(const MusicBackend &backend)
    {
        silenceSynthesizerLog();
        m_settings = new_fluid_settings();
        if (!m_settings)
            return false;
        if (!backend.audioDriver.isEmpty())
            fluid_settings_setstr(m_settings, "audio.driver", backend.audioDriver.toLocal8Bit().constData());
        if (!backend.audioFile.isEmpty())
            fluid_settings_setstr(m_settings, "audio.file.name", backend.audioFile.toLocal8Bit().constData());
        // Load instrument samples when a piece asks for them, not the whole font up front.
        fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
        m_synth = new_fluid_synth(m_settings);
        if (!m_synth)
            return false;
        // The audio output is tried before the large soundfont is read.
        if (backend.audioDriver.isEmpty()) {
            // The sound server's own driver first: the library's default, ALSA,
            // reaches that server through a plug-in whose write blocks until
            // the server takes the next chunk, so closing it (at every exit)
            // waited up to 1.5 s. Without a sound server, the default.
            fluid_settings_setstr(m_settings, "audio.driver", "pulseaudio");
            m_driver = new_fluid_audio_driver(m_settings, m_synth);
            if (!m_driver) {
                char *fallback = nullptr;
                if (fluid_settings_getstr_default(m_settings, "audio.driver", &fallback) == FLUID_OK && fallback)
                    fluid_settings_setstr(m_settings, "audio.driver", fallback);
            }
        }
        if (!m_driver)
            m_driver = new_fluid_audio_driver(m_settings, m_synth);
        return m_driver
               && fluid_synth_sfload(m_synth, backend.soundFont.toLocal8Bit().constData(), 1) != FLUID_FAILED;
    }

    bool isMidiFile(const QString &path) const override
    {
        return fluid_is_midifile(path.toLocal8Bit().constData());
    }

    bool play(const QString &path) override
    {
        stop();
        fluid_player_t *player = new_fluid_player(m_synth);
        if (!player)
            return false;
        if (fluid_player_add(player, path.toLocal8Bit().constData()) != FLUID_OK
            || fluid_player_play(player) != FLUID_OK) {
            delete_fluid_player(player);
            return false;
        }
        m_player = player;
        return true;
    }

    void stop() override
    {
        if (!m_player)
            return;
        fluid_player_stop(m_player);
        delete_fluid_player(m_player);
        m_player = nullptr;
        fluid_synth_all_sounds_off(m_synth, -1);
    }

    bool isPlaying() const override
    {
        return m_player && fluid_player_get_status(m_player) == FLUID_PLAYER_PLAYING;
    }

private:
    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    fluid_audio_driver_t *m_driver = nullptr;
    fluid_player_t *m_player = nullptr;
};

class AudioLibraries : public AudioModule {
public:
    bool waveOutputDeviceExists() override { return !QMediaDevices::audioOutputs().isEmpty(); }

    std::unique_ptr<WavePlayer> makeWavePlayer(std::function<void()> ended) override
    {
        return std::make_unique<SoundEffectPlayer>(std::move(ended));
    }

    std::unique_ptr<Synthesizer> startSynthesizer(const MusicBackend &backend) override
    {
        auto synthesizer = std::make_unique<FluidSynthesizer>();
        if (!synthesizer->start(backend))
            return nullptr;
        return synthesizer;
    }
};

} // namespace

} // namespace tarvo

extern "C" Q_DECL_EXPORT tarvo::AudioModule *tarvo_audio_module()
{
    static tarvo::AudioLibraries module;
    return &module;
}
