// The maintenance commands of the running program: a recipe added, edited,
// found in every list and deleted again; read-only mode writes nothing.
#include "MaintenanceFixture.h"

#include "../mainwindow/MainWindowParts.h"
#include "../mainwindow/RunningProgram.h"

#include "gui/mainwindow/RecipeList.h"
#include "gui/mainwindow/RecipeView.h"

#include <QAction>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QToolButton>

#include <sys/stat.h>

using namespace tarvo;

namespace {

// Adds readers of the main window's state to the running-program harness, so each test can compare
// what the user would see as plain values: actions, list rows, the shown name and the pick list.
struct Running : RunningProgram {
    using RunningProgram::RunningProgram;
    // Looks the command up by its id through actionOf, so a test can check its enabled state and
    // shortcut, or trigger it as the menu would.
    QAction *action(const char *id) { return actionOf(main(), id); }
    RecipeList &list() { return *listOf(main()); }
    QString shown() { return viewOf(main())->shownName(); }
    // Gathers every row of the main list in display order, so the sorted position of an added or
    // renamed recipe can be compared in one step.
    QStringList listed()
    {
        QStringList out;
        for (int i = 0; i < list().count(); ++i)
            out << list().entryText(i);
        return out;
    }
    // Only entries whose data lies below kBacIngredientBase count, so an entry with the same text
    // at or above that base never makes this true.
    bool bacLists(const std::string &name)
    {
        for (const PickEntry &e : ctx().pickLists.bacDrinks.entries())
            if (e.text == name && e.data < kBacIngredientBase)
                return true;
        return false;
    }
    // Reads the ListBox of the TRListeDialog found among the main window's children without
    // opening the dialog, which shows whether its list follows each add and rename.
    QStringList recipeListDialog()
    {
        QStringList out;
        QListWidget *list = child<QListWidget>(*main().findChild<QDialog *>(QStringLiteral("TRListeDialog")), "ListBox");
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
};

// A line edit under X11 or emacs key bindings claims Ctrl+A, Ctrl+E,
// Ctrl+K ... for itself; the offscreen platform binds them to nothing, so
// this gives the field those claims back.
class EmacsBindings : public QObject {
protected:
    // Accepting ShortcutOverride asks Qt to deliver the key to the field instead of to a matching
    // shortcut. Only a bare Control counts, so Ctrl+Shift combinations pass untouched. Returning
    // false lets the field still receive every event.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride
            && static_cast<QKeyEvent *>(event)->modifiers() == Qt::ControlModifier)
            event->accept();
        return false;
    }
};

// Fills both fields before the click, because hinzubutton adds a line from what the fields hold at
// that moment.
void addLine(QWidget &editor, const QString &ingredient, const QString &quantity)
{
    type(editor, "Editfeld", ingredient);
    type(editor, "MengeSpin", quantity);
    click(editor, "hinzubutton");
}

} // namespace

class MaintenanceCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void recipeAddedEditedListedAndDeleted();
    void readOnlyCommandsShowTheNoticeAndWriteNothing();
    void commandShortcutsWinOverTheSearchFieldsBindings();
};

