// The backup folder chooser: what OK refuses with which message, and the
// chosen folder with its letters' case.
#include "../dialogs/FrameFixture.h"
#include "ClientArea.h"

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
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTreeView>

using namespace tarvo;

// Every dialog here is given the same DialogEnvironment, whose frame pictures are set once in
// initTestCase.
class DirectoryChooserDialogTest : public QObject {
    Q_OBJECT

    DialogEnvironment env;

    // Presses OK; returns the message shown (closed at once), empty when none.
    static QString pressOk(DirectoryChooserDialog &chooser, MessageDialog &messages)
    {
        QString shown;
        QTimer closer; // ends with this call, so it never fires into a later one
        closer.setSingleShot(true);
        // The label's text is read before done(mrOk) closes the message, so the text survives.
        connect(&closer, &QTimer::timeout, [&] {
            if (messages.isVisible()) {
                shown = messages.textLabel()->text();
                messages.done(mrOk);
            }
        });
        closer.start(0);
        // When OK shows a message, the message's loop runs inside click() and lets the timer fire.
        // When OK shows none, no loop runs, the timer is destroyed unfired, and the result stays
        // empty.
        chooser.findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
        return shown;
    }

private slots:
    void initTestCase()
    {
        env.dialogFrame = framefixture::pictures();
        // The frame set name is derived from env.motif, so the dialogs paint the fixture's
        // pictures.
        env.dialogFrameSet = dialogFrameSetName(env.motif);
    }

    void refusalsKeepTheChooserOpen()
    {
        QTemporaryDir dir;
        // The data directory ends in '/', as the chooser's data-directory argument does in the
        // other tests.
        const QString data = dir.path() + QStringLiteral("/DATA/");
        QDir().mkpath(data);
        QDir().mkpath(dir.path() + QStringLiteral("/My Backups"));
        MessageDialog messages(env);
        struct Case {
            DirectoryChooserDialog::Mode mode;
            QString folder;
            QString message; // empty: accepted
        };
        // Trace: the root folder and the data folder are refused in backup mode. "My Backups" is
        // accepted there, but refused for a restore because it holds no backup marker.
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
                // The accepted folder comes back with a trailing '/' added.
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
        // Writing the marker under its expected name and text is what makes this folder acceptable
        // for a restore.
        QFile marker(dir.path() + QStringLiteral("/") + QString::fromStdString(backup::kMarkerName));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write(backup::kMarkerText.c_str());
        marker.close();
        MessageDialog messages(env);
        // The data directory does not exist, which matters nothing here because only the chosen
        // folder is checked.
        DirectoryChooserDialog chooser(DirectoryChooserDialog::Mode::Restore, "/nowhere/DATA/", messages, env);
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Restore data"));
        chooser.selectFolder(dir.path());
        chooser.show();
        QCOMPARE(pressOk(chooser, messages), QString());
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
    }

    // The folder the chooser starts on is in sight once the tree has read
    // the folders above it.
    void chosenFolderIsScrolledIntoSight()
    {
        QTemporaryDir dir;
        const QString deep = dir.path() + QStringLiteral("/a/b/c");
        QVERIFY(QDir().mkpath(deep));
        MessageDialog messages(env);
        DirectoryChooserDialog chooser(DirectoryChooserDialog::Mode::Backup, "/nowhere/DATA/", messages, env);
        chooser.selectFolder(deep);
        chooser.show();
        auto *tree = chooser.findChild<QTreeView *>(QStringLiteral("dirtree"));
        QVERIFY(tree);
        QCOMPARE(QString::fromStdString(chooser.chosenDirectory()), deep + QLatin1Char('/'));
        auto *model = chooser.findChild<QFileSystemModel *>();
        QVERIFY(model);
        // Every folder above listed; rows may still arrive in batches after
        // that, so the row must come into sight and stay there.
        for (QString folder = deep; folder != QStringLiteral("/"); folder = QFileInfo(folder).absolutePath())
            QTRY_VERIFY(model->rowCount(model->index(QFileInfo(folder).absolutePath())) > 0);
        const auto inSight = [tree] {
            const QRect row = tree->visualRect(tree->currentIndex());
            return row.top() >= 0 && row.bottom() < tree->viewport()->height();
        };
        QTRY_VERIFY(inSight());
        // After the 300 ms wait the row is checked again, so a later batch of rows that scrolled
        // it away would fail the test.
        QTest::qWait(300);
        QVERIFY(inSight());
    }

    void controlsStayInsideTheFrame()
    {
        MessageDialog messages(env);
        // Both modes are checked, since each builds its own set of controls.
        for (auto mode : {DirectoryChooserDialog::Mode::Backup, DirectoryChooserDialog::Mode::Restore}) {
            DirectoryChooserDialog chooser(mode, "/nowhere/DATA/", messages, env);
            QCOMPARE(outsideClientArea(chooser), QStringList());
        }
    }
};

QTEST_MAIN(DirectoryChooserDialogTest)
#include "DirectoryChooserDialogTest.moc"
