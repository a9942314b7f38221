// The start-up sequence, the owners of the long-lived windows, and the message loop.
#include "gui/app/Program.h"

#include "core/app/CommandLine.h"
#include "core/app/Directories.h"
#include "core/app/ReadOnly.h"
#include "core/config/DataFiles.h"
#include "core/config/OptionChanges.h"
#include "gui/app/AppContext.h"
#include "core/backup/Restore.h"
#include "gui/app/HelpCommands.h"
#include "gui/app/AfterFirstPaint.h"
#include "gui/app/FontConfigWarmUp.h"
#include "gui/app/HelpWindow.h"
#include "gui/app/PickListBinding.h"
#include "gui/app/QuitOnSignal.h"
#include "gui/app/RunningInstance.h"
#include "gui/app/SplashScreen.h"
#include "gui/app/StartDirectories.h"
#include "gui/app/Windows1252.h"
#include "gui/app/Sound.h"
#include "gui/config/ConfigCommands.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/finding/FindingCommands.h"
#include "gui/finding/SearchCriteriaDialog.h"
#include "gui/maintenance/ExchangeCommands.h"
#include "gui/maintenance/MaintenanceCommands.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/printing/PrintingCommands.h"
#include "gui/tools/ToolCommands.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <future>

namespace tarvo {

namespace {

QString fromPath(const std::string &s)
{
    return QString::fromLocal8Bit(s.c_str());
}

int displayColourDepth()
{
    // A test (or a user) can pretend to have a low-colour screen.
    bool ok = false;
    const int forced = qEnvironmentVariableIntValue("TARVO_COLOR_DEPTH", &ok);
    if (ok && forced > 0)
        return forced;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 32;
}

std::vector<std::string> toStrings(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &s : list)
        out.push_back(s.toStdString());
    return out;
}

} // namespace

Program::Program()
    : m_ctx(std::make_unique<AppContext>())
{
}

Program::~Program() = default;

MessageDialog &Program::messages()
{
    return m_main->messages();
}

AboutDialog &Program::about()
{
    return m_helpCommands->about();
}

