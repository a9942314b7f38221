// Opening the ingredient list dialog with 1 500 ingredients: shown as it
// was, and after a change with the pick-list refresh from ZU and the
// dialog's list filled again.
#include "core/records/Database.h"
#include "gui/app/AppContext.h"
#include "gui/app/PickListBinding.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/dialogs/ProgressWindow.h"
#include "gui/maintenance/IngredientListDialog.h"
#include "gui/maintenance/MaintenanceDialogs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tarvo;

namespace {

void BM_OpenIngredientListWith1500(benchmark::State &state)
{
    QTemporaryDir dir;
    AppContext ctx;
    ctx.dirs.data = dir.path().toStdString() + "/";
    if (!Database::createAll(ctx.dirs.data) || !ctx.database.open(ctx.dirs.data))
        return state.SkipWithError("the tables could not be made");
    for (int code = 1; code <= 1500; ++code) {
        Ingredient i;
        i.index = code;
        i.name = "Ingredient " + std::to_string((code * 7919) % 1500) + " " + std::to_string(code);
        i.kennung = code % 5;
        if (!xbase::appendRecord(ctx.database.ingredients().table(),
                                 [&] { return ctx.database.ingredients().write(i); }))
            return state.SkipWithError("an ingredient could not be written");
    }
    ctx.dialogs.dataDirectory = dir.path() + QStringLiteral("/");
    ctx.dialogs.fatalError = [](const QString &) {};
    MessageDialog messages(ctx.dialogs);
    ProgressWindow progress(ctx.dialogs);
    MaintenanceDialogs dialogs(ctx, messages, progress, nullptr);
    IngredientListDialog &list = dialogs.ingredients();
    const bool refresh = state.range(0) != 0;
    for (auto _ : state) {
        if (refresh)
            refreshPickLists(ctx, PickKind::Ingredients);
        list.show();
        QApplication::processEvents();
        list.hide();
    }
}

} // namespace

// 0: opened again as it was; 1: opened after a change rebuilt the ingredient lists.
BENCHMARK(BM_OpenIngredientListWith1500)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#include "OffscreenMain.h"
