// Finding drinks through the running program on 5 000 generated recipes:
// the search with four ingredient rows, a category, an alcohol range and
// the home bar test (allowance 2), from the criteria to the refilled list
// and the first recipe shown; once by itself, once through F11 and OK.
#include "../BenchDatabase.h"
#include "../FindingTables.h"
#include "core/rules/Search.h"
#include "gui/app/AppContext.h"
#include "gui/app/Program.h"
#include "gui/finding/SearchCriteriaDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/mainwindow/RecipeList.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace tarvo;

namespace {

namespace fs = std::filesystem;

// A program directory: the generated tables, and the pictures and lists
// of the shipped data beside them.
struct GeneratedProgram {
    GeneratedProgram()
    {
        const fs::path data = fs::path(root.path().toStdString()) / "DATA";
        fs::create_directories(data);
        fs::create_directories(data.parent_path() / "PIC");
        fs::create_directories(data.parent_path() / "OWN");
        {
            bench::BenchDatabase tables{"finding-gui"};
            bench::generateFindingTables([&](const auto &record) { tables.append(record); });
            ok = tables.ok && tables.db.close().ok();
            for (const fs::directory_entry &e : fs::directory_iterator(tables.directory()))
                fs::copy(e.path(), data / e.path().filename());
        }
        for (const fs::directory_entry &e : fs::directory_iterator(fs::path(TARVO_PROGRAM_DIR) / "DATA")) {
            const std::string ext = e.path().extension().string();
            if (ext != ".DBF" && ext != ".SMT" && !fs::exists(data / e.path().filename()))
                fs::copy(e.path(), data / e.path().filename(), fs::copy_options::recursive);
        }
        StartOptions options;
        options.executableDir = root.path();
        options.settingsFile = root.filePath(QStringLiteral("settings.ini"));
        options.message = [](const QString &, const QString &) {};
        if (ok)
            program = Program::start(options);
        if (program)
            program->show();
    }
    ~GeneratedProgram()
    {
        if (program)
            program->mainWindow().close();
    }

    QTemporaryDir root;
    bool ok = false;
    std::unique_ptr<Program> program;
};

GeneratedProgram &generated()
{
    static GeneratedProgram program;
    return program;
}

// The search as the command runs it after OK, with the refill and the
// first recipe composed in the view.
void BM_SearchRefillsTheList(benchmark::State &state, const SearchCriteria &c)
{
    GeneratedProgram &g = generated();
    if (!g.program) {
        state.SkipWithError("the program did not start on the generated tables");
        return;
    }
    AppContext &ctx = g.program->context();
    MainWindow &main = g.program->mainWindow();
    const HomeBarTest test{&ctx.pickLists.homeBars, c.homeBar, c.allowance};
    int found = 0;
    for (auto _ : state) {
        const Result<SearchOutcome> out =
            RunSearch(ctx.database, FilterExpression(c), &test, main.listsEveryRecipe());
        if (!out || !out->listing) {
            state.SkipWithError("the search found nothing");
            return;
        }
        main.showListing(*out->listing);
        main.showCurrentAgain();
        found = out->found;
    }
    state.counters["found"] = found;
    state.counters["listed"] = static_cast<double>(main.listedRecords().size());
}

// Only the home bar test: every recipe read, most of them listed.
SearchCriteria homeBarOnly()
{
    SearchCriteria c = DefaultCriteria(1);
    c.homeBarOnly = true;
    c.allowance = 2;
    return c;
}

BENCHMARK_CAPTURE(BM_SearchRefillsTheList, fourRowsCategoryAlcoholHomeBar, bench::findingSearch())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchRefillsTheList, homeBarOnly, homeBarOnly())->Unit(benchmark::kMillisecond);

// F11, the criteria in the dialog, OK: the dialog shown and closed, the
// search, the refill and the first recipe shown.
void BM_SearchCommandThroughTheDialog(benchmark::State &state)
{
    GeneratedProgram &g = generated();
    auto *dialog = g.program ? g.program->mainWindow().findChild<SearchCriteriaDialog *>(QStringLiteral("TSuchenDialog"))
                             : nullptr;
    auto *command = g.program ? g.program->mainWindow().findChild<QAction *>(QStringLiteral("SucheAn")) : nullptr;
    if (!dialog || !command) {
        state.SkipWithError("the program did not start on the generated tables");
        return;
    }
    dialog->applyCriteria(bench::findingSearch());
    for (auto _ : state) {
        QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
        command->trigger();
    }
    state.counters["listed"] = static_cast<double>(g.program->mainWindow().listedRecords().size());
}
BENCHMARK(BM_SearchCommandThroughTheDialog)->Unit(benchmark::kMillisecond);

} // namespace

#include "OffscreenMain.h"
