// Rewriting every recipe's alcohol content under the progress window.
#include "gui/maintenance/AlcoholUpdate.h"

#include "core/rules/AlcoholUpdate.h"
#include "gui/app/AppContext.h"
#include "gui/dialogs/ProgressWindowSink.h"

namespace tarvo {

Status runAlcoholUpdate(AppContext &ctx, ProgressWindow &progress)
{
    ProgressWindowSink meter(progress);
    return UpdateAllAlcoholContents(ctx.database, ctx.options.dashDivisor, ctx.totalRecipes, &meter);
}

} // namespace tarvo
