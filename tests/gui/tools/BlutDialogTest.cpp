/*
 * Exercises the blood-alcohol wizard TBlutdialog against a ToolsFixture whose database the Bar
 * helper fills with ingredients and recipes. Each test builds the dialog on the fixture's context
 * and message sink, then moves through the drinks, weight, period and result pages with the real
 * buttons and fields, reading labels, list rows and the running total. Sound is checked through
 * the fixture's RecordingOutput: its clips() list gives the order clips started, and each finish()
 * ends the current one so the next queued clip can start. The last tests wire the dialog into the
 * main window's type-ahead hook, menu, toolbar and shortcuts.
 */
#include "ToolsFixture.h"

#include "core/rules/BacDrinks.h"
#include "core/rules/PickLists.h"
#include "gui/mainwindow/AppMessage.h"
#include "gui/mainwindow/Haupt.h"
#include "gui/mainwindow/MainMenu.h"
#include "gui/mainwindow/RecipeList.h"
#include "gui/mainwindow/ToolbarPanel.h"
#include "gui/tools/UpDown.h"
#include "gui/tools/blut.h"
#include "gui/tools/mengedia.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

using namespace tarvo;

// Options such as liquidUnitFactor, kilograms and bacHours are set on fx.ctx before the dialog is
// built or shown, because the tests show it reading them at those points.
class BlutDialogTest : public QObject {
    Q_OBJECT

    enum Code { Vodka = 10, Bitters = 11, Olive = 12, Sugar = 13, Lime = 14 };

    // Ingredients of every kind and three recipes: "Test Sour" holds 10 units
    // of liquid at 40 proof, "Olive snack" no liquid at all.
    struct Bar {
        // Olive (pieces) and Sugar (grams) never reach the drink list, while the liquid and dash
        // ingredients do, marked with " ***".
        explicit Bar(ToolsFixture &fx)
        {
            fx.addIngredient(Vodka, "Vodka", 80, kMeasureLiquid, 0);
            fx.addIngredient(Bitters, "Bitters", 90, kMeasureDash, 5);
            fx.addIngredient(Olive, "Olive", 0, kMeasurePieces);
            fx.addIngredient(Sugar, "Sugar", 0, kMeasureGrams);
            fx.addIngredient(Lime, "lime juice", 0, kMeasureLiquid);
            testSour = fx.addRecipe("Test Sour", 40, {{Vodka, 6}, {Lime, 4}, {Olive, 1}});
            snack = fx.addRecipe("Olive snack", 20, {{Olive, 3}});
            zombie = fx.addRecipe("Zombie", 60, {{Vodka, 8}});
            // Without this refresh the pick lists would not hold the ingredients just added, and
            // the dialog would build its drink list from stale data.
            RefreshPickLists(fx.ctx.pickLists, PickKind::Ingredients, fx.ctx.database, fx.ctx.lists);
        }
        int testSour, snack, zombie;
    };

