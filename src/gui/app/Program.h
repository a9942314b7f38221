#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tarvo {

struct AppContext;
class HelpWindow;
class SoundEffects;
class AboutDialog;
class BacAssistantDialog;
class QuantityCalculatorDialog;
class SplashScreen;
class DictionaryDialog;
class EntryInfoBox;
class MainWindow;
class MessageDialog;
class IngredientInfoBox;
class IngredientsInfoDialog;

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
    MessageDialog &messages() { return *m_messages; }
    AboutDialog &about() { return *m_about; }
    // Shows the main window; its first display starts sounds and music.
    void show();

private:
    Program();

    std::unique_ptr<AppContext> m_ctx;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<MessageDialog> m_messages;
    std::unique_ptr<AboutDialog> m_about;
    std::unique_ptr<BacAssistantDialog> m_bacAssistant;
    std::unique_ptr<QuantityCalculatorDialog> m_quantityCalculator;
    std::unique_ptr<DictionaryDialog> m_dictionary;
    std::unique_ptr<IngredientInfoBox> m_ingredientInfo;
    std::unique_ptr<IngredientsInfoDialog> m_ingredientsInfo;
    std::unique_ptr<EntryInfoBox> m_entryInfo;
    std::unique_ptr<HelpWindow> m_help;
    std::unique_ptr<SoundEffects> m_sounds;
};

// Runs the whole program: splash, directory set, main window, message loop.
int runApplication(int argc, char *argv[]);

} // namespace tarvo