void MaintenanceCommandsTest::recipeAddedEditedListedAndDeleted()
{
    ProgramFixture fx;
    fx.addRecipes({ProgramFixture::recipe("Daiquiri"), ProgramFixture::recipe("Mojito")});
    Running run(fx);
    QVERIFY(run.program);
    // Handlers registered with on answer each modal window by its object name, and said collects
    // every message shown, as "Kind|text".
    ModalScript script(run.program->messages());
    // With a writable data directory every maintenance command starts enabled; the id doubles as
    // the failure text, naming the command that is not.
    for (const char *id : {"AddNew", "akuellesRezeptbearbeiten", "Rezeptbearbeiten1", "DbRecipes", "DbIngredients",
                           "DbGarnish", "DbFlavor", "DbCategory"})
        QVERIFY2(run.action(id)->isEnabled(), id);
    // The third test relies on these Ctrl+N and Ctrl+E bindings.
    QCOMPARE(run.action("AddNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(run.action("akuellesRezeptbearbeiten")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QVERIFY(hiButtonOf(run.main(), 1)->isEnabled());
    QVERIFY(hiButtonOf(run.main(), 2)->isEnabled());

    // Added from the tool button.
    script.on(QStringLiteral("TReditdialog"), [](QWidget &d) {
        type(d, "NameEdit", QStringLiteral("Zombie"));
        addLine(d, QStringLiteral("whi"), QStringLiteral("4"));
        addLine(d, QStringLiteral("lim"), QStringLiteral("4"));
        click(d, "OkButton");
    });
    // The handler registered above fills the editor this click opens: the name Zombie and two
    // lines of 4 each.
    hiButtonOf(run.main(), 1)->click();
    // The new recipe sorts after Mojito, and it is both selected and shown.
    QCOMPARE(run.listed(), (QStringList{QStringLiteral("Daiquiri"), QStringLiteral("Mojito"), QStringLiteral("Zombie")}));
    QCOMPARE(run.list().selectedText(), QStringLiteral("Zombie"));
    QCOMPARE(run.shown(), QStringLiteral("Zombie"));
    QCOMPARE(run.ctx().totalRecipes, 3);
    QVERIFY(run.bacLists("Zombie"));
    QVERIFY(run.recipeListDialog().contains(QStringLiteral("Zombie")));
    RecipeTable &re = run.ctx().database.recipes();
    // The two fixture recipes hold records 1 and 2, so the saved recipe is record 3.
    QVERIFY(re.table().go(3));
    QCOMPARE(re.alk(), 40); // 4 cl at 80 proof in 8 cl

    // Renamed through the context menu's item.
    script.on(QStringLiteral("TReditdialog"), [](QWidget &d) {
        type(d, "NameEdit", QStringLiteral("Abbey Zombie"));
        click(d, "OkButton");
    });
    // Zombie is still selected after the add, so this item edits it.
    run.action("Rezeptbearbeiten1")->trigger();
    // Renaming re-sorts the list: "Abbey Zombie" moves ahead of Daiquiri, and the old name leaves
    // the pick list and the list dialog.
    QCOMPARE(run.listed(),
             (QStringList{QStringLiteral("Abbey Zombie"), QStringLiteral("Daiquiri"), QStringLiteral("Mojito")}));
    QCOMPARE(run.shown(), QStringLiteral("Abbey Zombie"));
    QVERIFY(run.bacLists("Abbey Zombie"));
    QVERIFY(!run.bacLists("Zombie"));
    QVERIFY(run.recipeListDialog().contains(QStringLiteral("Abbey Zombie")));
    QVERIFY(!run.recipeListDialog().contains(QStringLiteral("Zombie")));

    // Deleted through the recipe list.
    script.on(QStringLiteral("TRListeDialog"), [](QWidget &d) {
        choose(d, QStringLiteral("Abbey Zombie"));
        click(d, "LoeschenButton");
        click(d, "AbbrechenButton");
    });
    run.action("DbRecipes")->trigger();
    // The delete goes ahead, so the confirmation is answered yes even though no answers are
    // queued.
    QCOMPARE(script.said, QStringList{QStringLiteral("Question|Do you really want to delete the recipe 'Abbey Zombie'?")});
    QCOMPARE(run.listed(), (QStringList{QStringLiteral("Daiquiri"), QStringLiteral("Mojito")}));
    // Once the deleted row is gone, the selection falls back to the first row, and Daiquiri is
    // shown.
    QCOMPARE(run.list().selectedIndex(), 0);
    QCOMPARE(run.shown(), QStringLiteral("Daiquiri"));
    QVERIFY(!run.bacLists("Abbey Zombie"));
    QCOMPARE(run.ctx().totalRecipes, 2);
    // Deleting marks record 3 rather than removing it, so go(3) still succeeds.
    QVERIFY(re.table().go(3));
    QVERIFY(re.table().deleted());
}

void MaintenanceCommandsTest::readOnlyCommandsShowTheNoticeAndWriteNothing()
{
    ProgramFixture fx;
    fx.addRecipes({ProgramFixture::recipe("Daiquiri"), ProgramFixture::recipe("Mojito")});
    // Making KA.DAT alone read-only is enough to start the program in read-only mode, as the check
    // below shows.
    QVERIFY(chmod((fx.data() + "KA.DAT").c_str(), 0444) == 0);
    const QByteArray before = fx.dataHash();
    {
        // The program lives only inside this block, so anything written while it shuts down is
        // still caught by the hash compared at the end.
        Running run(fx);
        QVERIFY(run.program);
        QVERIFY(run.ctx().readOnly);
        ModalScript script(run.program->messages());
        // Each list dialog gets its add, edit and delete buttons pressed once, then closes.
        for (const char *list : {"TRListeDialog", "TZutatenListeDialog", "TDekoListeDialog", "TGeschmackListeDialog",
                                 "TKategorieListeDialog"})
            script.on(QString::fromLatin1(list), [](QWidget &d) {
                for (const char *b : {"hinzubutton", "bearbeitenButton", "LoeschenButton"})
                    click(d, b);
                click(d, "AbbrechenButton");
            });
        for (const char *id : {"DbRecipes", "DbIngredients", "DbGarnish", "DbFlavor", "DbCategory"})
            run.action(id)->trigger();
        script.on(QStringLiteral("TReditdialog"), [](QWidget &d) {
            type(d, "NameEdit", QStringLiteral("Daiquiri No. 2"));
            click(d, "OkButton");
        });
        run.action("akuellesRezeptbearbeiten")->trigger();
        // Five lists with three buttons each make 15 notices, plus one for the editor. All of them
        // must be the read-only notice.
        QCOMPARE(script.said.size(), 5 * 3 + 1);
        for (const QString &said : script.said)
            QVERIFY2(said.startsWith(QStringLiteral("Message|The data files in")) && said.contains(QStringLiteral("are read-only")), qPrintable(said));
        // The rename to "Daiquiri No. 2" did not happen.
        QCOMPARE(run.listed(), (QStringList{QStringLiteral("Daiquiri"), QStringLiteral("Mojito")}));
    }
    QCOMPARE(fx.dataHash(), before);
}

// With the focus in the list's search field, a key an enabled command claims
// runs the command; every other key edits the field.
void MaintenanceCommandsTest::commandShortcutsWinOverTheSearchFieldsBindings()
{
    ProgramFixture fx;
    fx.addRecipes({ProgramFixture::recipe("Daiquiri"), ProgramFixture::recipe("Mojito")});
    Running run(fx);
    QVERIFY(run.program);
    ModalScript script(run.program->messages());
    QLineEdit *field = run.list().searchEdit;
    // The filter makes the field claim Ctrl keys as it would under emacs bindings, so the cases
    // below show that the commands' shortcuts still take those keys.
    EmacsBindings emacs;
    field->installEventFilter(&emacs);
    // The Ctrl+V case pastes this text.
    QGuiApplication::clipboard()->setText(QStringLiteral("jit"));
    // Every case starts from "Mo" with the cursor at its end. Ctrl+V pastes to give "Mojit",
    // Backspace leaves "M", J types "Moj", and Home only moves the cursor, so the text stays "Mo".
    // Ctrl+E and Ctrl+N open the editor instead.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *opens; // the dialog the key opens, or none
        const char *text;  // the field's text afterwards, when it opens none
    } cases[] = {
        {Qt::Key_E, Qt::ControlModifier, "TReditdialog", nullptr},
        {Qt::Key_N, Qt::ControlModifier, "TReditdialog", nullptr},
        {Qt::Key_V, Qt::ControlModifier, nullptr, "Mojit"}, // no command claims it: pasted
        {Qt::Key_Backspace, Qt::NoModifier, nullptr, "M"},
        {Qt::Key_J, Qt::NoModifier, nullptr, "Moj"},
        {Qt::Key_Home, Qt::NoModifier, nullptr, "Mo"},
    };
    for (const auto &c : cases) {
        QApplication::setActiveWindow(&run.main()); // offscreen gives the activation back to nobody
        // Shortcuts reach only the active window, so the key must wait until activation has
        // arrived.
        QVERIFY(QTest::qWaitForWindowActive(&run.main()));
        field->setFocus();
        // setText puts the cursor at the end of the text, which the Backspace and paste results
        // depend on.
        field->setText(QStringLiteral("Mo"));
        QString opened;
        // Only a case that opens a dialog gets a handler. It records which window opened and
        // cancels it, so nothing is saved.
        if (c.opens)
            script.on(QString::fromLatin1(c.opens), [&opened](QWidget &d) {
                opened = d.objectName();
                click(d, "CancelButton");
            });
        QTest::keyClick(field, c.key, c.modifiers);
        // For keys that open nothing, opened stays empty.
        QCOMPARE(opened, QString::fromLatin1(c.opens ? c.opens : ""));
        if (!c.opens)
            QCOMPARE(field->text(), QString::fromLatin1(c.text));
    }
}

// Q_OBJECT is declared in this .cpp, so the moc output for it is included here.
QTEST_MAIN(MaintenanceCommandsTest)
#include "MaintenanceCommandsTest.moc"
