// Main window benchmarks: process start to the first painted recipe view on
// the shipped data (alone, and against a minimal Qt Widgets program), and
// filling the recipe list from 5 000 recipes.
#include "core/records/Database.h"
#include "core/rules/Search.h"
#include "gui/app/AppContext.h"
#include "gui/app/Program.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/RecipeList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarvo;

namespace {

char *g_self = nullptr;

// The child: starts the program as a user's start does (splash included) and
// ends the process right after the first paint of its text area, so that
// tear-down does not count.
int runChild(int argc, char **argv, const QString &settings)
{
    QApplication app(argc, argv);
    StartOptions options;
    options.executableDir = QStringLiteral(TARVO_PROGRAM_DIR);
    options.settingsFile = settings;
    options.splash = true;
    std::unique_ptr<Program> program = Program::start(options);
    if (!program)
        return 2;
    QObject::connect(
        program->mainWindow().findChild<RecipeTextArea *>(QStringLiteral("AusgabePaintBox")), &RecipeTextArea::painted,
        &app,
        [] {
            std::fflush(nullptr);
            std::_Exit(0);
        },
        Qt::QueuedConnection);
    program->show();
    return QApplication::exec();
}

struct Run {
    double ms = 0;       // process start to exit (which follows the first paint)
    double peakMb = 0;   // peak resident memory
    bool ok = false;
};

// Starts `program` with `args` and waits for it; wall time and peak memory.
Run runProcess(const char *program, const std::vector<std::string> &args)
{
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(program, argv.data());
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return {};
    Run run;
    run.ms = timer.nsecsElapsed() / 1e6;
    run.peakMb = usage.ru_maxrss / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_StartToFirstPaint(benchmark::State &state)
{
    QTemporaryDir dir;
    const std::string settings = dir.filePath(QStringLiteral("settings.ini")).toStdString();
    std::vector<double> runs, peaks;
    for (auto _ : state) {
        const Run run = runProcess(g_self, {"--child", settings});
        if (!run.ok) {
            state.SkipWithError("the program did not start");
            return;
        }
        runs.push_back(run.ms);
        peaks.push_back(run.peakMb);
        state.SetIterationTime(run.ms / 1000.0);
    }
    state.counters["median_ms"] = median(runs);
    state.counters["peak_MB"] = median(peaks);
}
BENCHMARK(BM_StartToFirstPaint)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// The program against a minimal Qt Widgets program that shows a 606-row list,
// started alternately in one run: the ratios of their median start-up times
// and peak memory.
void BM_StartAgainstMinimalProgram(benchmark::State &state)
{
    QTemporaryDir dir;
    const std::string settings = dir.filePath(QStringLiteral("settings.ini")).toStdString();
    std::vector<double> times, peaks, minimalTimes, minimalPeaks;
    for (auto _ : state) {
        const Run minimal = runProcess(TARVO_MINIMAL_PROGRAM, {});
        const Run program = runProcess(g_self, {"--child", settings});
        if (!minimal.ok || !program.ok) {
            state.SkipWithError("a program did not start");
            return;
        }
        minimalTimes.push_back(minimal.ms);
        minimalPeaks.push_back(minimal.peakMb);
        times.push_back(program.ms);
        peaks.push_back(program.peakMb);
        state.SetIterationTime(program.ms / 1000.0);
    }
    state.counters["program_ms"] = median(times);
    state.counters["minimal_ms"] = median(minimalTimes);
    state.counters["time_ratio"] = median(times) / median(minimalTimes);
    state.counters["program_MB"] = median(peaks);
    state.counters["minimal_MB"] = median(minimalPeaks);
    state.counters["memory_ratio"] = median(peaks) / median(minimalPeaks);
}
BENCHMARK(BM_StartAgainstMinimalProgram)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FillRecipeList(benchmark::State &state)
{
    QTemporaryDir dir;
    const std::string data = dir.path().toStdString() + "/";
    {
        Database db;
        if (!Database::createAll(data) || !db.open(data))
            return state.SkipWithError("the tables could not be made");
        for (int i = 0; i < 5000; ++i) {
            Recipe r;
            r.name = "Recipe " + std::to_string((i * 7919) % 5000);
            if (!xbase::appendRecord(db.recipes().table(), [&] { return db.recipes().write(r, false); }))
                return state.SkipWithError("a recipe could not be written");
        }
        if (!db.close())
            return state.SkipWithError("the tables could not be written");
    }
    Database db;
    if (!db.open(data))
        return state.SkipWithError("the tables could not be opened");
    QWidget parent;
    RecipeList list(&parent);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.fill(ListRecipes(db)));
    state.counters["recipes"] = list.count();
}
BENCHMARK(BM_FillRecipeList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    g_self = const_cast<char *>("/proc/self/exe");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
