// The maintenance dialogs, made once and wired to each other.
#include "gui/maintenance/MaintenanceDialogs.h"

#include "gui/app/AppContext.h"
#include "gui/app/PickListBinding.h"
#include "gui/maintenance/AlcoholUpdate.h"
#include "gui/maintenance/GarnishEditDialog.h"
#include "gui/maintenance/GarnishListDialog.h"
#include "gui/maintenance/IngredientEditDialog.h"
#include "gui/maintenance/IngredientListDialog.h"
#include "gui/maintenance/NameDialog.h"
#include "gui/maintenance/NameListDialog.h"
#include "gui/maintenance/RecipeEditorDialog.h"
#include "gui/maintenance/RecipeListDialog.h"

namespace tarvo {

namespace {

// Every list dialog gets the same dialog environment, message and progress windows and read-only
// flag from the shared context.
ListDialogServices services(AppContext &ctx, MessageDialog &messages, ProgressWindow &progress)
{
    return {ctx.dialogs, messages, progress, ctx.readOnly};
}

} // namespace

// Members are built in their declaration order, and each later one takes references to earlier
// ones (*m_names, *m_garnishEditor, *m_ingredients and so on); moving a declaration ahead of what
// it uses would dereference a null pointer. The recipe editor comes after every list it opens, and
// the recipe list after the editor.
MaintenanceDialogs::MaintenanceDialogs(AppContext &ctx, MessageDialog &messages, ProgressWindow &progress,
                                       QWidget *parent)
    : m_ctx(ctx)
    , m_names(std::make_unique<NameDialog>(ctx.dialogs, parent))
    , m_garnishEditor(std::make_unique<GarnishEditDialog>(ctx.dialogs, parent))
    , m_ingredientEditor(std::make_unique<IngredientEditDialog>(ctx.dialogs, ctx.database, messages, parent))
    , m_categories(std::make_unique<NameListDialog>(ctx.database, ctx.lists, services(ctx, messages, progress),
                                                    *m_names, NameListKind::Categories, parent))
    , m_flavors(std::make_unique<NameListDialog>(ctx.database, ctx.lists, services(ctx, messages, progress), *m_names,
                                                 NameListKind::Flavors, parent))
    , m_garnishes(std::make_unique<GarnishListDialog>(ctx.database, ctx.pickLists.garnishes,
                                                      services(ctx, messages, progress), *m_garnishEditor, parent))
    , m_ingredients(std::make_unique<IngredientListDialog>(
          ctx.database, ctx.pickLists.ingredients, ctx.options,
          [&ctx, &progress] { return runAlcoholUpdate(ctx, progress); }, services(ctx, messages, progress),
          *m_ingredientEditor, parent))
    , m_editor(std::make_unique<RecipeEditorDialog>(
          ctx.database, ctx.lists, ctx.pickLists, ctx.options,
          RecipeEditorPlace{ctx.dialogs, ctx.dirs.own, ctx.readOnly, ctx.switches.maintenance}, messages,
          RecipeEditorHelpers{*m_ingredients, *m_categories, *m_flavors, *m_names, *m_garnishes, *m_garnishEditor,
                              [this](PickKind kind) { return listChanged(kind); }},
          parent))
    , m_recipes(std::make_unique<RecipeListDialog>(ctx.database, ctx.pickLists.bacDrinks, ctx.totalRecipes,
                                                   services(ctx, messages, progress), *m_editor, parent))
{
}

MaintenanceDialogs::~MaintenanceDialogs() = default;

Status MaintenanceDialogs::listChanged(PickKind kind)
{
    // Categories and flavors are stored to file and then rebuilt, e.g. PickKind::Flavors becomes
    // NameListKind::Flavors. Every other kind only has its pick lists rebuilt, and that path
    // returns a default Status with no error.
    if (kind == PickKind::Categories || kind == PickKind::Flavors)
        return storeNameLists(m_ctx, kind == PickKind::Categories ? NameListKind::Categories : NameListKind::Flavors);
    refreshPickLists(m_ctx, kind);
    return {};
}

} // namespace tarvo
