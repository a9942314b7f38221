// The layout of the main menu, the text area's context menu and the print drop-down.
#pragma once

class QMainWindow;
class QMenu;

namespace tarvo {

// Lays out the menus of the main window: every item is an action whose
// object name is its command's id, disabled and without text until a
// command table dresses it.
class MainMenu {
public:
    explicit MainMenu(QMainWindow &window);

    // Context menu of the lower panel, text area and photo.
    QMenu &textMenu() const { return *m_textMenu; }
    // Drop-down of the print tool button.
    QMenu &printMenu() const { return *m_printMenu; }

private:
    QMenu *m_textMenu;
    QMenu *m_printMenu;
};

} // namespace tarvo
