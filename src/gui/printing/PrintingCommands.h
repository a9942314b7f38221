// The print commands of the File menu and the print drop-down.
#pragma once

#include "gui/app/OnFirstUse.h"
#include "gui/mainwindow/CommandHost.h"

#include <QObject>

#include <memory>

namespace tarvo {

class PrintDialog;
class ProgressWindow;

// Owns the print dialog and its progress window, made on first use, and
// adds the print commands: the current drink (Ctrl+C) and several drinks of
// the list.
class PrintingCommands : public QObject {
    Q_OBJECT
public:
    explicit PrintingCommands(const CommandHost &host);
    ~PrintingCommands() override;

    void printCurrentDrink();
    void printSeveralDrinks();

private:
    CommandHost m_host;
    OnFirstUse<ProgressWindow> m_progress;
    OnFirstUse<PrintDialog> m_print;
};

} // namespace tarvo
