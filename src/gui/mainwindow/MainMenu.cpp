// The layout of the main menu: where each command's item sits.
#include "gui/mainwindow/MainMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <initializer_list>

namespace tarvo {

namespace {

// Adds one disabled, text-less item per id; nullptr stands for a separator.
void items(QMenu *menu, std::initializer_list<const char *> ids)
{
    // Each nullptr in the list becomes a separator. So a trailing nullptr, as in {"ExportRecipes",
    // "ImportRecipes", nullptr}, leaves a separator after those two items and before whatever the
    // caller adds next.
    for (const char *id : ids) {
        if (!id) {
            menu->addSeparator();
            continue;
        }
        // The text stays empty here. The object name set next is the only key that ties the action
        // to its command.
        QAction *action = menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(id));
        action->setEnabled(false);
    }
}

// Returns the new menu so that items() can fill it in the same call. Its entry sits in the parent
// where it is added, so call order sets position.
QMenu *submenu(QMenu *menu, const char *title)
{
    return menu->addMenu(QString::fromLatin1(title));
}

} // namespace

// Items and submenus appear in the order of the calls below. Moving a call moves its entries in
// the menu.
MainMenu::MainMenu(QMainWindow &window)
{
    QMenuBar *bar = window.menuBar();

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    items(submenu(file, "&Backup data"), {"Exportieren1", "gesicherteDateneinlesen1"});
    file->addSeparator();
    items(file, {"ExportRecipes", "ImportRecipes", nullptr});
    items(submenu(file, "&Print"), {"Druck1", "Druck2"});
    file->addSeparator();
    items(file, {"Beenden1"});

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    items(edit, {"akuellesRezeptbearbeiten", "AddNew", nullptr});
    items(submenu(edit, "&Databases"), {"DbRecipes", "DbIngredients", nullptr, "DbGarnish", "DbFlavor", "DbCategory"});
    edit->addSeparator();
    items(submenu(edit, "&Mark recipes"), {"Mark2", "GesamteAuswahl1", nullptr, "Markierungenaufheben1"});
    items(edit, {"Bewertung1"});

    items(bar->addMenu(QStringLiteral("&Search")), {"SucheAn", "SucheAus", nullptr, "CocktailAssi"});
    items(bar->addMenu(QStringLiteral("&Tools")), {"Menge", "Hausbareinrichten", nullptr, "Blut", "Einkaufsassistent",
                                                   nullptr, "IngredientsInfo", "BarmansDictionary", nullptr, "Optionen2"});
    items(bar->addMenu(QStringLiteral("&Help")), {"Index1", nullptr, "Infober1"});

    // Both extra menus are parented to the window, so Qt deletes them with it. MainMenu only keeps
    // the raw pointers.
    m_textMenu = new QMenu(&window);
    // The trailing nullptr puts a separator between these items and the Clipboard submenu added
    // next.
    items(m_textMenu, {"d1", "Optik1", nullptr, "Rezeptbearbeiten1", "PopupIngredientsInfo", nullptr});
    items(submenu(m_textMenu, "Clipboard"), {"Zwischenablage1", "Foto1"});

    m_printMenu = new QMenu(&window);
    items(m_printMenu, {"DruckCurrent", "DruckSeveral"});
}

} // namespace tarvo
