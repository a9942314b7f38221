// Tests of the dictionary commands: pick lists at start-up, ingredient info, marked terms.
#include "ToolsFixture.h"
#include "../FixtureWrites.h"

#include "../mainwindow/MainWindowParts.h"
#include "core/config/CategoryLists.h"
#include "core/records/Database.h"
#include "core/records/Encoding.h"
#include "gui/app/AppContext.h"
#include "gui/app/Program.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/ToolbarPanel.h"
#include "gui/tools/DictionaryDialog.h"
#include "gui/tools/IngredientsInfoDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <tuple>

using namespace tarvo;

namespace {

// The photo and the low-colour placeholder differ in size, so a test can tell which one is shown
// from the pixmap size alone.
const QSize kPhotoSize(140, 200);
const QSize kLowColourSize(70, 100);

// A program directory with one recipe, its photo, the placeholders and the
// frame pictures of every motif.
class Installation {
public:
    Installation()
    {
        // All data lives under the temporary directory, which QTemporaryDir deletes when the
        // Installation is destroyed; each test declares the Program after the Installation, so the
        // Program is destroyed first.
        QDir root(dir.path());
        for (const char *sub : {"DATA", "PIC/05", "PIC/EXTRA", "OWN"})
            root.mkpath(QLatin1String(sub));
        const QString data = dir.path() + "/DATA/";
        must(Database::createAll(data.toStdString()));
        // The first list holds a "~" entry, which start-up leaves out of the editor categories.
        must(writeCategoryLists(data.toStdString() + "KA.DAT", {{"Sour", "~", "Highball"}, {"fruity"}}));
        ToolsFixture::picture(kPhotoSize, Qt::gray).save(data + "DEFAULT.BMP");
        ToolsFixture::picture(kLowColourSize, Qt::darkGray).save(data + "DEF16.BMP");
        ToolsFixture::picture(kPhotoSize, Qt::red).save(dir.path() + "/PIC/05/523.JPG", "JPG");
        // Six sets, two kinds and four edges give 48 frame pictures.
        for (const char *set : {"ORI", "BEACH", "TOP", "BEA2", "TOP2", "LOW"})
            for (const char *kind : {"_D", "_F"})
                for (const char *edge : {"O", "U", "R", "L"})
                    ToolsFixture::picture(QSize(300, 60), Qt::darkCyan).save(data + set + kind + edge + ".BMP");

        Database db;
        must(db.open(data.toStdString()));
        // Codes 1 and 2 are the ingredient numbers the Daiquiri's cells refer to.
        for (const auto &[code, name, proof] : {std::tuple{1, "white rum", 80}, std::tuple{2, "lime juice", 0}}) {
            Ingredient i;
            i.index = code;
            i.name = name;
            i.alkohol = proof;
            mustAppend(db.ingredients().table(), [&] { return db.ingredients().write(i); });
        }
        mustAppend(db.dictionary().table(), [&] { return db.dictionary().write({"Shaker", "A tin for mixing drinks with ice.", "SHAKER"}); });
        Recipe r;
        r.name = "Daiquiri";
        // Lime juice is encoded first, which is why the info dialog lists it before white rum.
        const Result<EncodedIngredients> cells = EncodeIngredients({{2, 2}, {1, 5}});
        r.z = cells->z;
        r.zmenge = cells->zmenge;
        r.kat = 1;
        r.bild = "523";
        r.anleitung = "Shake with ice in a shaker and strain.";
        mustAppend(db.recipes().table(), [&] { return db.recipes().write(r, false); });
        // The database is closed before Program::start opens the same directory.
        must(db.close());
    }

    std::unique_ptr<Program> start()
    {
        StartOptions options;
        options.executableDir = dir.path();
        options.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
        // Start-up messages go to the test log instead of a box that would block the run.
        options.message = [](const QString &text, const QString &) { qWarning() << text; };
        return Program::start(options);
    }

