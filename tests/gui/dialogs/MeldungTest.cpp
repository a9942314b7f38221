/*
 * Tests the message box TMeldungDialog. prepare() lays out the text label, the box's height and
 * its buttons from the announced line count and the yes/no flag. Meldungsfenster() runs the box
 * modally and returns the result of whatever closed it. The box also centres itself on
 * env.referenceRect every time it is shown. The answer() helper queues each action on a zero-delay
 * timer, so the action runs inside the modal loop, and a three-second fallback ends a box that is
 * still open with -1.
 */
#include "gui/dialogs/DialogEnvironment.h"
#include "gui/dialogs/Meldung.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tarvo;

class MeldungTest : public QObject {
    Q_OBJECT

    DialogEnvironment env;

    // Runs the message box modally and acts on it once it is up.
    int answer(TMeldungDialog &box, bool yesNo, const std::function<void(TMeldungDialog &)> &act)
    {
        // The action is queued with the box as context, so it runs inside Meldungsfenster's modal
        // loop and only while the box exists.
        QTimer::singleShot(0, &box, [&box, act] {
            QTRY_VERIFY(box.isVisible());
            act(box);
        });
        // Should the action not close the box, end it with a result no button gives.
        QTimer::singleShot(3000, &box, [&box] {
            if (box.isVisible())
                box.done(-1);
        });
        // The call returns only after the action, or the fallback, has closed the box.
        return box.Meldungsfenster("Delete the recipe?", yesNo ? "Question" : "Message", 1, yesNo);
    }

    static void key(TMeldungDialog &box, int k)
    {
        QWidget *target = box.focusWidget() ? box.focusWidget() : &box;
        QTest::keyClick(target, Qt::Key(k));
    }

private slots:
    void initTestCase()
    {
        env.fatalError = [](const QString &) {};
        env.referenceRect = QRect(0, 0, 1000, 700);
    }

