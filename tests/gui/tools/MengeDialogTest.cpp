/*
 * Tests TMengeDialog, which scales a recipe by an amount and a unit and lists each ingredient line
 * in its memo. Each test builds a ToolsFixture, writes one ingredient of each measure kind, adds a
 * recipe, and calls load() with its record and name before reading Namelabel and Ausgabememo. The
 * controls are reached directly through the dialog's public members MengeEdit, MU, ausg and
 * UpDown1. The tests cover unit captions that depend on liquidUnitFactor, the amount field's
 * limits, the scroll bar, sound and focus on showing, and the clipboard.
 */
#include "ToolsFixture.h"

#include "gui/tools/UpDown.h"
#include "gui/tools/mengedia.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

using namespace tarvo;

class MengeDialogTest : public QObject {
    Q_OBJECT

    enum Code { Rum = 1, Lime = 2, Bitters = 3, Sugar = 4, Mint = 5, Ice = 6, Gone = 77 };

    // One ingredient per measure kind, so each line format appears once. Gone is never written, so
    // a recipe slot naming it yields "not in the database!".
    static void fillIngredients(ToolsFixture &fx)
    {
        fx.addIngredient(Rum, "White rum", 80, kMeasureLiquid);
        fx.addIngredient(Lime, "Lime juice", 0, kMeasureLiquid);
        fx.addIngredient(Bitters, "Aromatic bitters", 90, kMeasureDash);
        fx.addIngredient(Sugar, "Sugar", 0, kMeasureGrams);
        fx.addIngredient(Mint, "Mint leaves", 0, kMeasurePieces);
        fx.addIngredient(Ice, "Crushed ice", 0, kMeasureNone);
    }

    static QString memo(const TMengeDialog &d) { return d.Ausgabememo->toPlainText(); }

private slots:
    // With two glasses and liquidUnitFactor 4, rum 8 becomes 8 × 2 / 4 = 4.00 oz. and lime 4
    // becomes 2.00. Dashes, grams and pieces are only multiplied: bitters 2 gives 4 dashes, sugar
    // 5 gives 10.00 g and mint 6 gives 12.00. Ice, with amount 0, shows only its name.
    void showsTheScaledRecipeInOunces()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        const int record = fx.addRecipe("Daiquiri", 56, {{Rum, 8}, {Lime, 4}, {Bitters, 2}, {Sugar, 5}, {Mint, 6}, {Ice, 0}, {Gone, 3}});
        fx.ctx.options.liquidUnitFactor = 4;
        TMengeDialog d(fx.ctx, *fx.messages);
        d.MengeEdit->setText(QStringLiteral("2"));
        d.MU[2]->setChecked(true); // a showing starts again from glasses and the first output unit
        d.ausg[1]->setChecked(true);
        d.load(record, QStringLiteral("Daiquiri"));

        QVERIFY(d.MU[0]->isChecked());
        QVERIFY(d.ausg[0]->isChecked());
        QCOMPARE(d.MU[1]->text(), QStringLiteral("oz."));
        QCOMPARE(d.MU[2]->text(), QStringLiteral("pints (US)"));
        QCOMPARE(d.MU[3]->text(), QStringLiteral("liters"));
        QCOMPARE(d.ausg[0]->text(), QStringLiteral("oz."));
        QCOMPARE(d.ausg[2]->text(), QStringLiteral("liters"));
        QCOMPARE(d.Namelabel->text(), QStringLiteral("2 glasses Daiquiri"));
        QCOMPARE(memo(d), QStringLiteral("4.00 oz. White rum\n2.00 oz. Lime juice\n4 dashes Aromatic bitters\n"
                                         "10.00 g Sugar\n12.00  Mint leaves\nCrushed ice\nnot in the database!"));