    QTemporaryDir dir;
};

// Runs `command` and, once a modal window is up, hands it to `look` and closes it.
template <typename Look>
void whileOpen(QAction *command, Look look)
{
    // The zero timer fires inside the modal loop the command starts; seen stays false if no modal
    // window came up.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        seen = true;
        QWidget *window = QApplication::activeModalWidget();
        look(window);
        // Rejecting ends the modal loop, so trigger() returns and the check below runs.
        static_cast<QDialog *>(window)->reject();
    });
    command->trigger();
    QVERIFY(seen);
}

} // namespace

class DictionaryCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void startUpFillsThePickListsAndEnablesTheCommands()
    {
        Installation inst;
        std::unique_ptr<Program> program = inst.start();
        QVERIFY(program);
        const PickLists &lists = program->context().pickLists;
        QCOMPARE(lists.ingredients.size(), std::size_t(2));
        // The removed category is not offered.
        QCOMPARE(lists.editorCategories.size(), std::size_t(3));
        QCOMPARE(lists.editorFlavors.size(), std::size_t(2));
        QCOMPARE(lists.dictionaryTerms.size(), std::size_t(1));
        MainWindow &main = program->mainWindow();
        QVERIFY(actionOf(main, "BarmansDictionary")->isEnabled());
        QVERIFY(actionOf(main, "IngredientsInfo")->isEnabled());
        QVERIFY(actionOf(main, "PopupIngredientsInfo")->isEnabled());
        QCOMPARE(actionOf(main, "BarmansDictionary")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(actionOf(main, "IngredientsInfo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        QVERIFY(hiButtonOf(main, 9)->isEnabled());
        QCOMPARE(hiButtonOf(main, 9)->toolTip(), QStringLiteral("Barman's Dictionary"));
    }

    void ingredientsInfoListsTheShownRecipeInSlotOrder()
    {
        Installation inst;
        std::unique_ptr<Program> program = inst.start();
        QVERIFY(program);
        program->mainWindow().show();
        QStringList names;
        whileOpen(actionOf(program->mainWindow(), "PopupIngredientsInfo"), [&](QWidget *window) {
            auto *info = qobject_cast<IngredientsInfoDialog *>(window);
            QVERIFY(info);
            const QListWidget *list = control<QListWidget>(*info, QStringLiteral("HListbox"));
            for (int i = 0; i < list->count(); ++i)
                names << list->item(i)->text();
        });
        QCOMPARE(names, (QStringList{"lime juice", "white rum"}));
    }

    void lowColourScreensShowTheLowColourPictureWhileTheDictionaryIsOpen()
    {
        // The colour depth is set only while start() runs, so the rest of the test sees the normal
        // environment.
        qputenv("TARVO_COLOR_DEPTH", "8");
        Installation inst;
        std::unique_ptr<Program> program = inst.start();
        qunsetenv("TARVO_COLOR_DEPTH");
        QVERIFY(program);
        MainWindow &main = program->mainWindow();
        main.show();
        // Waits until the view shows the full-size recipe photo before the dictionary opens.
        QTRY_COMPARE(viewOf(main)->photoLabel->pixmap().size(), kPhotoSize);
        QSize during;
        whileOpen(actionOf(main, "BarmansDictionary"), [&](QWidget *window) {
            QVERIFY(qobject_cast<DictionaryDialog *>(window));
            during = viewOf(main)->photoLabel->pixmap().size();
        });
        // While the dictionary is open the view shows the low-colour picture, and the photo comes
        // back once it closes.
        QCOMPARE(during, kLowColourSize);
        QCOMPARE(viewOf(main)->photoLabel->pixmap().size(), kPhotoSize);
    }

    void termsOfTheDictionaryAreMarkedInTheView()
    {
        Installation inst;
        std::unique_ptr<Program> program = inst.start();
        QVERIFY(program);
        // markTerms takes effect through reapplyOptions once the window is shown.
        program->context().options.markTerms = 1;
        MainWindow &main = program->mainWindow();
        main.show();
        main.reapplyOptions(false);
        // Rendering the text area lays it out, so shownLayout() holds the marked terms when
        // checked.
        viewOf(main)->textArea->grab();
        QVERIFY(!viewOf(main)->shownLayout().terms.empty());
    }
};

QTEST_MAIN(DictionaryCommandsTest)
#include "DictionaryCommandsTest.moc"
