// Tests of the message box: layout, plain text, answers, focus, centring.
#include "gui/dialogs/DialogEnvironment.h"
#include "gui/dialogs/MessageDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tarvo;

// Each test builds its own MessageDialog on the shared env that initTestCase fills once. The box
// runs modally, so every action on it is queued on a timer before the modal call starts.
class MessageDialogTest : public QObject {
    Q_OBJECT

    DialogEnvironment env;

    // Runs the message box modally and acts on it once it is up.
    int answer(MessageDialog &box, bool yesNo, const std::function<void(MessageDialog &)> &act)
    {
        // At zero delay this runs only after ask or inform has entered its modal loop. QTRY_VERIFY
        // keeps processing events until the box is really visible, so act never touches a box that
        // is not up yet.
        QTimer::singleShot(0, &box, [&box, act] {
            QTRY_VERIFY(box.isVisible());
            act(box);
        });
        // Should the action not close the box, end it with a result no button gives.
        QTimer::singleShot(3000, &box, [&box] {
            // The -1 makes the caller's comparison fail instead of hanging when an action leaves
            // the box open. The timer is tied to the box, so it goes away with it.
            if (box.isVisible())
                box.done(-1);
        });
        if (yesNo)
            box.ask("Delete the recipe?");
        else
            box.inform("Delete the recipe?");
        // ask and inform return only once the box is closed, so result holds what done set: a
        // button's answer, mrCancel from the close box, or -1 from the fallback.
        return box.result();
    }

    static void key(MessageDialog &box, int k)
    {
        // Keys go where Qt would route them, to the focused button; with nothing focused they go
        // to the box itself.
        QWidget *target = box.focusWidget() ? box.focusWidget() : &box;
        QTest::keyClick(target, Qt::Key(k));
    }

private slots:
    void initTestCase()
    {
        // A do-nothing handler keeps any fatal error from ending the run. The 1000 x 700 rectangle
        // is what the centring checks compute against.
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
        // In every row textHeight is 15 per line, clientHeight is textHeight + 90 and buttonTop is
        // textHeight + 49; for three lines that gives 45, 135 and 94.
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
        MessageDialog box(env);
        QString text = "Line";
        // Lines are joined with bare carriage returns, which prepare splits on.
        for (int i = 1; i < lines; ++i)
            text += "\rLine";
        box.prepare(yesNo ? MessageDialog::Kind::Question : MessageDialog::Kind::Message, text, lines);
        QCOMPARE(box.textLabel()->geometry(), QRect(21, 36, 271, textHeight));
        QCOMPARE(box.height(), clientHeight);
        QCOMPARE(box.width(), 340);
        // Only the buttons of the chosen kind are shown and enabled: Yes and No for a question, OK
        // for a message.
        QCOMPARE(box.yesButton()->isVisibleTo(&box), yesNo);
        QCOMPARE(box.noButton()->isVisibleTo(&box), yesNo);
        QCOMPARE(box.okButton()->isVisibleTo(&box), !yesNo);
        QCOMPARE(box.yesButton()->isEnabled(), yesNo);
        QCOMPARE(box.okButton()->isEnabled(), !yesNo);
        QPushButton *shown = yesNo ? box.yesButton() : box.okButton();
        QCOMPARE(shown->y(), buttonTop);
        QCOMPARE(box.windowTitle(), yesNo ? QStringLiteral("Question") : QStringLiteral("Message"));
    }

    void textIsShownLineByLineAndNeverAsMarkup()
    {
        MessageDialog box(env);
        box.prepare(MessageDialog::Kind::Message, "Sorry!\rNo drinks found with <b>these</b> properties.", 2);
        QCOMPARE(box.textLabel()->text(), QStringLiteral("Sorry!\nNo drinks found with <b>these</b> properties."));
        QCOMPARE(box.textLabel()->textFormat(), Qt::PlainText);
        // A CR LF pair counts as one break, so no empty line appears between First and Second.
        box.prepare(MessageDialog::Kind::Message, "First\r\nSecond", 2);
        QCOMPARE(box.textLabel()->text(), QStringLiteral("First\nSecond"));
    }

    void aLongerTextThanAnnouncedIsNotCut()
    {
        MessageDialog box(env);
        box.prepare(MessageDialog::Kind::Error, "one\rtwo\rthree\rfour", 1);
        QCOMPARE(box.windowTitle(), QStringLiteral("Error"));
        // Four lines at 15 pixels less 14 is the least height accepted, although only one line was
        // announced. The box still keeps its 90-pixel margin over the label.
        QVERIFY(box.textLabel()->height() >= 4 * 15 - 14);
        QCOMPARE(box.height(), box.textLabel()->height() + 90);
    }

    void answers_data()
    {
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<int>("action"); // a key, or 0 for the close box
        QTest::addColumn<int>("expected");
        QTest::newRow("question, Enter") << true << int(Qt::Key_Return) << int(mrYes);
        QTest::newRow("question, Escape") << true << int(Qt::Key_Escape) << int(mrNo);
        QTest::newRow("question, Y accelerator") << true << int(Qt::Key_Y) << int(mrYes);
        QTest::newRow("question, close box") << true << 0 << int(mrCancel);
        QTest::newRow("message, Enter") << false << int(Qt::Key_Return) << int(mrOk);
        QTest::newRow("message, Escape") << false << int(Qt::Key_Escape) << int(mrOk);
        QTest::newRow("message, close box") << false << 0 << int(mrCancel);
    }

    void answers()
    {
        QFETCH(bool, yesNo);
        QFETCH(int, action);
        QFETCH(int, expected);
        MessageDialog box(env);
        const int result = answer(box, yesNo, [action](MessageDialog &b) {
            if (action == 0)
                QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(b.width() - 25, 38));
            else if (action == Qt::Key_Y) {
                // An Alt accelerator only works in the active window, so the box is activated
                // before Alt+Y is sent.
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
        MessageDialog box(env);
        const int result = answer(box, true, [](MessageDialog &b) {
            // A question opens with the focus on Yes. Moving the focus to No shows that Enter
            // presses the focused button, not a fixed default.
            QCOMPARE(b.focusWidget(), b.yesButton());
            b.noButton()->setFocus();
            key(b, Qt::Key_Return);
        });
        QCOMPARE(result, int(mrNo));
    }

    void clickedButtonsGiveTheirResults()
    {
        MessageDialog box(env);
        // One box serves three showings, so each answer must close it and leave nothing behind
        // that changes the next result.
        QCOMPARE(answer(box, true, [](MessageDialog &b) { b.noButton()->click(); }), int(mrNo));
        QCOMPARE(answer(box, true, [](MessageDialog &b) { b.yesButton()->click(); }), int(mrYes));
        QCOMPARE(answer(box, false, [](MessageDialog &b) { b.okButton()->click(); }), int(mrOk));
    }

    void centresOnTheReferenceAtEveryShowing()
    {
        MessageDialog box(env);
        QPoint first;
        answer(box, false, [&first](MessageDialog &b) {
            first = b.pos();
            b.okButton()->click();
        });
        // Width 340 and the one-line height 105, centred in 1000 x 700, give (330, 297).
        QCOMPARE(first, QPoint((1000 - 340) / 2, (700 - 105) / 2));
        // Moving the box between showings shows that its position is worked out again at each
        // show.
        box.move(3, 3);
        QPoint second;
        answer(box, false, [&second](MessageDialog &b) {
            second = b.pos();
            b.okButton()->click();
        });
        QCOMPARE(second, first);
    }
};

QTEST_MAIN(MessageDialogTest)
#include "MessageDialogTest.moc"
