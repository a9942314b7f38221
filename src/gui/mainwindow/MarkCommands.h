#pragma once

#include <QObject>

namespace tarvo {

struct AppContext;
class Status;
class MainWindow;
class MessageDialog;

// The main window's commands on marks, ratings and the clipboard: the mark
// button and the "Mark recipes" items, "R&ating" and the "Clipboard" items
// of the context menu. Connects itself to the window's menu and mark button.
class MarkCommands : public QObject {
    Q_OBJECT
public:
    MarkCommands(AppContext &ctx, MainWindow &main, MessageDialog &messages);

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // After a change of marks: the failure, or the mark symbol and the mark sound.
    void finishMarkChange(const Status &status);
    // Shows why a change did not reach the file; the view then shows the
    // recipe as stored.
    void reportFailure(const Status &status);
    void inform(const QString &text);

    AppContext &m_ctx;
    MainWindow &m_main;
    MessageDialog &m_messages;
};

} // namespace tarvo
