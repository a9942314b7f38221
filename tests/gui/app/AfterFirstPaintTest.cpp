// Deferred start-up work runs once, and only after the window has painted
// and what its paint queued has run.
#include "gui/app/AfterFirstPaint.h"

#include <QStringList>
#include <QTest>
#include <QWidget>

using namespace tarvo;

namespace {

class CountingWidget : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;
    std::function<void()> onPaint;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        if (onPaint)
            onPaint();
    }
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

    // What the paint of the window and its children queued (the end of a
    // benchmark, say) is not held up by the deferred work.
    void runsAfterWhatThePaintQueued()
    {
        CountingWidget window;
        window.resize(200, 100);
        auto *child = new CountingWidget(&window);
        child->resize(50, 50);
        QStringList order;
        child->onPaint = [&] {
            if (child->paints == 1)
                QMetaObject::invokeMethod(&window, [&] { order << "queued by the paint"; }, Qt::QueuedConnection);
        };
        runAfterFirstPaint(window, [&] { order << "work"; });
        window.show();
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order, QStringList({"queued by the paint", "work"}));
    }
};

QTEST_MAIN(AfterFirstPaintTest)
#include "AfterFirstPaintTest.moc"
