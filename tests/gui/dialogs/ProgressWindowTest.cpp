// Tests of the progress window: meter steps, reopening, no blocking, centring, shading.
#include "gui/dialogs/DialogEnvironment.h"
#include "gui/dialogs/SegmentMeter.h"
#include "gui/dialogs/ProgressWindow.h"

#include <QApplication>
#include <QPainter>
#include <QLabel>
#include <QTest>

using namespace tarvo;

class ProgressWindowTest : public QObject {
    Q_OBJECT

    DialogEnvironment env;

private slots:
    // The same no-op error handler and 1000 x 700 reference are shared by every test in this
    // class.
    void initTestCase()
    {
        env.fatalError = [](const QString &) {};
        env.referenceRect = QRect(0, 0, 1000, 700);
    }

    // The caller walks positions 1..total and steps the window at each one.
    void meterMovesEveryTwentiethOfTheTotal_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("walkTo");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        // The rows follow step = total / 20 in integer division, and maximum = total - 2 * step
        // when step is positive. For 100 records that gives step 5 and maximum 90, and stopping at
        // 57 leaves the meter at 55, the last multiple of 5 reached. Below 20 records step is 0,
        // the maximum equals the total and the meter follows every position.
        QTest::newRow("100 records, stopped at 57") << 100 << 57 << 5 << 90 << 55;
        QTest::newRow("100 records, at 60") << 100 << 60 << 5 << 90 << 60;
        QTest::newRow("1000 records, at 999") << 1000 << 999 << 50 << 900 << 950;
        QTest::newRow("20 records: step 1") << 20 << 13 << 1 << 18 << 13;
        QTest::newRow("19 records: every record") << 19 << 7 << 0 << 19 << 7;
        QTest::newRow("3 records: every record") << 3 << 3 << 0 << 3 << 3;
        QTest::newRow("empty table") << 0 << 0 << 0 << 0 << 0;
    }

    void meterMovesEveryTwentiethOfTheTotal()
    {
        QFETCH(int, total);
        QFETCH(int, walkTo);
        QFETCH(int, step);
        QFETCH(int, maximum);
        QFETCH(int, value);
        ProgressWindow progress(env);
        progress.openProgress("Counting...", total);
        QCOMPARE(progress.stepSize(), step);
        QCOMPARE(progress.meterMaximum(), maximum);
        // Opening starts the meter at zero whatever the total.
        QCOMPARE(progress.meterValue(), 0);
        for (int position = 1; position <= walkTo; ++position)
            progress.step(position);
        QCOMPARE(progress.meterValue(), value);
        progress.closeProgress();
    }

    void reopeningResetsTheMeter()
    {
        ProgressWindow progress(env);
        progress.openProgress("First pass", 100);
        progress.step(50);
        progress.closeProgress();
        progress.openProgress("Second pass", 10);
        // The second open replaces the value, the maximum and the hint; the 50 from the first pass
        // must not carry over.
        QCOMPARE(progress.meterValue(), 0);
        QCOMPARE(progress.meterMaximum(), 10);
        QCOMPARE(progress.hintLabel()->text(), QStringLiteral("Second pass"));
        progress.closeProgress();
    }

    void showsWithoutBlockingAndRestoresTheCursor()
    {
        ProgressWindow progress(env);
        QCOMPARE(progress.windowTitle(), QStringLiteral("Please wait..."));
        QCOMPARE(progress.size(), QSize(295, 122));
        progress.openProgress("Saving the recipes", 40);
        // openProgress returned while the window is up: the caller's loop goes on.
        QVERIFY(progress.isVisible());
        QVERIFY(!progress.isModal());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // 295 x 122 centred in 1000 x 700 gives (352, 289).
        QCOMPARE(progress.pos(), QPoint((1000 - 295) / 2, (700 - 122) / 2));
        // Opening twice must not leave a wait cursor behind.
        progress.openProgress("Saving the recipes", 40);
        progress.closeProgress();
        QVERIFY(!progress.isVisible());
        QVERIFY(!QApplication::overrideCursor());
        // Closing a window that is already closed must leave the cursor state unchanged.
        progress.closeProgress();
        QVERIFY(!QApplication::overrideCursor());
    }

    void centresAtEveryShowing()
    {
        ProgressWindow progress(env);
        progress.openProgress("One", 5);
        progress.closeProgress();
        progress.move(1, 1);
        // env is shared with later tests, so the reference changed here is set back at the end.
        env.referenceRect = QRect(200, 100, 600, 400);
        progress.openProgress("Two", 5);
        // 200 + 152 and 100 + 139 give (352, 239); the move to (1, 1) in between is ignored.
        QCOMPARE(progress.pos(), QPoint(200 + (600 - 295) / 2, 100 + (400 - 122) / 2));
        progress.closeProgress();
        env.referenceRect = QRect(0, 0, 1000, 700);
    }

    void meterLightsSegmentsInProportion_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("lit");
        QTest::newRow("empty") << 0 << 90 << 0;
        // 45 of 90 lights 12 of 25 segments, half of 25 rounded down. Values above the maximum
        // light all 25, negative values light none, and a zero maximum counts as full.
        QTest::newRow("half") << 45 << 90 << 12;
        QTest::newRow("full") << 90 << 90 << 25;
        QTest::newRow("beyond the maximum") << 100 << 90 << 25;
        QTest::newRow("negative") << -3 << 90 << 0;
        QTest::newRow("no maximum") << 5 << 0 << 25;
    }

    void meterLightsSegmentsInProportion()
    {
        QFETCH(int, value);
        QFETCH(int, maximum);
        QFETCH(int, lit);
        QCOMPARE(SegmentMeter::litSegments(value, maximum), lit);
    }

    void litSegmentsAreShadedTowardsPurple()
    {
        QImage image(208, 19, QImage::Format_RGB32);
        QPainter painter(&image);
        SegmentMeter::paintMeter(painter, image.rect(), 100, 100);
        painter.end();
        // x 4 falls in the first segment and x 200 in the last, both on row 9 of the 19-pixel-high
        // image.
        const QColor first(image.pixel(4, 9));
        const QColor last(image.pixel(200, 9));
        // The shading runs from high red and green at the start to low green, with red and blue
        // above 100, at the end.
        QVERIFY(first.red() > 230 && first.green() > 230);
        QVERIFY(last.green() < 30 && last.red() > 100 && last.blue() > 100);

        QImage half(208, 19, QImage::Format_RGB32);
        QPainter p2(&half);
        SegmentMeter::paintMeter(p2, half.rect(), 50, 100);
        p2.end();
        // At half fill the last segment is unlit and paints plain white.
        QCOMPARE(QColor(half.pixel(200, 9)), QColor(Qt::white));
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "ProgressWindowTest.moc"
