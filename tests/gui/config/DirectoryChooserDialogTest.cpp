// The backup folder chooser: what OK refuses with which message, and the
// chosen folder with its letters' case.
#include "../dialogs/FrameFixture.h"

#include "core/backup/BackupSet.h"
#include "gui/config/DirectoryChooserDialog.h"
#include "gui/dialogs/DialogEnvironment.h"
#include "gui/dialogs/MessageDialog.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarvo;

class DirectoryChooserDialogTest : public QObject {
    Q_OBJECT

    DialogEnvironment env;

    // Presses OK; returns the message shown (closed at once), empty when none.
    static QString pressOk(DirectoryChooserDialog &chooser, MessageDialog &messages)
    {
        QString shown;
        QTimer closer; // ends with this call, so it never fires into a later one
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, [&] {
            if (messages.isVisible()) {
                shown = messages.textLabel()->text();
                messages.done(mrOk);
            }
        });
        closer.start(0);
        chooser.findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
        return shown;
    }

private slots:
    void initTestCase()
    {
        env.dialogFrame = framefixture::pictures();
        env.dialogFrameSet = dialogFrameSetName(env.motif);
    }

    void refusalsKeepTheChooserOpen()
    {
        QTemporaryDir dir;
        const QString data = dir.path() + QStringLiteral("/DATA/");
        QDir().mkpath(data);
        QDir().mkpath(dir.path() + QStringLiteral("/My Backups"));
        MessageDialog messages(env);
        struct Case {
            DirectoryChooserDialog::Mode mode;
            QString folder;
            QString message; // empty: accepted
        };
        const Case cases[] = {
            {DirectoryChooserDialog::Mode::Backup, QStringLiteral("/"), QStringLiteral("root directory")},
            {DirectoryChooserDialog::Mode::Backup, data, QStringLiteral("Please choose a different directory.")},
            {DirectoryChooserDialog::Mode::Backup, dir.path() + QStringLiteral("/My Backups"), QString()},
            {DirectoryChooserDialog::Mode::Restore, dir.path() + QStringLiteral("/My Backups"),
             QStringLiteral("saved in this directory.")},
        };
        for (const Case &c : cases) {
            DirectoryChooserDialog chooser(c.mode, data.toStdString(), messages, env);
            chooser.selectFolder(c.folder);
            chooser.show();
            const QString shown = pressOk(chooser, messages);
            if (c.message.isEmpty()) {
                QVERIFY2(shown.isEmpty(), qPrintable(shown));
                QCOMPARE(chooser.result(), int(QDialog::Accepted));
                QCOMPARE(QString::fromStdString(chooser.chosenDirectory()), c.folder + QLatin1Char('/'));
            } else {
                QVERIFY2(shown.contains(c.message), qPrintable(c.folder + QStringLiteral(": ") + shown));
                QVERIFY(chooser.isVisible());
            }
        }
    }

    void restoreAcceptsAFolderWithItsMarker()
    {
        QTemporaryDir dir;
        QFile marker(dir.path() + QStringLiteral("/") + QString::fromStdString(backup::kMarkerName));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write(backup::kMarkerText.c_str());
        marker.close();
        MessageDialog messages(env);
        DirectoryChooserDialog chooser(DirectoryChooserDialog::Mode::Restore, "/nowhere/DATA/", messages, env);
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Restore data"));
        chooser.selectFolder(dir.path());
        chooser.show();
        QCOMPARE(pressOk(chooser, messages), QString());
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(DirectoryChooserDialogTest)
#include "DirectoryChooserDialogTest.moc"
