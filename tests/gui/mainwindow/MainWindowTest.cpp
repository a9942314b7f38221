// Tests of the main window: start-up, settings, exit, the list, menus, frame and toolbar.
#include "ProgramFixture.h"

#include "MainWindowParts.h"
#include "core/config/Options.h"
#include "gui/app/AppContext.h"
#include "gui/app/Program.h"
#include "gui/app/ReadOnlyNotice.h"
#include "gui/app/RunningInstance.h"
#include "gui/dialogs/SkinnedDialog.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/LowerPanel.h"
#include "gui/mainwindow/MainFrame.h"
#include "gui/mainwindow/RecipeList.h"
#include "gui/mainwindow/ToolbarPanel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QMenu>
#include <QDialog>
#include <QTabWidget>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarvo;

namespace {

// A start attempt's outcome: `program` is null when the start was refused, and `messages` collects
// the text of every message the program posted while starting.
struct Started {
    std::unique_ptr<Program> program;
    QStringList messages;
};

// Starts a program the portable way: the executable directory is the fixture's own directory and
// the settings file is the fixture's. Each message is appended to `messages` instead of being
// shown, and its caption is dropped. Callers check `program` before anything else.
Started start(ProgramFixture &fx, const QStringList &args = {})
{
    Started s;
    StartOptions options;
    options.arguments = args;
    options.executableDir = fx.dir.path();
    options.settingsFile = fx.settingsFile();
    options.message = [&s](const QString &text, const QString &) { s.messages << text; };
    s.program = Program::start(options);
    return s;
}

// The texts of all list entries, top to bottom, so that a whole sort order can be compared in one
// step.
QStringList listTexts(RecipeList &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.entryText(i);
    return out;
}

// Keys go to the list's search field, because that field drives the selection. Up, Down, PageUp,
// PageDown and Return are all sent from there in the tests below.
void key(MainWindow &main, Qt::Key k)
{
    QTest::keyClick(listOf(main)->searchEdit, k);
}

} // namespace

// Each private slot is one test case, run in declaration order by QTEST_MAIN. Every case builds
// its own ProgramFixture, so no case depends on files written by another.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void portableStartWritesTheSettings();
    void installedLayoutComesFromTheSettings();
    void switchesAndDebugReport();
    void missingPlaceholderOrFramePicturesStopTheStart();
    void secondProcessCannotOpenTheTables();
    void laterStartBringsTheWindowToTheFront();
    void readOnlyRunLeavesTheDataUntouched();
    void exitWritesTheConfiguration();
    void listFillsSortedWithCountLabel();
    void everyMenuItemIsACommandAndOnlyBuiltOnesWork();
    void printCommandsOpenThePrintDialog();
    void typeAheadAndKeysMoveTheSelection();
    void arrowButtonsMoveTheSelection();
    void awkwardRecipesAreComposed();
    void placementFollowsTheSavedRectangle();
    void maximizedStartReturnsToTheSavedRectangle();
    void smallestWindowListsEightRecipesAndFitsLongNames();
    void framePiecesLandWhereTheyBelong();
    void bannerRidgeContinuesTheFrameBand();
    void lowColourScreenForcesThePlainMotif();
    void toolbarPitchAndButtonSets();
};

