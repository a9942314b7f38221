// The finding commands driven through the main window: search, clear, home bar, both assistants.
#include "../mainwindow/MainWindowParts.h"
#include "../mainwindow/ModalDriver.h"
#include "../mainwindow/RunningProgram.h"
#include "../tools/ToolsFixture.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace tarvo;

namespace {

tarvo::Recipe withCode(tarvo::Recipe r, int canr)
{
    r.canr = canr;
    return r;
}

// Daiquiri carries the assistant code 1111, Lime on ice 2131, Rum flip none.
std::vector<tarvo::Recipe> threeDrinks()
{
    return {withCode(ProgramFixture::recipe("Daiquiri", {{1, 5}, {2, 2}}), 1111),
            withCode(ProgramFixture::recipe("Lime on ice", {{2, 4}, {3, 1}}), 2131),
            ProgramFixture::recipe("Rum flip", {{1, 5}, {4, 1}})};
}

// A program on a fixture with white rum (1), lime juice (2), crushed ice (3)
// and egg (4), every message box noted as "caption|text" and answered Yes.
struct Run : RunningProgram {
    explicit Run(ProgramFixture &fx, const std::vector<tarvo::Recipe> &recipes = threeDrinks())
        : RunningProgram(withRecipes(fx, recipes))
    {
    }
    ~Run() { stop(); } // while the recorded sounds are still there
    // No recipes: the tables stay as the test wrote them.
    static ProgramFixture &withRecipes(ProgramFixture &fx, const std::vector<tarvo::Recipe> &recipes)
    {
        if (!recipes.empty())
            fx.addRecipes(recipes);
        return fx;
    }

    // Sounds and spoken clips are recorded instead of played; the files the
    // assistant plays exist (the portable layout keeps them in DATA/).
    void recordSounds(ProgramFixture &fx)
    {
        for (int n : {10, 11, 12, 13, 14, 18, 30})
            QFile(fx.qdata() + QStringLiteral("%1.WAV").arg(n)).open(QIODevice::WriteOnly);
        auto out = std::make_unique<RecordingOutput>();
        output = out.get();
        sounds = std::make_unique<SoundEffects>(QString::fromStdString(ctx().dirs.sound), std::move(out));
        sounds->enable(true);
        ctx().sounds = sounds.get();
        ctx().options.sounds = 1;
        ctx().options.voice = 1;
    }

    // Triggers the command; `handle` gets each window it opens but the message box.
    void run(const char *id, const std::function<void(QWidget &)> &handle)
    {
        drive([&] { actionOf(main(), id)->trigger(); }, handle);
    }

    // Does `what`; `handle` gets each window it opens but the message box.
    void drive(const std::function<void()> &what, const std::function<void(QWidget &)> &handle)
    {
        MessageDialog &box = program->messages();
        ModalDriver driver([&](QWidget &w) {
            if (&w == &box) {
                messages << box.windowTitle() + QLatin1Char('|') + box.textLabel()->text();
                box.done(box.okButton()->isVisible() ? mrOk : mrYes);
            } else {
                handle(w);
            }
        });
        what();
    }

    // Triggers the command and runs `steps` once on its window, from that
    // window's own loop, so that the windows the steps open meet the
    // driver: `other` gets each of them, which is then closed with OK.
    void runSteps(const char *id, const std::function<void(QWidget &)> &steps,
                  const std::function<void(QWidget &)> &other = {})
    {
        QWidget *first = nullptr;
        run(id, [&](QWidget &w) {
            if (!first) {
                first = &w;
                QTimer::singleShot(0, &w, [&steps, &w] { steps(w); });
            } else if (&w != first) {
                if (other)
                    other(w);
                QTimer::singleShot(0, &w, [&w] { static_cast<QDialog &>(w).accept(); });
            }
        });
    }

