// Printing benchmarks on the shipped data: 500 recipe cards with photos to a
// PDF file and a bar menu of 500 drinks to a PDF file, each from the print
// job through the layout to the finished file.
#include "core/config/CategoryLists.h"
#include "core/config/Options.h"
#include "core/printing/PrintJob.h"
#include "core/printing/ReportLayout.h"
#include "core/records/Database.h"
#include "gui/printing/ReportPainter.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tarvo;
using namespace tarvo::printing;

namespace {

const std::string kProgramDir = std::string(TARVO_PROGRAM_DIR) + "/";

// The first 500 recipes of the shipped table, repeated when it has fewer.
std::vector<std::uint32_t> fiveHundred(Database &db)
{
    std::vector<std::uint32_t> records;
    xbase::Table &re = db.recipes().table();
    while (records.size() < 500) {
        const std::size_t before = records.size();
        for (re.goTop(); !re.eof() && records.size() < 500; re.skip())
            records.push_back(re.recNo());
        if (records.size() == before)
            break;
    }
    return records;
}

void printToPdf(benchmark::State &state, Layout layout)
{
    // Read-only, so the shipped data stays as it is and the print table is
    // built in a scratch directory, as for a user without write access.
    Database db;
    db.setReadOnly(true);
    const std::string data = kProgramDir + "DATA/";
    if (!db.open(data)) {
        state.SkipWithError("the shipped data is missing: build everything first");
        return;
    }
    const CategoryLists lists = readCategoryLists(data + "KA.DAT");
    const Options options;
    PrintSettings settings;
    settings.layout = layout;
    settings.comments = true;
    const std::vector<std::uint32_t> recipes = fiveHundred(db);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
    std::size_t pages = 0;
    for (auto _ : state) {
        const Result<PrintJobResult> job = RunPrintJob({db, lists, options}, recipes, settings);
        if (!job) {
            state.SkipWithError(job.errorString().c_str());
            return;
        }
        const Report report = LayOutReport(job->records, settings, PrintTextMetrics());
        CardPhotos photos(kProgramDir + "OWN/", kProgramDir + "PIC/", data);
        if (!writePdf(pdf, report, photos)) {
            state.SkipWithError("the PDF file could not be written");
            return;
        }
        pages = report.pages.size();
    }
    state.counters["recipes"] = double(recipes.size());
    state.counters["pages"] = double(pages);
    state.counters["pdf_MB"] = double(QFileInfo(pdf).size()) / 1e6;
}

void BM_RecipeCardsToPdf(benchmark::State &state) { printToPdf(state, Layout::RecipeCards); }
BENCHMARK(BM_RecipeCardsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BarMenuToPdf(benchmark::State &state) { printToPdf(state, Layout::BarMenu); }
BENCHMARK(BM_BarMenuToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

#include "OffscreenMain.h"
