// Tests of the mark commands: toggling, selections, clearing, ratings, clipboard.
#include "ProgramFixture.h"

#include "MainWindowParts.h"
#include "ModalDriver.h"
#include "gui/app/AppContext.h"
#include "gui/app/ReadOnlyNotice.h"
#include "gui/app/Sound.h"
#include "gui/app/Program.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/MarkCommands.h"
#include "gui/mainwindow/RecipeList.h"
#include "gui/mainwindow/RatingDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <sys/stat.h>

using namespace tarvo;

namespace {

// Records the effects the commands would play.
class RecordingOutput : public WaveOutput {
public:
    // Holds only the file name of each effect started, so a check reads "6.WAV" whatever the
    // temporary folder is called, and its size counts the effects played so far.
    QStringList started;
    bool start(const QString &path) override
    {
        // A section index of -1 keeps the text after the last slash, e.g. ".../DATA/6.WAV" gives
        // "6.WAV"; a path without a slash is kept whole.
        started << path.section(QLatin1Char('/'), -1);
        return true;
    }
    void stop() override {}
    bool isPlaying() const override { return false; }
};

// A running program over a fixture directory with recipes, its sounds
// recorded, and every message box answered and noted as "caption|text".
struct Run {
    // The mark symbol and sound effect 6 (the portable layout keeps sounds in DATA/).
    static void prepare(ProgramFixture &fx)
    {
        // QImage::save does not create folders, so ICONS/ must exist before MARK.PNG is written.
        QDir(fx.qdata()).mkpath(QStringLiteral("ICONS"));
        ProgramFixture::picture(QSize(19, 19), Qt::red).save(fx.qdata() + QStringLiteral("ICONS/MARK.PNG"));
        // Opening for writing creates 6.WAV as an empty file; the recording output only keeps its
        // name and never reads it.
        QFile(fx.qdata() + QStringLiteral("6.WAV")).open(QIODevice::WriteOnly);
    }

    // The symbol and the sound file are written before Program::start, so they exist when the
    // program starts, and the message callback drops any startup messages. If start fails, program
    // stays null and each test's QVERIFY(run.program) ends the test there.
    explicit Run(ProgramFixture &fx)
    {
        prepare(fx);
        StartOptions options;
        options.executableDir = fx.dir.path();
        options.settingsFile = fx.settingsFile();
        options.message = [](const QString &, const QString &) {};
        program = Program::start(options);
        if (!program)
            return;
        AppContext &ctx = program->context();
        // The output is moved into SoundEffects, so the raw pointer kept in output stays valid
        // only as long as sounds owns it.
        auto out = std::make_unique<RecordingOutput>();
        output = out.get();
        sounds = std::make_unique<SoundEffects>(QString::fromStdString(ctx.dirs.sound), std::move(out));
        sounds->enable(true);
        // Replacing the context's effects and switching the sounds option on sends every effect a
        // command plays to the recording output.
        ctx.sounds = sounds.get();
        ctx.options.sounds = 1;
        program->show();
    }
    ~Run()
    {
        // Closing the main window ends the run; tests that read the stored files afterwards keep
        // Run in an inner block so that this happens first.
        if (program)
            program->mainWindow().close();
    }

    MainWindow &main() { return program->mainWindow(); }
    RecipeTable &re() { return program->context().database.recipes(); }

    // Answers the message boxes of `command` with `answer`.
    void run(const std::function<void()> &command, int answer = mrYes)
    {
        // ModalDriver polls every 5 ms while it lives, so it only sees boxes opened while the
        // command runs; other windows, such as the rating dialog, are left alone.
        MessageDialog &box = program->messages();
        ModalDriver driver([&](QWidget &w) {
            if (&w != &box)
                return;
            messages << box.windowTitle() + QLatin1Char('|') + box.textLabel()->text();
            // A box showing its OK button is a plain message and gets mrOk; a question gets the
            // given answer.
            box.done(box.okButton()->isVisible() ? mrOk : answer);
        });
        command();
    }

