#include "gui/maintenance/AlcoholUpdate.h"

#include "core/rules/AlcoholUpdate.h"
#include "gui/app/AppContext.h"
#include "gui/dialogs/WartenProgress.h"

namespace tarvo {

Status runAlcoholUpdate(AppContext &ctx, TWartenDialog &progress)
{
    WartenProgress meter(progress);
    return UpdateAllAlcoholContents(ctx.database, ctx.options.dashDivisor, ctx.totalRecipes, &meter);
}

} // namespace tarvo