    std::unique_ptr<SoundEffects> sounds;
    RecordingOutput *output = nullptr;
    QStringList messages;
};

void chooseIngredient(QWidget &dialog, const char *box, const char *name)
{
    auto *combo = dialog.findChild<QComboBox *>(QString::fromLatin1(box));
    QVERIFY(combo);
    const int index = combo->findText(QString::fromLatin1(name));
    QVERIFY(index > 0);
    combo->setCurrentIndex(index);
}

void press(QWidget &dialog, const char *button)
{
    auto *b = dialog.findChild<QPushButton *>(QString::fromLatin1(button));
    QVERIFY(b);
    b->click();
}

void click(QWidget &dialog, const char *name)
{
    auto *b = dialog.findChild<QAbstractButton *>(QString::fromLatin1(name));
    QVERIFY2(b, name);
    b->click();
}

// The focus moves into `widget` (sent by hand: offscreen windows are
// never active, so they get no focus events of their own).
void enter(QWidget *widget)
{
    widget->setFocus();
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(widget, &in);
}

void selectEntry(QListWidget *list, const char *text)
{
    const QList<QListWidgetItem *> found = list->findItems(QString::fromLatin1(text), Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), text);
    list->setCurrentItem(found.first());
}

QStringList listed(MainWindow &main)
{
    QStringList names;
    for (int i = 0; i < listOf(main)->count(); ++i)
        names << listOf(main)->entryText(i);
    return names;
}

} // namespace

class FindingCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void searchNarrowsTheListAndCancelRestores()
    {
        ProgramFixture fx;
        Run run(fx);
        QVERIFY(run.program);
        RecipeList *list = listOf(run.main());
        QCOMPARE(list->count(), 3);
        QVERIFY(!actionOf(run.main(), "SucheAus")->isEnabled());

        run.run("SucheAn", [](QWidget &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("TSuchenDialog"));
            chooseIngredient(dialog, "und1combo", "white rum");
            press(dialog, "OkButton");
        });
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->entryText(0), QStringLiteral("Daiquiri"));
        QCOMPARE(list->entryText(1), QStringLiteral("Rum flip"));
        QVERIFY(actionOf(run.main(), "SucheAus")->isEnabled());
        QVERIFY(run.messages.isEmpty());

        // Cancel after a change: the dialog shows what it held when it opened,
        // and the list stays.
        QString shown;
        run.run("SucheAn", [](QWidget &dialog) {
            chooseIngredient(dialog, "und1combo", "egg");
            press(dialog, "CancelButton");
        });
        run.run("SucheAn", [&](QWidget &dialog) {
            shown = dialog.findChild<QComboBox *>(QStringLiteral("und1combo"))->currentText();
            press(dialog, "CancelButton");
        });
        QCOMPARE(shown, QStringLiteral("white rum"));
        QCOMPARE(list->count(), 2);

        // Clear search criteria: every recipe again, the command off.
        actionOf(run.main(), "SucheAus")->trigger();
        QCOMPARE(list->count(), 3);
        QVERIFY(!actionOf(run.main(), "SucheAus")->isEnabled());
    }

    void nothingFoundReopensTheDialog()
    {
        ProgramFixture fx;
        Run run(fx);
        QVERIFY(run.program);
        int openings = 0;
        QLineEdit *nameField = listOf(run.main())->searchEdit;
        nameField->setText(QStringLiteral("Rum"));
        QString nameAfterFailure;
        run.run("SucheAn", [&](QWidget &dialog) {
            if (++openings == 1) {
                chooseIngredient(dialog, "und1combo", "egg");
                chooseIngredient(dialog, "und2combo", "crushed ice");
                press(dialog, "OkButton");
            } else {
                nameAfterFailure = nameField->text();
                press(dialog, "CancelButton");
            }
        });
        QCOMPARE(openings, 2);
        QVERIFY(nameAfterFailure.isEmpty());
        QCOMPARE(run.messages, QStringList{QStringLiteral("Message|Sorry!\nNo drinks found with these properties.")});
        QCOMPARE(listOf(run.main())->count(), 3);
    }

    void alcoholChecksKeepTheDialogOpen()
    {
        ProgramFixture fx;
        Run run(fx);
        QVERIFY(run.program);
        // Each failed check shows its message over the dialog, which the
        // driver then meets again: three steps, the clicks queued so that the
        // message boxes open in the dialog's own loop.
        int step = 0;
        run.run("SucheAn", [&](QWidget &dialog) {
            auto *max = dialog.findChild<QLineEdit *>(QStringLiteral("MaxAlkEdit"));
            auto *min = dialog.findChild<QLineEdit *>(QStringLiteral("MinAlkEdit"));
            const char *button = "OkButton";
            switch (++step) {
            case 1:
                max->setText(QStringLiteral("999 pr.")); // above 198
                break;
            case 2:
                max->setText(QStringLiteral("40 pr."));
                min->setText(QStringLiteral("50 pr."));
                break;
            default:
                button = "CancelButton";
            }
            QMetaObject::invokeMethod(dialog.findChild<QPushButton *>(QString::fromLatin1(button)), "click",
                                      Qt::QueuedConnection);
        });
        QCOMPARE(step, 3);
        QCOMPARE(run.messages, (QStringList{QStringLiteral("Message|Please enter an alcohol content between 0 and 198."),
                                            QStringLiteral("Message|The minimum alcohol content is greater than the maximum!")}));
        QCOMPARE(listOf(run.main())->count(), 3);
    }

    void basicPresetSavedIntoTheTable()
    {
        ProgramFixture fx;
        Run run(fx);
        QVERIFY(run.program);
        run.run("Hausbareinrichten", [](QWidget &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("THausbardialog"));
            auto *menu = dialog.findChild<QMenu *>(QStringLiteral("Vorgabenpopup"));
            QVERIFY(menu);
            for (QAction *a : menu->actions())
                if (a->text() == QStringLiteral("&Basic"))
                    a->trigger();
            // Queued, so that the question opens in the dialog's own loop.
            QMetaObject::invokeMethod(dialog.findChild<QPushButton *>(QStringLiteral("OkButton")), "click",
                                      Qt::QueuedConnection);
        });
        QCOMPARE(run.messages,
                 QStringList{QStringLiteral("Question|Do you really want to save the\nchanges to the Home Bar?")});
        IngredientTable &zu = run.ctx().database.ingredients();
        // Basic names 1, 2 and 4 of the fixture's ingredients, not 3.
        for (const auto &[code, inBar] : {std::pair{1, true}, {2, true}, {3, false}, {4, true}}) {
            QVERIFY(zu.seekCode(code));
            QCOMPARE(zu.inHomeBar(1), inBar);
            QCOMPARE(run.ctx().pickLists.homeBars.contains(1, code), inBar);
        }

        // The bar now makes Daiquiri and Rum flip, not Lime on ice.
        run.messages.clear();
        run.run("SucheAn", [](QWidget &dialog) {
            dialog.findChild<QCheckBox *>(QStringLiteral("checkhausbar"))->setChecked(true);
            press(dialog, "OkButton");
        });
        QCOMPARE(listOf(run.main())->count(), 2);
    }

    // Info of the search: the chosen ingredients row by row, each before its
    // alternative, a disabled alternative too; nothing chosen: a message.
    void searchInfoListsTheChosenIngredients()
    {
        ProgramFixture fx;
        Run run(fx);
        QVERIFY(run.program);
        QStringList listedInfo;
        run.runSteps(
            "SucheAn",
            [](QWidget &dialog) {
                click(dialog, "ExplorerButton2"); // nothing chosen yet
                chooseIngredient(dialog, "oder1combo", "egg");
                chooseIngredient(dialog, "und2combo", "crushed ice");
                dialog.findChild<QComboBox *>(QStringLiteral("mit2combo"))->setCurrentIndex(1); // without
                chooseIngredient(dialog, "oder2combo", "lime juice");
                chooseIngredient(dialog, "und4combo", "white rum");
                click(dialog, "ExplorerButton2");
                click(dialog, "CancelButton");
            },
            [&](QWidget &info) {
                QCOMPARE(info.objectName(), QStringLiteral("ZutateninfoDialog"));
                auto *list = info.findChild<QListWidget *>(QStringLiteral("HListbox"));
                for (int i = 0; i < list->count(); ++i)
                    listedInfo << list->item(i)->text();
            });
        QCOMPARE(run.messages, QStringList{QStringLiteral("Message|You haven't chosen any ingredients.")});
        // Row 1's alternative alone counts here, unlike in the search.
        QCOMPARE(listedInfo, (QStringList{QStringLiteral("egg"), QStringLiteral("crushed ice"),
                                          QStringLiteral("lime juice"), QStringLiteral("white rum")}));
    }

    // Every control of the finding windows lies inside the frame's client
    // area, clear of its edges and of the close and help boxes; a label
    // with a mnemonic names its control (else it shows the "&").
    void layoutOfTheFindingWindows()
    {
        ProgramFixture fx;
        Run run(fx);
        QVERIFY(run.program);
        for (const char *id : {"SucheAn", "Hausbareinrichten", "CocktailAssi", "Einkaufsassistent"})
            run.openAndCancel(id);
        QStringList wrong;
        for (const char *name : {"TSuchenDialog", "TSaveSuchedialog", "THausbardialog", "TAssiDialog", "TEinkaufDialog"}) {
            auto *dialog = run.main().findChild<QDialog *>(QString::fromLatin1(name));
            QVERIFY2(dialog, name);
            const QRect client(QPoint(8, 25), QPoint(dialog->width() - 32, dialog->height() - 9));
            for (QWidget *w : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!w->isHidden() && !client.contains(w->geometry()))
                    wrong << QString::fromLatin1(name) + QLatin1Char(' ') + w->objectName();
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->text().contains(QLatin1Char('&')) && !label->buddy())
                    wrong << QString::fromLatin1(name) + QLatin1Char(' ') + label->text();
        }
        QCOMPARE(wrong, QStringList{});
    }

    // A bar list sorts by name ignoring case, like the list beside it.
    void barListsSortIgnoringCase()
    {
        ProgramFixture fx;
        fx.addRecipes(threeDrinks());
        {
            Database db;
            QVERIFY(db.open(fx.data()).ok());
            Ingredient sauce;
            sauce.index = 5;
            sauce.name = "Worcestershire sauce";
            QVERIFY(xbase::appendRecord(db.ingredients().table(), [&] { return db.ingredients().write(sauce); }).ok());
            QVERIFY(db.close().ok());
        }
        Run run(fx, {});
        QVERIFY(run.program);
        QStringList bar;
        run.runSteps("Hausbareinrichten", [&](QWidget &dialog) {
            auto *available = dialog.findChild<QListWidget *>(QStringLiteral("zlistbox"));
            for (const char *name : {"Worcestershire sauce", "egg", "white rum"}) {
                selectEntry(available, name);
                click(dialog, "HinzuButton");
            }
            auto *list = dialog.findChild<QListWidget *>(QStringLiteral("hlistbox1"));
            for (int i = 0; i < list->count(); ++i)
                bar << list->item(i)->text();
            click(dialog, "AbbrechenButton");
        });
        QCOMPARE(bar, (QStringList{QStringLiteral("egg"), QStringLiteral("white rum"),
                                   QStringLiteral("Worcestershire sauce")}));
    }

    // Info of the home bar: the list that had the focus last decides; with
    // no selected entry in either list, a message.
    void homeBarInfoShowsTheSelectedIngredient()
    {
        ProgramFixture fx;
        Run run(fx);
        QVERIFY(run.program);
        QStringList shownNames;
        run.runSteps(
            "Hausbareinrichten",
            [](QWidget &dialog) {
                auto *available = dialog.findChild<QListWidget *>(QStringLiteral("zlistbox"));
                auto *bar = dialog.findChild<QListWidget *>(QStringLiteral("hlistbox1"));
                available->setCurrentItem(nullptr);
                click(dialog, "button5"); // nothing selected anywhere
                enter(available);
                selectEntry(available, "egg");
                click(dialog, "button5"); // egg
                QTest::qWait(30); // the driver meets this dialog again, so it meets the info window again
                click(dialog, "HinzuButton");
                selectEntry(available, "white rum");
                click(dialog, "HinzuButton");
                enter(bar);
                selectEntry(bar, "egg");
                click(dialog, "button5"); // egg in the bar, not white rum in the available list
                click(dialog, "AbbrechenButton");
            },
            [&](QWidget &info) {
                QCOMPARE(info.objectName(), QStringLiteral("ZInfoDialog"));
                shownNames << info.findChild<QLabel *>(QStringLiteral("Namelabel"))->text();
            });
        QCOMPARE(run.messages, QStringList{QStringLiteral("Message|You must first choose an ingredient in a list.")});
        QCOMPARE(shownNames, (QStringList{QStringLiteral("egg"), QStringLiteral("egg")}));
    }

    // The six pages with their buttons and clips; Start lists the drinks of
    // the answers' code; going back and forth after the last page is silent.
    void assistantPageFlow()
    {
        ProgramFixture fx;
        Run run(fx);
        QVERIFY(run.program);
        run.recordSounds(fx);
        struct Step {
            const char *button;
            int page;
            bool backOn;
            const char *next;
        };
        const Step steps[] = {
            {nullptr, 0, false, "&Next >>>"},       {"weiterbutton", 1, true, "&Next >>>"},
            {"weiterbutton", 2, true, "&Next >>>"}, {"weiterbutton", 3, true, "&Next >>>"},
            {"weiterbutton", 4, true, "&Next >>>"}, {"weiterbutton", 5, true, "&Start"},
            {"zurueckbutton", 4, true, "&Next >>>"}, {"zurueckbutton", 3, true, "&Next >>>"},
            {"zurueckbutton", 2, true, "&Next >>>"}, {"weiterbutton", 3, true, "&Next >>>"},
            {"weiterbutton", 4, true, "&Next >>>"}, {"weiterbutton", 5, true, "&Start"},
        };
        QStringList seen, expected;
        for (const Step &s : steps)
            expected << QStringLiteral("%1 %2 %3").arg(s.page).arg(s.backOn).arg(QString::fromLatin1(s.next));
        run.run("CocktailAssi", [&](QWidget &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("TAssiDialog"));
            auto *pages = dialog.findChild<QStackedWidget *>(QStringLiteral("note"));
            auto *back = dialog.findChild<QPushButton *>(QStringLiteral("zurueckbutton"));
            auto *next = dialog.findChild<QPushButton *>(QStringLiteral("weiterbutton"));
            QVERIFY(pages && back && next);
            for (const Step &s : steps) {
                if (s.button)
                    click(dialog, s.button);
                seen << QStringLiteral("%1 %2 %3").arg(pages->currentIndex()).arg(back->isEnabled()).arg(next->text());
            }
            click(dialog, "weiterbutton"); // Start
        });
        QCOMPARE(seen, expected);
        // Each page spoke once, until the last; then the drinks' sound.
        QCOMPARE(run.output->clips(), (QList<int>{13, 11, 14, 10, 18, 12, 30}));
        QCOMPARE(listed(run.main()), QStringList{QStringLiteral("Daiquiri")});
        QVERIFY(actionOf(run.main(), "SucheAus")->isEnabled());
        QVERIFY(run.messages.isEmpty());

        // Back on the first page does nothing; the dialog opens on page 0
        // and speaks again. Other answers: Dinner Party, fruity, low alcohol.
        run.output->started.clear();
        run.run("CocktailAssi", [&](QWidget &dialog) {
            auto *pages = dialog.findChild<QStackedWidget *>(QStringLiteral("note"));
            QCOMPARE(pages->currentIndex(), 0);
            click(dialog, "zurueckbutton");
            QCOMPARE(pages->currentIndex(), 0);
            for (const char *answer : {"a2", "b1", "c3", "d1"})
                click(dialog, answer);
            for (int i = 0; i <= 5; ++i)
                click(dialog, "weiterbutton");
        });
        QCOMPARE(run.output->clips().value(0), 13);
        QCOMPARE(listed(run.main()), QStringList{QStringLiteral("Lime on ice")});
    }

    // No recipe carries the code: the message, and the list stays; the
    // answers persist; Cancel changes nothing.
    void assistantFindsNoMoreDrinks()
    {
        ProgramFixture fx;
        Run run(fx);
        QVERIFY(run.program);
        const QStringList all = listed(run.main());
        QCOMPARE(all.size(), 3);
        run.run("CocktailAssi", [](QWidget &dialog) {
            click(dialog, "a4"); // Garden Party: no recipe has 4111
            for (int i = 0; i <= 5; ++i)
                click(dialog, "weiterbutton");
        });
        QCOMPARE(run.messages, QStringList{QStringLiteral(
                                   "Message|The database contains no (more) drinks\nwhich match your request.")});
        QCOMPARE(listed(run.main()), all);
        QVERIFY(!actionOf(run.main(), "SucheAus")->isEnabled());

        // Ctrl+A reaches the menu item from the name field too, which would
        // take it as select-all.
        QLineEdit *nameField = listOf(run.main())->searchEdit;
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(nameField, &override);
        QVERIFY(!override.isAccepted());
        bool kept = false;
        run.run("CocktailAssi", [&](QWidget &dialog) {
            kept = dialog.findChild<QRadioButton *>(QStringLiteral("a4"))->isChecked();
            click(dialog, "a1");
            click(dialog, "OkButton"); // Cancel
        });
        QVERIFY(kept);
        QCOMPARE(listed(run.main()), all);
        QCOMPARE(run.messages.size(), 1);
    }

    // With white rum at hand in bar 1: lime juice and egg would each
    // complete two drinks (the tie goes to the lower code), crushed ice one;
    // a drink missing two ingredients, or one ingredient twice, counts for
    // none. Bar 2 is empty: only one candidate, so the message and no rows.
    void shoppingAssistantProposesThreePurchases()
    {
        ProgramFixture fx;
        const auto r = [](const char *name, std::vector<ProgramFixture::Line> lines) {
            return ProgramFixture::recipe(name, lines);
        };
        Run run(fx, {r("Daiquiri", {{1, 5}, {2, 2}}), r("Rum sour", {{2, 2}, {1, 5}}), r("Rum flip", {{1, 5}, {4, 1}}),
                     r("Eggnog", {{4, 1}, {1, 4}}), r("Rum on ice", {{1, 5}, {3, 1}}),
                     r("Lime on ice", {{2, 4}, {3, 1}}), r("Double lime", {{1, 5}, {2, 2}, {2, 2}}),
                     r("Neat rum", {{1, 5}})});
        QVERIFY(run.program);
        run.ctx().pickLists.homeBars.set(1, 1, true);

        QStringList rows[2];
        run.runSteps("Einkaufsassistent", [&](QWidget &dialog) {
            auto *pages = dialog.findChild<QStackedWidget *>(QStringLiteral("Note"));
            auto *back = dialog.findChild<QPushButton *>(QStringLiteral("BackButton"));
            QVERIFY(pages && back && !back->isEnabled());
            QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("Hausbutton"))->isEnabled());
            for (int bar : {1, 2}) {
                QCOMPARE(pages->currentIndex(), 0);
                click(dialog, bar == 1 ? "r1" : "r2");
                click(dialog, "Weiterbutton");
                QCOMPARE(pages->currentIndex(), 2);
                QVERIFY(back->isEnabled());
                QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("Weiterbutton"))->isEnabled());
                for (int row = 1; row <= 3; ++row)
                    rows[bar - 1] << dialog.findChild<QLabel *>(QStringLiteral("zz%1").arg(row))->text() + '|'
                                         + dialog.findChild<QLabel *>(QStringLiteral("a%1").arg(row))->text();
                click(dialog, "BackButton");
            }
            click(dialog, "OkButton"); // Close
        });
        QCOMPARE(rows[0], (QStringList{QStringLiteral("lime juice|2"), QStringLiteral("egg|2"),
                                       QStringLiteral("crushed ice|1")}));
        QCOMPARE(rows[1], (QStringList{QStringLiteral("|"), QStringLiteral("|"), QStringLiteral("|")}));
        QCOMPARE(run.messages, QStringList{QStringLiteral("Message|There are not enough ingredients in your Home "
                                                          "Bar. Don't forget items like ice cubes and orange juice!")});
    }

    // The two dialogs open each other, and each one's button is off while
    // the other is open beneath it.
    void shoppingAssistantAndHomeBarOpenEachOther()
    {
        ProgramFixture fx;
        Run run(fx);
        QVERIFY(run.program);
        // Each dialog acts from its own loop (see above): the one it opens
        // meets the driver, closes, and the first goes on. The first one
        // active again after the nested one closed is not handled twice.
        QStringList opened;
        QList<QWidget *> open;
        const auto handle = [&](QWidget &dialog) {
            if (open.contains(&dialog))
                return;
            open << &dialog;
            const bool first = open.size() == 1;
            QTimer::singleShot(0, &dialog, [&, first] {
                const bool homeBar = dialog.objectName() == QStringLiteral("THausbardialog");
                auto *other = dialog.findChild<QPushButton *>(homeBar ? QStringLiteral("Einkaufbutton")
                                                                      : QStringLiteral("Hausbutton"));
                opened << dialog.objectName() + (other->isEnabled() ? QStringLiteral(" other on")
                                                                    : QStringLiteral(" other off"));
                if (first)
                    other->click();
                click(dialog, homeBar ? "AbbrechenButton" : "OkButton");
                open.removeOne(&dialog);
            });
        };
        run.run("Hausbareinrichten", handle);
        run.run("Einkaufsassistent", handle);
        QCOMPARE(opened, (QStringList{QStringLiteral("THausbardialog other on"), QStringLiteral("TEinkaufDialog other off"),
                                      QStringLiteral("TEinkaufDialog other on"),
                                      QStringLiteral("THausbardialog other off")}));
    }
};

QTEST_MAIN(FindingCommandsTest)
#include "FindingCommandsTest.moc"