// With the executable directory holding the data, the data directory is the fixture's data folder.
// Pictures come from root + "PIC/", and sounds fall back to the data folder. The start also
// records the program root and release "14" in the settings file.
void MainWindowTest::portableStartWritesTheSettings()
{
    ProgramFixture fx;
    fx.addRecipes({ProgramFixture::recipe("Daiquiri")});
    Started s = start(fx);
    // The joined messages become the failure text, so a refused start shows the reason it gave.
    QVERIFY2(s.program, qPrintable(s.messages.join(QLatin1Char('|'))));
    const DirectorySet &dirs = s.program->context().dirs;
    QCOMPARE(QString::fromStdString(dirs.data), QString::fromStdString(fx.data()));
    QCOMPARE(QString::fromStdString(dirs.pic), QString::fromStdString(fx.root() + "PIC/"));
    QCOMPARE(QString::fromStdString(dirs.sound), QString::fromStdString(fx.data()));
    QSettings settings(fx.settingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Program")).toString(), QString::fromStdString(fx.root()));
    QCOMPARE(settings.value(QStringLiteral("Release")).toString(), QStringLiteral("14"));
    QCOMPARE(s.program->context().totalRecipes, 1);
    // The print button opens its menu instead of acting on a click.
    MainWindow &main = s.program->mainWindow();
    // The high-colour print button (number 10) carries the very menu that owns the DruckCurrent
    // item. Its low-colour twin pops up at once on a press.
    QCOMPARE(hiButtonOf(main, 10)->menu(), qobject_cast<QMenu *>(actionOf(main, "DruckCurrent")->parent()));
    QCOMPARE(loButtonOf(main, 10)->popupMode(), QToolButton::InstantPopup);
}

// Installed layout: the executable directory does not exist, so the program root can only come
// from the settings. The "PROGRAM" key is written in upper case with padding on both sides of the
// value. The check expects the trimmed root with its trailing slash.
void MainWindowTest::installedLayoutComesFromTheSettings()
{
    ProgramFixture fx;
    QTemporaryDir sounds;
    // An empty file named Tarvo is placed in the directory that the settings name.
    QFile exe(fx.dir.filePath(QStringLiteral("Tarvo")));
    QVERIFY(exe.open(QIODevice::WriteOnly));
    exe.close();
    {
        QSettings settings(fx.settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("PROGRAM"), QStringLiteral("  ") + fx.dir.path() + QStringLiteral("  "));
        settings.setValue(QStringLiteral("sound"), sounds.path());
        settings.setValue(QStringLiteral("pic"), fx.dir.filePath(QStringLiteral("PIC")));
    }
    StartOptions options;
    options.executableDir = QStringLiteral("/nonexistent");
    options.settingsFile = fx.settingsFile();
    options.message = [](const QString &, const QString &) {};
    std::unique_ptr<Program> program = Program::start(options);
    QVERIFY(program);
    QCOMPARE(QString::fromStdString(program->context().dirs.program), QString::fromStdString(fx.root()));
    // The sound folder comes back from the settings with a slash appended.
    QCOMPARE(QString::fromStdString(program->context().dirs.sound), sounds.path() + QLatin1Char('/'));
}

// The switches are matched regardless of case: "DEBUG" and "werbung" set debug and advertising,
// and leave maintenance off. Debug produces exactly one report message, which starts with the
// program path and ends with the release date.
void MainWindowTest::switchesAndDebugReport()
{
    ProgramFixture fx;
    Started s = start(fx, {QStringLiteral("DEBUG"), QStringLiteral("werbung")});
    QVERIFY(s.program);
    const CommandLineSwitches &sw = s.program->context().switches;
    QVERIFY(sw.debug);
    QVERIFY(sw.advertising);
    QVERIFY(!sw.maintenance);
    QCOMPARE(s.messages.size(), 1);
    QVERIFY(s.messages[0].startsWith(QStringLiteral("program: ")));
    QVERIFY(s.messages[0].contains(QStringLiteral("recipes: 0")));
    QVERIFY(s.messages[0].endsWith(QStringLiteral("release: 02/23/2004")));

    // While the first program is alive, a second start fails because the tables are held. Once the
    // first is destroyed, a start with the same switches in the other order succeeds. Without
    // DEBUG it posts no message.
    Started second = start(fx, {QStringLiteral("noscroll"), QStringLiteral("canr")});
    QVERIFY(!second.program); // the first one still holds the tables
    s.program.reset();
    Started third = start(fx, {QStringLiteral("canr"), QStringLiteral("noscroll")});
    QVERIFY(third.program);
    QVERIFY(third.program->context().switches.maintenance);
    QVERIFY(third.program->context().switches.noScroll);
    QVERIFY(third.messages.isEmpty());
}

// Without DEFAULT.BMP the start stops with the reinstall message, and the hash of the data folder
// is unchanged. A missing frame picture (ORI_DR.BMP) also stops the start.
void MainWindowTest::missingPlaceholderOrFramePicturesStopTheStart()
{
    {
        ProgramFixture fx;
        QFile::remove(fx.qdata() + QStringLiteral("DEFAULT.BMP"));
        const QByteArray before = fx.dataHash();
        Started s = start(fx);
        QVERIFY(!s.program);
        QCOMPARE(s.messages, QStringList{QStringLiteral("Please reinstall Tarvo Cocktails.")});
        QCOMPARE(fx.dataHash(), before);
    }
    {
        ProgramFixture fx;
        QFile::remove(fx.qdata() + QStringLiteral("ORI_DR.BMP"));
        Started s = start(fx);
        QVERIFY(!s.program);
    }
}

// The child process tries to open the tables that the parent's running program holds. The child
// exits with 0 on success and 3 on failure, and the test expects 3. `_exit` ends the child without
// running the parent's atexit handlers or flushing its buffers.
void MainWindowTest::secondProcessCannotOpenTheTables()
{
    ProgramFixture fx;
    Started s = start(fx);
    QVERIFY(s.program);
    const std::string data = fx.data();
    const pid_t child = fork();
    if (child == 0) {
        Database other;
        _exit(other.open(data) ? 0 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 3);
}

// The main window is first minimized behind another active window. The request from a later start
// must therefore both restore the window and activate it.
void MainWindowTest::laterStartBringsTheWindowToTheFront()
{
    ProgramFixture fx;
    fx.addRecipes({ProgramFixture::recipe("Daiquiri")});
    Started s = start(fx);
    QVERIFY(s.program);
    MainWindow &main = s.program->mainWindow();
    s.program->show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QWidget elsewhere; // another program's window has the focus
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    main.showMinimized();

    RunningInstance later(fx.qdata());
    QVERIFY(later.askRunningCopyToShow());
    QTRY_VERIFY(main.isActiveWindow());
    QVERIFY(!main.isMinimized());
}

// A write-protected KA.DAT makes the whole run read-only. The data hash taken before the start
// must match the one after the window closes. Closing would otherwise write the configuration, as
// exitWritesTheConfiguration shows.
void MainWindowTest::readOnlyRunLeavesTheDataUntouched()
{
    ProgramFixture fx;
    fx.addRecipes({ProgramFixture::recipe("Daiquiri")});
    QVERIFY(chmod((fx.data() + "KA.DAT").c_str(), 0444) == 0);
    const QByteArray before = fx.dataHash();
    {
        Started s = start(fx);
        QVERIFY(s.program);
        QVERIFY(s.program->context().readOnly);
        // Announced once, in the count label, which says why in its tool tip.
        const QLabel *count = listOf(s.program->mainWindow())->countLabel;
        // The label may use its long or its short form, depending on the width available; either
        // one must fit inside the label.
        QVERIFY2(count->text() == QStringLiteral("1 Recipe, read-only") || count->text() == QStringLiteral("1, read-only"),
                 qPrintable(count->text()));
        QVERIFY(count->fontMetrics().horizontalAdvance(count->text()) <= count->width());
        QVERIFY(listOf(s.program->mainWindow())->countLabel->toolTip().contains(QDir::cleanPath(fx.qdata())));
        QCOMPARE(s.program->mainWindow().windowTitle(), QStringLiteral("Tarvo Cocktails"));
        s.program->show();
        s.program->mainWindow().close();
    }
    QCOMPARE(fx.dataHash(), before);

    // The notice names the read-only folder and the folder to copy, each on
    // a line of its own, and speaks of nothing this system does not have.
    const QStringList lines = readOnlyNoticeText(fx.qdata()).split(QLatin1Char('\r'));
    QVERIFY(lines.contains(QDir::cleanPath(fx.qdata())));
    // The second folder is the parent of the cleaned data folder.
    QVERIFY(lines.contains(QFileInfo(QDir::cleanPath(fx.qdata())).path()));
    for (const char *foreign : {"SETUP.EXE", "CD-ROM"})
        QVERIFY(!lines.join(' ').contains(QLatin1String(foreign)));
    // A writable start has no mark.
    QVERIFY(chmod((fx.data() + "KA.DAT").c_str(), 0644) == 0);
    Started writable = start(fx);
    QVERIFY(writable.program);
    QCOMPARE(listOf(writable.program->mainWindow())->countLabel->text(), QStringLiteral("1 Recipe"));
}

// Closing the window writes OPTIONS.CFG. After this one run the counter reads 2, and the stored
// width is the normal geometry's width, not a maximized one. FILTER.CFG is written alongside it.
void MainWindowTest::exitWritesTheConfiguration()
{
    ProgramFixture fx;
    Started s = start(fx);
    QVERIFY(s.program);
    QVERIFY(!s.program->context().readOnly);
    s.program->show();
    s.program->mainWindow().close();
    const Options written = readOptions(fx.data() + "OPTIONS.CFG");
    QCOMPARE(written.runCounter, 2);
    QCOMPARE(written.windowWidth, s.program->mainWindow().normalGeometry().width());
    QVERIFY(QFile::exists(fx.qdata() + QStringLiteral("FILTER.CFG")));
}

// The sort ignores case: "martini" comes before "Martini Dry". Record numbers start at 1 in
// insertion order, so Alexander, added third, is record 3. A full list starts with its first entry
// selected and leaves SucheAus (clear search) unavailable.
void MainWindowTest::listFillsSortedWithCountLabel()
{
    ProgramFixture fx;
    fx.addRecipes({ProgramFixture::recipe("martini"), ProgramFixture::recipe("Americano"),
                   ProgramFixture::recipe("Alexander"), ProgramFixture::recipe("Martini Dry")});
    Started s = start(fx);
    QVERIFY(s.program);
    MainWindow &main = s.program->mainWindow();
    RecipeList &list = *listOf(main);
    QCOMPARE(listTexts(list), (QStringList{"Alexander", "Americano", "martini", "Martini Dry"}));
    QCOMPARE(list.countLabel->text(), QStringLiteral("4 Recipes"));
    QCOMPARE(list.entryRecord(0), 3);
    QCOMPARE(list.selectedIndex(), 0);
    // Every recipe is listed: nothing to clear.
    QVERIFY(!main.commands().isAvailable(QStringLiteral("SucheAus")));

    // A query that lists fewer enables clearing the search.
    Database &db = s.program->context().database;
    // "KAT = 2" matches nothing. The list empties, nothing is selected (-1), and clearing the
    // search becomes available both as a command and as a menu item.
    QVERIFY(db.recipes().table().setQuery("KAT = 2").ok());
    main.refillList();
    QCOMPARE(list.countLabel->text(), QStringLiteral("0 Recipes"));
    QCOMPARE(list.selectedIndex(), -1);
    QVERIFY(main.commands().isAvailable(QStringLiteral("SucheAus")));
    QVERIFY(actionOf(main, "SucheAus")->isEnabled());
    // The name search matches only Americano, and the label switches to the singular form.
    QVERIFY(db.recipes().table().setQuery("AT('Amer', NAME) > 0").ok());
    main.refillList();
    QCOMPARE(list.countLabel->text(), QStringLiteral("1 Recipe"));
}

// Every named main-window action outside a SkinnedDialog is counted as a menu command. There are
// 38 of them. All 37 in `built` are enabled, and the one left over is SucheAus, which stays off
// while every recipe is listed.
void MainWindowTest::everyMenuItemIsACommandAndOnlyBuiltOnesWork()
{
    ProgramFixture fx;
    fx.addRecipes({ProgramFixture::recipe("Daiquiri")});
    Started s = start(fx);
    QVERIFY(s.program);
    MainWindow &main = s.program->mainWindow();
    // Commands whose windows exist; everything else is laid out but off.
    const QStringList built = {"Beenden1", "Mark2", "GesamteAuswahl1", "Markierungenaufheben1", "Bewertung1",
                               "Zwischenablage1", "Foto1", "Menge", "Blut", "IngredientsInfo", "PopupIngredientsInfo",
                               "BarmansDictionary", "Index1", "Infober1", "Druck1", "Druck2", "DruckCurrent",
                               "DruckSeveral", "akuellesRezeptbearbeiten", "AddNew", "Rezeptbearbeiten1",
                               "DbRecipes", "DbIngredients", "DbGarnish", "DbFlavor", "DbCategory", "Optionen2", "d1",
                               "Optik1", "Exportieren1", "gesicherteDateneinlesen1", "ExportRecipes",
                               "ImportRecipes", "SucheAn", "Hausbareinrichten", "CocktailAssi",
                               "Einkaufsassistent"};
    QStringList enabled;
    int items = 0;
    for (QAction *action : main.findChildren<QAction *>()) {
        // Actions without an object name are skipped: as the loop's comment says, they are
        // submenus' own actions, not commands.
        if (action->objectName().isEmpty())
            continue; // a submenu's own action
        bool inDialog = false; // a dialog's own drop-down items are not commands
        // The loop walks up the parent chain, so an action nested anywhere inside a dialog is
        // excluded, not only a direct child.
        for (QObject *o = action->parent(); o && !inDialog; o = o->parent())
            inDialog = qobject_cast<SkinnedDialog *>(o) != nullptr;
        if (inDialog)
            continue;
        ++items;
        QVERIFY2(!action->text().isEmpty(), qPrintable(action->objectName()));
        if (action->isEnabled())
            enabled << action->objectName();
    }
    // Comparing the sorted lists exposes both a missing enabled command and an extra one, while
    // the count guards against items that disappeared.
    QCOMPARE(items, 38);
    enabled.sort();
    QStringList expected = built;
    expected.sort();
    QCOMPARE(enabled, expected);
    // Tool buttons follow their commands; the print drop-down its items.
    for (int n = 1; n <= ToolbarPanel::kButtons; ++n)
        QCOMPARE(hiButtonOf(main, n)->isEnabled(),
                 n != 4); // Clear search criteria waits for a narrowed list
    // A command without a handler runs nothing, by menu or by name, and is
    // shown disabled with its shortcut (every command has one now: take one's away).
    main.commands().add({{"Einkaufsassistent", "&Shopping Assistant", QKeySequence(Qt::CTRL | Qt::Key_S), 2440}});
    // Einkaufsassistent is re-registered without a handler. Its menu item turns off, running it by
    // name returns false, and it keeps the given shortcut and help context.
    QVERIFY(!actionOf(main, "Einkaufsassistent")->isEnabled());
    QVERIFY(!main.commands().run(QStringLiteral("Einkaufsassistent")));
    QCOMPARE(actionOf(main, "Einkaufsassistent")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(CommandTable::helpContext(actionOf(main, "Einkaufsassistent")), 2440);
}

// The test lists 62 recipes: Alexander, Americano and Drink 100 to Drink 159. That is enough
// entries for several pages.
void MainWindowTest::typeAheadAndKeysMoveTheSelection()
{
    ProgramFixture fx;
    std::vector<Recipe> recipes = {ProgramFixture::recipe("Alexander"), ProgramFixture::recipe("Americano")};
    for (int i = 0; i < 60; ++i)
        recipes.push_back(ProgramFixture::recipe("Drink " + std::to_string(100 + i)));
    fx.addRecipes(recipes);
    Started s = start(fx);
    QVERIFY(s.program);
    s.program->show();
    MainWindow &main = s.program->mainWindow();
    RecipeList &list = *listOf(main);
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Selecting the first entry at start also shows it in the view.
    QCOMPARE(viewOf(main)->shownName(), QStringLiteral("Alexander"));

    // The search starts at the second entry: "a" finds Americano, "al" Alexander.
    list.searchEdit->clear();
    // Type-ahead only moves the selection. The view keeps Alexander until Return is pressed.
    QTest::keyClicks(list.searchEdit, QStringLiteral("a"));
    QCOMPARE(list.selectedText(), QStringLiteral("Americano"));
    QCOMPARE(viewOf(main)->shownName(), QStringLiteral("Alexander")); // not before Enter
    QTest::keyClicks(list.searchEdit, QStringLiteral("l"));
    QCOMPARE(list.selectedText(), QStringLiteral("Alexander"));
    // Return shows the selected recipe and puts its full name into the field, selected, so the
    // next typed key replaces it.
    list.searchEdit->setText(QStringLiteral("amer"));
    key(main, Qt::Key_Return);
    QCOMPARE(viewOf(main)->shownName(), QStringLiteral("Americano"));
    QCOMPARE(list.searchEdit->selectedText(), QStringLiteral("Americano"));

    // From Americano (index 1), PageDown lands at 1 + page and Up at page. With a page of 8 these
    // would be 9 and 8. The view follows each move.
    const int page = list.pageStep();
    QVERIFY(page > 1);
    key(main, Qt::Key_PageDown);
    QCOMPARE(list.selectedIndex(), 1 + page);
    QCOMPARE(viewOf(main)->shownName(), list.selectedText());
    key(main, Qt::Key_Up);
    QCOMPARE(list.selectedIndex(), page);
    // Ten PageDowns stop at the last entry and do not wrap. Ten PageUps stop at index 0.
    for (int i = 0; i < 10; ++i)
        key(main, Qt::Key_PageDown);
    QCOMPARE(list.selectedIndex(), list.count() - 1);
    key(main, Qt::Key_Down); // nothing past the end
    QCOMPARE(list.selectedIndex(), list.count() - 1);
    for (int i = 0; i < 10; ++i)
        key(main, Qt::Key_PageUp);
    QCOMPARE(list.selectedIndex(), 0);
}

// The Next button moves the selection and the view. At the last entry, a further click leaves
// index 1 in place. Previous goes back to A.
void MainWindowTest::arrowButtonsMoveTheSelection()
{
    ProgramFixture fx;
    fx.addRecipes({ProgramFixture::recipe("A"), ProgramFixture::recipe("B")});
    Started s = start(fx);
    QVERIFY(s.program);
    s.program->show();
    MainWindow &main = s.program->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    listOf(main)->nextButton->click();
    QCOMPARE(viewOf(main)->shownName(), QStringLiteral("B"));
    listOf(main)->nextButton->click();
    QCOMPARE(listOf(main)->selectedIndex(), 1);
    listOf(main)->previousButton->click();
    QCOMPARE(viewOf(main)->shownName(), QStringLiteral("A"));
}

// Recipes that are hard to lay out. Quantities show in quarter ounces: 4 prints as "1 oz." and
// 9999 as 2499¾ (9999 / 4 = 2499.75). The recipe with no ingredient lines given has two lines, the
// first of which shows as 1¼ oz. Unknown ingredient codes, twenty lines, missing instructions and
// a 30-character name are composed as well.
void MainWindowTest::awkwardRecipesAreComposed()
{
    ProgramFixture fx;
    std::vector<ProgramFixture::Line> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({1 + i % 4, 9999});
    // Instructions that hold only a comment still count as instructions in the case table below.
    Recipe commentOnly = ProgramFixture::recipe("Comment Only", {{1, 4}}, "\xFE\xFDJust a comment.");
    Recipe ownPhoto = ProgramFixture::recipe("Own Photo");
    // The photo is looked up in OWN under the name in `eigen`.
    ownPhoto.eigen = "MINE";
    fx.addRecipes({
        ProgramFixture::recipe("Unknown Codes", {{77, 3}, {1, 4}}),
        ProgramFixture::recipe("Twenty Lines", twenty),
        ProgramFixture::recipe("No Instructions", {{1, 4}}, ""),
        commentOnly,
        ProgramFixture::recipe(std::string(30, 'W')),
        ownPhoto,
    });
    // A corrupt library photo and a corrupt own photo.
    QFile bad(fx.dir.filePath(QStringLiteral("PIC/05/523.JPG")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    QFile::copy(bad.fileName(), fx.dir.filePath(QStringLiteral("OWN/MINE.JPG")));

    Started s = start(fx);
    QVERIFY(s.program);
    s.program->show();
    MainWindow &main = s.program->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    struct Case {
        QString name;
        int ingredientLines;
        QString firstLine;
        bool hasInstructions;
    } cases[] = {
        {QStringLiteral("Unknown Codes"), 2, QStringLiteral("1 oz.  white rum"), true},
        {QStringLiteral("Twenty Lines"), 20, QStringLiteral("2499\xBE oz.  white rum"), true},
        {QStringLiteral("No Instructions"), 1, QStringLiteral("1 oz.  white rum"), false},
        {QStringLiteral("Comment Only"), 1, QStringLiteral("1 oz.  white rum"), true},
        {QString(30, QLatin1Char('W')), 2, QStringLiteral("1\xBC oz.  white rum"), true},
        {QStringLiteral("Own Photo"), 2, QStringLiteral("1\xBC oz.  white rum"), true},
    };
    for (const Case &c : cases) {
        const QList<QListWidgetItem *> found = listOf(main)->recipeList->findItems(c.name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(c.name));
        // Each case is selected by its list row and shown again, so the view is rebuilt for that
        // recipe.
        listOf(main)->select(listOf(main)->recipeList->row(found[0]));
        main.showCurrentAgain();
        const view::RecipeText &text = viewOf(main)->text();
        QCOMPARE(viewOf(main)->shownName(), c.name);
        QCOMPARE(text.lastIngredientLine + 1, c.ingredientLines);
        // The first character of every composed line is skipped before the text is compared.
        QCOMPARE(QString::fromLatin1(text.lines[0].text.substr(1).c_str()), c.firstLine);
        QCOMPARE(!text.instructionText.empty(), c.hasInstructions);
        // The placeholder stands in for missing and unreadable photos.
        QVERIFY(!viewOf(main)->photoLabel->pixmap().isNull());
        // A missing or unreadable photo gives the placeholder at 140×200.
        QCOMPARE(viewOf(main)->photoLabel->pixmap().size(), QSize(140, 200));
        // The forced repaint makes each composed text actually paint, and not merely lay out.
        viewOf(main)->textArea->repaint();
    }
    const view::RecipeText &unknown = (main.showCurrentAgain(), viewOf(main)->text());
    Q_UNUSED(unknown);
    // The unknown code is listed last, without quantity and unit.
    const QList<QListWidgetItem *> found = listOf(main)->recipeList->findItems(QStringLiteral("Unknown Codes"), Qt::MatchExactly);
    // In "Unknown Codes" the line for code 77 comes last and reads "not in the database!". The
    // total of 4 counts only the known line, and leaves out the 3 of the unknown one.
    listOf(main)->select(listOf(main)->recipeList->row(found[0]));
    main.showCurrentAgain();
    QCOMPARE(QString::fromLatin1(viewOf(main)->text().lines[1].text.substr(1).c_str()), QStringLiteral("not in the database!"));
    QCOMPARE(viewOf(main)->text().quantityTotal, 4);
}

// The saved 3000-pixel width cannot fit. On a 1280×1024 area the window is placed at 800×600 and
// stays normal. On an 800×600 area it becomes 630×440 and is marked maximized.
void MainWindowTest::placementFollowsTheSavedRectangle()
{
    ProgramFixture fx;
    Options options;
    options.windowLeft = 10;
    options.windowTop = 10;
    options.windowWidth = 3000;
    options.windowHeight = 900;
    QVERIFY(writeOptions(fx.data() + "OPTIONS.CFG", options).ok());
    Started s = start(fx);
    QVERIFY(s.program);
    MainWindow &main = s.program->mainWindow();
    s.program->context().options.maximized = 0;
    main.place(QRect(0, 0, 1280, 1024));
    QCOMPARE(main.geometry().size(), QSize(800, 600));
    QVERIFY(!s.program->context().options.maximized);
    main.place(QRect(0, 0, 800, 600));
    QCOMPARE(main.geometry().size(), QSize(630, 440));
    QVERIFY(s.program->context().options.maximized);
}

// A maximized start keeps the saved rectangle, shifted by the available area's top-left, as its
// normal geometry. Closing writes that rectangle back together with the maximized flag.
void MainWindowTest::maximizedStartReturnsToTheSavedRectangle()
{
    ProgramFixture fx;
    fx.addRecipes({ProgramFixture::recipe("Daiquiri")});
    Options options;
    options.windowLeft = 40;
    options.windowTop = 30;
    options.windowWidth = 700;
    options.windowHeight = 500;
    options.maximized = 1;
    QVERIFY(writeOptions(fx.data() + "OPTIONS.CFG", options).ok());
    const QRect saved(40, 30, 700, 500);
    {
        Started s = start(fx);
        QVERIFY(s.program);
        MainWindow &main = s.program->mainWindow();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.width() >= 700 && screen.height() >= 500);
        s.program->show();
        QVERIFY(main.isMaximized());
        QCOMPARE(main.normalGeometry(), saved.translated(screen.topLeft()));
        main.close();
    }
    // Saved again as it was: the normal rectangle and the maximized state.
    const Options after = readOptions(fx.data() + "OPTIONS.CFG");
    QCOMPARE(QRect(after.windowLeft, after.windowTop, after.windowWidth, after.windowHeight),
             saved.translated(QGuiApplication::primaryScreen()->availableGeometry().topLeft()));
    QCOMPARE(int(after.maximized), 1);
}

// Eleven recipes, with the long Zombie name sorting last. At the minimum window size the list must
// show at least eight rows of kItemHeight. The count label and the Next button must end inside the
// lower panel.
void MainWindowTest::smallestWindowListsEightRecipesAndFitsLongNames()
{
    ProgramFixture fx;
    std::vector<tarvo::Recipe> recipes;
    for (const char *name : {"Adonis", "Bamboo", "Clover Club", "Daiquiri", "El Presidente", "Fish House Punch",
                             "Gimlet", "Hanky Panky", "Income Tax Cocktail", "Jack Rose"})
        recipes.push_back(ProgramFixture::recipe(name));
    recipes.push_back(ProgramFixture::recipe("Zombie Whammy Wallbanger Punch"));
    fx.addRecipes(recipes);
    Started s = start(fx);
    QVERIFY(s.program);
    MainWindow &main = s.program->mainWindow();
    s.program->show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.resize(main.minimumSize());
    QTRY_COMPARE(main.size(), main.minimumSize());
    RecipeList &list = *listOf(main);
    LowerPanel &panel = *lowerPanelOf(main);
    // QTRY_ is used because the viewport reaches its size only after the resize has been laid out.
    QTRY_VERIFY(list.recipeList->viewport()->height() >= 8 * RecipeList::kItemHeight);
    // The controls under the list stay inside the panel.
    QVERIFY(list.countLabel->geometry().bottom() < panel.height());
    QVERIFY(list.nextButton->geometry().bottom() < panel.height());

    // A name wider than the banner ends in an ellipsis within it.
    list.select(list.count() - 1);
    main.showCurrentAgain();
    const QFontMetrics fm(panel.bannerFont());
    // The long name is cut with an ellipsis (U+2026). The cut text must fit the banner width less
    // 28 pixels. A short name is shown whole.
    QVERIFY2(panel.bannerText().endsWith(QChar(0x2026)), qPrintable(panel.bannerText()));
    QVERIFY(fm.horizontalAdvance(panel.bannerText()) <= panel.bannerRect().width() - 28);
    list.select(0);
    main.showCurrentAgain();
    QCOMPARE(panel.bannerText(), QStringLiteral("Adonis"));
}

// The colour depth variable is set only around the start and cleared at once, so later cases see
// the real depth. Eight bits forces motif 7 and turns off the high-colour icons and the background
// graphics.
void MainWindowTest::lowColourScreenForcesThePlainMotif()
{
    ProgramFixture fx;
    fx.addRecipes({ProgramFixture::recipe("Daiquiri")});
    ProgramFixture::picture(QSize(140, 200), Qt::magenta).save(fx.qdata() + QStringLiteral("DEF16.BMP"));
    qputenv("TARVO_COLOR_DEPTH", "8");
    Started s = start(fx);
    qunsetenv("TARVO_COLOR_DEPTH");
    QVERIFY(s.program);
    const Options &o = s.program->context().options;
    QCOMPARE(int(o.motif), 7);
    QCOMPARE(int(o.hiColourIcons), 0);
    QCOMPARE(int(o.backgroundGraphics), 0);
    s.program->show();
    MainWindow &main = s.program->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The low-colour button set replaces the high-colour one, and the arrow buttons show text
    // glyphs.
    QVERIFY(!hiButtonOf(main, 1)->isVisible());
    QVERIFY(loButtonOf(main, 1)->isVisible());
    QVERIFY(!listOf(main)->nextButton->text().isEmpty()); // a font glyph, not a picture
    // While a dialog with pictures is open the photo gives way to DEF16.BMP.
    viewOf(main)->swapPhotoForDialog(false, s.program->context().lowColour());
    QCOMPARE(viewOf(main)->photoLabel->pixmap().toImage().pixelColor(70, 100), QColor(Qt::magenta));
    viewOf(main)->swapPhotoForDialog(true, s.program->context().lowColour());
    QCOMPARE(viewOf(main)->photoLabel->pixmap().toImage().pixelColor(70, 100), QColor(Qt::gray));
}

// Frame pictures of one colour each: red top, green bottom, blue right, yellow left.
static FramePictures colouredFramePictures()
{
    // Plain colours make every painted pixel traceable to its source: red top, green bottom, blue
    // right, yellow left.
    FramePictures pictures;
    pictures.top = ProgramFixture::picture(QSize(300, 50), Qt::red);
    pictures.bottom = ProgramFixture::picture(QSize(300, 20), Qt::green);
    pictures.right = ProgramFixture::picture(QSize(20, 100), Qt::blue);
    pictures.left = ProgramFixture::picture(QSize(20, 100), Qt::yellow);
    return pictures;
}

// Paints the main frame onto a fresh RGB32 image with a default palette, so it is checked pixel by
// pixel without any window.
static QImage paintedFrame(const QSize &size, const FramePictures &pictures)
{
    QImage frame(size, QImage::Format_RGB32);
    QPainter p(&frame);
    paintMainFrame(p, size, pictures, QPalette());
    return frame;
}

// Rows in bands of `period` alternating between two colours: a tiling in the
// wrong phase shows.
static QImage bandedPicture(const QSize &size, int period, const QColor &a, const QColor &b)
{
    // The colour follows the parity of y / period + x. For period 7, rows 0–6 give b at x = 0 and
    // a at x = 1, and rows 7–13 swap them. Both a shifted column and a shifted row phase therefore
    // change the pixel.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, (y / period + x) % 2 ? a : b);
    return image;
}

void MainWindowTest::framePiecesLandWhereTheyBelong()
{
    // On an 800×500 frame the top picture is tiled across past its 300-pixel width, and the left
    // picture is tiled down. Columns 212 and 228 repeat the left and the right edge.
    const QImage frame = paintedFrame(QSize(800, 500), colouredFramePictures());
    QCOMPARE(frame.pixelColor(100, 5), QColor(Qt::red));   // top-left block
    QCOMPARE(frame.pixelColor(600, 40), QColor(Qt::red));  // top edge, tiled past the picture
    QCOMPARE(frame.pixelColor(5, 300), QColor(Qt::yellow)); // left edge, tiled down
    QCOMPARE(frame.pixelColor(400, 495), QColor(Qt::green)); // bottom edge
    QCOMPARE(frame.pixelColor(795, 300), QColor(Qt::blue)); // right edge
    QCOMPARE(frame.pixelColor(798, 20), QColor(Qt::red));  // top-right corner
    QCOMPARE(frame.pixelColor(212, 300), QColor(Qt::yellow)); // separator copied from the left edge
    QCOMPARE(frame.pixelColor(228, 300), QColor(Qt::blue)); // separator copied from the right edge

    // Each separator repeats two columns of its edge row by row, in the same
    // phase of the edge's tiling.
    FramePictures banded = colouredFramePictures();
    // The edges get different heights and band periods: 100 rows with period 7 on the left, 90
    // rows with period 5 on the right. A separator that restarted the tiling at its own top would
    // then differ from its edge.
    banded.left = bandedPicture(QSize(20, 100), 7, Qt::yellow, Qt::darkYellow);
    banded.right = bandedPicture(QSize(20, 90), 5, Qt::blue, Qt::darkBlue);
    const int W = 760, H = 470;
    const QImage edges = paintedFrame(QSize(W, H), banded);
    const struct {
        int separator, edge;
    } strips[] = {{211, 4}, {212, 5}, {219, 8}, {220, 9}, {227, W - 10}, {228, W - 9}};
    for (const auto &s : strips)
        for (int y = 44; y < H - 11; ++y)
            QVERIFY2(edges.pixelColor(s.separator, y) == edges.pixelColor(s.edge, y),
                     qPrintable(QStringLiteral("x %1, y %2").arg(s.separator).arg(y)));
}

// The band across the top of the frame and the ridge inside the banner are one
// line: the same colour in each of its rows on both sides of the banner's edges.
void MainWindowTest::bannerRidgeContinuesTheFrameBand()
{
    // Both an empty banner and a named banner are checked. In rows 22–31 the pixels just outside
    // each banner edge must match those just inside. Pixel (left, 26) must not be the red top
    // picture.
    LowerPanel panel;
    panel.resize(900, 500);
    panel.setFramePictures(colouredFramePictures());
    for (const QString &name : {QString(), QStringLiteral("Daiquiri")}) {
        panel.setBannerName(name);
        const QImage shown = panel.grab().toImage();
        const QRect banner = panel.bannerRect();
        for (int y = 22; y <= 31; ++y) {
            QCOMPARE(shown.pixelColor(banner.left() - 1, y), shown.pixelColor(banner.left(), y));
            QCOMPARE(shown.pixelColor(banner.right(), y), shown.pixelColor(banner.right() + 1, y));
        }
        QVERIFY(shown.pixelColor(banner.left(), 26) != QColor(Qt::red)); // the ridge, not the picture
    }
}

void MainWindowTest::toolbarPitchAndButtonSets()
{
    // The bar is shown because isVisible() is false for widgets whose window was never shown.
    ToolbarPanel bar;
    bar.resize(700, ToolbarPanel::kHeight);
    bar.show();
    // A width of 700 gives a pitch of 56, and 701 gives 65. Button n sits at x = 5 + pitch × (n −
    // 1): button 3 at 117, button 11 at 655.
    QCOMPARE(bar.pitch(), 56);
    QCOMPARE(bar.hiButton(3)->x(), 5 + 56 * 2);
    bar.resize(701, ToolbarPanel::kHeight);
    QCOMPARE(bar.pitch(), 65);
    QCOMPARE(bar.loButton(11)->x(), 5 + 65 * 10);
    // After the switch to the low-colour set, each low button is visible at exactly the position
    // of its hidden high twin.
    bar.showButtonSet(false);
    for (int n = 1; n <= ToolbarPanel::kButtons; ++n) {
        QVERIFY(!bar.hiButton(n)->isVisible());
        QVERIFY(bar.loButton(n)->isVisible());
        QCOMPARE(bar.loButton(n)->pos(), bar.hiButton(n)->pos());
    }
}

// Creates the application object and runs every private slot. The slot defined below is declared
// in the class, so it runs as well.
QTEST_MAIN(MainWindowTest)
// Ctrl+C, even in the list's text field, prints the drink shown; "&Several
// drinks" offers the listed ones.
void MainWindowTest::printCommandsOpenThePrintDialog()
{
    ProgramFixture fx;
    fx.addRecipes({ProgramFixture::recipe("Daiquiri"), ProgramFixture::recipe("Mojito")});
    Started s = start(fx);
    QVERIFY(s.program);
    MainWindow &main = s.program->mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QStringList seen;
    // The inspection is queued before the command that opens the dialog, because exec() blocks the
    // caller. The queued call then runs inside the dialog's modal loop. It notes the dialog's
    // name, the current tab and the WasListBox entry count, and then rejects the dialog.
    auto look = [&] {
        QTimer::singleShot(0, &main, [&] {
            QWidget *modal = nullptr;
            QTRY_VERIFY((modal = QApplication::activeModalWidget()));
            auto *pages = modal->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
            QVERIFY(pages);
            seen << modal->objectName() + QLatin1Char(' ') + QString::number(pages->currentIndex()) + QLatin1Char(' ')
                        + QString::number(modal->findChild<QListWidget *>(QStringLiteral("WasListBox"))->count());
            static_cast<QDialog *>(modal)->reject();
        });
    };
    // Focus is put in the list's search field, so Ctrl+C there must still reach the print command
    // and not copy text.
    main.findChild<QLineEdit *>()->setFocus();
    look();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    look();
    actionOf(main, "Druck2")->trigger();
    // Ctrl+C opens tab 1 with no listed drinks. "Druck2" opens tab 0 with both listed drinks.
    QCOMPARE(seen, (QStringList{"TDruckdialog 1 0", "TDruckdialog 0 2"}));
}

#include "MainWindowTest.moc"
