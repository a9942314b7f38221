// The print commands of the File menu and the print drop-down.
#pragma once

#include "gui/mainwindow/CommandHost.h"

#include <QObject>

#include <memory>

namespace tarvo {

class PrintDialog;
class ProgressWindow;

// Owns the print dialog and its progress window and adds the print
// commands: the current drink (Ctrl+C) and several drinks of the list.
class PrintingCommands : public QObject {
    Q_OBJECT
public:
    explicit PrintingCommands(const CommandHost &host);
    ~PrintingCommands() override;

    void printCurrentDrink();
    void printSeveralDrinks();

private:
    CommandHost m_host;
    std::unique_ptr<ProgressWindow> m_progress;
    std::unique_ptr<PrintDialog> m_print;
};

} // namespace tarvo