    // Lists the recipes of RE that pass `query`, as a search would.
    void listOnly(const char *query)
    {
        // The query narrows the list that refillList builds; clearing it again lets marks() and
        // ratingOf() walk every record while the list keeps only the matching ones.
        QVERIFY(re().table().setQuery(query).ok());
        main().refillList();
        QVERIFY(re().table().setQuery("").ok());
        main().showCurrentAgain();
    }

    // One trimmed mark per record in record order, e.g. "01" when only the second of two records
    // is marked; it leaves the table on a different current record.
    QString marks()
    {
        QString out;
        for (std::uint32_t r = 1; r <= re().table().recordCount(); ++r) {
            re().table().go(r);
            out += QString::fromStdString(re().mark()).trimmed();
        }
        return out;
    }

    int ratingOf(int record)
    {
        // Record numbers start at 1, as in the table.
        re().table().go(static_cast<std::uint32_t>(record));
        return re().l1();
    }

    // The full symbol (the fixture's opaque red square); unmarked it shows faint.
    int symbolAlpha()
    {
        // (9, 9) is the centre of the fixture's 19x19 symbol: alpha 255 there is the full symbol,
        // a lower non-zero alpha the faint one, and 0 means no pixmap at all.
        const QPixmap shown = markButtonOf(main())->pixmap();
        return shown.isNull() ? 0 : shown.toImage().pixelColor(9, 9).alpha();
    }
    bool symbolShown() { return symbolAlpha() == 255; }

    std::unique_ptr<Program> program;
    std::unique_ptr<SoundEffects> sounds;
    RecordingOutput *output = nullptr;
    QStringList messages;
};

// The fixture's base recipe with the given MARK and the rating stored in l1.
tarvo::Recipe recipe(const std::string &name, const std::string &mark, int rating = 0)
{
    tarvo::Recipe r = ProgramFixture::recipe(name);
    r.mark = mark;
    r.l1 = rating;
    return r;
}

// Every recipe's MARK and L1 as the files hold them, read after the program ended.
QStringList storedMarksAndRatings(ProgramFixture &fx)
{
    // A separate Database reads the files; if they cannot be opened, the single entry "cannot
    // open" makes the comparison fail with a readable value.
    Database db;
    if (!db.open(fx.data()))
        return {QStringLiteral("cannot open")};
    QStringList out;
    xbase::Table &t = db.recipes().table();
    for (std::uint32_t r = 1; r <= t.recordCount(); ++r) {
        t.go(r);
        // Each entry is "mark/rating", e.g. "1/3" for a marked recipe rated 3.
        out << QString::fromStdString(db.recipes().mark()).trimmed() + QLatin1Char('/')
                   + QString::number(db.recipes().l1());
    }
    return out;
}

QString question(const QString &text)
{
    // The commands' texts use '\r' for line breaks, while the label text read back is compared
    // with '\n', so the expected text is converted the same way.
    return QStringLiteral("Question|") + QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

bool hasRatingLine(const MainWindow &main)
{
    const view::RecipeText &text = viewOf(main)->text();
    for (int i = 0; i <= text.lastLine; ++i)
        if (text.lines[static_cast<std::size_t>(i)].text.find("Rating: ") != std::string::npos)
            return true;
    return false;
}

} // namespace

class MarkCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void toggleMarkFromMenuKeyAndButton();
    void entireSelection_data();
    void entireSelection();
    void clearAllMarksReachesUnlistedRecipes();
    void clearAllMarksDeclinedChangesNothing();
    void ratingDialogRoundTrip();
    void ratingDialogLayout();
    void readOnlyRefusesEveryChange();
    void clipboardTakesTextAndPhoto();
};

