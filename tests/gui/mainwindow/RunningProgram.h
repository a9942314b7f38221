// A program started on a fixture's program directory, shown, closed at the end.
#pragma once

#include "MainWindowParts.h"
#include "ModalDriver.h"
#include "ProgramFixture.h"

#include "gui/app/AppContext.h"
#include "gui/app/Program.h"
#include "gui/mainwindow/MainWindow.h"

#include <QDialog>
#include <QString>

#include <memory>

struct RunningProgram {
    explicit RunningProgram(ProgramFixture &fx)
    {
        tarvo::StartOptions options;
        options.executableDir = fx.dir.path();
        options.settingsFile = fx.settingsFile();
        options.message = [](const QString &, const QString &) {};
        program = tarvo::Program::start(options);
        if (program)
            program->show();
    }
    ~RunningProgram() { stop(); }
    // Closes the main window (as the user would) and ends the program.
    void stop()
    {
        if (program)
            program->mainWindow().close();
        program.reset();
    }
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    tarvo::MainWindow &main() { return program->mainWindow(); }
    tarvo::AppContext &ctx() { return program->context(); }

    // Runs the command and cancels the window it opens: windows are made on
    // first use, so a test that looks into one before using it opens it once.
    void openAndCancel(const char *id)
    {
        ModalDriver driver([](QWidget &w) {
            if (auto *dialog = qobject_cast<QDialog *>(&w))
                dialog->reject();
        });
        actionOf(main(), id)->trigger();
    }

    std::unique_ptr<tarvo::Program> program;
};
