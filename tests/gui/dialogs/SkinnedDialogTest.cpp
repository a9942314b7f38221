// Tests of the skinned dialog frame: pieces, stripes, motifs, fonts, boxes and dragging.
#include "FrameFixture.h"

#include "gui/app/HelpWindow.h"
#include "gui/dialogs/DialogEnvironment.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/dialogs/SkinnedDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace tarvo;
using framefixture::Tag;

// Counts the key presses a window receives; a window that a modal dialog
// blocks receives none.
class KeyCounter : public QObject {
public:
    // It counts KeyPress events seen through eventFilter and returns false, so the watched object
    // still receives every event.
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        return false;
    }
};

class SkinnedDialogTest : public QObject {
    Q_OBJECT

    static constexpr int cw = 272;
    // cw and ch match the 272 x 127 size the centring test expects of a SkinnedDialog, so paints
    // of the bare frame and checks on a real window use the same coordinates.
    static constexpr int ch = 127;

    // The image is first filled with magenta, so any pixel the frame leaves unpainted stands out.
    // framefixture::pictures supplies the tagged pictures and motif chooses the accent colour.
    static QImage paintFrame(bool hasHelp, int motif = 1)
    {
        QImage image(cw, ch, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        DialogFrameStyle style;
        style.caption = QStringLiteral("Caption");
        style.hasHelp = hasHelp;
        style.accent = motifAccentColour(motif);
        style.palette = QApplication::palette();
        paintDialogFrame(painter, QRect(0, 0, cw, ch), framefixture::pictures(), style);
        return image;
    }

    // Builds the colour a fixture pixel is expected to carry: source x in red, source y in green
    // and the picture's tag in blue. A match therefore names the exact source pixel and picture.
    static QRgb src(int x, int y, Tag tag) { return qRgb(x, y, tag); }

    static void sendMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        // The global position is taken from the widget's current place, so once the window has
        // moved, the same local point maps to a different screen point.
        QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }

private slots:
    // Each destination pixel shows the source pixel the frame layout puts there.
    void framePiecesLandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("expected");
        // top picture 40 x 30, bottom 25 x 12, right 30 x 20, left 9 x 20
        QTest::newRow("top-left block") << QPoint(2, 10) << src(2, 10, Tag::Top);
        QTest::newRow("left edge start") << QPoint(0, 11) << src(0, 0, Tag::Left);
        QTest::newRow("left edge row") << QPoint(6, 26) << src(6, 15, Tag::Left);
        // Both the left and top edges cover (6, 16), and the top one wins; its source column is 5
        // + (6 - 3) = 8.
        QTest::newRow("top edge painted over the left edge") << QPoint(6, 16) << src(8, 16, Tag::Top);
        // 28 - 11 = 17 rows, one full period (the 20-row picture less its 3 end rows), so the
        // source row wraps to 0.
        QTest::newRow("left edge repeats after height-3 rows") << QPoint(3, 28) << src(3, 0, Tag::Left);
        // The last 3 destination rows take the left picture's rows 17 to 19.
        QTest::newRow("left edge end") << QPoint(0, ch - 3) << src(0, 17, Tag::Left);
        QTest::newRow("left edge end last row") << QPoint(6, ch - 1) << src(6, 19, Tag::Left);
        QTest::newRow("right edge uses last 7 columns") << QPoint(cw - 7, 24) << src(23, 0, Tag::Right);
        QTest::newRow("right edge repeats") << QPoint(cw - 1, 41) << src(29, 0, Tag::Right);
        QTest::newRow("bottom edge from column 0") << QPoint(7, ch - 7) << src(0, 5, Tag::Bottom);
        QTest::newRow("bottom edge repeats") << QPoint(32, ch - 1) << src(0, 11, Tag::Bottom);
        // The corner is the right picture's full 30 x 20 placed at cw - 30, ch - 20, so cw - 15
        // reads column 15 and ch - 7 reads row 13.
        QTest::newRow("bottom-right corner") << QPoint(cw - 15, ch - 7) << src(15, 13, Tag::Right);
        QTest::newRow("bottom-right corner last") << QPoint(cw - 1, ch - 1) << src(29, 19, Tag::Right);
        QTest::newRow("top edge from column 5") << QPoint(3, 0) << src(5, 0, Tag::Top);
        QTest::newRow("top edge repeats after 30 columns") << QPoint(33, 23) << src(5, 23, Tag::Top);
        // x 32 is 29 columns past 3, the last column before the period repeats: 5 + 29 = 34.
        QTest::newRow("top edge last column of range") << QPoint(32, 4) << src(34, 4, Tag::Top);
        // The top-right corner is the top picture's last 3 columns, 37 to 39.
        QTest::newRow("top-right corner") << QPoint(cw - 3, 0) << src(37, 0, Tag::Top);
        QTest::newRow("top-right corner last") << QPoint(cw - 1, 23) << src(39, 23, Tag::Top);
    }

    void framePiecesLandWhereTheLayoutPutsThem()
    {
        QFETCH(QPoint, at);
        QFETCH(QRgb, expected);
        const QImage image = paintFrame(false);
        QCOMPARE(QColor(image.pixel(at)), QColor(expected));
    }

    void tiledPiecesAreCutAtTheEndOfTheirRange()
    {
        const QImage image = paintFrame(false);
        // The top edge stops at cw - 3 where the corner begins; the left edge
        // rows stop 3 rows above the bottom where its end piece begins.
        QCOMPARE(qBlue(image.pixel(cw - 4, 10)), int(Tag::Top));
        // At x = cw - 4 = 268, (268 - 3) % 30 = 25 gives source column 30: a partial tile, cut
        // where the corner begins.
        QCOMPARE(image.pixel(cw - 4, 10), src(5 + (cw - 4 - 3) % 30, 10, Tag::Top));
        // (127 - 4 - 11) % 17 = 10 gives source row 10.
        QCOMPARE(image.pixel(4, ch - 4), src(4, (ch - 4 - 11) % 17, Tag::Left));
    }

    void stripesStartBelowTheBoxes()
    {
        const QColor accent = motifAccentColour(1);
        const QImage plain = paintFrame(false);
        // Without a help box, accent stripes run down from y 49 at columns cw - 31 and cw - 19.
        // Row 48 is not accent; only a short stub at y 26 sits above the boxes.
        QCOMPARE(QColor(plain.pixel(cw - 31, 49)), accent);
        QCOMPARE(QColor(plain.pixel(cw - 19, 100)), accent);
        QVERIFY(QColor(plain.pixel(cw - 31, 48)) != accent);
        QCOMPARE(QColor(plain.pixel(cw - 25, 26)), accent); // stub above the boxes

        const QImage withHelp = paintFrame(true);
        // With a help box the stripes start 16 rows lower, at y 65.
        QVERIFY(QColor(withHelp.pixel(cw - 31, 55)) != accent);
        QVERIFY(QColor(withHelp.pixel(cw - 31, 64)) != accent);
        QCOMPARE(QColor(withHelp.pixel(cw - 31, 65)), accent);
    }

    // The box column stands on a raised bar inside the frame's right edge; its
    // rails stop above the bar's lower edge instead of crossing it.
    void boxColumnStandsOnABar_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("role"); // a palette role, or -1 for the accent
        // A role of -1 selects the motif's accent instead of a palette colour.
        QTest::newRow("rail above the lower edge") << QPoint(cw - 31, ch - 11) << -1;
        QTest::newRow("lower edge under a rail") << QPoint(cw - 31, ch - 10) << int(QPalette::Dark);
        QTest::newRow("outer lower edge") << QPoint(cw - 19, ch - 9) << int(QPalette::Shadow);
        QTest::newRow("left edge of the bar") << QPoint(cw - 35, 60) << int(QPalette::Light);
        QTest::newRow("right edge of the bar") << QPoint(cw - 9, 60) << int(QPalette::Shadow);
        QTest::newRow("bar face where the well's border ran") << QPoint(cw - 14, 25) << int(QPalette::Button);
    }

    void boxColumnStandsOnABar()
    {
        QFETCH(QPoint, at);
        QFETCH(int, role);
        const QImage image = paintFrame(true);
        const QColor expected =
            role < 0 ? motifAccentColour(1) : QApplication::palette().color(QPalette::ColorRole(role));
        // Only the rgb values are compared, so a difference in alpha does not count.
        QCOMPARE(image.pixelColor(at).rgb(), expected.rgb());
    }

    void closeBoxShowsItsCross()
    {
        const QImage image = paintFrame(false);
        const QColor text = QApplication::palette().color(QPalette::WindowText);
        // Both points lie on the strokes of the close box's cross, drawn in the palette's window
        // text colour.
        QCOMPARE(QColor(image.pixel(cw - 28, 35)), text);
        QCOMPARE(QColor(image.pixel(cw - 22, 34)), text);
    }

    void motifTables()
    {
        // Motif numbers map to a frame set name and an accent colour; these rows pin a few entries
        // of each mapping.
        QCOMPARE(dialogFrameSetName(1), QStringLiteral("ORI_F"));
        QCOMPARE(dialogFrameSetName(4), QStringLiteral("BEA2_F"));
        QCOMPARE(dialogFrameSetName(6), QStringLiteral("TOP2_F"));
        QCOMPARE(dialogFrameSetName(7), QStringLiteral("LOW_F"));
        QCOMPARE(motifAccentColour(2), QColor(0, 167, 128));
        QCOMPARE(motifAccentColour(3), QColor(14, 25, 123));
        QCOMPARE(motifAccentColour(5), QColor(190, 110, 30));
    }

    void fontSizesShrinkAboveHundredPixelsPerInch()
    {
        // At 100 pixels per inch and below the larger size is kept; at 120 both sizes drop.
        QCOMPARE(captionPointSize(96), 11);
        QCOMPARE(captionPointSize(100), 11);
        QCOMPARE(captionPointSize(120), 9);
        QCOMPARE(helpMarkPointSize(96), 8);
        QCOMPARE(helpMarkPointSize(120), 6);
    }

    // The window loads the set of its motif from the data directory and paints it.
    void windowPaintsTheMotifsFramePictures()
    {
        QTemporaryDir dir;
        // The set is written under the name motif 2 is expected to load, and the environment
        // records that name in dialogFrameSet.
        QVERIFY(framefixture::writeSet(dir.path() + "/", "BEACH_F"));
        DialogEnvironment env;
        env.dataDirectory = dir.path() + "/";
        env.motif = 2;
        QString failure;
        env.fatalError = [&](const QString &m) { failure = m; };
        SkinnedDialog window(env);
        window.setWindowTitle("Test");
        // grab paints the window, which loads its pictures; any failure lands in the captured
        // handler.
        const QImage shot = window.grab().toImage();
        QVERIFY(failure.isEmpty());
        // Pixel (3, 0) is where the top picture's column 5 lands, as in the layout test.
        QCOMPARE(shot.pixel(3, 0), src(5, 0, Tag::Top));
        QCOMPARE(env.dialogFrameSet, QStringLiteral("BEACH_F"));
    }

    void missingFramePictureIsReportedOnce()
    {
        QTemporaryDir dir;
        QVERIFY(framefixture::writeSet(dir.path() + "/", "TOP_F"));
        // Removing one picture of the set makes the load fail.
        QVERIFY(QFile::remove(dir.path() + "/TOP_FR.BMP"));
        DialogEnvironment env;
        env.dataDirectory = dir.path() + "/";
        env.motif = 5;
        QStringList failures;
        env.fatalError = [&](const QString &m) { failures << m; };
        SkinnedDialog window(env);
        window.grab();
        // Two paints must still give one report. QTRY_COMPARE keeps processing events, so a report
        // posted later would also be counted.
        window.grab();
        QTRY_COMPARE(failures.size(), 1);
        // The message names the set's path without a picture suffix.
        QCOMPARE(failures.first(), "Cannot load the file " + dir.path() + "/TOP_F!");
    }

    void dialogsCentreOnTheReferenceRectangle()
    {
        DialogEnvironment env;
        env.fatalError = [](const QString &) {};
        env.referenceRect = QRect(100, 40, 800, 600);
        SkinnedDialog window(env);
        window.show();
        // 272 x 127 centred in 800 x 600 at (100, 40) gives (364, 276).
        QCOMPARE(window.pos(), QPoint(100 + (800 - 272) / 2, 40 + (600 - 127) / 2));

        // "Save windows position" on: shown again where it was left.
        window.hide();
        window.move(5, 5);
        // With recentreDialogs off, the new reference is ignored and the moved position is kept.
        env.referenceRect = QRect(0, 0, 400, 300);
        window.show();
        QCOMPARE(window.pos(), QPoint(5, 5));

        // Off: centred at every showing.
        window.hide();
        env.recentreDialogs = true;
        window.show();
        // Centred in the 400 x 300 reference: (64, 86).
        QCOMPARE(window.pos(), QPoint((400 - 272) / 2, (300 - 127) / 2));
    }

    void closeBoxCancelsAndHelpBoxOpensHelp()
    {
        QTemporaryDir programDir;
        // HelpWindow reads pages from help under the program directory: index.html for the
        // contents and one page per help context, here 2310.html.
        QDir(programDir.path()).mkpath("help");
        QFile index(programDir.path() + "/help/index.html");
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("<html><body>Contents</body></html>");
        index.close();
        QFile page(programDir.path() + "/help/2310.html");
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>Search</body></html>");
        page.close();
        HelpWindow help(programDir.path() + "/");

        DialogEnvironment env;
        env.fatalError = [](const QString &) {};
        env.help = &help;
        SkinnedDialog window(env);
        window.setHelpContext(2310);
        window.show();

        // (cw - 20, 55) lies on the help box. It opens the page of the set context and leaves the
        // dialog open.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(cw - 20, 55));
        QVERIFY(help.isVisible());
        QVERIFY(help.currentPage().toLocalFile().endsWith("/help/2310.html"));
        QVERIFY(window.isVisible());

        help.hide();
        // F1 opens the same help as the box.
        QTest::keyClick(&window, Qt::Key_F1);
        QVERIFY(help.isVisible());

        // The close box ends the dialog with mrCancel, as in the message box tests.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(cw - 25, 38));
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(mrCancel));
    }

    // A modal dialog blocks every other window; the help it opens must stay usable.
    void helpFromAModalDialogTakesInput()
    {
        QTemporaryDir programDir;
        QVERIFY(QDir(programDir.path()).mkpath("help"));
        QFile page(programDir.path() + "/help/2310.html");
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>Search</body></html>");
        page.close();
        HelpWindow help(programDir.path() + "/");
        // A shown owner gives the dialog a parent window, so exec blocks that window as it would
        // the main window.
        QWidget owner; // stands for the main window
        owner.show();
        DialogEnvironment env;
        env.fatalError = [](const QString &) {};
        env.help = &help;
        SkinnedDialog window(env, &owner);
        window.setHelpContext(2310);

        KeyCounter keys;
        int whileOpen = -1, afterF1 = -1;
        bool shownWhileOpen = false;
        // This runs inside the modal loop of exec. Keys are sent straight to the help window's
        // handle, and the counter sees them only if the modal dialog does not block the help.
        QTimer::singleShot(0, &window, [&] {
            QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(cw - 20, 55)); // the "?" box
            shownWhileOpen = help.isVisible() && window.isVisible();
            help.windowHandle()->installEventFilter(&keys);
            // The filter sits on the QWindow, where modal blocking would stop the event, not on
            // the widget.
            QTest::keyClick(help.windowHandle(), Qt::Key_End);
            whileOpen = keys.presses;
            help.hide();
            QTest::keyClick(&window, Qt::Key_F1);
            QTest::keyClick(help.windowHandle(), Qt::Key_End);
            afterF1 = keys.presses;
            // reject ends exec, so the checks after it can run.
            window.reject();
        });
        window.exec();
        QVERIFY(shownWhileOpen);
        QCOMPARE(whileOpen, 1);
        // One press after the help was opened by the box, and one more after it was reopened with
        // F1.
        QCOMPARE(afterF1, 2);

        // The help outlives the dialog and still takes input.
        QVERIFY(help.isVisible());
        QTest::keyClick(help.windowHandle(), Qt::Key_Home);
        QCOMPARE(keys.presses, 3);
    }

    void closingTheLastMainWindowQuitsWhileHelpIsOpen()
    {
        QTemporaryDir programDir;
        HelpWindow help(programDir.path() + "/");
        QWidget main;
        main.show();
        help.showContents();
        bool timedOut = false;
        // The close is queued until exec runs, so quitting on the last closed window is decided
        // while the help window is still open.
        QTimer::singleShot(0, &main, [&] { main.close(); });
        // If the help window held the program open, this fallback would end the loop with 1 and
        // the comparison below would fail.
        QTimer::singleShot(5000, &main, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timedOut); // the help window, still open, did not hold the program
    }

    void withoutHelpContextTheHelpSpotIsAFreeSpot()
    {
        QTemporaryDir programDir;
        HelpWindow help(programDir.path() + "/");
        DialogEnvironment env;
        env.fatalError = [](const QString &) {};
        env.help = &help;
        SkinnedDialog window(env);
        window.show();
        // Without setHelpContext, neither the help box area nor F1 opens help, and the click
        // leaves the dialog open.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(cw - 20, 55));
        QTest::keyClick(&window, Qt::Key_F1);
        QVERIFY(!help.isVisible());
        QVERIFY(window.isVisible());
    }

    // Offscreen there is no system move loop, so the window follows the pointer itself.
    void dragFromAFreeSpotMovesTheWindow()
    {
        DialogEnvironment env;
        env.fatalError = [](const QString &) {};
        env.referenceRect = QRect(0, 0, 800, 600);
        SkinnedDialog window(env);
        auto *label = new QLabel("free text", &window);
        label->setGeometry(20, 40, 100, 20);
        auto *button = new QPushButton("Button", &window);
        button->setGeometry(20, 80, 75, 25);
        window.show();
        const QPoint start = window.pos();

        // Labels take no clicks: a press on one starts the drag like the bare face.
        sendMouse(label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        // The label sits at (20, 40), so its (5, 5) is (25, 45) in the window; moving to (55, 65)
        // is a shift of (30, 20).
        sendMouse(&window, QEvent::MouseMove, QPoint(55, 65), Qt::LeftButton);
        sendMouse(&window, QEvent::MouseButtonRelease, QPoint(55, 65), Qt::NoButton);
        QCOMPARE(window.pos(), start + QPoint(30, 20));

        // A quick drag of several steps ends exactly where the pointer went.
        const QPoint before = window.pos();
        const QPoint pressAt(100, 12); // on the title
        const QPoint pressGlobal = window.mapToGlobal(pressAt);
        sendMouse(&window, QEvent::MouseButtonPress, pressAt, Qt::LeftButton);
        // Each step is measured from the press's screen point, so the window must land at before +
        // step whatever the earlier moves were.
        for (const QPoint step : {QPoint(7, 3), QPoint(40, 31), QPoint(95, 60), QPoint(120, 80)}) {
            // Each event carries the pointer's screen position; the window has moved meanwhile.
            sendMouse(&window, QEvent::MouseMove, window.mapFromGlobal(pressGlobal + step), Qt::LeftButton);
            QCOMPARE(window.pos(), before + step);
        }
        sendMouse(&window, QEvent::MouseButtonRelease, window.mapFromGlobal(pressGlobal + QPoint(120, 80)),
                  Qt::NoButton);
        QCOMPARE(window.pos(), before + QPoint(120, 80));

        // After the release, moves no longer drag.
        const QPoint afterDrag = window.pos();
        // With no button held after the release, a move is only a hover.
        sendMouse(&window, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
        QCOMPARE(window.pos(), afterDrag);

        // A press on a control is the control's: the window stays.
        sendMouse(button, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        sendMouse(button, QEvent::MouseMove, QPoint(40, 40), Qt::LeftButton);
        sendMouse(button, QEvent::MouseButtonRelease, QPoint(40, 40), Qt::NoButton);
        QCOMPARE(window.pos(), afterDrag);
    }
};

QTEST_MAIN(SkinnedDialogTest)
#include "SkinnedDialogTest.moc"