        // Every amount change and every unit click recomputes.
        d.MengeEdit->setText(QStringLiteral("3"));
        QCOMPARE(d.Namelabel->text(), QStringLiteral("3 glasses Daiquiri"));
        // Liters turn the amount into a volume of the whole drink, so the headline shows the unit
        // instead of glasses and the lines scale by that volume.
        d.MU[3]->click();
        QCOMPARE(d.Namelabel->text(), QStringLiteral("3 liters Daiquiri"));
        QVERIFY(memo(d).startsWith(QStringLiteral("70.43 oz. White rum\n")));
        d.ausg[2]->click();
        QVERIFY(memo(d).startsWith(QStringLiteral("2.00 lit. White rum\n")));
    }

    // With factor 1 the first units are centiliters: rum 4 for 3 glasses gives 12 cl, which in
    // liters prints as .12 with no leading zero.
    void centilitreCaptionsAndLines()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        const int record = fx.addRecipe("Rum Sour", 40, {{Rum, 4}});
        fx.ctx.options.liquidUnitFactor = 1;
        TMengeDialog d(fx.ctx, *fx.messages);
        d.MengeEdit->setText(QStringLiteral("3"));
        d.load(record, QStringLiteral("Rum Sour"));
        QCOMPARE(d.MU[1]->text(), QStringLiteral("centiliters"));
        QCOMPARE(d.MU[2]->text(), QStringLiteral("liters"));
        QCOMPARE(d.MU[3]->text(), QStringLiteral("pints (GB)"));
        QCOMPARE(d.ausg[0]->text(), QStringLiteral("centiliters"));
        QCOMPARE(d.ausg[1]->text(), QStringLiteral("liters"));
        QCOMPARE(memo(d), QStringLiteral("12 cl White rum"));
        d.ausg[1]->click();
        QCOMPARE(memo(d), QStringLiteral(".12 lit. White rum"));
        d.MU[1]->click();
        QCOMPARE(d.Namelabel->text(), QStringLiteral("3 cl Rum Sour"));
    }

    // The field stays between 1 and 9999: a typed 0 becomes 1, a non-digit is refused, the arrows
    // stop at both ends, and four characters is the length limit. At 1 the headline uses the
    // singular "glass".
    void amountFieldRules()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        const int record = fx.addRecipe("Rum", 80, {{Rum, 4}});
        TMengeDialog d(fx.ctx, *fx.messages);
        d.MengeEdit->setText(QStringLiteral("2"));
        d.load(record, QStringLiteral("Rum"));
        const QString before = memo(d);

        d.MengeEdit->clear(); // nothing recomputed until a character is typed
        QCOMPARE(memo(d), before);
        QCOMPARE(d.Namelabel->text(), QStringLiteral("2 glasses Rum"));

        QTest::keyClick(d.MengeEdit, Qt::Key_0);
        QCOMPARE(d.MengeEdit->text(), QStringLiteral("1"));
        QCOMPARE(d.Namelabel->text(), QStringLiteral("1 glass Rum"));

        d.MengeEdit->setText(QStringLiteral("x"));
        QCOMPARE(d.MengeEdit->text(), QStringLiteral("1"));

        d.UpDown1->downButton()->click();
        QCOMPARE(d.MengeEdit->text(), QStringLiteral("1"));
        d.UpDown1->upButton()->click();
        QCOMPARE(d.MengeEdit->text(), QStringLiteral("2"));
        QCOMPARE(d.Namelabel->text(), QStringLiteral("2 glasses Rum"));
        d.MengeEdit->setText(QStringLiteral("9999"));
        d.UpDown1->upButton()->click();
        QCOMPARE(d.MengeEdit->text(), QStringLiteral("9999"));
        QCOMPARE(d.MengeEdit->maxLength(), 4);
    }

    // Sugar 5 stays 5.00 g after liters are chosen, because the recipe has no liquid to scale by.
    // A recipe with no slots gives an empty memo but still a headline.
    void recipeWithoutLiquidAndEmptyRecipe()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        const int dry = fx.addRecipe("Sugar cube", 0, {{Sugar, 5}, {Ice, 0}});
        TMengeDialog d(fx.ctx, *fx.messages);
        d.load(dry, QStringLiteral("Sugar cube"));
        d.MU[3]->click(); // a volume of a drink without liquid: no scaling
        QCOMPARE(memo(d), QStringLiteral("5.00 g Sugar\nCrushed ice"));

        const int empty = fx.addRecipe("Nothing", 0, {});
        d.load(empty, QStringLiteral("Nothing"));
        QCOMPARE(memo(d), QString());
        QCOMPARE(d.Namelabel->text(), QStringLiteral("1 glass Nothing"));
    }

    // kMaxIngredients lines are more than the memo shows, so the scroll bar is forced on. Loading
    // a one-line recipe turns it off again.
    void scrollBarOnlyForLongLists()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        std::vector<IngredientSlot> twenty(kMaxIngredients, IngredientSlot{Rum, 1});
        const int longRecipe = fx.addRecipe("Long", 80, twenty);
        const int shortRecipe = fx.addRecipe("Short", 80, {{Rum, 1}});
        TMengeDialog d(fx.ctx, *fx.messages);
        d.load(longRecipe, QStringLiteral("Long"));
        QCOMPARE(d.Ausgabememo->blockCount(), kMaxIngredients);
        QCOMPARE(d.Ausgabememo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        d.load(shortRecipe, QStringLiteral("Short"));
        QCOMPARE(d.Ausgabememo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // A showing is expected to record sound clip 9 once. With the sounds option at 0, the next
    // showing adds nothing, so the list still has one entry.
    void showingPlaysTheEffectAndFocusesTheAmount()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        const int record = fx.addRecipe("Rum", 80, {{Rum, 4}});
        TMengeDialog d(fx.ctx, *fx.messages);
        d.load(record, QStringLiteral("Rum"));
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(fx.output->clips(), QList<int>{9});
        QCOMPARE(d.focusWidget(), d.MengeEdit);
        d.Ausgabememo->setFocus(); // the list only shows: the focus goes back
        QCOMPARE(d.focusWidget(), d.MengeEdit);
        d.hide();

        fx.ctx.options.sounds = 0;
        d.show();
        QCOMPARE(fx.output->clips(), QList<int>{9});
        d.hide();
    }

    // answerNextMessage is set up before the copy because the copy shows a confirmation. The
    // clipboard gets the headline, an empty line and each ingredient line ending in a newline, so
    // the text ends with a newline, unlike the memo.
    void clipboardGetsHeadlineAndLines()
    {
        ToolsFixture fx;
        fillIngredients(fx);
        const int record = fx.addRecipe("Daiquiri", 56, {{Rum, 8}, {Ice, 0}});
        TMengeDialog d(fx.ctx, *fx.messages);
        d.load(record, QStringLiteral("Daiquiri"));
        fx.answerNextMessage();
        d.Zwischenablage1Click();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("1 glass Daiquiri\n\n2.00 oz. White rum\nCrushed ice\n"));
        QCOMPARE(fx.shownMessages, QStringList{QStringLiteral("The text has been copied to the clipboard.")});
    }
};

QTEST_MAIN(MengeDialogTest)
#include "MengeDialogTest.moc"