// Alexander, record 2, comes first in the list and is selected at start; each toggle plays effect
// 6, so the sound count follows the presses that took effect: menu 1, click 2, the double click 4,
// F6 5.
void MarkCommandsTest::toggleMarkFromMenuKeyAndButton()
{
    ProgramFixture fx;
    fx.addRecipes({recipe("Bellini", "0"), recipe("Alexander", "0", 3)});
    {
        Run run(fx);
        QVERIFY(run.program);
        MainWindow &main = run.main();
        QCOMPARE(listOf(main)->selectedText(), QStringLiteral("Alexander"));
        QVERIFY(actionOf(main, "Mark2")->isEnabled());
        QVERIFY(!run.symbolShown());
        QVERIFY(run.symbolAlpha() > 0); // faint, not an empty box

        actionOf(main, "Mark2")->trigger();
        QCOMPARE(run.marks(), QStringLiteral("01"));
        QVERIFY(viewOf(main)->text().marked);
        QVERIFY(run.symbolShown());
        QCOMPARE(run.output->started, QStringList{QStringLiteral("6.WAV")});

        // A press on the mark button unmarks it again.
        QTest::mouseClick(markButtonOf(main), Qt::LeftButton, {}, QPoint(9, 9));
        QCOMPARE(run.marks(), QStringLiteral("00"));
        QVERIFY(!run.symbolShown());
        // A quick double click, as the window system delivers it (press,
        // release, double click, release), is two presses: marked and unmarked again.
        const QPoint at(9, 9);
        QTest::mousePress(markButtonOf(main), Qt::LeftButton, {}, at);
        QTest::mouseRelease(markButtonOf(main), Qt::LeftButton, {}, at);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), markButtonOf(main)->mapToGlobal(QPointF(at)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(markButtonOf(main), &dbl);
        QTest::mouseRelease(markButtonOf(main), Qt::LeftButton, {}, at);
        // The press marks, the double click counts as a second press and unmarks, and the releases
        // change nothing, so the marks end at "00".
        QCOMPARE(run.marks(), QStringLiteral("00"));
        QCOMPARE(run.output->started.size(), 4);

        // F6, then the other recipe keeps its own state when selected.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_F6);
        QCOMPARE(run.marks(), QStringLiteral("01"));
        // Row 1 is Bellini, which is unmarked; going back to row 0 shows Alexander's symbol again,
        // and selecting plays no effect, so the count stays 5.
        listOf(main)->select(1);
        main.showCurrentAgain();
        QVERIFY(!run.symbolShown());
        listOf(main)->select(0);
        main.showCurrentAgain();
        QVERIFY(run.symbolShown());
        QCOMPARE(run.output->started.size(), 5);
        QVERIFY(run.messages.isEmpty());
    }
    // Read after Run is gone: Bellini unmarked with no rating, Alexander marked with its rating 3
    // untouched.
    QCOMPARE(storedMarksAndRatings(fx), (QStringList{"0/0", "1/3"}));
}

void MarkCommandsTest::entireSelection_data()
{
    // asked is the count the question names, empty when no question is expected; marks is the
    // expected MARK string over the four records; symbol says whether the selected recipe shows
    // the full symbol.
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<bool>("symbol");
    // Records: Daiquiri (KAT 1), Gimlet (KAT 2), Mojito (KAT 2), Negroni (KAT 1).
    QTest::newRow("all four") << "" << int(mrYes) << "4" << "1111" << true;
    QTest::newRow("two listed") << "KAT = 2" << int(mrYes) << "2" << "0110" << true;
    // With a single listed recipe the command asks nothing; with none listed it still asks, naming
    // 0, and marks nothing.
    QTest::newRow("one listed: no question") << "AT('Negr', NAME) > 0" << int(mrYes) << "" << "0001" << true;
    QTest::newRow("none listed") << "KAT = 9" << int(mrYes) << "0" << "0000" << false;
    QTest::newRow("declined") << "" << int(mrNo) << "4" << "0000" << false;
}

