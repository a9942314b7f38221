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
    saveDataAction = item(backup, "&Save current data", 2050);
    restoreDataAction = item(backup, "Read stored &data", 2040);
    file->addSeparator();
    QMenu *print = file->addMenu(QStringLiteral("&Print"));
    printCurrentAction = item(print, "&Current drink", 2060, QKeySequence(Qt::CTRL | Qt::Key_C));
    printSeveralAction = item(print, "&Several drinks", 2060);
    file->addSeparator();
    quitAction = item(file, "&Quit", 0, QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    editRecipeAction = item(edit, "Edit &current recipe", 2120, QKeySequence(Qt::CTRL | Qt::Key_E));
    addRecipeAction = item(edit, "Add &new recipe", 2110, QKeySequence(Qt::CTRL | Qt::Key_N));
    edit->addSeparator();
    QMenu *databases = edit->addMenu(QStringLiteral("&Databases"));
    recipesTableAction = item(databases, "&Recipes", 2140);
    ingredientsTableAction = item(databases, "&Ingredients", 2150);
    databases->addSeparator();
    garnishTableAction = item(databases, "&Garnish", 2170);
    flavorTableAction = item(databases, "&Flavor", 2180);
    categoryTableAction = item(databases, "Ca&tegory", 2190);
    edit->addSeparator();
    QMenu *marks = edit->addMenu(QStringLiteral("&Mark recipes"));
    markCurrentAction = item(marks, "C&urrent recipe", 2210, QKeySequence(Qt::Key_F6));
    markAllAction = item(marks, "E&ntire selection", 2210);
    marks->addSeparator();
    clearMarksAction = item(marks, "Clear &all marks", 2210);
    ratingAction = item(edit, "R&ating", 0, QKeySequence(Qt::Key_F8));

    QMenu *search = bar->addMenu(QStringLiteral("&Search"));
    defineSearchAction = item(search, "&Define search criteria", 2310, QKeySequence(Qt::Key_F11));
    clearSearchAction = item(search, "&Clear search criteria", 2320, QKeySequence(Qt::Key_F12));
    clearSearchAction->setEnabled(false);
    search->addSeparator();
    cocktailAssistantAction = item(search, "Cocktail &Assistant", 2350, QKeySequence(Qt::CTRL | Qt::Key_A));

    QMenu *tools = bar->addMenu(QStringLiteral("&Tools"));
    quantityAction = item(tools, "&Calculate quantity", 2410, QKeySequence(Qt::CTRL | Qt::Key_Q));
    homeBarAction = item(tools, "Setup &Home Bar", 2420, QKeySequence(Qt::CTRL | Qt::Key_H));
    tools->addSeparator();
    bacAction = item(tools, "&BAC Assistant", 2430, QKeySequence(Qt::CTRL | Qt::Key_B));
    shoppingAssistantAction = item(tools, "&Shopping Assistant", 2440, QKeySequence(Qt::CTRL | Qt::Key_S));
    tools->addSeparator();
    ingredientsInfoAction = item(tools, "&Ingredients info", 2460, QKeySequence(Qt::CTRL | Qt::Key_I));
    dictionaryAction = item(tools, "Barman's &Dictionary", 2510, QKeySequence(Qt::CTRL | Qt::Key_D));
    tools->addSeparator();
    optionsAction = item(tools, "&Options", 2600, QKeySequence(Qt::Key_F9));

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    helpIndexAction = item(help, "&Index", 0, QKeySequence(Qt::Key_F1));
    help->addSeparator();
    aboutAction = item(help, "&About...");

    textMenu = new QMenu(window);
    fontAction = item(textMenu, "Font");
    displayAction = item(textMenu, "Display");
    textMenu->addSeparator();
    popupEditRecipeAction = item(textMenu, "Edit recipe");
    popupIngredientsInfoAction = item(textMenu, "Ingredients info");
    textMenu->addSeparator();
    QMenu *clipboard = textMenu->addMenu(QStringLiteral("Clipboard"));
    copyRecipeAction = item(clipboard, "Recipe");
    copyPhotoAction = item(clipboard, "Photo");

    printMenu = new QMenu(window);
    printMenuCurrentAction = item(printMenu, "current drink");
    printMenuSeveralAction = item(printMenu, "several drinks");

    // Windows of later work are not there yet: their commands stay visible but off.
    for (QAction *a : {saveDataAction, restoreDataAction, printCurrentAction, printSeveralAction, editRecipeAction,
                       addRecipeAction, recipesTableAction, ingredientsTableAction, garnishTableAction, flavorTableAction, categoryTableAction, defineSearchAction,
                       cocktailAssistantAction, homeBarAction, shoppingAssistantAction, optionsAction, fontAction, displayAction,
                       popupEditRecipeAction, printMenuCurrentAction, printMenuSeveralAction})
        a->setEnabled(false);
}

} // namespace tarvo
