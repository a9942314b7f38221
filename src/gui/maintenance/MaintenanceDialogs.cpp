#include "gui/maintenance/MaintenanceDialogs.h"

#include "gui/app/AppContext.h"
#include "gui/maintenance/GarnishEditDialog.h"
#include "gui/maintenance/GarnishListDialog.h"
#include "gui/maintenance/IngredientEditDialog.h"
#include "gui/maintenance/IngredientListDialog.h"
#include "gui/maintenance/NameDialog.h"
#include "gui/maintenance/NameListDialog.h"
#include "gui/maintenance/RecipeEditorDialog.h"
#include "gui/maintenance/RecipeListDialog.h"

namespace tarvo {

MaintenanceDialogs::MaintenanceDialogs(AppContext &ctx, MessageDialog &messages, ProgressWindow &progress,
                                       QWidget *parent)
    : m_names(std::make_unique<NameDialog>(ctx.dialogs, parent))
    , m_garnishEditor(std::make_unique<GarnishEditDialog>(ctx.dialogs, parent))
    , m_ingredientEditor(std::make_unique<IngredientEditDialog>(ctx.dialogs, ctx.database, messages, parent))
    , m_categories(std::make_unique<NameListDialog>(ctx, messages, progress, *m_names, NameListKind::Categories, parent))
    , m_flavors(std::make_unique<NameListDialog>(ctx, messages, progress, *m_names, NameListKind::Flavors, parent))
    , m_garnishes(std::make_unique<GarnishListDialog>(ctx, messages, progress, *m_garnishEditor, parent))
    , m_ingredients(std::make_unique<IngredientListDialog>(ctx, messages, progress, *m_ingredientEditor, parent))
    , m_editor(std::make_unique<RecipeEditorDialog>(
          ctx, messages,
          RecipeEditorHelpers{*m_ingredients, *m_categories, *m_flavors, *m_names, *m_garnishes, *m_garnishEditor},
          parent))
    , m_recipes(std::make_unique<RecipeListDialog>(ctx, messages, progress, *m_editor, parent))
{
}

MaintenanceDialogs::~MaintenanceDialogs() = default;

} // namespace tarvo
