// Tests of sound effects and voice clips: device and options, missing files, sequences.
#include "gui/app/Sound.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvo;

namespace {

// Records what would be played; a clip "plays" until the test ends it.
class RecordingOutput : public WaveOutput {
public:
    // Only file names are recorded, e.g. "6.WAV".
    QStringList started;
    bool playing = false;
    int stops = 0;

    // Fails for a missing file, so tests can show how SoundEffects handles a clip that cannot
    // start.
    bool start(const QString &path) override
    {
        if (!QFile::exists(path))
            return false;
        started << path.section('/', -1);
        playing = true;
        return true;
    }
    void stop() override
    {
        playing = false;
        ++stops;
    }
    bool isPlaying() const override { return playing; }
    // Ends the clip as if it had played out; finished is what moves a sequence to its next clip.
    void endClip()
    {
        playing = false;
        emit finished();
    }
};

} // namespace

class SoundTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString soundDir;

    // output points into the object sounds owns and is valid only while sounds lives.
    struct Rig {
        RecordingOutput *output;
        std::unique_ptr<SoundEffects> sounds;
    };

    Rig rig(bool device = true)
    {
        auto output = std::make_unique<RecordingOutput>();
        // The raw pointer is taken before ownership moves into SoundEffects.
        RecordingOutput *raw = output.get();
        auto sounds = std::make_unique<SoundEffects>(soundDir, std::move(output));
        // enable stands for the first display; device says whether a wave output device exists.
        sounds->enable(device);
        return {raw, std::move(sounds)};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        soundDir = dir.path() + "/";
        // Empty files are enough; numbers 3, 22, 25 and 99 are left missing on purpose.
        for (int n : {1, 2, 4, 5, 6, 16, 20, 21, 23, 27})
            QVERIFY(QFile(soundDir + QString::number(n) + ".WAV").open(QIODevice::WriteOnly));
    }

    void effectsObeyDeviceAndOptions_data()
    {
        QTest::addColumn<bool>("device");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<bool>("soundsOption");
        QTest::addColumn<bool>("voiceOption");
        QTest::addColumn<bool>("plays");
        // A sound effect follows the sounds option, a voice clip follows the voice option; each
        // row flips the option that matters.
        QTest::newRow("effect, sounds on") << true << false << true << false << true;
        QTest::newRow("effect, sounds off") << true << false << false << true << false;
        QTest::newRow("clip, voice on") << true << true << false << true << true;
        QTest::newRow("clip, voice off") << true << true << true << false << false;
        QTest::newRow("no wave output device") << false << false << true << true << false;
    }

    void effectsObeyDeviceAndOptions()
    {
        QFETCH(bool, device);
        QFETCH(bool, voice);
        QFETCH(bool, soundsOption);
        QFETCH(bool, voiceOption);
        QFETCH(bool, plays);
        Rig r = rig(device);
        // The option braces hold the sounds option then the voice option.
        r.sounds->play(voice, 6, {soundsOption, voiceOption});
        QCOMPARE(r.output->started, plays ? QStringList{"6.WAV"} : QStringList{});
    }

    void nothingPlaysBeforeTheFirstDisplay()
    {
        auto output = std::make_unique<RecordingOutput>();
        RecordingOutput *raw = output.get();
        SoundEffects sounds(soundDir, std::move(output));
        // Without enable nothing plays and sound counts as unavailable.
        sounds.play(false, 1, {});
        QVERIFY(raw->started.isEmpty());
        QVERIFY(!sounds.available());
    }

    void missingFileSwitchesEffectsOffUntilExit()
    {
        Rig r = rig();
        // No 3.WAV exists, so effects switch off and the later effect and clip play nothing.
        r.sounds->play(false, 3, {});
        QVERIFY(!r.sounds->available());
        r.sounds->play(false, 1, {});
        r.sounds->play(true, 2, {});
        QVERIFY(r.output->started.isEmpty());
    }

    // The BAC result ".152": clips 16, 4, 21, 25, 22, 5 where 25 and 22 are missing.
    void sequencePlaysClipsOneAfterAnotherSkippingMissingOnes()
    {
        Rig r = rig();
        r.sounds->play(false, 1, {});
        r.sounds->playSequence({16, 4, 21, 25, 22, 5}, {});
        // The effect 1.WAV started first, then the sequence's first clip.
        QCOMPARE(r.output->started, (QStringList{"1.WAV", "16.WAV"}));
        QVERIFY(r.output->stops > 0); // the effect was stopped first
        r.output->endClip();
        QCOMPARE(r.output->started.last(), QStringLiteral("4.WAV"));
        r.output->endClip();
        QCOMPARE(r.output->started.last(), QStringLiteral("21.WAV"));
        // Ending 21 skips the missing 25 and 22 and goes straight to 5.
        r.output->endClip();
        QCOMPARE(r.output->started.last(), QStringLiteral("5.WAV"));
        QVERIFY(r.sounds->sequenceRunning());
        r.output->endClip();
        QVERIFY(!r.sounds->sequenceRunning());
        // Five starts in all: 1, 16, 4, 21 and 5.
        QCOMPARE(r.output->started.size(), 5);
        QVERIFY(r.sounds->available()); // missing clips of a sequence switch nothing off
    }

    void sequenceWhoseFirstClipFailsIsAbandoned()
    {
        Rig r = rig();
        // No 99.WAV exists, so the whole sequence is dropped instead of moving on to 4.
        r.sounds->playSequence({99, 4, 5}, {});
        QVERIFY(r.output->started.isEmpty());
        QVERIFY(!r.sounds->sequenceRunning());
    }

    void stoppingDropsTheQueue()
    {
        Rig r = rig();
        r.sounds->playSequence({16, 4, 5}, {});
        // stopAll stops the output and clears the queue, so the later finished starts nothing.
        r.sounds->stopAll();
        QVERIFY(!r.output->playing);
        r.output->endClip();
        QCOMPARE(r.output->started, QStringList{"16.WAV"});
    }

    void sequenceNeedsTheVoiceOption()
    {
        Rig r = rig();
        // Sounds on but voice off: a sequence needs the voice option.
        r.sounds->playSequence({16, 4}, {true, false});
        QVERIFY(r.output->started.isEmpty());
    }

    // The real wave output on this machine, whatever it has: nothing may fail.
    void platformOutputIsSilentlyOffWithoutDevice()
    {
        // Uses the platform's own wave output instead of the recording one.
        SoundEffects sounds(soundDir);
        sounds.enable(waveOutputDeviceExists());
        sounds.play(false, 1, {});
        sounds.playSequence({16, 4}, {});
        sounds.stopAll();
        QCOMPARE(sounds.available(), waveOutputDeviceExists());
    }
};

QTEST_MAIN(SoundTest)
#include "SoundTest.moc"
