// The local socket between copies of the program on the same data.
#include "gui/app/RunningInstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvo;

class RunningInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void aLaterStartOnTheSameDataShowsTheRunningCopy()
    {
        QTemporaryDir data, otherData;
        RunningInstance first(data.path() + "/");
        QVERIFY(!first.askRunningCopyToShow()); // nobody runs yet
        int shown = 0;
        QVERIFY(first.listen([&shown] { ++shown; }));

        // The same folder, however it is written, reaches the running copy.
        for (const QString &folder : {data.path() + "/", data.path() + "/./", data.path()}) {
            const int before = shown;
            RunningInstance later(folder);
            QCOMPARE(later.socketName(), first.socketName());
            QVERIFY(later.askRunningCopyToShow());
            QTRY_COMPARE(shown, before + 1);
        }
        // Another folder is another copy's business.
        RunningInstance elsewhere(otherData.path() + "/");
        QVERIFY(elsewhere.socketName() != first.socketName());
        QVERIFY(!elsewhere.askRunningCopyToShow());
        QTest::qWait(50);
        QCOMPARE(shown, 3);
    }

    void aSocketLeftByACrashedCopyIsTakenOver()
    {
        QTemporaryDir data;
        RunningInstance copy(data.path() + "/");
        // What a crash leaves: the socket's file with nobody listening.
        QFile stale(QDir::tempPath() + "/" + copy.socketName());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QVERIFY(!copy.askRunningCopyToShow());
        int shown = 0;
        QVERIFY(copy.listen([&shown] { ++shown; }));
        RunningInstance later(data.path() + "/");
        QVERIFY(later.askRunningCopyToShow());
        QTRY_COMPARE(shown, 1);
    }
};

QTEST_MAIN(RunningInstanceTest)
#include "RunningInstanceTest.moc"
