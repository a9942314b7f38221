// Tests of the quantity calculator dialog: units, the amount field, lists, clipboard.
#include "ToolsFixture.h"

#include "gui/tools/UpDownArrows.h"
#include "gui/tools/QuantityCalculatorDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

using namespace tarvo;

// Tests QuantityCalculatorDialog through the Calculator wrapper below, with a fresh ToolsFixture
// per test. The tests cover amounts scaled by the number and unit chosen, captions that depend on
// liquidUnitFactor, the amount field's limits, the scroll bar policy, sound and focus on showing,
// and the clipboard.
class QuantityCalculatorDialogTest : public QObject {
    Q_OBJECT

    enum Code { Rum = 1, Lime = 2, Bitters = 3, Sugar = 4, Mint = 5, Ice = 6, Gone = 77 };

    // One ingredient of each measure kind. Gone (77) is never written, so a recipe slot naming it
    // shows "not in the database!".
    static void fillIngredients(ToolsFixture &fx)
    {
        fx.addIngredient(Rum, "White rum", 80, kMeasureLiquid);
        fx.addIngredient(Lime, "Lime juice", 0, kMeasureLiquid);
        fx.addIngredient(Bitters, "Aromatic bitters", 90, kMeasureDash);
        fx.addIngredient(Sugar, "Sugar", 0, kMeasureGrams);
        fx.addIngredient(Mint, "Mint leaves", 0, kMeasurePieces);
        fx.addIngredient(Ice, "Crushed ice", 0, kMeasureNone);
    }

    // The dialog on the fixture, with its controls found by object name.
    struct Calculator : QuantityCalculatorDialog {
        // The dialog takes the database, options, sound output, dialog settings and the fixture's
        // message dialog, all owned by the fixture.
        explicit Calculator(ToolsFixture &fx)
            : QuantityCalculatorDialog(fx.ctx.database, fx.ctx.options, fx.ctx.sounds, fx.ctx.dialogs, *fx.messages)
        {
        }
        // These initialisers run after the QuantityCalculatorDialog constructor, so the named
        // controls already exist.
        QLineEdit *amountEdit = control<QLineEdit>(*this, QStringLiteral("MengeEdit"));
        UpDownArrows *amountArrows = control<UpDownArrows>(*this, QStringLiteral("UpDown1"));
        // Index 0 holds MU1 and index 3 holds MU4; the output array likewise starts at ausg1.
        std::array<QRadioButton *, kInputUnits> inputUnitButtons = {
            control<QRadioButton>(*this, QStringLiteral("MU1")), control<QRadioButton>(*this, QStringLiteral("MU2")),
            control<QRadioButton>(*this, QStringLiteral("MU3")), control<QRadioButton>(*this, QStringLiteral("MU4"))};
        std::array<QRadioButton *, kOutputUnits> outputUnitButtons = {
            control<QRadioButton>(*this, QStringLiteral("ausg1")),
            control<QRadioButton>(*this, QStringLiteral("ausg2")),
            control<QRadioButton>(*this, QStringLiteral("ausg3"))};
        QLabel *nameLabel = control<QLabel>(*this, QStringLiteral("Namelabel"));
        QPlainTextEdit *textMemo = control<QPlainTextEdit>(*this, QStringLiteral("Ausgabememo"));
        QAction *copyAction = control<QAction>(*this, QStringLiteral("copyAction"));
    };

    // The memo's plain text, one ingredient per line.
    static QString memo(const Calculator &d) { return d.textMemo->toPlainText(); }

private slots:
    // Two glasses with liquidUnitFactor 4 turn rum 8 into 8 × 2 / 4 = 4.00 oz. and lime 4 into
    // 2.00. Dashes, grams and pieces are only multiplied, giving 4 dashes, 10.00 g and 12.00. Ice,
    // with amount 0, shows only its name.
    void showsTheScaledRecipeInOunces()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        const int record = fx.addRecipe("Daiquiri", 56, {{Rum, 8}, {Lime, 4}, {Bitters, 2}, {Sugar, 5}, {Mint, 6}, {Ice, 0}, {Gone, 3}});
        fx.ctx.options.liquidUnitFactor = 4;
        Calculator d(fx);
        d.amountEdit->setText(QStringLiteral("2"));
        d.inputUnitButtons[2]->setChecked(true); // a showing starts again from glasses and the first output unit
        d.outputUnitButtons[1]->setChecked(true);
        d.load(record, QStringLiteral("Daiquiri"));