void MarkCommandsTest::entireSelection()
{
    QFETCH(QString, query);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    QFETCH(QString, marks);
    QFETCH(bool, symbol);
    ProgramFixture fx;
    std::vector<tarvo::Recipe> recipes{recipe("Daiquiri", "0"), recipe("Gimlet", "0"), recipe("Mojito", "0"),
                                       recipe("Negroni", "0")};
    // Gimlet and Mojito get category 2, so "KAT = 2" lists exactly those two, giving "0110".
    recipes[1].kat = recipes[2].kat = 2;
    fx.addRecipes(recipes);
    Run run(fx);
    QVERIFY(run.program);
    // An empty query keeps all four records listed.
    if (!query.isEmpty())
        run.listOnly(query.toLatin1().constData());
    run.run([&] { actionOf(run.main(), "GesamteAuswahl1")->trigger(); }, answer);
    if (asked.isEmpty())
        QVERIFY(run.messages.isEmpty());
    else
        QCOMPARE(run.messages,
                 QStringList{question(QStringLiteral("Do you really want to mark\rthe %1 selected drinks?").arg(asked))});
    QCOMPARE(run.marks(), marks);
    QCOMPARE(run.symbolShown(), symbol);
    // One effect plays whenever the answer column is yes, which includes the rows with no question
    // or none listed; a declined question plays none.
    QCOMPARE(run.output->started.size(), answer == mrYes ? 1 : 0);
    // No override cursor may remain once the command has returned.
    QVERIFY(!QApplication::overrideCursor());
    // Another marked recipe shows the symbol once selected.
    if (marks == QLatin1String("0110")) {
        // Under "KAT = 2" row 1 is Mojito, the second marked recipe.
        listOf(run.main())->select(1);
        run.main().showCurrentAgain();
        QCOMPARE(listOf(run.main())->selectedText(), QStringLiteral("Mojito"));
        QVERIFY(run.symbolShown());
    }
}

void MarkCommandsTest::clearAllMarksReachesUnlistedRecipes()
{
    ProgramFixture fx;
    // Marks 1, 1, 0, 1 with ratings 4, 0, 2, 6; only Daiquiri gets category 2, so it alone is
    // listed.
    std::vector<tarvo::Recipe> recipes{recipe("Daiquiri", "1", 4), recipe("Gimlet", "1"), recipe("Mojito", "0", 2),
                                       recipe("Negroni", "1", 6)};
    recipes[0].kat = 2;
    fx.addRecipes(recipes);
    {
        Run run(fx);
        QVERIFY(run.program);
        run.listOnly("KAT = 2"); // only Daiquiri is listed
        QVERIFY(run.symbolShown());
        // The default answer mrYes confirms the question.
        run.run([&] { actionOf(run.main(), "Markierungenaufheben1")->trigger(); });
        QCOMPARE(run.messages, QStringList{question(QStringLiteral("Do you really want to clear all marks?"))});
        QCOMPARE(run.marks(), QStringLiteral("0000"));
        QVERIFY(!run.symbolShown());
        QVERIFY(!viewOf(run.main())->text().marked);
        QCOMPARE(run.output->started.size(), 1);
        QVERIFY(!QApplication::overrideCursor());
    }
    // Every mark is cleared, including those of the three unlisted recipes, while all ratings stay
    // as they were written.
    QCOMPARE(storedMarksAndRatings(fx), (QStringList{"0/4", "0/0", "0/2", "0/6"}));
}

void MarkCommandsTest::clearAllMarksDeclinedChangesNothing()
{
    ProgramFixture fx;
    fx.addRecipes({recipe("Daiquiri", "1"), recipe("Gimlet", "0")});
    // RE.DBF is read before the program starts and compared while it still runs, so any write by
    // the declined command would show up as changed bytes.
    const QString tables = fx.qdata() + QStringLiteral("RE.DBF");
    QFile before(tables);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    Run run(fx);
    QVERIFY(run.program);
    run.run([&] { actionOf(run.main(), "Markierungenaufheben1")->trigger(); }, mrNo);
    QCOMPARE(run.messages.size(), 1);
    QVERIFY(run.symbolShown());
    QFile after(tables);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), bytes);
    QVERIFY(run.output->started.isEmpty());
}

