// Export and import of recipes through the File menu of a running program.
#include "MaintenanceFixture.h"

#include "../mainwindow/MainWindowParts.h"
#include "core/exchange/RecipeFormats.h"
#include "gui/app/Program.h"
#include "gui/maintenance/ExchangeCommands.h"
#include "gui/mainwindow/MainWindow.h"

#include <QFile>
#include <QMenu>
#include <QTest>

using namespace tarvo;

namespace {

// A running program over a fixture; files are "chosen" without a dialog and
// message boxes are answered by a script.
struct Running {
    explicit Running(ProgramFixture &fx)
    {
        // Before the start, the fixture directory gets an ICONS folder holding MARK.PNG, drawn as
        // a 19 by 19 red square.
        QDir(fx.qdata()).mkpath(QStringLiteral("ICONS"));
        ProgramFixture::picture(QSize(19, 19), Qt::red).save(fx.qdata() + QStringLiteral("ICONS/MARK.PNG"));
        StartOptions options;
        options.executableDir = fx.dir.path();
        options.settingsFile = fx.settingsFile();
        // Messages raised during startup are ignored; a failed start ends the test run through
        // qFatal.
        options.message = [](const QString &, const QString &) {};
        program = Program::start(options);
        if (!program)
            qFatal("the program did not start");
        program->show();
        // The script is attached to the program's own message dialog once the window is shown; it
        // answers each box from `answers` and notes each one in `said`.
        script = std::make_unique<ModalScript>(program->messages());
    }
    // The main window is closed before the program itself is released by its unique_ptr.
    ~Running() { program->mainWindow().close(); }

    AppContext &ctx() { return program->context(); }
    // Replaces the file dialog: the next export or import gets `path` and filter index `filter`
    // without asking. In the rows below, 0 gives JSON, 1 CSV and 2 Markdown.
    void choose(const QString &path, int filter = 0)
    {
        program->exchange().setFileChooser(
            [path, filter](bool, const QString &, const QStringList &) { return FileChoice{path, filter}; });
    }
    void trigger(const char *id) { actionOf(program->mainWindow(), id)->trigger(); }

    std::unique_ptr<Program> program;
    std::unique_ptr<ModalScript> script;
};

// If the file cannot be opened, readAll yields an empty array, and the checks on its contents then
// fail.
QByteArray contents(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QStringList namesIn(const DocumentRead &read)
{
    QStringList names;
    for (const ExchangeRecipe &r : read.document.recipes)
        names << QString::fromStdString(r.name);
    return names;
}

// Three recipes; Zombie has category 2, so "KAT = 1" lists the other two.
void writeSource(ProgramFixture &fx)
{
    Recipe zombie = ProgramFixture::recipe("Zombie");
    zombie.kat = 2;
    fx.addRecipes({ProgramFixture::recipe("Daiquiri"), ProgramFixture::recipe("Mojito", {{1, 5}, {2, 2}, {4, 1}}),
                   zombie});
}

// The export of Daiquiri and Mojito, as the first test makes it.
QString exportListed(ProgramFixture &fx, const QString &path)
{
    // Yes at the question exports only the listed recipes, which the KAT = 1 query narrows to
    // Daiquiri and Mojito. The program closes when `run` goes out of scope at return.
    writeSource(fx);
    Running run(fx);
    RecipeTable &re = run.ctx().database.recipes();
    // The later imports rely on this exact list, so a refused query stops the run.
    if (!re.table().setQuery("KAT = 1").ok())
        qFatal("query refused");
    // The list is refilled so that it shows the recipes the query now leaves.
    run.program->mainWindow().refillList();
    run.choose(path);
    run.script->answers = {mrYes};
    run.trigger("ExportRecipes");
    // The chooser returns the path without a suffix, and the JSON export adds ".json".
    return path + QStringLiteral(".json");
}

} // namespace

class ExchangeCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void menuItems();
    void exportChoices_data();
    void exportChoices();
    void importSkipsExistingAndRefreshes();
    void refusedFileWritesNothing_data();
    void refusedFileWritesNothing();
};

void ExchangeCommandsTest::menuItems()
{
    ProgramFixture fx;
    Running run(fx);
    for (const char *id : {"ExportRecipes", "ImportRecipes"}) {
        QAction *item = actionOf(run.program->mainWindow(), id);
        QVERIFY(item->isEnabled());
        // Each action's parent must be the File menu itself.
        const QMenu *menu = qobject_cast<QMenu *>(item->parent());
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&File"));
    }
    QCOMPARE(actionOf(run.program->mainWindow(), "ExportRecipes")->text(), QStringLiteral("&Export recipes..."));
    QCOMPARE(actionOf(run.program->mainWindow(), "ImportRecipes")->text(), QStringLiteral("&Import recipes..."));
}

