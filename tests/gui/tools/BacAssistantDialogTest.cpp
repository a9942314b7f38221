// Tests of the BAC assistant: drink list, units, worked examples, pages, sounds, pictures.
#include "ToolsFixture.h"

#include "../mainwindow/MainWindowParts.h"
#include "../mainwindow/ModalDriver.h"
#include "core/rules/BacDrinks.h"
#include "core/rules/PickLists.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/tools/ToolCommands.h"
#include "gui/mainwindow/RecipeList.h"
#include "gui/mainwindow/ToolbarPanel.h"
#include "gui/tools/UpDownArrows.h"
#include "gui/tools/BacAssistantDialog.h"
#include "gui/tools/QuantityCalculatorDialog.h"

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

#include <functional>
#include <optional>

using namespace tarvo;

// Drives the wizard through its controls and compares list texts, gram totals, result labels and
// the clip numbers a RecordingOutput has started.
class BacAssistantDialogTest : public QObject {
    Q_OBJECT

    enum Code { Vodka = 10, Bitters = 11, Olive = 12, Sugar = 13, Lime = 14 };

    // Ingredients of every kind and three recipes: "Test Sour" holds 10 units
    // of liquid at 40 proof, "Olive snack" no liquid at all.
    struct Bar {
        explicit Bar(ToolsFixture &fx)
        {
            // Vodka and Bitters carry proof 80 and 90, and their last arguments 0 and 5 are the
            // serving sizes ingredientGlassesUseTheServingSize relies on. Olive and Sugar,
            // measured in pieces and grams, never reach the drink list, while lime juice, a liquid
            // at proof 0, does.
            fx.addIngredient(Vodka, "Vodka", 80, kMeasureLiquid, 0);
            fx.addIngredient(Bitters, "Bitters", 90, kMeasureDash, 5);
            fx.addIngredient(Olive, "Olive", 0, kMeasurePieces);
            fx.addIngredient(Sugar, "Sugar", 0, kMeasureGrams);
            fx.addIngredient(Lime, "lime juice", 0, kMeasureLiquid);
            // The returned recipe ids are kept for comparison with the list's data role.
            testSour = fx.addRecipe("Test Sour", 40, {{Vodka, 6}, {Lime, 4}, {Olive, 1}});
            snack = fx.addRecipe("Olive snack", 20, {{Olive, 3}});
            zombie = fx.addRecipe("Zombie", 60, {{Vodka, 8}});
            // The wizard's drink list comes from the pick lists, so they are refreshed after all
            // rows exist.
            RefreshPickLists(fx.ctx.pickLists, PickKind::Ingredients, fx.ctx.database, fx.ctx.lists);
        }
        int testSour, snack, zombie;
    };

    // The wizard on the fixture's tables and options, with its controls found
    // by object name.
    struct Wizard : BacAssistantDialog {
        // Uses the fixture's sound effects; the two-argument form lets a test pass its own, or
        // none.
        explicit Wizard(ToolsFixture &fx)
            : Wizard(fx, fx.ctx.sounds)
        {
        }
        Wizard(ToolsFixture &fx, SoundEffects *sounds)
            : BacAssistantDialog(fx.ctx.database, fx.ctx.pickLists.bacDrinks, fx.ctx.options, sounds, fx.ctx.dialogs,
                                 *fx.messages)
        {
        }
        template <class T>
        T *find(const char *name) const
        {
            // Looks the control up by its object name, with the names as the dialog sets them.
            return control<T>(*this, QString::fromLatin1(name));
        }
        // Default member initialisers run after BacAssistantDialog's constructor, so the controls
        // already exist when they are looked up.
        QStackedWidget *pages = find<QStackedWidget>("note");
        // Banners 1 to 5 sit at indices 0 to 4.
        std::array<QLabel *, 5> banner = {find<QLabel>("banner1"), find<QLabel>("banner2"), find<QLabel>("banner3"),
                                          find<QLabel>("banner4"), find<QLabel>("banner5")};
        QLineEdit *searchEdit = find<QLineEdit>("Editfeld");
        QListWidget *availableList = find<QListWidget>("BlutListBox");
        QLineEdit *quantityEdit = find<QLineEdit>("ZukaufEdit");
        UpDownArrows *quantityArrows = find<UpDownArrows>("UpdownButton");
        QComboBox *unitCombo = find<QComboBox>("combo");
        QPushButton *addButton = find<QPushButton>("hinzubutton");
        QPushButton *removeButton = find<QPushButton>("entbutton");
        QListWidget *consumedList = find<QListWidget>("SuffListbox");
        QSpinBox *weightEdit = find<QSpinBox>("GewichtEdit");
        QLabel *weightUnitLabel = find<QLabel>("GewichtLabel");
        QSpinBox *hoursEdit = find<QSpinBox>("ZeitEdit");
        QLabel *hoursUnitLabel = find<QLabel>("hpanel");
        QLabel *resultLabel = find<QLabel>("PromilleLabel");
        QPushButton *backButton = find<QPushButton>("zurueckbutton");
        QPushButton *nextButton = find<QPushButton>("weiterbutton");
    };

