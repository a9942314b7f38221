#pragma once

#include "gui/mainwindow/RecipeView.h"

#include <QMainWindow>

class QDialog;
class QLabel;

namespace tarvo {

struct AppContext;
class AppMessage;
class LowerPanel;
class MainMenu;
class MarkCommands;
class RecipeList;
class TAboutDialog;
class TBlutdialog;
class TLexikonDialog;
class TMengeDialog;
class TMeldungDialog;
class ToolbarPanel;
class TZutateninfodialog;
class ViewInteraction;

// The main window: the toolbar, the lower panel with its skin, the recipe
// list and the recipe view. It owns no rules of its own: the list, the view
// and the frame are classes of their own, the data comes from the context.
class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(AppContext &ctx, QWidget *parent = nullptr);
    ~TMain() override;

    // Set-up after the tables are open: fills the list, loads the skin and
    // the background. False when the frame pictures are missing (the message
    // has been shown; the program must quit).
    bool setUp();
    // Places the window from the options record for a screen of this size.
    void place(const QRect &screen);
    // Wired by the start-up once the long-lived dialogs exist.
    void setDialogs(TMeldungDialog *messages, TAboutDialog *about);
    // Wired by the start-up once the bar tools exist.
    void setTools(TMengeDialog *quantity, TBlutdialog *bac);

    // The quantity calculator for the recipe shown; nothing without one.
    void MengeClick();
    // The BAC assistant.
    void BlutClick();
    // Wired by the start-up once the dictionary windows exist.
    void setDictionary(TLexikonDialog *dictionary, TZutateninfodialog *ingredientsInfo);
    // The barman's dictionary.
    void BarmansDictionaryClick();
    // The ingredients of the recipe shown, with their descriptions.
    void IngredientsInfoClick();

    // Refills the recipe list from RE under its current query.
    void fillRecipeList();
    // The fixed sequence after the selected entry changed.
    void showSelectionStep();
    // Applies every display option after a change (and at start).
    void applyOptions(bool motifChanged);
    void stopScrolling();
    // Shows the mark symbol when the shown recipe is marked, hides it otherwise.
    void showMarkSymbol();

    ToolbarPanel *Panel1 = nullptr;
    LowerPanel *Panel2 = nullptr;
    RecipeList *list = nullptr;
    RecipeView *view = nullptr;
    ViewInteraction *interaction = nullptr;
    MainMenu *menu = nullptr;
    QLabel *Markipanel = nullptr;
    AppMessage *messageHook = nullptr;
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
    TMeldungDialog *m_messages = nullptr;
    TAboutDialog *m_about = nullptr;
    TMengeDialog *m_menge = nullptr;
    TBlutdialog *m_blut = nullptr;
    TLexikonDialog *m_lexikon = nullptr;
    TZutateninfodialog *m_zutateninfo = nullptr;
    QPixmap m_markSymbol;
    bool m_shown = false;
    bool m_closed = false;
};

} // namespace tarvo
