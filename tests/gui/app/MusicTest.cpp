// Tests of the music player: silent without output, the play modes, the About box's music.
#include "MidiFixture.h"

#include "gui/app/Music.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/DialogEnvironment.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvo;

// Tests that need real synthesis skip without a General MIDI soundfont; the rest must hold on any
// machine.
class MusicTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Path of the half-second tune written by initTestCase, shared by all tests.
    QString tune;

    // Renders into a file instead of a sound card, so playing works headless.
    MusicBackend fileBackend() const
    {
        // The file driver writes audio to out.raw, so no sound card is needed.
        MusicBackend backend;
        backend.audioDriver = QStringLiteral("file");
        backend.audioFile = dir.path() + QStringLiteral("/out.raw");
        return backend;
    }

    // Checks the soundfont path that a default MusicBackend names.
    static bool haveSoundFont() { return QFileInfo(MusicBackend{}.soundFont).isFile(); }

    // Starts the player's output and loads the test tune.
    bool openTune(MusicPlayer &player) const { return player.startDevice() && player.open(tune); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        tune = dir.path() + "/TARVO.MID";
        QVERIFY(midifixture::write(tune, midifixture::halfSecondTune()));
    }

    void withoutSoundFontEverythingIsSilentlyOff()
    {
        MusicBackend backend = fileBackend();
        // A soundfont path that does not exist makes the device fail to start.
        backend.soundFont = dir.path() + "/missing.sf2";
        MusicPlayer player(backend);
        QVERIFY(!player.startDevice());
        QVERIFY(!player.open(tune));
        QVERIFY(!player.available());
        // With nothing available these calls must do nothing rather than fail.
        player.startForMode(MusicMode::Continuously);
        player.applyMode(MusicMode::Continuously);
        player.play();
        QVERIFY(!player.isPlaying());
        player.stop();
    }

    // Whatever the machine offers: without a sound card nothing fails.
    void defaultOutputNeverFails()
    {
        MusicPlayer player;
        // The device result becomes the expected value for the rest, so the test holds with or
        // without a sound card.
        const bool device = player.startDevice();
        QCOMPARE(player.deviceAvailable(), device);
        QCOMPARE(player.open(tune), device);
        player.startForMode(MusicMode::AtStart);
        QCOMPARE(player.isPlaying(), device);
        player.stop();
        QVERIFY(!player.isPlaying());
    }

    void unreadableMusicFileTurnsMusicOff()
    {
        if (!haveSoundFont())
            QSKIP("no General MIDI soundfont installed");
        MusicPlayer player(fileBackend());
        QVERIFY(player.startDevice());
        const QString notMidi = dir.path() + "/NOT.MID";
        // A file named .MID that holds no MIDI data must be refused.
        QVERIFY(midifixture::write(notMidi, "RIFF....WAVE"));
        QVERIFY(!player.open(notMidi));
        QVERIFY(!player.open(dir.path() + "/ABSENT.MID"));
        // After failed opens the player reports music as unavailable, so a later start plays
        // nothing.
        QVERIFY(!player.available());
        player.startForMode(MusicMode::AtStart);
        QVERIFY(!player.isPlaying());
    }

    void atTheStartPlaysOnce()
    {
        if (!haveSoundFont())
            QSKIP("no General MIDI soundfont installed");
        MusicPlayer player(fileBackend());
        QVERIFY(openTune(player));
        QSignalSpy ended(&player, &MusicPlayer::finished);
        player.startForMode(MusicMode::AtStart);
        QVERIFY(player.isPlaying());
        QVERIFY(ended.wait(5000));
        // The extra wait gives the player time to settle after finished before isPlaying is
        // checked.
        QTest::qWait(300);
        QVERIFY(!player.isPlaying());
        // At the start plays the piece once, so exactly one ending is seen.
        QCOMPARE(ended.count(), 1);
        // "At the start" chosen later leaves a stopped player stopped.
        player.applyMode(MusicMode::AtStart);
        QVERIFY(!player.isPlaying());
    }

    void continuouslyRestartsUntilSwitchedOff()
    {
        if (!haveSoundFont())
            QSKIP("no General MIDI soundfont installed");
        MusicPlayer player(fileBackend());
        QVERIFY(openTune(player));
        QSignalSpy ended(&player, &MusicPlayer::finished);
        player.startForMode(MusicMode::Continuously);
        // The tune lasts half a second, so two endings within eight seconds show that it
        // restarted.
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() >= 2, 8000);
        QVERIFY(player.isPlaying());

        player.applyMode(MusicMode::None);
        QVERIFY(!player.isPlaying());
        const int endings = ended.count();
        // 900 ms is almost two tune lengths; no further ending proves the music really stopped.
        QTest::qWait(900);
        QCOMPARE(ended.count(), endings);

        // "Continuously" chosen again starts the stopped music.
        player.applyMode(MusicMode::Continuously);
        QVERIFY(player.isPlaying());
        player.stop();
    }

    void switchingToAtTheStartLetsThePieceEnd()
    {
        if (!haveSoundFont())
            QSKIP("no General MIDI soundfont installed");
        MusicPlayer player(fileBackend());
        QVERIFY(openTune(player));
        QSignalSpy ended(&player, &MusicPlayer::finished);
        player.startForMode(MusicMode::Continuously);
        // Switching while playing keeps the current piece going until it ends, then stops.
        player.applyMode(MusicMode::AtStart);
        QVERIFY(player.isPlaying());
        QVERIFY(ended.wait(5000));
        QTest::qWait(300);
        QVERIFY(!player.isPlaying());
    }

    void aboutBoxPlaysTheDataDirectorysMusic()
    {
        if (!haveSoundFont())
            QSKIP("no General MIDI soundfont installed");
        DialogEnvironment env;
        // dir holds TARVO.MID from initTestCase, so the About box finds music there.
        env.dataDirectory = dir.path() + "/";
        // A no-op handler keeps any fatal-error report from ending the test.
        env.fatalError = [](const QString &) {};
        AboutDialog about(env, false, fileBackend());
        about.startMusic(MusicMode::AtStart);
        QVERIFY(about.music().available());
        QVERIFY(about.music().isPlaying());
        about.music().stop();

        QTemporaryDir empty;
        // The empty directory has no music file, so the second dialog's player stays unavailable.
        env.dataDirectory = empty.path() + "/";
        AboutDialog withoutMusic(env, false, fileBackend());
        withoutMusic.startMusic(MusicMode::Continuously);
        QVERIFY(!withoutMusic.music().available());
        QVERIFY(!withoutMusic.music().isPlaying());
    }
};

QTEST_MAIN(MusicTest)
#include "MusicTest.moc"