void ExchangeCommandsTest::exportChoices_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("names");
    const QStringList listed{QStringLiteral("Daiquiri"), QStringLiteral("Mojito")};
    const QStringList all = listed + QStringList{QStringLiteral("Zombie")};
    // Each row pairs an answer to the export question with a filter. Yes exports the list
    // (Daiquiri, Mojito), No exports all three, and Cancel writes nothing. The filter picks both
    // the format and the file suffix.
    QTest::newRow("the list as JSON, suffix added") << int(mrYes) << 0 << "out.json" << listed;
    QTest::newRow("all as CSV") << int(mrNo) << 1 << "out.csv" << all;
    QTest::newRow("all as Markdown") << int(mrNo) << 2 << "out.md" << all;
    QTest::newRow("close box: nothing") << int(mrCancel) << 0 << "out.json" << QStringList();
}

void ExchangeCommandsTest::exportChoices()
{
    QFETCH(int, answer);
    QFETCH(int, filter);
    QFETCH(QString, file);
    QFETCH(QStringList, names);
    ProgramFixture fx;
    writeSource(fx);
    Running run(fx);
    QVERIFY(run.ctx().database.recipes().table().setQuery("KAT = 1").ok());
    run.program->mainWindow().refillList();
    // The chosen name "out" has no suffix; the row's file name holds the suffix the export must
    // add.
    run.choose(fx.dir.filePath(QStringLiteral("out")), filter);
    run.script->answers = {answer};
    run.trigger("ExportRecipes");

    const QString path = fx.dir.filePath(file);
    // A file must exist exactly when names are expected, so the Cancel row checks that no file was
    // written.
    QCOMPARE(QFile::exists(path), !names.isEmpty());
    if (names.isEmpty())
        return;
    // With two listed recipes, the message starts "Message|2 recipe(s) exported". On a mismatch,
    // every noted message is printed, joined by ';'.
    QVERIFY2(run.script->said.last().startsWith(QStringLiteral("Message|%1 recipe(s) exported").arg(names.size())),
             qPrintable(run.script->said.join(QLatin1Char(';'))));
    const QByteArray text = contents(path);
    // Markdown is not read back here. Its bytes must contain each exported name, and "Zombie" only
    // when it was exported.
    if (filter == 2) {
        for (const QString &name : names)
            QVERIFY2(text.contains(name.toUtf8()), qPrintable(name));
        QCOMPARE(text.contains("Zombie"), names.contains(QStringLiteral("Zombie")));
    } else {
        // JSON and CSV are parsed back without problems, and the names must match in order.
        const DocumentRead read = filter == 0 ? RecipesFromJson(text.toStdString()) : RecipesFromCsv(text.toStdString());
        QVERIFY(read.problems.empty());
        QCOMPARE(namesIn(read), names);
    }
}

