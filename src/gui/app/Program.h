// The running program: start-up sequence, ownership of its windows, message loop.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tarvo {

struct AppContext;
class AboutDialog;
class ConfigCommands;
class ExchangeCommands;
class FindingCommands;
class HelpCommands;
class HelpWindow;
class MainWindow;
class MaintenanceCommands;
class MessageDialog;
class PrintingCommands;
class RunningInstance;
class SoundEffects;
class ToolCommands;

// How the program is started: its arguments, where its executable lies and
// where the installation settings are kept.
struct StartOptions {
    QStringList arguments;        // after the program name
    QString executableDir;        // the portable program directory
    QString settingsFile;         // INI file standing in for the registry; empty: the user's
    bool splash = false;          // show INTROHI.JPG while starting
    // Shows a fatal start-up message, or (caption "Message") the notice of
    // damaged files; a plain message box by default.
    std::function<void(const QString &text, const QString &caption)> message;
};

// The running program: the shared state, the main window and the long-lived
// windows, made in the order the start-up prescribes.
class Program {
public:
    // Runs the start-up sequence. Null after a fatal error, whose message has
    // been shown; nothing has been written then.
    static std::unique_ptr<Program> start(const StartOptions &options);
    ~Program();

    AppContext &context() { return *m_ctx; }
    MainWindow &mainWindow() { return *m_main; }
    MessageDialog &messages();
    AboutDialog &about();
    ExchangeCommands &exchange() { return *m_exchange; }
    // Shows the main window; its first display starts sounds and music.
    void show();
    // Brings the main window (or the dialog open on it) to the front, as a
    // later start on the same data asks.
    void bringToFront();

private:
    Program();

    std::unique_ptr<AppContext> m_ctx;
    std::unique_ptr<RunningInstance> m_instance;
    std::unique_ptr<HelpWindow> m_help;
    std::unique_ptr<SoundEffects> m_sounds;
    std::unique_ptr<MainWindow> m_main;
    // One owner per subsystem: it holds the subsystem's long-lived windows
    // and registers its commands. Declared after the main window, whose
    // children the windows are, so they go first.
    std::unique_ptr<HelpCommands> m_helpCommands;
    std::unique_ptr<ToolCommands> m_tools;
    std::unique_ptr<FindingCommands> m_finding;
    std::unique_ptr<MaintenanceCommands> m_maintenance;
    std::unique_ptr<ExchangeCommands> m_exchange;
    std::unique_ptr<ConfigCommands> m_config;
    std::unique_ptr<PrintingCommands> m_printing;
};

// Runs the whole program: splash, directory set, main window, message loop.
int runApplication(int argc, char *argv[]);

} // namespace tarvo
