// The main window's commands on marks, ratings and the clipboard.
#pragma once

#include <QObject>

namespace tarvo {

struct AppContext;
class CommandTable;
class LowerPanel;
class MarkButton;
class MessageDialog;
class RecipeBrowser;
class RecipeList;
class RecipeView;
class Status;

// The mark button and the "Mark recipes" items, "R&ating" and the
// "Clipboard" items of the context menu. Registers its commands and listens
// to the mark button.
class MarkCommands : public QObject {
    Q_OBJECT
public:
    MarkCommands(AppContext &ctx, RecipeBrowser &browser, RecipeList &list, RecipeView &view, LowerPanel &panel,
                 MarkButton &button, MessageDialog &messages, CommandTable &commands);

    // Marks or unmarks the recipe shown.
    void toggleMark();
    // Marks every recipe of the list.
    void markAll();
    // Unmarks every recipe of the table, listed or not.
    void clearMarks();
    // Rates the recipe shown in the rating dialog.
    void rate();
    // The shown recipe's text to the clipboard.
    void copyRecipe();
    // The photo control's picture to the clipboard.
    void copyPhoto();

private:
    // After a change of marks: the failure, or the mark symbol and the mark sound.
    void finishMarkChange(const Status &status);
    // Shows why a change did not reach the file; the view then shows the
    // recipe as stored.
    void reportFailure(const Status &status);

    AppContext &m_ctx;
    RecipeBrowser &m_browser;
    RecipeList &m_list;
    RecipeView &m_view;
    LowerPanel &m_panel;
    MarkButton &m_button;
    MessageDialog &m_messages;
};

} // namespace tarvo
