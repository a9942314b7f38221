// The print commands of the File menu and the print drop-down.
#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace tarvo {

struct AppContext;
class CommandTable;
class MessageDialog;
class PrintDialog;
class ProgressWindow;
class RecipeBrowser;

// Owns the print dialog and its progress window and adds the print
// commands: the current drink (Ctrl+C) and several drinks of the list.
class PrintingCommands : public QObject {
    Q_OBJECT
public:
    PrintingCommands(AppContext &ctx, RecipeBrowser &browser, MessageDialog &messages, CommandTable &commands,
                     QWidget &window);
    ~PrintingCommands() override;

    void printCurrentDrink();
    void printSeveralDrinks();

private:
    AppContext &m_ctx;
    RecipeBrowser &m_browser;
    std::unique_ptr<ProgressWindow> m_progress;
    std::unique_ptr<PrintDialog> m_print;
};

} // namespace tarvo