void MarkCommandsTest::ratingDialogRoundTrip()
{
    ProgramFixture fx;
    // Daiquiri is record 1, selected at start and rated 5; Gimlet keeps its mark and its rating of
    // 1 throughout.
    fx.addRecipes({recipe("Daiquiri", "0", 5), recipe("Gimlet", "1", 1)});
    {
        Run run(fx);
        QVERIFY(run.program);
        MainWindow &main = run.main();
        QVERIFY(hasRatingLine(main));

        // Opens on the stored rating; the chosen button is pressed, then OK or Cancel.
        int seenRating = -1;
        bool okFocused = false;
        // press is the index of the rating button to click, or -1 for none; button points to the
        // dialog's OK or Cancel member, which is clicked last.
        auto rate = [&](int press, QPushButton *RatingDialog::*button) {
            ModalDriver driver([&](QWidget &w) {
                auto *dialog = qobject_cast<RatingDialog *>(&w);
                if (!dialog)
                    return;
                seenRating = dialog->rating();
                // The dialog's focus widget: whether its window is already
                // active when the driver looks depends on the machine's load.
                okFocused = dialog->focusWidget() == dialog->okButton;
                if (press >= 0)
                    QTest::mouseClick(dialog->ratingButtons[static_cast<std::size_t>(press)], Qt::LeftButton);
                QTest::mouseClick(dialog->*button, Qt::LeftButton);
            });
            actionOf(main, "Bewertung1")->trigger();
            // Checked after trigger returns, once the modal dialog has been closed.
            QVERIFY(main.findChildren<RatingDialog *>().isEmpty()); // freed after use
        };

        // Cancel after pressing Rating 2 discards the change, so the stored 5 remains.
        rate(2, &RatingDialog::cancelButton);
        QCOMPARE(seenRating, 5);
        QVERIFY(okFocused);
        QCOMPARE(run.ratingOf(1), 5);

        // OK on "no rating" stores 0, and the rating line leaves the view.
        rate(0, &RatingDialog::okButton);
        QCOMPARE(run.ratingOf(1), 0);
        QVERIFY(!hasRatingLine(main));
        QCOMPARE(viewOf(main)->text().rating, 0);

        // The dialog now opens on 0; OK on Rating 2 stores 2, and its line appears two lines below
        // the last ingredient line.
        rate(2, &RatingDialog::okButton);
        QCOMPARE(seenRating, 0);
        QCOMPARE(run.ratingOf(1), 2);
        QVERIFY(hasRatingLine(main));
        QCOMPARE(viewOf(main)->text().lines[static_cast<std::size_t>(viewOf(main)->text().lastIngredientLine + 2)].text,
                 std::string("\x8DRating: 2"));

        // Pressing F8 opens it too; OK without a change keeps the rating.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        {
            ModalDriver driver([&](QWidget &w) {
                if (auto *dialog = qobject_cast<RatingDialog *>(&w)) {
                    seenRating = dialog->rating();
                    // Return triggers the default OK button with the rating unchanged.
                    QTest::keyClick(dialog, Qt::Key_Return);
                }
            });
            QTest::keyClick(&main, Qt::Key_F8);
        }
        QCOMPARE(seenRating, 2);
        QVERIFY(run.messages.isEmpty());
    }
    // After the run: Daiquiri unmarked with its last rating 2, and Gimlet as it was written.
    QCOMPARE(storedMarksAndRatings(fx), (QStringList{"0/2", "1/1"}));
}