    void layoutFollowsTheLineCount_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<int>("buttonTop");
        // Each line adds 15 pixels. The text height is 15 × lines, the box height is the text
        // height + 90, and the button top is the text height + 49. Example: 3 lines give 45, 135
        // and 94.
        QTest::newRow("three lines, OK") << 3 << false << 45 << 135 << 94;
        QTest::newRow("one line, yes/no") << 1 << true << 15 << 105 << 64;
        QTest::newRow("two lines, yes/no") << 2 << true << 30 << 120 << 79;
    }

    void layoutFollowsTheLineCount()
    {
        QFETCH(int, lines);
        QFETCH(bool, yesNo);
        QFETCH(int, textHeight);
        QFETCH(int, clientHeight);
        QFETCH(int, buttonTop);
        TMeldungDialog box(env);
        QString text = "Line";
        // Lines are joined with \r, which prepare() splits into separate lines.
        for (int i = 1; i < lines; ++i)
            text += "\rLine";
        box.prepare(text, "Message", lines, yesNo);
        QCOMPARE(box.Textfeld()->geometry(), QRect(21, 36, 271, textHeight));
        QCOMPARE(box.height(), clientHeight);
        QCOMPARE(box.width(), 340);
        QCOMPARE(box.JaButton()->isVisibleTo(&box), yesNo);
        QCOMPARE(box.NeinButton()->isVisibleTo(&box), yesNo);
        QCOMPARE(box.OkButton()->isVisibleTo(&box), !yesNo);
        QCOMPARE(box.JaButton()->isEnabled(), yesNo);
        QCOMPARE(box.OkButton()->isEnabled(), !yesNo);
        QPushButton *shown = yesNo ? box.JaButton() : box.OkButton();
        QCOMPARE(shown->y(), buttonTop);
        QCOMPARE(box.windowTitle(), QStringLiteral("Message"));
    }

    void textIsShownLineByLineAndNeverAsMarkup()
    {
        TMeldungDialog box(env);
        box.prepare("Sorry!\rNo drinks found with <b>these</b> properties.", "Message", 2, false);
        // \r becomes \n, and the tags are shown as plain text because the label's format is
        // PlainText.
        QCOMPARE(box.Textfeld()->text(), QStringLiteral("Sorry!\nNo drinks found with <b>these</b> properties."));
        QCOMPARE(box.Textfeld()->textFormat(), Qt::PlainText);
        box.prepare("First\r\nSecond", "Message", 2, false);
        QCOMPARE(box.Textfeld()->text(), QStringLiteral("First\nSecond"));
    }

    void aLongerTextThanAnnouncedIsNotCut()
    {
        TMeldungDialog box(env);
        box.prepare("one\rtwo\rthree\rfour", "Error", 1, false);
        // Four lines are given where one was announced. The label still holds all four, and the
        // box grows by the same 90 pixels as in the layout rows.
        QVERIFY(box.Textfeld()->height() >= 4 * 15 - 14);
        QCOMPARE(box.height(), box.Textfeld()->height() + 90);
    }

    void answers_data()
    {
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<int>("action"); // a key, or 0 for the close box
        QTest::addColumn<int>("expected");
        QTest::newRow("question, Enter") << true << int(Qt::Key_Return) << int(mrYes);
        QTest::newRow("question, Escape") << true << int(Qt::Key_Escape) << int(mrNo);
        QTest::newRow("question, Y accelerator") << true << int(Qt::Key_Y) << int(mrYes);
        // The close box is clicked at (width − 25, 38), that is (315, 38) on the 340-pixel box. It
        // gives mrCancel for both kinds of box.
        QTest::newRow("question, close box") << true << 0 << int(mrCancel);
        QTest::newRow("message, Enter") << false << int(Qt::Key_Return) << int(mrOk);
        // Escape gives mrNo for a question, but mrOk for a message that has only OK.
        QTest::newRow("message, Escape") << false << int(Qt::Key_Escape) << int(mrOk);
        QTest::newRow("message, close box") << false << 0 << int(mrCancel);
    }

    void answers()
    {
        QFETCH(bool, yesNo);
        QFETCH(int, action);
        QFETCH(int, expected);
        TMeldungDialog box(env);
        const int result = answer(box, yesNo, [action](TMeldungDialog &b) {
            if (action == 0)
                QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(b.width() - 25, 38));
            else if (action == Qt::Key_Y) {
                // The box is made the active window so that Alt+Y reaches the Yes button's
                // accelerator.
                QApplication::setActiveWindow(&b);
                QTest::keyClick(b.focusWidget(), Qt::Key_Y, Qt::AltModifier);
            }
            else
                key(b, action);
        });
        QCOMPARE(result, expected);
        QVERIFY(!box.isVisible());
    }

    void questionFocusesYesAndEnterPressesTheFocusedButton()
    {
        TMeldungDialog box(env);
        const int result = answer(box, true, [](TMeldungDialog &b) {
            // A question opens with Yes focused. After focus moves to No, Enter presses No.
            QCOMPARE(b.focusWidget(), b.JaButton());
            b.NeinButton()->setFocus();
            key(b, Qt::Key_Return);
        });
        QCOMPARE(result, int(mrNo));
    }

    void clickedButtonsGiveTheirResults()
    {
        TMeldungDialog box(env);
        // One box is used three times, showing that each Meldungsfenster call sets the result
        // afresh.
        QCOMPARE(answer(box, true, [](TMeldungDialog &b) { b.NeinButton()->click(); }), int(mrNo));
        QCOMPARE(answer(box, true, [](TMeldungDialog &b) { b.JaButton()->click(); }), int(mrYes));
        QCOMPARE(answer(box, false, [](TMeldungDialog &b) { b.OkButton()->click(); }), int(mrOk));
    }

    void centresOnTheReferenceAtEveryShowing()
    {
        TMeldungDialog box(env);
        QPoint first;
        answer(box, false, [&first](TMeldungDialog &b) {
            first = b.pos();
            b.OkButton()->click();
        });
        // Centred on 1000 × 700: x = (1000 − 340) / 2 = 330 and y = (700 − 105) / 2 = 297, where
        // 105 is the height of a one-line message.
        QCOMPARE(first, QPoint((1000 - 340) / 2, (700 - 105) / 2));
        // Moving the box between showings checks that the second showing centres it again rather
        // than keeping the moved position.
        box.move(3, 3);
        QPoint second;
        answer(box, false, [&second](TMeldungDialog &b) {
            second = b.pos();
            b.OkButton()->click();
        });
        QCOMPARE(second, first);
    }
};

QTEST_MAIN(MeldungTest)
#include "MeldungTest.moc"
