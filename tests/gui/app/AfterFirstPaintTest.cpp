// Deferred start-up work runs once, and only after the window has painted.
#include "gui/app/AfterFirstPaint.h"

#include <QTest>
#include <QWidget>

using namespace tarvo;

namespace {

class CountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

class AfterFirstPaintTest : public QObject {
    Q_OBJECT
private slots:
    void runsOnceAfterTheFirstPaint()
    {
        CountingWidget window;
        window.resize(200, 100);
        int runs = 0, paintsSeen = -1;
        runAfterFirstPaint(window, [&] {
            ++runs;
            paintsSeen = window.paints;
        });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0); // not shown, not painted: nothing yet
        window.show();
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsSeen >= 1);
        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(AfterFirstPaintTest)
#include "AfterFirstPaintTest.moc"
