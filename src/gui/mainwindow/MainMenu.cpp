#include "gui/mainwindow/MainMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace tarvo {

namespace {

const char *const kHelpContext = "tarvoHelpContext";

QAction *item(QMenu *menu, const char *text, int help = 0, const QKeySequence &key = {})
{
    QAction *action = menu->addAction(QString::fromLatin1(text));
    action->setShortcut(key);
    action->setProperty(kHelpContext, help);
    return action;
}

} // namespace

int MainMenu::helpContext(const QAction *action)
{
    return action ? action->property(kHelpContext).toInt() : 0;
}

MainMenu::MainMenu(QMainWindow *window)
    : QObject(window)
{
    QMenuBar *bar = window->menuBar();

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    QMenu *backup = file->addMenu(QStringLiteral("&Backup data"));
    Exportieren1 = item(backup, "&Save current data", 2050);
    gesicherteDateneinlesen1 = item(backup, "Read stored &data", 2040);
    file->addSeparator();
    QMenu *print = file->addMenu(QStringLiteral("&Print"));
    Druck1 = item(print, "&Current drink", 2060, QKeySequence(Qt::CTRL | Qt::Key_C));
    Druck2 = item(print, "&Several drinks", 2060);
    file->addSeparator();
    Beenden1 = item(file, "&Quit", 0, QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    akuellesRezeptbearbeiten = item(edit, "Edit &current recipe", 2120, QKeySequence(Qt::CTRL | Qt::Key_E));
    AddNew = item(edit, "Add &new recipe", 2110, QKeySequence(Qt::CTRL | Qt::Key_N));
    edit->addSeparator();
    QMenu *databases = edit->addMenu(QStringLiteral("&Databases"));
    DbRecipes = item(databases, "&Recipes", 2140);
    DbIngredients = item(databases, "&Ingredients", 2150);
    databases->addSeparator();
    DbGarnish = item(databases, "&Garnish", 2170);
    DbFlavor = item(databases, "&Flavor", 2180);
    DbCategory = item(databases, "Ca&tegory", 2190);
    edit->addSeparator();
    QMenu *marks = edit->addMenu(QStringLiteral("&Mark recipes"));
    Mark2 = item(marks, "C&urrent recipe", 2210, QKeySequence(Qt::Key_F6));
    GesamteAuswahl1 = item(marks, "E&ntire selection", 2210);
    marks->addSeparator();
    Markierungenaufheben1 = item(marks, "Clear &all marks", 2210);
    Bewertung1 = item(edit, "R&ating", 0, QKeySequence(Qt::Key_F8));

    QMenu *search = bar->addMenu(QStringLiteral("&Search"));
    SucheAn = item(search, "&Define search criteria", 2310, QKeySequence(Qt::Key_F11));
    SucheAus = item(search, "&Clear search criteria", 2320, QKeySequence(Qt::Key_F12));
    SucheAus->setEnabled(false);
    search->addSeparator();
    CocktailAssi = item(search, "Cocktail &Assistant", 2350, QKeySequence(Qt::CTRL | Qt::Key_A));

    QMenu *tools = bar->addMenu(QStringLiteral("&Tools"));
    Menge = item(tools, "&Calculate quantity", 2410, QKeySequence(Qt::CTRL | Qt::Key_Q));
    Hausbareinrichten = item(tools, "Setup &Home Bar", 2420, QKeySequence(Qt::CTRL | Qt::Key_H));
    tools->addSeparator();
    Blut = item(tools, "&BAC Assistant", 2430, QKeySequence(Qt::CTRL | Qt::Key_B));
    Einkaufsassistent = item(tools, "&Shopping Assistant", 2440, QKeySequence(Qt::CTRL | Qt::Key_S));
    tools->addSeparator();
    IngredientsInfo = item(tools, "&Ingredients info", 2460, QKeySequence(Qt::CTRL | Qt::Key_I));
    BarmansDictionary = item(tools, "Barman's &Dictionary", 2510, QKeySequence(Qt::CTRL | Qt::Key_D));
    tools->addSeparator();
    Optionen2 = item(tools, "&Options", 2600, QKeySequence(Qt::Key_F9));

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    Index1 = item(help, "&Index", 0, QKeySequence(Qt::Key_F1));
    help->addSeparator();
    Infober1 = item(help, "&About...");

    TextPopup = new QMenu(window);
    d1 = item(TextPopup, "Font");
    Optik1 = item(TextPopup, "Display");
    TextPopup->addSeparator();
    Rezeptbearbeiten1 = item(TextPopup, "Edit recipe");
    PopupIngredientsInfo = item(TextPopup, "Ingredients info");
    TextPopup->addSeparator();
    QMenu *clipboard = TextPopup->addMenu(QStringLiteral("Clipboard"));
    Zwischenablage1 = item(clipboard, "Recipe");
    Foto1 = item(clipboard, "Photo");

    DruckPopup = new QMenu(window);
    DruckCurrent = item(DruckPopup, "current drink");
    DruckSeveral = item(DruckPopup, "several drinks");

    // Windows of later work are not there yet: their commands stay visible but off.
    for (QAction *a : {Exportieren1, gesicherteDateneinlesen1, Druck1, Druck2, akuellesRezeptbearbeiten,
                       AddNew, DbRecipes, DbIngredients, DbGarnish, DbFlavor, DbCategory, SucheAn,
                       CocktailAssi, Hausbareinrichten, Einkaufsassistent, Optionen2, d1, Optik1,
                       Rezeptbearbeiten1, DruckCurrent, DruckSeveral})
        a->setEnabled(false);
}

} // namespace tarvo
