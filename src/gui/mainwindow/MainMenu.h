#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;

namespace tarvo {

// The main menu, the text area's context menu and the print drop-down, with
// every item the main window offers. Items whose windows do not exist yet are
// present and disabled.
class MainMenu : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(QMainWindow *window);

    // File
    QAction *Exportieren1 = nullptr;               // Save current data
    QAction *gesicherteDateneinlesen1 = nullptr;   // Read stored data
    QAction *Druck1 = nullptr;                     // Print current drink
    QAction *Druck2 = nullptr;                     // Print several drinks
    QAction *Beenden1 = nullptr;                   // Quit
    // Edit
    QAction *akuellesRezeptbearbeiten = nullptr;
    QAction *AddNew = nullptr;
    QAction *DbRecipes = nullptr;
    QAction *DbIngredients = nullptr;
    QAction *DbGarnish = nullptr;
    QAction *DbFlavor = nullptr;
    QAction *DbCategory = nullptr;
    QAction *Mark2 = nullptr;
    QAction *GesamteAuswahl1 = nullptr;
    QAction *Markierungenaufheben1 = nullptr;
    QAction *Bewertung1 = nullptr;
    // Search
    QAction *SucheAn = nullptr;
    QAction *SucheAus = nullptr;
    QAction *CocktailAssi = nullptr;
    // Tools
    QAction *Menge = nullptr;
    QAction *Hausbareinrichten = nullptr;
    QAction *Blut = nullptr;
    QAction *Einkaufsassistent = nullptr;
    QAction *IngredientsInfo = nullptr;
    QAction *BarmansDictionary = nullptr;
    QAction *Optionen2 = nullptr;
    // Help
    QAction *Index1 = nullptr;
    QAction *Infober1 = nullptr;

    // Context menu of the lower panel, text area and photo.
    QMenu *TextPopup = nullptr;
    QAction *d1 = nullptr;                 // Font
    QAction *Optik1 = nullptr;             // Display
    QAction *Rezeptbearbeiten1 = nullptr;  // Edit recipe
    QAction *PopupIngredientsInfo = nullptr;
    QAction *Zwischenablage1 = nullptr;    // Clipboard > Recipe
    QAction *Foto1 = nullptr;              // Clipboard > Photo

    // Drop-down of the print tool button.
    QMenu *DruckPopup = nullptr;
    QAction *DruckCurrent = nullptr;
    QAction *DruckSeveral = nullptr;

    // Help context number of a main menu item; 0 when it has none.
    static int helpContext(const QAction *action);
};

} // namespace tarvo
