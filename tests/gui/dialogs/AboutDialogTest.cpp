// Tests of the About box: scrolling credits, noscroll, OK.
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/DialogEnvironment.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tarvo;

class AboutDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    DialogEnvironment env;

private slots:
    void initTestCase()
    {
        // The data directory is an empty temporary folder ending in '/'. fatalError is replaced
        // with a handler that does nothing, so a report does not end the run.
        env.dataDirectory = dir.path() + "/";
        env.fatalError = [](const QString &) {};
    }

    void creditsScrollWhileShown()
    {
        AboutDialog about(env, false);
        QCOMPARE(about.credits()->offset(), 0);
        about.show();
        // QTRY_VERIFY waits until the credits have moved more than 3 pixels.
        QTRY_VERIFY(about.credits()->offset() > 3);
        about.hide();
        // Once the dialog is hidden, the offset must not change over the 200 ms that follow.
        const int stopped = about.credits()->offset();
        QTest::qWait(200);
        QCOMPARE(about.credits()->offset(), stopped);
    }

    void noscrollKeepsTheCreditsStill()
    {
        AboutDialog about(env, true);
        about.show();
        QTest::qWait(300);
        QCOMPARE(about.credits()->offset(), 0);
        QVERIFY(!about.credits()->scrolling());
    }

    void okCloses()
    {
        AboutDialog about(env, true);
        about.show();
        // Return is sent to the focused control, or to the dialog when nothing has focus.
        QTest::keyClick(about.focusWidget() ? about.focusWidget() : &about, Qt::Key_Return);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(mrOk));
    }
};

QTEST_MAIN(AboutDialogTest)
#include "AboutDialogTest.moc"
