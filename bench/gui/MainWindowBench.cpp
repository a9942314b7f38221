// Main window benchmarks: process start to the first painted recipe view on
// the shipped data, and filling the recipe list from 5 000 recipes.
#include "core/records/Database.h"
#include "core/rules/Search.h"
#include "gui/app/AppContext.h"
#include "gui/app/Program.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/RecipeList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace tarvo;

namespace {

char *g_self = nullptr;

// The child: starts the program and quits at the first paint of its text area.
int runChild(int argc, char **argv, const QString &settings)
{
    QApplication app(argc, argv);
    StartOptions options;
    options.executableDir = QStringLiteral(TARVO_PROGRAM_DIR);
    options.settingsFile = settings;
    std::unique_ptr<Program> program = Program::start(options);
    if (!program)
        return 2;
    QObject::connect(program->mainWindow().findChild<RecipeTextArea *>(QStringLiteral("AusgabePaintBox")), &RecipeTextArea::painted, &app,
                     &QApplication::quit, Qt::QueuedConnection);
    program->show();
    return QApplication::exec();
}

void BM_StartToFirstPaint(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("settings.ini"));
    std::vector<double> runs;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const int rc = QProcess::execute(QString::fromLocal8Bit(g_self),
                                         {QStringLiteral("--child"), settings});
        const double ms = timer.nsecsElapsed() / 1e6;
        if (rc != 0) {
            state.SkipWithError("the program did not start");
            return;
        }
        runs.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    std::sort(runs.begin(), runs.end());
    state.counters["median_ms"] = runs[runs.size() / 2];
}
BENCHMARK(BM_StartToFirstPaint)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FillRecipeList(benchmark::State &state)
{
    QTemporaryDir dir;
    const std::string data = dir.path().toStdString() + "/";
    Database::createAll(data);
    {
        Database db;
        db.open(data);
        for (int i = 0; i < 5000; ++i) {
            Recipe r;
            r.name = "Recipe " + std::to_string((i * 7919) % 5000);
            db.recipes().table().appendBlank();
            db.recipes().write(r, false);
        }
        db.close();
    }
    Database db;
    db.open(data);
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
    g_self = argv[0];
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
