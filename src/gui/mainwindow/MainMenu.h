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
    QAction *saveDataAction = nullptr;               // Save current data
    QAction *restoreDataAction = nullptr;   // Read stored data
    QAction *printCurrentAction = nullptr;                     // Print current drink
    QAction *printSeveralAction = nullptr;                     // Print several drinks
    QAction *quitAction = nullptr;                   // Quit
    // Edit
    QAction *editRecipeAction = nullptr;
    QAction *addRecipeAction = nullptr;
    QAction *recipesTableAction = nullptr;
    QAction *ingredientsTableAction = nullptr;
    QAction *garnishTableAction = nullptr;
    QAction *flavorTableAction = nullptr;
    QAction *categoryTableAction = nullptr;
    QAction *markCurrentAction = nullptr;
    QAction *markAllAction = nullptr;
    QAction *clearMarksAction = nullptr;
    QAction *ratingAction = nullptr;
    // Search
    QAction *defineSearchAction = nullptr;
    QAction *clearSearchAction = nullptr;
    QAction *cocktailAssistantAction = nullptr;
    // Tools
    QAction *quantityAction = nullptr;
    QAction *homeBarAction = nullptr;
    QAction *bacAction = nullptr;
    QAction *shoppingAssistantAction = nullptr;
    QAction *ingredientsInfoAction = nullptr;
    QAction *dictionaryAction = nullptr;
    QAction *optionsAction = nullptr;
    // Help
    QAction *helpIndexAction = nullptr;
    QAction *aboutAction = nullptr;

    // Context menu of the lower panel, text area and photo.
    QMenu *textMenu = nullptr;
    QAction *fontAction = nullptr;                 // Font
    QAction *displayAction = nullptr;             // Display
    QAction *popupEditRecipeAction = nullptr;  // Edit recipe
    QAction *popupIngredientsInfoAction = nullptr;
    QAction *copyRecipeAction = nullptr;    // Clipboard > Recipe
    QAction *copyPhotoAction = nullptr;              // Clipboard > Photo

    // Drop-down of the print tool button.
    QMenu *printMenu = nullptr;
    QAction *printMenuCurrentAction = nullptr;
    QAction *printMenuSeveralAction = nullptr;

    // Help context number of a main menu item; 0 when it has none.
    static int helpContext(const QAction *action);
};

} // namespace tarvo