std::unique_ptr<Program> Program::start(const StartOptions &options)
{
    FontConfigWarmUp fonts;
    std::unique_ptr<Program> program(new Program);
    AppContext &ctx = *program->m_ctx;
    const StartDirectories dirs = resolveStartDirectories(options.executableDir, options.settingsFile);
    ctx.dirs = dirs.dirs;
    // A copy already running on this data comes to the front; this start
    // goes on, and finds the tables in use.
    program->m_instance = std::make_unique<RunningInstance>(fromPath(ctx.dirs.data));
    const bool anotherCopyRuns = program->m_instance->askRunningCopyToShow();
    ctx.colourDepth = displayColourDepth();
    // Shown while the rest of the start-up runs; without its picture, never.
    std::unique_ptr<SplashScreen> splash;
    if (options.splash) {
        splash = std::make_unique<SplashScreen>(fromPath(ctx.dirs.data + "INTROHI.JPG"));
        if (splash->present()) {
            splash->show();
            splash->repaint();
            QCoreApplication::processEvents();
        }
    }
    // A fatal message must not stand behind the splash, which stays on top.
    const auto message = [shown = options.message, guard = QPointer<SplashScreen>(splash.get())](
                             const QString &text, const QString &caption) {
        if (guard)
            guard->hide();
        if (shown)
            shown(text, caption);
        else if (caption == QStringLiteral("Error"))
            QMessageBox::critical(nullptr, caption, text);
        else
            QMessageBox::warning(nullptr, caption, text);
    };
    ctx.fatalMessage = message;
    if (!dirs.problem.isEmpty())
        message(dirs.problem, QStringLiteral("Message"));
    ctx.switches = parseCommandLine(toStrings(options.arguments));

    const QString dataDir = fromPath(ctx.dirs.data);
    if (!QFileInfo::exists(dataDir + QStringLiteral("DEFAULT.BMP"))) {
        message(QStringLiteral("Please reinstall Tarvo Cocktails."), QStringLiteral("Error"));
        return nullptr;
    }
    // A restore that a crash cut off is finished (or dropped, when its copies
    // were not complete) before any data file is read.
    if (Status recovered = backup::recoverInterruptedRestore(ctx.dirs.data); !recovered) {
        message(fromWindows1252(recovered.errorString()), QStringLiteral("Error"));
        return nullptr;
    }
    ctx.readOnly = dirs.readOnly || decideReadOnly(ctx.dirs.data);
    ctx.database.setReadOnly(ctx.readOnly);
    // FILTER.CFG is read here with the other settings files, so that one
    // notice can say everything start-up found damaged.
    DamageReport damage(ctx.readOnly);
    ConfigFiles files = readConfigFiles(ctx.dirs.data, ctx.readOnly, damage);
    ctx.options = files.options;
    ctx.lists = std::move(files.lists);
    ctx.searches = files.searches;
    // The tables open on a second core while the main window is built, which
    // reads none of them; a failure is reported once the window exists.
    std::future<Status> tablesOpened =
        std::async(std::launch::async, [&ctx, &damage, listsDamaged = files.listsDamaged] {
            return openTables(ctx.database, ctx.dirs.data, listsDamaged, damage);
        });

    ctx.dialogs.dataDirectory = dataDir;
    ctx.dialogs.fatalError = [message](const QString &text) {
        message(text, QStringLiteral("Error"));
        QCoreApplication::exit(1);
    };
    program->m_help = std::make_unique<HelpWindow>(dirs.installation);
    ctx.help = program->m_help.get();
    ctx.dialogs.help = ctx.help;

    fonts.wait();
    program->m_main = std::make_unique<MainWindow>(ctx);
    MainWindow &main = *program->m_main;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        main.place(screen->availableGeometry());

    if (const Status opened = tablesOpened.get(); !opened) {
        qWarning("Tarvo Cocktails: cannot open the tables in %s: %s", ctx.dirs.data.c_str(),
                 opened.errorString().c_str());
        message(QStringLiteral("Cannot open the databases.\n") + QString::fromStdString(opened.errorString()),
                QStringLiteral("Error"));
        return nullptr;
    }
    ctx.totalRecipes = static_cast<int>(ctx.database.recipes().table().queryCount());
    if (!main.setUp()) {
        (void)ctx.database.close(); // nothing was changed yet; the user was told why the start failed
        return nullptr;
    }
    for (const std::string &reason : ctx.database.damage())
        qWarning("Tarvo Cocktails: a damaged table is kept unchanged: %s", reason.c_str());
    if (!damage.empty())
        message(fromWindows1252(damage.notice()).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                QStringLiteral("Message"));
    if (ctx.switches.debug)
        message(fromWindows1252(debugReport(ctx.dirs, ctx.totalRecipes)).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                QStringLiteral("Tarvo Cocktails"));

    // Every choice list of the dialogs, the home bar sets and the terms.
    for (PickKind kind : {PickKind::Categories, PickKind::Flavors, PickKind::Ingredients, PickKind::Garnishes})
        refreshPickLists(ctx, kind);
    LoadDictionaryTerms(ctx.pickLists.dictionaryTerms, ctx.database);

    // Before the subsystems: their dialogs take the sound output when made.
    program->m_sounds = std::make_unique<SoundEffects>(fromPath(ctx.dirs.sound));
    ctx.sounds = program->m_sounds.get();

    // Each subsystem: its windows and its commands, in one line.
    const CommandHost host{ctx, main, main.messages(), main.commands(), main};
    program->m_helpCommands = std::make_unique<HelpCommands>(*ctx.help, ctx.dialogs, ctx.switches.noScroll, main,
                                                             host.commands, main);
    program->m_tools = std::make_unique<ToolCommands>(host);
    program->m_finding = std::make_unique<FindingCommands>(
        host,
        [tools = program->m_tools.get()](const std::vector<PickEntry> &entries) { tools->showIngredients(entries); });
    program->m_maintenance = std::make_unique<MaintenanceCommands>(host, main.progress());
    program->m_exchange = std::make_unique<ExchangeCommands>(host);
    // OK in the options: the search dialog's alcohol fields, then the BAC units.
    const auto unitsChanged = [tools = program->m_tools.get(),
                               finding = program->m_finding.get()](const OptionChanges &changes) {
        if (changes.alcoholUnitChanged)
            finding->alcoholUnitChanged();
        tools->unitsChanged();
    };
    program->m_config =
        std::make_unique<ConfigCommands>(host, program->m_helpCommands->about().music(), unitsChanged);
    program->m_printing = std::make_unique<PrintingCommands>(host);

    if (!anotherCopyRuns)
        program->m_instance->listen([p = program.get()] { p->bringToFront(); });
    return program;
}

void Program::show()
{
    AppContext &ctx = *m_ctx;
    // Probing the audio devices and starting the synthesizer take longer than
    // painting the window, which does not need them.
    runAfterFirstPaint(*m_main, [this] {
        m_sounds->enable(waveOutputDeviceExists());
        about().startMusic(static_cast<MusicMode>(m_ctx->options.backgroundMusic));
    });
    if (ctx.options.maximized)
        m_main->showMaximized();
    else
        m_main->show();
    // The program's one non-modal window takes the keyboard at once.
    m_main->raise();
    m_main->activateWindow();
}

void Program::bringToFront()
{
    m_main->setWindowState(m_main->windowState() & ~Qt::WindowMinimized);
    m_main->raise();
    m_main->activateWindow();
    // A modal dialog open on the window is what the user works in.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

int runApplication(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvo Cocktails"));

    StartOptions options;
    options.arguments = QApplication::arguments().mid(1);
    options.executableDir = QApplication::applicationDirPath();

    options.splash = true;
    std::unique_ptr<Program> program;
    const QuitOnSignal quitOnSignal([&program] {
        if (program)
            program->mainWindow().close();
        return program != nullptr;
    });
    program = Program::start(options);
    if (!program)
        return 1;
    program->show();
    return QApplication::exec();
}

} // namespace tarvo