void MarkCommandsTest::ratingDialogLayout()
{
    // The dialog is built on its own from a DialogEnvironment, without a running program; the
    // fatal-error callback does nothing.
    DialogEnvironment env;
    env.fatalError = [](const QString &) {};
    RatingDialog dialog(env);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Personal Rating"));
    QCOMPARE(dialog.helpContext(), 2800);
    const QStringList texts{" &no rating", " Rating &1", " Rating &2", " Rating &3",
                            " Rating &4", " Rating &5", " Rating &6"};
    // Index 0 is "no rating" and indexes 1 to 6 are ratings 1 to 6, so a button's index equals the
    // rating it sets.
    for (int i = 0; i < RatingDialog::kButtons; ++i) {
        QCOMPARE(dialog.ratingButtons[static_cast<std::size_t>(i)]->text(), texts[i]);
        QVERIFY(dialog.ratingButtons[static_cast<std::size_t>(i)]->autoRaise());
    }
    // " &no rating" pressed in the form; one pressed button at a time.
    QCOMPARE(dialog.rating(), 0);
    // The buttons are exclusive: checking 6 unchecks the one that was pressed before.
    dialog.setRating(6);
    QVERIFY(dialog.ratingButtons[6]->isChecked());
    QVERIFY(!dialog.ratingButtons[0]->isChecked());
    dialog.ratingButtons[3]->click();
    QCOMPARE(dialog.rating(), 3);
    QVERIFY(!dialog.ratingButtons[6]->isChecked());
    dialog.ratingButtons[3]->click(); // pressing the pressed one keeps it pressed
    QCOMPARE(dialog.rating(), 3);
    dialog.setRating(9); // a damaged rating leaves the buttons as they are
    QCOMPARE(dialog.rating(), 3);

    // c1 centred above two columns of three; OK left of Cancel at the bottom right.
    const QRect c1 = dialog.ratingButtons[0]->geometry();
    QCOMPARE(dialog.ratingButtons[1]->x(), dialog.ratingButtons[2]->x());
    QCOMPARE(dialog.ratingButtons[4]->x(), dialog.ratingButtons[6]->x());
    QVERIFY(dialog.ratingButtons[1]->x() < c1.left() && dialog.ratingButtons[4]->geometry().right() > c1.right());
    // Equal sums mean equal midpoints, so button 0 is centred over the two columns; e.g. columns
    // spanning x 10 to 210 and c1 spanning 60 to 160 give 220 on both sides.
    QCOMPARE(dialog.ratingButtons[1]->x() + dialog.ratingButtons[4]->geometry().right(), c1.left() + c1.right());
    // Compares each pair within a column, (1,2), (2,3), (4,5) and (5,6); i = 3 is skipped because
    // button 4 starts the second column at the top again.
    for (int i = 1; i < 6; ++i)
        if (i != 3)
            QVERIFY(dialog.ratingButtons[static_cast<std::size_t>(i + 1)]->y() > dialog.ratingButtons[static_cast<std::size_t>(i)]->y());
    QVERIFY(dialog.okButton->isDefault());
    QVERIFY(dialog.okButton->x() < dialog.cancelButton->x());
    QVERIFY(dialog.okButton->y() > dialog.ratingButtons[3]->geometry().bottom());
    // Cancel keeps more than 32 pixels between its right edge and the dialog's right edge.
    QVERIFY(dialog.cancelButton->geometry().right() < dialog.width() - 32);
}

