// Tests of the alcohol update run: every recipe updated under the progress window.
#include "../FixtureWrites.h"

#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "gui/app/AppContext.h"
#include "gui/dialogs/ProgressWindow.h"
#include "gui/maintenance/AlcoholUpdate.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvo;

class AlcoholUpdateRunTest : public QObject {
    Q_OBJECT

private slots:
    // The pass runs under the progress window, which shows the hint, follows
    // the record numbers and is gone afterwards.
    void updatesEveryRecipeUnderTheProgressWindow()
    {
        QTemporaryDir dir;
        // The data directory is passed as a string ending in a slash; the same directory, also
        // with a slash, goes to dialogs.dataDirectory below.
        const std::string data = dir.path().toStdString() + "/";
        AppContext ctx;
        QVERIFY(Database::createAll(data).ok());
        QVERIFY(ctx.database.open(data).ok());
        ctx.dialogs.dataDirectory = dir.path() + "/";
        // Fatal errors are swallowed, so a failure shows up only in the checked results and no
        // window waits for an answer.
        ctx.dialogs.fatalError = [](const QString &) {};
        ctx.options.dashDivisor = 12;

        Ingredient spirit;
        spirit.index = 1;
        spirit.name = "Spirit";
        spirit.alkohol = 80;
        IngredientTable &zu = ctx.database.ingredients();
        mustAppend(zu.table(), [&] { return zu.write(spirit); });
        // One encoded line, ingredient 1 at quantity 4, is reused for all forty recipes, so each
        // drink's only ingredient is the 80 spirit.
        const Result<EncodedIngredients> cells = EncodeIngredients({{1, 4}});
        RecipeTable &re = ctx.database.recipes();
        for (int n = 0; n < 40; ++n) {
            Recipe r;
            r.name = "Drink " + std::to_string(n);
            r.z = cells->z;
            r.zmenge = cells->zmenge;
            // The stored alcohol value of 3 is stale on purpose; after the run every record must
            // read 80, taken from the spirit.
            r.alk = 3;
            mustAppend(re.table(), [&] { return re.write(r, false); });
        }
        // The recipe count is set by hand to the forty records appended.
        ctx.totalRecipes = 40;

        ProgressWindow progress(ctx.dialogs);
        QVERIFY(runAlcoholUpdate(ctx, progress).ok());
        QCOMPARE(progress.hintLabel()->text(),
                 QStringLiteral("The alcohol content of all drinks is being updated..."));
        // All these checks read the window after the run; the meter ends at 40, the number of
        // recipes.
        QCOMPARE(progress.stepSize(), 2);
        QCOMPARE(progress.meterValue(), 40);
        QVERIFY(!progress.isVisible());
        QVERIFY(!QApplication::overrideCursor());
        // Record numbers start at 1, so the loop visits each appended recipe once.
        for (std::uint32_t recno = 1; recno <= 40; ++recno) {
            QVERIFY(re.table().go(recno));
            QCOMPARE(re.alk(), 80);
        }
    }
};

QTEST_MAIN(AlcoholUpdateRunTest)
#include "AlcoholUpdateRunTest.moc"