    // Returns the row texts in display order, so a whole list can be compared in one QCOMPARE.
    static QStringList texts(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    // Typing into Editfeld selects the first matching drink (here "test" finds "Test Sour"); unit
    // 0 counts glasses and unit 1 the liquid unit (cl or oz.).
    static void choose(TBlutdialog &d, const QString &typed, const QString &quantity, int unit)
    {
        d.Editfeld->setText(typed);
        d.ZukaufEdit->setText(quantity);
        d.combo->setCurrentIndex(unit);
    }

    static void toResult(TBlutdialog &d)
    {
        // Stops on the result page, where forward is disabled, or on any earlier page whose
        // forward button is off, so it cannot loop forever.
        while (d.note->currentIndex() < TBlutdialog::ResultPage && d.weiterbutton->isEnabled())
            d.weiterbutton->click();
    }

    // Adds the chosen drink, keeps the weight and shows the result for `hours`.
    static void addAndComputeOver(TBlutdialog &d, int hours)
    {
        // Expects the drinks page to be current: add, forward to weight, forward to period, set
        // the hours, forward to the result.
        d.hinzubutton->click();
        d.weiterbutton->click();
        d.weiterbutton->click();
        d.ZeitEdit->setValue(hours);
        d.weiterbutton->click();
    }

    // Each finish ends the clip now playing; with nothing queued, further calls start nothing.
    static void finishClips(RecordingOutput &out, int n)
    {
        for (int i = 0; i < n; ++i)
            out.finish();
    }

    // The calculator is modal: a timer checks that it came up and closes it again.
    template <typename Trigger>
    static bool opens(TBlutdialog &blut, Trigger trigger)
    {
        // The zero timer fires inside the modal loop that trigger() starts, so opened is true on
        // return only if the dialog really ran and was closed by reject().
        bool opened = false;
        QTimer::singleShot(0, &blut, [&] {
            QTRY_VERIFY(blut.isVisible());
            opened = true;
            blut.reject();
        });
        trigger();
        return opened;
    }

private slots:
    void drinkListHoldsRecipesAndDrinkableIngredients()
    {
        ToolsFixture fx;
        Bar bar(fx);
        TBlutdialog d(fx.ctx, *fx.messages);
        // Rows sort without regard to case ("lime juice" sits between "Bitters" and "Olive
        // snack").
        const QStringList expected = {"Bitters ***", "lime juice ***", "Olive snack", "Test Sour", "Vodka ***",
                                      "Zombie"};
        QCOMPARE(texts(d.BlutListBox), expected);
        // Ingredient rows carry kBacIngredientBase plus the ingredient code, recipe rows their
        // recipe id, so both share one role without colliding.
        QCOMPARE(d.BlutListBox->item(0)->data(kEntryDataRole).toInt(), kBacIngredientBase + Bitters);
        QCOMPARE(d.BlutListBox->item(3)->data(kEntryDataRole).toInt(), bar.testSour);

        // A second refresh replaces the ingredient entries and keeps the recipes once.
        RefreshPickLists(fx.ctx.pickLists, PickKind::Ingredients, fx.ctx.database, fx.ctx.lists);
        AddBacRecipe(fx.ctx.pickLists.bacDrinks, "Negroni", 99);
        QVERIFY(RemoveBacRecipe(fx.ctx.pickLists.bacDrinks, "Zombie"));
        // RemoveBacRecipe reports false when no recipe of that name exists.
        QVERIFY(!RemoveBacRecipe(fx.ctx.pickLists.bacDrinks, "Vodka ***")); // ingredients are not recipes
        // Showing rebuilds the list from bacDrinks, so the added Negroni and the removed Zombie
        // appear without building a new dialog.
        d.show();
        QCOMPARE(texts(d.BlutListBox), (QStringList{"Bitters ***", "lime juice ***", "Negroni", "Olive snack",
                                                    "Test Sour", "Vodka ***"}));
        QCOMPARE(d.BlutListBox->currentRow(), 0);
        d.hide();
    }

    void workedExampleInCentilitres()
    {
        ToolsFixture fx;
        Bar bar(fx);
        fx.ctx.options.liquidUnitFactor = 1;
        fx.ctx.options.kilograms = 1;
        TBlutdialog d(fx.ctx, *fx.messages);
        d.show();
        QCOMPARE(d.note->currentIndex(), int(TBlutdialog::DrinksPage));
        QVERIFY(!d.zurueckbutton->isEnabled());
        QCOMPARE(d.combo->itemText(1), QStringLiteral("cl"));

        // 3 glasses of Test Sour, at 10 units of liquid each with factor 1, give the "30 cl" row
        // below.
        choose(d, QStringLiteral("test"), QStringLiteral("3"), 0);
        QCOMPARE(d.BlutListBox->currentItem()->text(), QStringLiteral("Test Sour"));
        d.hinzubutton->click();
        QCOMPARE(texts(d.SuffListbox), QStringList{"30 cl Test Sour"});
        // Each row keeps its own grams (43 here), and total() is the sum of those values.
        QCOMPARE(d.SuffListbox->item(0)->data(kEntryDataRole).toInt(), 43);
        QCOMPARE(d.total(), 43.0);

        d.weiterbutton->click();
        QCOMPARE(d.note->currentIndex(), int(TBlutdialog::WeightPage));
        QVERIFY(d.zurueckbutton->isEnabled());
        QCOMPARE(d.GewichtEdit->value(), 70);
        QCOMPARE(d.GewichtLabel->text(), QStringLiteral("kilograms"));
        d.weiterbutton->click();
        d.ZeitEdit->setValue(1);
        QCOMPARE(d.hpanel->text(), QStringLiteral("hour"));
        d.weiterbutton->click();
        QCOMPARE(d.note->currentIndex(), int(TBlutdialog::ResultPage));
        // The result shows three decimals with no leading zero; 43 grams over 70 kg and one hour
        // give .073.
        QCOMPARE(d.PromilleLabel->text(), QStringLiteral(".073"));
        QVERIFY(!d.weiterbutton->isEnabled());

        // The page clips, then the result clip by clip, each after the previous one ended.
        QCOMPARE(fx.output->clips(), (QList<int>{15, 17, 19, 16}));
        // Clips 15, 17 and 19 belong to the pages and 16 starts the result; the six finishes end
        // 16, 4, 20, 27, 23 and 5 in turn, so only five clips follow.
        finishClips(*fx.output, 6);
        QCOMPARE(fx.output->clips(), (QList<int>{15, 17, 19, 16, 4, 20, 27, 23, 5}));
        d.hide();
    }

    void poundsAndOunces()
    {
        ToolsFixture fx;
        Bar bar(fx);
        fx.ctx.options.liquidUnitFactor = 1;
        fx.ctx.options.kilograms = 0;
        TBlutdialog d(fx.ctx, *fx.messages);
        d.show();
        // With kilograms off the weight starts at 150 and the label reads pounds, and the same
        // drinks give .077 rather than .073.
        QCOMPARE(d.GewichtEdit->value(), 150);
        QCOMPARE(d.GewichtLabel->text(), QStringLiteral("pounds"));
        choose(d, QStringLiteral("Test Sour"), QStringLiteral("3"), 0);
        addAndComputeOver(d, 1);
        QCOMPARE(d.PromilleLabel->text(), QStringLiteral(".077"));
        d.hide();

        // Ounce mode: glasses count quarter ounces, the liquid unit whole ounces.
        fx.ctx.options.liquidUnitFactor = 4;
        // The unit names follow the options only after refillUnitList; without it the combo would
        // still read "cl".
        fx.ctx.options.decimalOunces = 0;
        d.refillUnitList();
        QCOMPARE(d.combo->itemText(1), QStringLiteral("oz."));
        d.show();
        choose(d, QStringLiteral("Test Sour"), QStringLiteral("3"), 0);
        d.hinzubutton->click();
        choose(d, QStringLiteral("Vodka"), QStringLiteral("2"), 1);
        d.hinzubutton->click();
        // 30 quarter ounces make 7½ oz.; with decimalOunces off the half is written as a fraction
        // character.
        QCOMPARE(texts(d.SuffListbox), (QStringList{QString::fromLatin1("7\xBD oz. Test Sour"),
                                                    QStringLiteral("2 oz. Vodka ***")}));
        QCOMPARE(d.total(), 30.0 + 16.0);
        d.hide();
    }

    void ingredientGlassesUseTheServingSize()
    {
        ToolsFixture fx;
        Bar bar(fx);
        fx.ctx.options.liquidUnitFactor = 1;
        TBlutdialog d(fx.ctx, *fx.messages);
        d.show();
        // 1 glass at the default 20 gives 20 cl; 2 glasses of Bitters at 5 give 10 cl; 4 in the
        // liquid unit are taken as written.
        choose(d, QStringLiteral("Vodka"), QStringLiteral("1"), 0); // serving size 0 counts as 20
        d.hinzubutton->click();
        choose(d, QStringLiteral("bitt"), QStringLiteral("2"), 0); // serving size 5
        d.hinzubutton->click();
        choose(d, QStringLiteral("Vodka"), QStringLiteral("4"), 1);
        d.hinzubutton->click();
        QCOMPARE(texts(d.SuffListbox),
                 (QStringList{"20 cl Vodka ***", "10 cl Bitters ***", "4 cl Vodka ***"}));
        QCOMPARE(d.total(), 58.0 + 32.0 + 12.0);

        // Removing takes exactly that entry's grams and selects the one before.
        d.SuffListbox->setCurrentRow(1);
        // Rows are now 20 cl Vodka, 10 cl Bitters, 4 cl Vodka; removing row 1 leaves 58 + 12 grams
        // and selects row 0.
        d.entbutton->click();
        QCOMPARE(d.total(), 58.0 + 12.0);
        QCOMPARE(d.SuffListbox->currentRow(), 0);
        // Removing row 0 leaves only the 4 cl entry, and the selection stays on row 0.
        d.entbutton->click();
        QCOMPARE(d.total(), 12.0);
        QCOMPARE(d.SuffListbox->currentRow(), 0);
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QPoint first = d.SuffListbox->visualItemRect(d.SuffListbox->item(0)).center();
        QTest::mouseClick(d.SuffListbox->viewport(), Qt::LeftButton, {}, first);
        // A double-click on a row removes it like the remove button.
        QTest::mouseDClick(d.SuffListbox->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(d.SuffListbox->count(), 0);
        QCOMPARE(d.total(), 0.0);
        d.hide();
    }

    void addAndRemoveRefuseWithMessages()
    {
        ToolsFixture fx;
        Bar bar(fx);
        fx.ctx.options.liquidUnitFactor = 1;
        TBlutdialog d(fx.ctx, *fx.messages);
        d.show();
        // Each click below is refused with exactly one message, which the fixture answers so the
        // modal box closes.
        d.ZukaufEdit->clear();
        fx.answerNextMessage();
        d.hinzubutton->click();
        d.ZukaufEdit->setText(QStringLiteral("0"));
        fx.answerNextMessage();
        d.hinzubutton->click();
        d.ZukaufEdit->setText(QStringLiteral("2"));
        d.BlutListBox->setCurrentRow(-1);
        fx.answerNextMessage();
        d.hinzubutton->click();
        // Olive has no liquid, so 2 glasses give 0 cl and fall under the 1 cl minimum.
        choose(d, QStringLiteral("Olive"), QStringLiteral("2"), 0);
        fx.answerNextMessage();
        d.hinzubutton->click();
        fx.answerNextMessage();
        d.entbutton->click();
        // The minimum message reads the unit name from the current options, without
        // refillUnitList.
        fx.ctx.options.liquidUnitFactor = 4;
        fx.answerNextMessage();
        d.hinzubutton->click();
        QCOMPARE(fx.shownMessages, (QStringList{"Please choose a quantity between 1 and 9999.",
                                                "Please choose a quantity between 1 and 9999.",
                                                "You must first choose a drink from the left-hand list.",
                                                "Please choose a quantity of at least 1 cl",
                                                "You must first choose a drink from the right-hand list.",
                                                "Please choose a quantity of at least 1 oz."}));
        QCOMPARE(d.SuffListbox->count(), 0);
        QCOMPARE(d.total(), 0.0);
        d.hide();
    }

    void quantityFieldKeepsDigitsAndEnterAdds()
    {
        ToolsFixture fx;
        Bar bar(fx);
        TBlutdialog d(fx.ctx, *fx.messages);
        d.show();
        d.ZukaufEdit->clear();
        // The quantity field drops non-digits, so "1a2" leaves "12".
        QTest::keyClicks(d.ZukaufEdit, QStringLiteral("1a2"));
        QCOMPARE(d.ZukaufEdit->text(), QStringLiteral("12"));
        d.ZukaufEdit->setText(QStringLiteral("1"));
        // The up-down control stays within 1 to 9999: down from 1 and up from 9999 change nothing.
        d.UpdownButton->downButton()->click();
        QCOMPARE(d.ZukaufEdit->text(), QStringLiteral("1"));
        d.UpdownButton->upButton()->click();
        QCOMPARE(d.ZukaufEdit->text(), QStringLiteral("2"));
        d.ZukaufEdit->setText(QStringLiteral("9999"));
        d.UpdownButton->upButton()->click();
        QCOMPARE(d.ZukaufEdit->text(), QStringLiteral("9999"));

        choose(d, QStringLiteral("zom"), QStringLiteral("1"), 0);
        // Return in the quantity field adds the drink like the add button.
        QTest::keyClick(d.ZukaufEdit, Qt::Key_Return);
        QCOMPARE(texts(d.SuffListbox).size(), 1);
        QVERIFY(d.isVisible()); // Enter never closes the wizard
        d.hide();
    }

    void backStopsTheVoiceAndForwardRecomputes()
    {
        ToolsFixture fx;
        Bar bar(fx);
        fx.ctx.options.liquidUnitFactor = 1;
        fx.ctx.options.kilograms = 1;
        TBlutdialog d(fx.ctx, *fx.messages);
        d.show();
        choose(d, QStringLiteral("Test Sour"), QStringLiteral("3"), 0);
        d.hinzubutton->click();
        // Set before toResult, the single Test Sour entry over one hour gives the same result as
        // the worked example.
        d.ZeitEdit->setValue(1);
        toResult(d);
        finishClips(*fx.output, 1); // "point" is playing
        QCOMPARE(fx.output->clips(), (QList<int>{15, 17, 19, 16, 4}));

        // Back from the result jumps straight to the drinks page, silences the voice and drops the
        // clips still queued.
        d.zurueckbutton->click();
        QCOMPARE(d.note->currentIndex(), int(TBlutdialog::DrinksPage));
        QVERIFY(!d.zurueckbutton->isEnabled());
        QVERIFY(d.weiterbutton->isEnabled());
        QVERIFY(!fx.output->isPlaying());
        finishClips(*fx.output, 3);
        QCOMPARE(fx.output->clips(), (QList<int>{15, 17, 19, 16, 4})); // nothing queued survives

        // Page clips are not repeated after the result; the value follows the new list and period.
        addAndComputeOver(d, 0);
        QCOMPARE(d.PromilleLabel->text(), QStringLiteral(".176"));
        QCOMPARE(fx.output->clips(), (QList<int>{15, 17, 19, 16, 4, 16}));

        // reject() stops playback just as going back does, so the two finishes start nothing.
        d.reject(); // closing stops the voice too
        QVERIFY(!fx.output->isPlaying());
        finishClips(*fx.output, 2);
        QCOMPARE(fx.output->clips().size(), 6);
    }

    void emptyListGivesZeroAndItsOwnClip()
    {
        ToolsFixture fx;
        Bar bar(fx);
        TBlutdialog d(fx.ctx, *fx.messages);
        d.show();
        // With no drinks the result is .000 and clip 7 stands in place of the usual 16.
        toResult(d);
        QCOMPARE(d.PromilleLabel->text(), QStringLiteral(".000"));
        QCOMPARE(fx.output->clips(), (QList<int>{15, 17, 19, 7}));
        d.hide();
    }

    void eachShowingStartsAfresh()
    {
        ToolsFixture fx;
        Bar bar(fx);
        fx.ctx.options.kilograms = 1;
        fx.ctx.options.bacHours = 3;
        fx.ctx.options.bacDrinkUnit = 1;
        TBlutdialog d(fx.ctx, *fx.messages);
        // bacHours and bacDrinkUnit set the period and the unit when the dialog is built.
        QCOMPARE(d.ZeitEdit->value(), 3);
        QCOMPARE(d.combo->currentIndex(), 1);
        d.show();
        choose(d, QStringLiteral("Zombie"), QStringLiteral("5"), 0);
        d.hinzubutton->click();
        d.weiterbutton->click();
        d.GewichtEdit->setValue(90);
        d.weiterbutton->click();
        d.ZeitEdit->setValue(5);
        d.hide();

        // The second show clears the drinks, search text and quantity, returns to the first page
        // and plays the page clip 15 again.
        d.show();
        QCOMPARE(d.SuffListbox->count(), 0);
        QCOMPARE(d.total(), 0.0);
        QCOMPARE(d.note->currentIndex(), int(TBlutdialog::DrinksPage));
        QCOMPARE(d.ZukaufEdit->text(), QStringLiteral("1"));
        QVERIFY(d.Editfeld->text().isEmpty());
        QCOMPARE(d.BlutListBox->currentRow(), 0);
        QCOMPARE(d.GewichtEdit->value(), 70); // the weight starts again
        QCOMPARE(d.ZeitEdit->value(), 5);     // the period and the unit stay
        QCOMPARE(d.combo->currentIndex(), 0);
        QCOMPARE(fx.output->clips().count(15), 2);
        d.hide();
    }

    void picturesWhileShownMissingOnesSkipped()
    {
        ToolsFixture fx;
        // b1, b2, b4 and b5 are written, b3 is not; banner[i] shows b(i+1).
        for (int n : {1, 2, 4, 5})
            ToolsFixture::picture(QSize(40, 20), Qt::yellow).save(fx.qdata() + QStringLiteral("b%1.bmp").arg(n));
        TBlutdialog d(fx.ctx, *fx.messages);
        // Pictures load on show and are dropped on hide, so an unshown dialog has none.
        QVERIFY(d.banner[0]->pixmap().isNull());
        d.show();
        for (int i : {0, 1, 3, 4})
            QVERIFY2(!d.banner[i]->pixmap().isNull(), qPrintable(QString::number(i + 1)));
        QVERIFY(d.banner[2]->pixmap().isNull());
        d.hide();
        for (QLabel *label : d.banner)
            QVERIFY(label->pixmap().isNull());
    }

    void withoutAudioNothingPlays()
    {
        ToolsFixture fx;
        Bar bar(fx);
        auto silent = std::make_unique<RecordingOutput>();
        RecordingOutput *out = silent.get();
        SoundEffects sounds(fx.qdata(), std::move(silent));
        // A disabled SoundEffects still lets the dialog compute; the output just never starts a
        // clip.
        sounds.enable(false); // no wave output device
        fx.ctx.sounds = &sounds;
        TBlutdialog d(fx.ctx, *fx.messages);
        d.show();
        choose(d, QStringLiteral("Zombie"), QStringLiteral("1"), 0);
        d.hinzubutton->click();
        toResult(d);
        QVERIFY(!d.PromilleLabel->text().isEmpty());
        QVERIFY(out->started.isEmpty());
        d.hide();

        // With no sound object at all the dialog still runs; the list was cleared on show, so the
        // result is .000.
        fx.ctx.sounds = nullptr;
        d.show();
        toResult(d);
        QCOMPARE(d.PromilleLabel->text(), QStringLiteral(".000"));
        d.hide();
    }

    void messageHookDrivesTheDrinkList()
    {
        ToolsFixture fx;
        Bar bar(fx);
        fx.ctx.options.liquidUnitFactor = 1;
        TMain main(fx.ctx);
        TBlutdialog d(fx.ctx, *fx.messages);
        // Without this route the keys typed into Editfeld would not move the drink list.
        main.messageHook->addTypeAheadRoute(d.typeAheadRoute());
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(d.BlutListBox->currentRow(), 0);

        QTest::keyClick(d.Editfeld, Qt::Key_Down);
        QCOMPARE(d.BlutListBox->currentRow(), 1);
        QCOMPARE(d.Editfeld->text(), QStringLiteral("lime juice ***"));
        // Moving the selection writes the drink's name into Editfeld fully selected, so typing
        // replaces it.
        QCOMPARE(d.Editfeld->selectedText(), d.Editfeld->text());
        QTest::keyClick(d.Editfeld, Qt::Key_Up);
        QTest::keyClick(d.Editfeld, Qt::Key_Up); // nothing above the first
        QCOMPARE(d.BlutListBox->currentRow(), 0);
        QTest::keyClick(d.Editfeld, Qt::Key_PageDown);
        // A page is the number of rows that fit in the list's height minus one, capped at the last
        // row.
        const int page = d.BlutListBox->height() / d.BlutListBox->sizeHintForRow(0) - 1;
        QCOMPARE(d.BlutListBox->currentRow(), std::min(page, d.BlutListBox->count() - 1));
        QTest::keyClick(d.Editfeld, Qt::Key_PageUp);
        QCOMPARE(d.BlutListBox->currentRow(), 0);

        // From the unit list too: the keys move the drinks, not the units.
        d.combo->setCurrentIndex(0);
        d.combo->setFocus();
        // The route catches Down in the combo as well, moves the drinks, not the units, and puts
        // focus back in Editfeld.
        QTest::keyClick(d.combo, Qt::Key_Down);
        QCOMPARE(d.combo->currentIndex(), 0);
        QCOMPARE(d.BlutListBox->currentRow(), 1);
        QCOMPARE(d.focusWidget(), d.Editfeld);

        d.ZukaufEdit->setText(QStringLiteral("4"));
        d.combo->setCurrentIndex(1);
        // Return in Editfeld adds the selected drink with the quantity and unit already chosen.
        QTest::keyClick(d.Editfeld, Qt::Key_Return);
        QCOMPARE(texts(d.SuffListbox), QStringList{"4 cl lime juice ***"});
        QVERIFY(d.isVisible());
        d.hide();
    }

    void mainWindowOpensTheTools()
    {
        ToolsFixture fx;
        Bar bar(fx);
        TMain main(fx.ctx);
        TBlutdialog blut(fx.ctx, *fx.messages, &main);
        TMengeDialog menge(fx.ctx, *fx.messages, &main);
        // setTools hands over both dialogs, enables their menu entries and toolbar buttons 7 and
        // 8, and sets the Ctrl+Q and Ctrl+B shortcuts.
        main.setTools(&menge, &blut);
        QVERIFY(main.menu->Menge->isEnabled());
        QVERIFY(main.menu->Blut->isEnabled());
        QCOMPARE(main.menu->Menge->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(main.menu->Blut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        QVERIFY(main.Panel1->hiButton(7)->isEnabled());
        QVERIFY(main.Panel1->hiButton(8)->isEnabled());

        QVERIFY(opens(blut, [&] { main.menu->Blut->trigger(); }));
        QVERIFY(opens(blut, [&] { main.Panel1->hiButton(8)->click(); }));

        // The shortcuts, and the calculator takes the recipe the view shows.
        main.fillRecipeList();
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.showSelectionStep();
        QString headline;
        // The headline is read while the quantity dialog is open, since accept() ends its modal
        // loop.
        QTimer::singleShot(0, &menge, [&] {
            QTRY_VERIFY(menge.isVisible());
            headline = menge.Namelabel->text();
            menge.accept();
        });
        QTest::keyClick(main.list->HauptEdit, Qt::Key_Q, Qt::ControlModifier);
        // "Olive snack" is the recipe the list shows after showSelectionStep, and the quantity
        // dialog opens on it at one glass.
        QCOMPARE(headline, QStringLiteral("1 glass Olive snack"));
        QVERIFY(opens(blut, [&] {
            QApplication::setActiveWindow(&main); // offscreen gives the activation back to nobody
            QTest::keyClick(main.list->HauptEdit, Qt::Key_B, Qt::ControlModifier);
        }));
    }
};

QTEST_MAIN(BlutDialogTest)
#include "BlutDialogTest.moc"