void MarkCommandsTest::readOnlyRefusesEveryChange()
{
    ProgramFixture fx;
    fx.addRecipes({recipe("Daiquiri", "1", 4), recipe("Gimlet", "0")});
    // A read-only KA.DAT makes the program start in read-only mode, as the next check asserts.
    QVERIFY(chmod((fx.data() + "KA.DAT").c_str(), 0444) == 0);
    // Writing the symbol and the sound first means the files that the constructor's own prepare
    // call writes are already part of the hash taken before.
    Run::prepare(fx);
    const QByteArray before = fx.dataHash();
    {
        Run run(fx);
        QVERIFY(run.program);
        QVERIFY(run.program->context().readOnly);
        // Each of the four commands must show exactly one box, the read-only notice, recorded as
        // "Message|" plus its text with the line breaks converted.
        for (const char *id : {"Mark2", "GesamteAuswahl1", "Markierungenaufheben1", "Bewertung1"}) {
            QAction *command = actionOf(run.main(), id);
            run.messages.clear();
            run.run([command] { command->trigger(); });
            QCOMPARE(run.messages, QStringList{QStringLiteral("Message|")
                                               + readOnlyNoticeText(fx.qdata()).replace(QLatin1Char('\r'), QLatin1Char('\n'))});
        }
        // The press on the mark button is refused the same way.
        run.messages.clear();
        // A plain click, which QTest places at the button's centre by default.
        run.run([&] { QTest::mouseClick(markButtonOf(run.main()), Qt::LeftButton); });
        QCOMPARE(run.messages.size(), 1);
        QVERIFY(run.main().findChildren<RatingDialog *>().isEmpty());
        // Daiquiri stays marked, and no effect plays for any refused command.
        QVERIFY(viewOf(run.main())->text().marked);
        QVERIFY(run.symbolShown());
        QVERIFY(run.output->started.isEmpty());
    }
    // The hash is taken after the program has ended, so nothing under DATA/ may change, shutdown
    // included.
    QCOMPARE(fx.dataHash(), before);
}

void MarkCommandsTest::clipboardTakesTextAndPhoto()
{
    ProgramFixture fx;
    // Quantities 6, 2, 0 and 1 for white rum, lime juice, crushed ice and egg; the fixture gives
    // egg kind 2 and crushed ice kind 3, which are printed in pieces and without a measure.
    tarvo::Recipe r = ProgramFixture::recipe("Daiquiri", {{1, 6}, {2, 2}, {3, 0}, {4, 1}},
                                             "Shake.\xFE\xFD" "Best ice-cold.");
    r.l1 = 2;
    // Garnish 1 is the only garnish the fixture writes, "Lime wheel".
    r.deko = 1;
    fx.addRecipes({r});
    // The fixture's recipes name picture "523", so the photo goes to PIC/05/523.JPG.
    ProgramFixture::picture(QSize(140, 200), QColor(200, 40, 90)).save(fx.dir.filePath(QStringLiteral("PIC/05/523.JPG")));
    Run run(fx);
    QVERIFY(run.program);
    QVERIFY(actionOf(run.main(), "Zwischenablage1")->isEnabled());

    // Rating: 2 comes from l1, the 56 proof from the fixture's alk value, and Category: Sour from
    // kat 1 and the first name in the fixture's first category list.
    run.run([&] { actionOf(run.main(), "Zwischenablage1")->trigger(); });
    // Ounces and proof by default; "egg" counts in pieces, crushed ice has no measure.
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromLatin1("Daiquiri\n\n"
                                 "1\xBD oz.  white rum\n"
                                 "\xBD oz.  lime juice\n"
                                 "1   egg\n"
                                 "crushed ice\n"
                                 "Rating: 2\n"
                                 "Alcohol content: 56 proof\n"
                                 "Category: Sour\n"
                                 "Garnish: Lime wheel\n"
                                 "Quantity: 2 oz.\n"
                                 "\nShake.\n\nComment: \nBest ice-cold."));
    QCOMPARE(run.messages, QStringList{QStringLiteral("Message|The recipe's text has been copied to the clipboard.")});

    run.messages.clear();
    run.run([&] { actionOf(run.main(), "Foto1")->trigger(); });
    const QImage image = QApplication::clipboard()->image();
    QCOMPARE(image.size(), QSize(140, 200));
    const QColor centre = image.pixelColor(70, 100);
    // JPEG is lossy, so the centre pixel is allowed up to 8 off in each channel, and its name is
    // printed on failure.
    QVERIFY2(qAbs(centre.red() - 200) < 8 && qAbs(centre.green() - 40) < 8 && qAbs(centre.blue() - 90) < 8,
             qPrintable(centre.name()));
    QCOMPARE(run.messages, QStringList{QStringLiteral("Message|The photo has been copied to the clipboard.")});
}

QTEST_MAIN(MarkCommandsTest)
#include "MarkCommandsTest.moc"
