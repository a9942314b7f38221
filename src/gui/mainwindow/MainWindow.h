#pragma once

#include "gui/mainwindow/RecipeView.h"

#include <QMainWindow>

class QDialog;
class QLabel;

namespace tarvo {

struct AppContext;
class AppEventFilter;
class LowerPanel;
class MainMenu;
class MarkCommands;
class RecipeList;
class AboutDialog;
class BacAssistantDialog;
class DictionaryDialog;
class QuantityCalculatorDialog;
class MessageDialog;
class ToolbarPanel;
class IngredientsInfoDialog;
class ViewInteraction;

// The main window: the toolbar, the lower panel with its skin, the recipe
// list and the recipe view. It owns no rules of its own: the list, the view
// and the frame are classes of their own, the data comes from the context.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext &ctx, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Set-up after the tables are open: fills the list, loads the skin and
    // the background. False when the frame pictures are missing (the message
    // has been shown; the program must quit).
    bool setUp();
    // Places the window from the options record for a screen of this size.
    void place(const QRect &screen);
    // Wired by the start-up once the long-lived dialogs exist.
    void setDialogs(MessageDialog *messages, AboutDialog *about);
    // Wired by the start-up once the bar tools exist.
    void setTools(QuantityCalculatorDialog *quantity, BacAssistantDialog *bac);

    // The quantity calculator for the recipe shown; nothing without one.
    void openQuantityCalculator();
    // The BAC assistant.
    void openBacAssistant();
    // Wired by the start-up once the dictionary windows exist.
    void setDictionary(DictionaryDialog *dictionary, IngredientsInfoDialog *ingredientsInfo);
    // The barman's dictionary.
    void openDictionary();
    // The ingredients of the recipe shown, with their descriptions.
    void openIngredientsInfo();

    // Refills the recipe list from RE under its current query.
    void fillRecipeList();
    // The fixed sequence after the selected entry changed.
    void showSelectionStep();
    // Applies every display option after a change (and at start).
    void applyOptions(bool motifChanged);
    void stopScrolling();
    // Shows the mark symbol when the shown recipe is marked, hides it otherwise.
    void showMarkSymbol();

    ToolbarPanel *toolbar = nullptr;
    LowerPanel *lowerPanel = nullptr;
    RecipeList *list = nullptr;
    RecipeView *view = nullptr;
    ViewInteraction *interaction = nullptr;
    MainMenu *menu = nullptr;
    QLabel *markButton = nullptr;
    AppEventFilter *appEvents = nullptr;
    MarkCommands *marks = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadInterfacePictures();
    // Modal, with the low-colour photo swap around it.
    void showPictureDialog(QDialog &dialog);
    void layoutLowerPanel();
    void updateDialogReference();
    void formActivate();
    ViewSettings viewSettings() const;
    bool loadMainFrame();
    void writeConfiguration();
    void openHelpIndex();
    void showAbout();

    AppContext &m_ctx;
    MessageDialog *m_messages = nullptr;
    AboutDialog *m_about = nullptr;
    QuantityCalculatorDialog *m_quantityCalculator = nullptr;
    BacAssistantDialog *m_bacAssistant = nullptr;
    DictionaryDialog *m_dictionary = nullptr;
    IngredientsInfoDialog *m_ingredientsInfo = nullptr;
    QPixmap m_markSymbol;
    bool m_shown = false;
    bool m_closed = false;
};

} // namespace tarvo