        QVERIFY(d.inputUnitButtons[0]->isChecked());
        QVERIFY(d.outputUnitButtons[0]->isChecked());
        QCOMPARE(d.inputUnitButtons[1]->text(), QStringLiteral("oz."));
        QCOMPARE(d.inputUnitButtons[2]->text(), QStringLiteral("pints (US)"));
        QCOMPARE(d.inputUnitButtons[3]->text(), QStringLiteral("liters"));
        QCOMPARE(d.outputUnitButtons[0]->text(), QStringLiteral("oz."));
        QCOMPARE(d.outputUnitButtons[2]->text(), QStringLiteral("liters"));
        QCOMPARE(d.nameLabel->text(), QStringLiteral("2 glasses Daiquiri"));
        QCOMPARE(memo(d), QStringLiteral("4.00 oz. White rum\n2.00 oz. Lime juice\n4 dashes Aromatic bitters\n"
                                         "10.00 g Sugar\n12.00  Mint leaves\nCrushed ice\nnot in the database!"));

        // Every amount change and every unit click recomputes.
        d.amountEdit->setText(QStringLiteral("3"));
        QCOMPARE(d.nameLabel->text(), QStringLiteral("3 glasses Daiquiri"));
        // Liters make the amount a volume of the whole drink, so the headline shows the unit
        // instead of glasses and the lines scale by that volume.
        d.inputUnitButtons[3]->click();
        QCOMPARE(d.nameLabel->text(), QStringLiteral("3 liters Daiquiri"));
        QVERIFY(memo(d).startsWith(QStringLiteral("67.63 oz. White rum\n")));
        d.outputUnitButtons[2]->click();
        QVERIFY(memo(d).startsWith(QStringLiteral("2.00 lit. White rum\n")));
    }

    // With factor 1 the first unit is centiliters: rum 4 for 3 glasses gives 12 cl, which in
    // liters prints as .12 with no leading zero.
    void centilitreCaptionsAndLines()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        const int record = fx.addRecipe("Rum Sour", 40, {{Rum, 4}});
        fx.ctx.options.liquidUnitFactor = 1;
        Calculator d(fx);
        d.amountEdit->setText(QStringLiteral("3"));
        d.load(record, QStringLiteral("Rum Sour"));
        QCOMPARE(d.inputUnitButtons[1]->text(), QStringLiteral("centiliters"));
        QCOMPARE(d.inputUnitButtons[2]->text(), QStringLiteral("liters"));
        QCOMPARE(d.inputUnitButtons[3]->text(), QStringLiteral("pints (GB)"));
        QCOMPARE(d.outputUnitButtons[0]->text(), QStringLiteral("centiliters"));
        QCOMPARE(d.outputUnitButtons[1]->text(), QStringLiteral("liters"));
        QCOMPARE(memo(d), QStringLiteral("12 cl White rum"));
        d.outputUnitButtons[1]->click();
        QCOMPARE(memo(d), QStringLiteral(".12 lit. White rum"));
        d.inputUnitButtons[1]->click();
        QCOMPARE(d.nameLabel->text(), QStringLiteral("3 cl Rum Sour"));
    }

    void amountFieldRules()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        const int record = fx.addRecipe("Rum", 80, {{Rum, 4}});
        Calculator d(fx);
        d.amountEdit->setText(QStringLiteral("2"));
        d.load(record, QStringLiteral("Rum"));
        QVERIFY(!memo(d).isEmpty());
        QVERIFY(d.copyAction->isEnabled());

        // An emptied field shows no result (not the last one) and offers none to copy.
        QTest::keyClick(d.amountEdit, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A followed by Backspace empties the field by typing rather than through setText.
        // The result, the headline and the copy action must all go, instead of keeping the last
        // values.
        QTest::keyClick(d.amountEdit, Qt::Key_Backspace);
        QCOMPARE(d.amountEdit->text(), QString());
        QCOMPARE(memo(d), QString());
        QCOMPARE(d.nameLabel->text(), QString());
        QVERIFY(!d.copyAction->isEnabled());

        // A typed 0 is raised to 1, the least amount allowed, and the result and the copy action
        // return.
        QTest::keyClick(d.amountEdit, Qt::Key_0);
        QCOMPARE(d.amountEdit->text(), QStringLiteral("1"));
        QCOMPARE(d.nameLabel->text(), QStringLiteral("1 glass Rum"));
        QVERIFY(!memo(d).isEmpty());
        QVERIFY(d.copyAction->isEnabled());

        // A non-digit is refused, and the field keeps its last text.
        d.amountEdit->setText(QStringLiteral("x"));
        QCOMPARE(d.amountEdit->text(), QStringLiteral("1"));

        // The arrows stop at 1 and at 9999, and the field accepts at most four characters.
        d.amountArrows->downButton()->click();
        QCOMPARE(d.amountEdit->text(), QStringLiteral("1"));
        d.amountArrows->upButton()->click();
        QCOMPARE(d.amountEdit->text(), QStringLiteral("2"));
        QCOMPARE(d.nameLabel->text(), QStringLiteral("2 glasses Rum"));
        d.amountEdit->setText(QStringLiteral("9999"));
        d.amountArrows->upButton()->click();
        QCOMPARE(d.amountEdit->text(), QStringLiteral("9999"));
        QCOMPARE(d.amountEdit->maxLength(), 4);
    }

    // Sugar 5 stays 5.00 g after liters are chosen, because the recipe has no liquid to scale by.
    // A recipe with no slots gives an empty memo but still a headline in the singular.
    void recipeWithoutLiquidAndEmptyRecipe()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        const int dry = fx.addRecipe("Sugar cube", 0, {{Sugar, 5}, {Ice, 0}});
        Calculator d(fx);
        d.load(dry, QStringLiteral("Sugar cube"));
        d.inputUnitButtons[3]->click(); // a volume of a drink without liquid: no scaling
        QCOMPARE(memo(d), QStringLiteral("5.00 g Sugar\nCrushed ice"));

        const int empty = fx.addRecipe("Nothing", 0, {});
        d.load(empty, QStringLiteral("Nothing"));
        QCOMPARE(memo(d), QString());
        QCOMPARE(d.nameLabel->text(), QStringLiteral("1 glass Nothing"));
    }

    // kMaxIngredients lines are more than the memo shows, so the scroll bar is forced on. A
    // one-line recipe turns it off on the next load.
    void scrollBarOnlyForLongLists()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        std::vector<IngredientSlot> twenty(kMaxIngredients, IngredientSlot{Rum, 1});
        const int longRecipe = fx.addRecipe("Long", 80, twenty);
        const int shortRecipe = fx.addRecipe("Short", 80, {{Rum, 1}});
        Calculator d(fx);
        d.load(longRecipe, QStringLiteral("Long"));
        QCOMPARE(d.textMemo->blockCount(), kMaxIngredients);
        QCOMPARE(d.textMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        d.load(shortRecipe, QStringLiteral("Short"));
        QCOMPARE(d.textMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // Showing is expected to record sound clip 9 once and to put the focus on the amount field.
    // With the sounds option at 0, the next showing adds no clip.
    void showingPlaysTheEffectAndFocusesTheAmount()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        const int record = fx.addRecipe("Rum", 80, {{Rum, 4}});
        Calculator d(fx);
        d.load(record, QStringLiteral("Rum"));
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(fx.output->clips(), QList<int>{9});
        QCOMPARE(d.focusWidget(), d.amountEdit);
        d.textMemo->setFocus(); // the list only shows: the focus goes back
        QCOMPARE(d.focusWidget(), d.amountEdit);
        d.hide();

        fx.ctx.options.sounds = 0;
        d.show();
        QCOMPARE(fx.output->clips(), QList<int>{9});
        d.hide();
    }

    // answerNextMessage is set up before copyLines because the copy shows a confirmation. The
    // clipboard gets the headline, an empty line and each line ending in a newline.
    void clipboardGetsHeadlineAndLines()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        const int record = fx.addRecipe("Daiquiri", 56, {{Rum, 8}, {Ice, 0}});
        Calculator d(fx);
        d.load(record, QStringLiteral("Daiquiri"));
        fx.answerNextMessage();
        d.copyLines();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("1 glass Daiquiri\n\n2.00 oz. White rum\nCrushed ice\n"));
        QCOMPARE(fx.shownMessages, QStringList{QStringLiteral("The text has been copied to the clipboard.")});
    }
};

// Creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(QuantityCalculatorDialogTest)
#include "QuantityCalculatorDialogTest.moc"