void ExchangeCommandsTest::importSkipsExistingAndRefreshes()
{
    ProgramFixture source;
    // The source export holds Daiquiri and Mojito.
    const QString file = exportListed(source, source.dir.filePath(QStringLiteral("listed")));
    QVERIFY(QFile::exists(file));

    // The target knows white rum and has its own Daiquiri.
    ProgramFixture fx;
    {
        // The target tables are written before the program starts, so it opens them with one
        // recipe and one ingredient.
        Database db;
        QVERIFY(db.open(fx.data()).ok());
        Ingredient rum;
        rum.index = 1;
        rum.name = "white rum";
        rum.alkohol = 80;
        QVERIFY(xbase::appendRecord(db.ingredients().table(), [&] { return db.ingredients().write(rum); }).ok());
        // This Daiquiri has a different amount of rum; the import skips the incoming one by name,
        // not by contents.
        const Recipe own = ProgramFixture::recipe("Daiquiri", {{1, 6}});
        QVERIFY(xbase::appendRecord(db.recipes().table(), [&] { return db.recipes().write(own, true); }).ok());
    }
    Running run(fx);
    QCOMPARE(listOf(run.program->mainWindow())->count(), 1);
    run.choose(file);
    run.trigger("ImportRecipes");

    // The import asks no question, so exactly one message, the summary, is shown.
    QCOMPARE(run.script->said.size(), 1);
    const QString summary = run.script->said.last();
    QVERIFY2(summary.startsWith(QStringLiteral("Message|1 recipe(s) imported.")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("Skipped, the name exists: Daiquiri")), qPrintable(summary));
    // White rum matches the existing ingredient by name, while lime juice and egg from Mojito are
    // created.
    QVERIFY2(summary.contains(QStringLiteral("New ingredients: lime juice, egg")), qPrintable(summary));

    // The tables are open again, the list and the pick lists follow them.
    QVERIFY(run.ctx().database.isOpen());
    // Two recipes: the target's own Daiquiri and the imported Mojito.
    QCOMPARE(run.ctx().totalRecipes, 2);
    QCOMPARE(listOf(run.program->mainWindow())->count(), 2);
    QStringList ingredients;
    // The ingredient pick list is rebuilt after the import and must now offer the new ingredient.
    for (const PickEntry &e : run.ctx().pickLists.ingredients.entries())
        ingredients << QString::fromStdString(e.text);
    QVERIFY2(ingredients.contains(QStringLiteral("lime juice")), qPrintable(ingredients.join(',')));

    // Importing the same file again adds nothing.
    run.trigger("ImportRecipes");
    // On the second import both names already exist, so nothing is added and the count stays at 2.
    QVERIFY(run.script->said.last().startsWith(QStringLiteral("Message|0 recipe(s) imported.")));
    QCOMPARE(listOf(run.program->mainWindow())->count(), 2);
}

void ExchangeCommandsTest::refusedFileWritesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QStringList>("shown");
    // This valid one-recipe document is used only in the read-only row, where the refusal comes
    // from the mode and not from the file.
    const QByteArray good = R"({"format": "tarvo-recipes", "version": 1, "recipes": [{"name": "Gimlet", "ingredients": []}]})";
    QTest::newRow("not JSON") << "bad.json" << QByteArray("{\"format\": ") << false
                              << QStringList{QStringLiteral("Error|Nothing was imported:")};
    QTest::newRow("unknown version")
        << "bad.json" << QByteArray(R"({"format": "tarvo-recipes", "version": 9, "recipes": []})") << false
        << QStringList{QStringLiteral("Error|Nothing was imported:"), QStringLiteral("version")};
    // Both broken recipes, one with a name too long and one with a negative quantity, must each be
    // named by its index.
    QTest::newRow("two bad recipes, both named")
        << "bad.json"
        << QByteArray(R"({"format": "tarvo-recipes", "version": 1, "recipes": [)"
                      R"({"name": "A name far too long for the recipe table", "ingredients": []},)"
                      R"({"name": "Sour", "ingredients": [{"name": "gin", "quantity": -3, "unit": "cl"}]}]})")
        << false << QStringList{QStringLiteral("recipes[0]"), QStringLiteral("recipes[1]")};
    QTest::newRow("CSV without its header") << "bad.csv" << QByteArray("Gimlet;gin\n") << false
                                            << QStringList{QStringLiteral("Error|Nothing was imported:")};
    QTest::newRow("read-only mode") << "good.json" << good << true << QStringList{QStringLiteral("are read-only, so Tarvo Cocktails cannot change them.")};
}

void ExchangeCommandsTest::refusedFileWritesNothing()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readOnly);
    QFETCH(QStringList, shown);
    ProgramFixture fx;
    writeSource(fx);
    const QString path = fx.dir.filePath(file);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    Running run(fx);
    // Read-only mode is switched on after the start and before the import.
    run.ctx().readOnly = readOnly;
    // Comparing the hash of the data files before and after proves that a refused import changes
    // no byte.
    const QByteArray before = fx.dataHash();
    run.choose(path);
    run.trigger("ImportRecipes");
    QCOMPARE(run.script->said.size(), 1);
    for (const QString &part : shown)
        QVERIFY2(run.script->said.last().contains(QString(part).replace(QLatin1Char('\r'), QLatin1Char('\n'))),
                 qPrintable(run.script->said.last()));
    QCOMPARE(fx.dataHash(), before);
    QVERIFY(run.ctx().database.isOpen());
    // The list still shows the three recipes from writeSource, since the tables are unchanged and
    // unfiltered.
    QCOMPARE(listOf(run.program->mainWindow())->count(), 3);
}

QTEST_MAIN(ExchangeCommandsTest)
#include "ExchangeCommandsTest.moc"
