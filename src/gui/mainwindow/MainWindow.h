// The main window: toolbar, lower panel, recipe list and view, menus and commands.
#pragma once

#include "gui/mainwindow/RecipeBrowser.h"
#include "gui/mainwindow/RecipeView.h"

#include <QMainWindow>

#include <memory>

namespace tarvo {

struct AppContext;
class AppEventFilter;
class CommandTable;
class LowerPanel;
class MainMenu;
class MarkButton;
class MarkCommands;
class MessageDialog;
class ProgressWindow;
class RecipeList;
class ToolbarPanel;
class ViewInteraction;

// The main window: the toolbar, the lower panel with its skin, the recipe
// list and the recipe view. It owns the message box and the progress window
// that every subsystem shares, and the command table they register with.
// Its parts are private; subsystems see it as a RecipeBrowser.
class MainWindow : public QMainWindow, public RecipeBrowser {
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

    CommandTable &commands() { return *m_commands; }
    MessageDialog &messages() { return *m_messages; }
    ProgressWindow &progress() { return *m_progress; }

    // RecipeBrowser
    int currentRecord() const override;
    QString currentName() const override;
    std::vector<int> listedRecords() const override;
    void refillList() override;
    void showListing(const std::vector<RecipeMatch> &recipes) override;
    bool listsEveryRecipe() const override;
    void replaceEntry(int record, const QString &name) override;
    void showCurrentAgain() override;
    void clearNameField() override;
    void reapplyOptions(bool motifChanged) override;
    int execModal(QDialog &dialog) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadInterfacePictures();
    void layoutLowerPanel();
    void updateDialogReference();
    void formActivate();
    // The fixed sequence after the selected entry changed.
    void showSelectionStep();
    void showMarkSymbol();
    ViewSettings viewSettings() const;
    bool loadMainFrame();
    void writeConfiguration();

    AppContext &m_ctx;
    ToolbarPanel *m_toolbar;
    LowerPanel *m_lowerPanel;
    std::unique_ptr<MainMenu> m_menu;
    RecipeList *m_list;
    RecipeView *m_view;
    MarkButton *m_markButton;
    MessageDialog *m_messages;
    ProgressWindow *m_progress;
    CommandTable *m_commands;
    ViewInteraction *m_interaction;
    MarkCommands *m_marks;
    bool m_shown = false;
    bool m_closed = false;
    // Declared last, so it stops filtering before any part above is gone.
    std::unique_ptr<AppEventFilter> m_appEvents;
};

} // namespace tarvo