    // The fixture with the bar, its options set by `setUp`, and the wizard
    // made on them and shown.
    struct Shown {
        // setUp runs before the wizard is made because the wizard reads the options when
        // constructed, as eachShowingStartsAfresh shows with the hours and the unit. std::optional
        // delays construction until then.
        explicit Shown(const std::function<void(Options &)> &setUp = {})
            : bar(fx)
        {
            if (setUp)
                setUp(fx.ctx.options);
            wizard.emplace(fx);
            wizard->show();
        }
        // fx is declared first so it is built before bar and the wizard, which both use it.
        ToolsFixture fx;
        Bar bar;
        std::optional<Wizard> wizard;
    };

    // A liquid factor of 1 shows liquids in centilitres.
    static void centilitres(Options &o) { o.liquidUnitFactor = 1; }
    static void centilitresAndKilograms(Options &o)
    {
        o.liquidUnitFactor = 1;
        o.kilograms = 1;
    }

    static QStringList texts(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    // The typed text selects a drink in the available list, as "test" selecting "Test Sour" shows.
    // Unit 0 counts glasses and unit 1 the liquid unit.
    static void choose(Wizard &d, const QString &typed, const QString &quantity, int unit)
    {
        d.searchEdit->setText(typed);
        d.quantityEdit->setText(quantity);
        d.unitCombo->setCurrentIndex(unit);
    }

    static void toResult(Wizard &d)
    {
        // Checking that Next is enabled ends the loop if a page disables it, so the loop cannot
        // spin forever.
        while (d.pages->currentIndex() < BacAssistantDialog::ResultPage && d.nextButton->isEnabled())
            d.nextButton->click();
    }

    // Adds the chosen drink, keeps the weight and shows the result for `hours`.
    static void addAndComputeOver(Wizard &d, int hours)
    {
        // Add, then Next from the drinks page to the weight page, Next to the hours page, and Next
        // to the result.
        d.addButton->click();
        d.nextButton->click();
        d.nextButton->click();
        d.hoursEdit->setValue(hours);
        d.nextButton->click();
    }

    // Each finish ends the clip being played, after which the wizard may start the next one it
    // queued.
    static void finishClips(RecordingOutput &out, int n)
    {
        for (int i = 0; i < n; ++i)
            out.finish();
    }

    // Whether `trigger` opens a modal window of type D, which is closed again.
    template <class D, typename Trigger>
    static bool opens(Trigger trigger)
    {
        bool opened = false;
        // ModalDriver's callback receives the modal window; rejecting it lets trigger() return,
        // and opened records whether that window was a D.
        ModalDriver driver([&](QWidget &w) {
            opened = qobject_cast<D *>(&w) != nullptr;
            static_cast<QDialog &>(w).reject();
        });
        trigger();
        return opened;
    }

private slots:
    void drinkListHoldsRecipesAndDrinkableIngredients()
    {
        ToolsFixture fx;
        Bar bar(fx);
        Wizard d(fx);
        // Ingredients end in " ***" and sort among the recipes without regard to case, so "lime
        // juice" falls between "Bitters" and "Olive snack".
        const QStringList expected = {"Bitters ***", "lime juice ***", "Olive snack", "Test Sour", "Vodka ***",
                                      "Zombie"};
        QCOMPARE(texts(d.availableList), expected);
        // Ingredient entries store kBacIngredientBase plus their code and recipe entries store the
        // recipe id, so one int tells both apart.
        QCOMPARE(d.availableList->item(0)->data(kEntryDataRole).toInt(), kBacIngredientBase + Bitters);
        QCOMPARE(d.availableList->item(3)->data(kEntryDataRole).toInt(), bar.testSour);

        // A second refresh replaces the ingredient entries and keeps the recipes once.
        RefreshPickLists(fx.ctx.pickLists, PickKind::Ingredients, fx.ctx.database, fx.ctx.lists);
        // The bacDrinks list is edited directly: Negroni is added and Zombie removed.
        AddBacRecipe(fx.ctx.pickLists.bacDrinks, "Negroni", 99);
        QVERIFY(RemoveBacRecipe(fx.ctx.pickLists.bacDrinks, "Zombie"));
        QVERIFY(!RemoveBacRecipe(fx.ctx.pickLists.bacDrinks, "Vodka ***")); // ingredients are not recipes
        // Showing again refills the list from bacDrinks and puts the selection back on the first
        // row.
        d.show();
        QCOMPARE(texts(d.availableList), (QStringList{"Bitters ***", "lime juice ***", "Negroni", "Olive snack",
                                                    "Test Sour", "Vodka ***"}));
        QCOMPARE(d.availableList->currentRow(), 0);
        d.hide();
    }

    void workedExampleInCentilitres()
    {
        Shown s(centilitresAndKilograms);
        ToolsFixture &fx = s.fx;
        Wizard &d = *s.wizard;
        // The wizard opens on the drinks page with Back disabled.
        QCOMPARE(d.pages->currentIndex(), int(BacAssistantDialog::DrinksPage));
        QVERIFY(!d.backButton->isEnabled());
        QCOMPARE(d.unitCombo->itemText(1), QStringLiteral("cl"));

        // 3 in unit 0 means three glasses; a glass of Test Sour is its 10 units, so the entry
        // reads 30 cl.
        choose(d, QStringLiteral("test"), QStringLiteral("3"), 0);
        QCOMPARE(d.availableList->currentItem()->text(), QStringLiteral("Test Sour"));
        d.addButton->click();
        QCOMPARE(texts(d.consumedList), QStringList{"30 cl Test Sour"});
        // The entry keeps its grams of alcohol, 43, in the data role, and total() is the sum over
        // all entries.
        QCOMPARE(d.consumedList->item(0)->data(kEntryDataRole).toInt(), 43);
        QCOMPARE(d.total(), 43.0);

        d.nextButton->click();
        QCOMPARE(d.pages->currentIndex(), int(BacAssistantDialog::WeightPage));
        QVERIFY(d.backButton->isEnabled());
        // The weight starts at 70 kilograms; in pounds it starts at 150.
        QCOMPARE(d.weightEdit->value(), 70);
        QCOMPARE(d.weightUnitLabel->text(), QStringLiteral("kilograms"));
        d.nextButton->click();
        d.hoursEdit->setValue(1);
        // A period of one takes the singular "hour".
        QCOMPARE(d.hoursUnitLabel->text(), QStringLiteral("hour"));
        d.nextButton->click();
        QCOMPARE(d.pages->currentIndex(), int(BacAssistantDialog::ResultPage));
        // 43 g at 70 kg over one hour show as ".073": three decimals with no leading zero.
        QCOMPARE(d.resultLabel->text(), QStringLiteral(".073"));
        QVERIFY(!d.nextButton->isEnabled());

        // The page clips, then the result clip by clip, each after the previous one ended.
        QCOMPARE(fx.output->clips(), (QList<int>{15, 17, 19, 16}));
        // Six finishes let five more clips start, one after each ending, and the sixth finish ends
        // the last of them.
        finishClips(*fx.output, 6);
        QCOMPARE(fx.output->clips(), (QList<int>{15, 17, 19, 16, 4, 20, 27, 23, 5}));
        d.hide();
    }

    void poundsAndOunces()
    {
        Shown s([](Options &o) {
            o.liquidUnitFactor = 1;
            o.kilograms = 0;
        });
        ToolsFixture &fx = s.fx;
        Wizard &d = *s.wizard;
        // kilograms 0 switches the weight to pounds, which starts at 150.
        QCOMPARE(d.weightEdit->value(), 150);
        QCOMPARE(d.weightUnitLabel->text(), QStringLiteral("pounds"));
        choose(d, QStringLiteral("Test Sour"), QStringLiteral("3"), 0);
        addAndComputeOver(d, 1);
        // The same 43 g at 150 pounds over one hour give ".077".
        QCOMPARE(d.resultLabel->text(), QStringLiteral(".077"));
        d.hide();

        // Ounce mode: glasses count quarter ounces, the liquid unit whole ounces.
        fx.ctx.options.liquidUnitFactor = 4;
        fx.ctx.options.decimalOunces = 0;
        // The unit combo is rebuilt from the changed options here, after which its second item
        // reads "oz.".
        d.refillUnitList();
        QCOMPARE(d.unitCombo->itemText(1), QStringLiteral("oz."));
        d.show();
        choose(d, QStringLiteral("Test Sour"), QStringLiteral("3"), 0);
        d.addButton->click();
        choose(d, QStringLiteral("Vodka"), QStringLiteral("2"), 1);
        d.addButton->click();
        // Three glasses of 10 quarter ounces make 30 / 4 = 7.5 ounces, written with a fraction
        // character, while 2 in unit 1 is taken as 2 whole ounces.
        QCOMPARE(texts(d.consumedList), (QStringList{QString::fromLatin1("7\xBD oz. Test Sour"),
                                                    QStringLiteral("2 oz. Vodka ***")}));
        // 32 g come from the Test Sour entry and 17 g from the vodka.
        QCOMPARE(d.total(), 32.0 + 17.0); // US fluid ounces
        d.hide();
    }

    void ingredientGlassesUseTheServingSize()
    {
        Shown s(centilitres);
        Wizard &d = *s.wizard;
        choose(d, QStringLiteral("Vodka"), QStringLiteral("1"), 0); // serving size 0 counts as 20
        d.addButton->click();
        choose(d, QStringLiteral("bitt"), QStringLiteral("2"), 0); // serving size 5
        d.addButton->click();
        choose(d, QStringLiteral("Vodka"), QStringLiteral("4"), 1);
        d.addButton->click();
        // One vodka glass gives 20 cl, two Bitters glasses give 2 x 5 = 10 cl, and 4 in unit 1 is
        // taken as 4 cl.
        QCOMPARE(texts(d.consumedList),
                 (QStringList{"20 cl Vodka ***", "10 cl Bitters ***", "4 cl Vodka ***"}));
        // 58 + 32 + 12 = 102 grams, with the same vodka giving 58 for 20 cl and 12 for 4 cl.
        QCOMPARE(d.total(), 58.0 + 32.0 + 12.0);

        // Removing takes exactly that entry's grams and selects the one before.
        d.consumedList->setCurrentRow(1);
        // Removing row 1, the Bitters, takes its 32 g and leaves 70.
        d.removeButton->click();
        QCOMPARE(d.total(), 58.0 + 12.0);
        QCOMPARE(d.consumedList->currentRow(), 0);
        // Row 0 has no row before it, so after removing it the selection stays at row 0 on the
        // remaining vodka.
        d.removeButton->click();
        QCOMPARE(d.total(), 12.0);
        QCOMPARE(d.consumedList->currentRow(), 0);
        // The list must be on screen before its item rectangle can take mouse clicks.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QPoint first = d.consumedList->visualItemRect(d.consumedList->item(0)).center();
        QTest::mouseClick(d.consumedList->viewport(), Qt::LeftButton, {}, first);
        // A double click on an entry removes it, just like the Remove button.
        QTest::mouseDClick(d.consumedList->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(d.consumedList->count(), 0);
        QCOMPARE(d.total(), 0.0);
        d.hide();
    }

    void addAndRemoveRefuseWithMessages()
    {
        Shown s(centilitres);
        ToolsFixture &fx = s.fx;
        Wizard &d = *s.wizard;
        // Every refusal opens a message box, so an answer is queued before each click and the box
        // closes by itself.
        d.quantityEdit->clear();
        fx.answerNextMessage();
        d.addButton->click();
        d.quantityEdit->setText(QStringLiteral("0"));
        fx.answerNextMessage();
        d.addButton->click();
        d.quantityEdit->setText(QStringLiteral("2"));
        // No drink is selected.
        d.availableList->setCurrentRow(-1);
        fx.answerNextMessage();
        d.addButton->click();
        // "Olive" selects "Olive snack", a recipe with no liquid, so two glasses come to less than
        // 1 cl.
        choose(d, QStringLiteral("Olive"), QStringLiteral("2"), 0);
        fx.answerNextMessage();
        d.addButton->click();
        // Remove with the consumed list still empty.
        fx.answerNextMessage();
        d.removeButton->click();
        // The message takes its unit from the options when the click happens, so it reads "oz."
        // without a refill.
        fx.ctx.options.liquidUnitFactor = 4;
        fx.answerNextMessage();
        d.addButton->click();
        QCOMPARE(fx.shownMessages, (QStringList{"Please choose a quantity between 1 and 9999.",
                                                "Please choose a quantity between 1 and 9999.",
                                                "You must first choose a drink from the left-hand list.",
                                                "Please choose a quantity of at least 1 cl",
                                                "You must first choose a drink from the right-hand list.",
                                                "Please choose a quantity of at least 1 oz."}));
        // None of the refused clicks added an entry.
        QCOMPARE(d.consumedList->count(), 0);
        QCOMPARE(d.total(), 0.0);
        d.hide();
    }

    void quantityFieldKeepsDigitsAndEnterAdds()
    {
        Shown s;
        Wizard &d = *s.wizard;
        d.quantityEdit->clear();
        // Letters are dropped as they are typed.
        QTest::keyClicks(d.quantityEdit, QStringLiteral("1a2"));
        QCOMPARE(d.quantityEdit->text(), QStringLiteral("12"));
        d.quantityEdit->setText(QStringLiteral("1"));
        // The arrows keep the quantity within 1 to 9999, the same range the message names.
        d.quantityArrows->downButton()->click();
        QCOMPARE(d.quantityEdit->text(), QStringLiteral("1"));
        d.quantityArrows->upButton()->click();
        QCOMPARE(d.quantityEdit->text(), QStringLiteral("2"));
        d.quantityEdit->setText(QStringLiteral("9999"));
        d.quantityArrows->upButton()->click();
        QCOMPARE(d.quantityEdit->text(), QStringLiteral("9999"));

        choose(d, QStringLiteral("zom"), QStringLiteral("1"), 0);
        // Return in the quantity field presses Add.
        QTest::keyClick(d.quantityEdit, Qt::Key_Return);
        QCOMPARE(texts(d.consumedList).size(), 1);
        QVERIFY(d.isVisible()); // Enter never closes the wizard
        d.hide();
    }

    void backStopsTheVoiceAndForwardRecomputes()
    {
        Shown s(centilitresAndKilograms);
        ToolsFixture &fx = s.fx;
        Wizard &d = *s.wizard;
        choose(d, QStringLiteral("Test Sour"), QStringLiteral("3"), 0);
        d.addButton->click();
        // The hours are set while still on the drinks page, so toResult passes the weight and
        // hours pages unchanged.
        d.hoursEdit->setValue(1);
        toResult(d);
        finishClips(*fx.output, 1); // "point" is playing
        QCOMPARE(fx.output->clips(), (QList<int>{15, 17, 19, 16, 4}));

        // Back from the result goes straight to the drinks page.
        d.backButton->click();
        QCOMPARE(d.pages->currentIndex(), int(BacAssistantDialog::DrinksPage));
        QVERIFY(!d.backButton->isEnabled());
        QVERIFY(d.nextButton->isEnabled());
        QVERIFY(!fx.output->isPlaying());
        // Finishing clips after Back starts nothing new.
        finishClips(*fx.output, 3);
        QCOMPARE(fx.output->clips(), (QList<int>{15, 17, 19, 16, 4})); // nothing queued survives

        // Page clips are not repeated after the result; the value follows the new list and period.
        addAndComputeOver(d, 0);
        // The same 43 g over zero hours give ".176".
        QCOMPARE(d.resultLabel->text(), QStringLiteral(".176"));
        // Only clip 16 is added, so the page clips are not played again.
        QCOMPARE(fx.output->clips(), (QList<int>{15, 17, 19, 16, 4, 16}));

        d.reject(); // closing stops the voice too
        // Closing stops the clip being played.
        QVERIFY(!fx.output->isPlaying());
        finishClips(*fx.output, 2);
        // Finished clips start nothing after the close, and the count stays at six.
        QCOMPARE(fx.output->clips().size(), 6);
    }

    void emptyListGivesZeroAndItsOwnClip()
    {
        Shown s;
        ToolsFixture &fx = s.fx;
        Wizard &d = *s.wizard;
        toResult(d);
        // With no drinks the result reads ".000".
        QCOMPARE(d.resultLabel->text(), QStringLiteral(".000"));
        // An empty list starts clip 7 where a list with drinks starts 16.
        QCOMPARE(fx.output->clips(), (QList<int>{15, 17, 19, 7}));
        d.hide();
    }

    void eachShowingStartsAfresh()
    {
        ToolsFixture fx;
        Bar bar(fx);
        // These options are read when the wizard is made, so hours 3 and unit 1 show before the
        // first show.
        fx.ctx.options.kilograms = 1;
        fx.ctx.options.bacHours = 3;
        fx.ctx.options.bacDrinkUnit = 1;
        Wizard d(fx);
        QCOMPARE(d.hoursEdit->value(), 3);
        QCOMPARE(d.unitCombo->currentIndex(), 1);
        d.show();
        choose(d, QStringLiteral("Zombie"), QStringLiteral("5"), 0);
        d.addButton->click();
        d.nextButton->click();
        d.weightEdit->setValue(90);
        d.nextButton->click();
        d.hoursEdit->setValue(5);
        d.hide();

        // Showing again clears the list, total, quantity and search, returns to the drinks page
        // and resets the weight. Hours and unit keep the values last set: 5, and index 0 from
        // choose.
        d.show();
        QCOMPARE(d.consumedList->count(), 0);
        QCOMPARE(d.total(), 0.0);
        QCOMPARE(d.pages->currentIndex(), int(BacAssistantDialog::DrinksPage));
        QCOMPARE(d.quantityEdit->text(), QStringLiteral("1"));
        QVERIFY(d.searchEdit->text().isEmpty());
        QCOMPARE(d.availableList->currentRow(), 0);
        QCOMPARE(d.weightEdit->value(), 70); // the weight starts again
        QCOMPARE(d.hoursEdit->value(), 5);     // the period and the unit stay
        QCOMPARE(d.unitCombo->currentIndex(), 0);
        // Clip 15 starts once for each showing.
        QCOMPARE(fx.output->clips().count(15), 2);
        d.hide();
    }

    void picturesWhileShownMissingOnesSkipped()
    {
        ToolsFixture fx;
        // b3.bmp is left out, so banner 3 stays empty.
        for (int n : {1, 2, 4, 5})
            ToolsFixture::picture(QSize(40, 20), Qt::yellow).save(fx.qdata() + QStringLiteral("b%1.bmp").arg(n));
        Wizard d(fx);
        // Pictures are loaded only when the wizard is shown and dropped when it is hidden, as the
        // checks before show and after hide confirm.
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
        sounds.enable(false); // no wave output device
        // The wizard takes its sound effects from the context.
        fx.ctx.sounds = &sounds;
        Wizard d(fx);
        d.show();
        choose(d, QStringLiteral("Zombie"), QStringLiteral("1"), 0);
        d.addButton->click();
        toResult(d);
        // The result still appears even though no sound plays.
        QVERIFY(!d.resultLabel->text().isEmpty());
        QVERIFY(out->started.isEmpty());
        d.hide();

        Wizard quiet(fx, nullptr); // no sound output at all
        quiet.show();
        toResult(quiet);
        // This fresh wizard has no drinks, hence ".000".
        QCOMPARE(quiet.resultLabel->text(), QStringLiteral(".000"));
        quiet.hide();
    }

    void messageHookDrivesTheDrinkList()
    {
        ToolsFixture fx;
        Bar bar(fx);
        fx.ctx.options.liquidUnitFactor = 1;
        MainWindow main(fx.ctx);
        Wizard d(fx);
        // The route sends list keys typed in the wizard through the main window's command table to
        // its drink list.
        main.commands().addTypeAheadRoute(d.typeAheadRoute());
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(d.availableList->currentRow(), 0);

        QTest::keyClick(d.searchEdit, Qt::Key_Down);
        QCOMPARE(d.availableList->currentRow(), 1);
        // Down moves to the next drink and copies its text into the search field with all of it
        // selected, so typing replaces it.
        QCOMPARE(d.searchEdit->text(), QStringLiteral("lime juice ***"));
        QCOMPARE(d.searchEdit->selectedText(), d.searchEdit->text());
        QTest::keyClick(d.searchEdit, Qt::Key_Up);
        QTest::keyClick(d.searchEdit, Qt::Key_Up); // nothing above the first
        QCOMPARE(d.availableList->currentRow(), 0);
        QTest::keyClick(d.searchEdit, Qt::Key_PageDown);
        // PageDown moves one visible page less one row, capped at the last drink. With six drinks
        // and room for ten rows it stops at row 5.
        const int page = d.availableList->height() / d.availableList->sizeHintForRow(0) - 1;
        QCOMPARE(d.availableList->currentRow(), std::min(page, d.availableList->count() - 1));
        QTest::keyClick(d.searchEdit, Qt::Key_PageUp);
        QCOMPARE(d.availableList->currentRow(), 0);

        // From the unit list too: the keys move the drinks, not the units.
        d.unitCombo->setCurrentIndex(0);
        d.unitCombo->setFocus();
        QTest::keyClick(d.unitCombo, Qt::Key_Down);
        QCOMPARE(d.unitCombo->currentIndex(), 0);
        QCOMPARE(d.availableList->currentRow(), 1);
        // The key also moves the focus back to the search field.
        QCOMPARE(d.focusWidget(), d.searchEdit);

        d.quantityEdit->setText(QStringLiteral("4"));
        d.unitCombo->setCurrentIndex(1);
        // Return in the search field adds the selected drink with the quantity and unit set: 4 in
        // unit 1 gives 4 cl.
        QTest::keyClick(d.searchEdit, Qt::Key_Return);
        QCOMPARE(texts(d.consumedList), QStringList{"4 cl lime juice ***"});
        QVERIFY(d.isVisible());
        d.hide();
    }

    // An Alt chord whose button is disabled does nothing, in any field, while
    // the enabled ones still press their buttons.
    void disabledAcceleratorsTypeNothing()
    {
        Shown s;
        ToolsFixture &fx = s.fx;
        Wizard &d = *s.wizard;
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(d.pages->currentIndex(), int(BacAssistantDialog::DrinksPage));
        QVERIFY(!d.backButton->isEnabled());
        // The fault as it was: left alone, the field takes the chord as a letter.
        d.searchEdit->clear();
        QTest::keyClick(d.searchEdit, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(d.searchEdit->text(), QStringLiteral("b"));

        // Once a MainWindow exists, its event filter handles the wizard's Alt chords too.
        MainWindow main(fx.ctx); // its event filter serves every window

        d.searchEdit->setText(QStringLiteral("Zo"));
        d.quantityEdit->setText(QStringLiteral("2"));
        for (QLineEdit *field : {d.searchEdit, d.quantityEdit}) {
            field->setFocus();
            const QString before = field->text();
            QTest::keyClick(field, Qt::Key_B, Qt::AltModifier); // "<<< &Back", disabled
            QTest::keyClick(field, Qt::Key_J, Qt::AltModifier); // no accelerator at all
            // Neither chord changes the field's text or the page.
            QCOMPARE(field->text(), before);
            QCOMPARE(d.pages->currentIndex(), int(BacAssistantDialog::DrinksPage));
        }
        // AltGr (Ctrl+Alt on some keyboards) still types.
        QTest::keyClick(d.quantityEdit, Qt::Key_3, Qt::AltModifier | Qt::ControlModifier);
        // Ctrl+Alt is let through as typing, so "2" becomes "23".
        QCOMPARE(d.quantityEdit->text(), QStringLiteral("23"));

        d.hide();
    }

    void mainWindowOpensTheTools()
    {
        ToolsFixture fx;
        Bar bar(fx);
        MainWindow main(fx.ctx);
        // Once ToolCommands is built, the "Menge" and "Blut" actions and toolbar buttons 7 and 8
        // are enabled, with Ctrl+Q and Ctrl+B as the shortcuts.
        ToolCommands tools({fx.ctx, main, main.messages(), main.commands(), main});
        QVERIFY(actionOf(main, "Menge")->isEnabled());
        QVERIFY(actionOf(main, "Blut")->isEnabled());
        QCOMPARE(actionOf(main, "Menge")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(actionOf(main, "Blut")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        QVERIFY(hiButtonOf(main, 7)->isEnabled());
        QVERIFY(hiButtonOf(main, 8)->isEnabled());

        // Both the "Blut" action and button 8 open the assistant.
        QVERIFY(opens<BacAssistantDialog>([&] { actionOf(main, "Blut")->trigger(); }));
        QVERIFY(opens<BacAssistantDialog>([&] { hiButtonOf(main, 8)->click(); }));

        // The shortcuts, and the calculator takes the recipe the view shows.
        main.refillList();
        // The list is filled and shown, and showCurrentAgain makes the view show its current
        // recipe, which the calculator then takes.
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.showCurrentAgain();
        QString headline;
        {
            // Closed whatever it is, so that a wrong window cannot hang the run.
            ModalDriver driver([&](QWidget &w) {
                if (qobject_cast<QuantityCalculatorDialog *>(&w))
                    headline = control<QLabel>(w, QStringLiteral("Namelabel"))->text();
                static_cast<QDialog &>(w).accept();
            });
            QTest::keyClick(listOf(main)->searchEdit, Qt::Key_Q, Qt::ControlModifier);
        }
        // The calculator's headline names one glass of the recipe the view shows, here Olive
        // snack.
        QCOMPARE(headline, QStringLiteral("1 glass Olive snack"));
        QVERIFY(opens<BacAssistantDialog>([&] {
            QApplication::setActiveWindow(&main); // offscreen gives the activation back to nobody
            QTest::keyClick(listOf(main)->searchEdit, Qt::Key_B, Qt::ControlModifier);
        }));
    }
};

QTEST_MAIN(BacAssistantDialogTest)
#include "BacAssistantDialogTest.moc"
