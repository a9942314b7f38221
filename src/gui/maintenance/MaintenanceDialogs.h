// The maintenance dialogs, made once and wired to each other.
#pragma once

#include "core/Result.h"
#include "core/rules/PickLists.h"

#include <memory>

class QWidget;

namespace tarvo {

struct AppContext;
class GarnishEditDialog;
class GarnishListDialog;
class IngredientEditDialog;
class IngredientListDialog;
class MessageDialog;
class NameDialog;
class NameListDialog;
class ProgressWindow;
class RecipeEditorDialog;
class RecipeListDialog;

// The maintenance dialogs, made once and reused: the editors
// first, then the lists that open them, then the recipe editor, whose
// buttons open the lists, and the recipe list, which opens the editor.
class MaintenanceDialogs {
public:
    MaintenanceDialogs(AppContext &ctx, MessageDialog &messages, ProgressWindow &progress, QWidget *parent);
    ~MaintenanceDialogs();

    RecipeEditorDialog &editor() { return *m_editor; }
    RecipeListDialog &recipes() { return *m_recipes; }
    IngredientListDialog &ingredients() { return *m_ingredients; }
    NameListDialog &categories() { return *m_categories; }
    NameListDialog &flavors() { return *m_flavors; }
    GarnishListDialog &garnishes() { return *m_garnishes; }

    // After a list dialog reported a change: the category and flavor lists
    // written to KA.DAT, and that kind's pick lists rebuilt.
    Status listChanged(PickKind kind);

private:
    AppContext &m_ctx;
    std::unique_ptr<NameDialog> m_names;
    std::unique_ptr<GarnishEditDialog> m_garnishEditor;
    std::unique_ptr<IngredientEditDialog> m_ingredientEditor;
    std::unique_ptr<NameListDialog> m_categories;
    std::unique_ptr<NameListDialog> m_flavors;
    std::unique_ptr<GarnishListDialog> m_garnishes;
    std::unique_ptr<IngredientListDialog> m_ingredients;
    std::unique_ptr<RecipeEditorDialog> m_editor;
    std::unique_ptr<RecipeListDialog> m_recipes;
};

} // namespace tarvo
