// The recipe editor's rules without its widgets: quantities, checks and saving a recipe.
#pragma once

#include "core/Result.h"
#include "core/quantity/Quantity.h"

#include <optional>
#include <string>
#include <vector>

// The recipe editor's rules without its widgets: the quantity field, the
// working ingredient list, the checks on OK in their fixed order, and the
// save of one recipe record.
namespace tarvo {

class Database;

// The recipe table holds at most this many recipes.
constexpr int kMaxRecipes = 5000;
// Base names of own photos fit EIGEN.
constexpr std::size_t kPhotoNameLength = 8;

inline const std::string kRecipeLimitMessage =
    "There are already 5000 recipes, the most the program can keep.\rPlease delete a recipe before you add a new one.";
inline const std::string kTooManyIngredientsMessage = "A recipe cannot contain more than 20 ingredients.";
inline const std::string kNoIngredientChosenMessage = "You must first choose an ingredient from the left-hand list.";
inline const std::string kNoEntryChosenMessage = "You must first choose an ingredient from the right-hand list.";
inline const std::string kQuantityTooLargeMessage = "The quantity value exceeds the maximum of 9999!";
inline const std::string kOunceQuantityTooLargeMessage = "The quantity value exceeds the maximum of 2499 oz.!";
inline const std::string kEmptyRecipeNameMessage = "Please enter a name.";
inline const std::string kNoIngredientsMessage = "Please enter at least one ingredient.";
inline const std::string kNoLiquidMessage = "The drink should have at least one liquid ingredient.";
inline const std::string kDuplicateRecipeMessage = "There is already a recipe with this name!";
// What the quantity field reads for an ingredient without a quantity.
inline const std::string kNoQuantityText = "none";

// How the quantity of the chosen ingredient is typed.
struct QuantityMeasure {
    int kind = kMeasureLiquid; // KENNUNG of the ingredient
    bool ounces = false;       // liquids are shown in oz.
    bool ounceLiquid() const { return kind == kMeasureLiquid && ounces; }
};

// "cl", "oz.", "g", "" (pieces, none) or "dash".
std::string QuantityUnitLabel(QuantityMeasure measure);
// The field's text when an ingredient is chosen: "1 cl", "1 " for pieces, "none".
std::string PresetQuantityText(QuantityMeasure measure);

struct QuantityFieldText {
    std::string text;
    int caret = 0; // behind the number
};
// The field after any change: the digits of the typed text (for an ounce
// liquid also the first "." or "," as ".", when nothing else was dropped
// before it, and at most two digits after it), one blank, the unit label.
QuantityFieldText FilterQuantityText(const std::string &typed, QuantityMeasure measure);
// The arrows: one step (a quarter ounce for an ounce liquid) up or down,
// never below 1 nor above 9999 units.
QuantityFieldText StepQuantityText(const std::string &text, QuantityMeasure measure, int direction);
// Leaving the field: an ounce-liquid quantity is written in decimals again
// ("1.5 oz."); other quantities, and an unreadable one, stay as typed.
std::string LeaveQuantityText(const std::string &text, QuantityMeasure measure);

// One line of the working ingredient list.
struct WorkingIngredient {
    int code = 0;
    std::string name;        // trimmed
    int kind = kMeasureNone; // KENNUNG; a code without a record counts as none
    int quantity = 0;        // internal units; 0 for none
    bool operator==(const WorkingIngredient &) const = default;
};

// The line as the list shows it: "2 cl  Gin", "1½ oz.  Gin", "3   Olive"
// (pieces), "Salt" (none), "cl  Gin" for a stored quantity of 0.
std::string WorkingIngredientText(const WorkingIngredient &line, bool ounces, bool decimalOunces);

// The ingredient chosen in the list of all ingredients.
struct IngredientChoice {
    int code = 0;
    std::string name;
    int kind = kMeasureLiquid;
};

// Adding the chosen ingredient with the quantity field's text, checked in
// the editor's order: the 20-line cap, a chosen ingredient, a readable
// quantity below 10000 units.
Result<WorkingIngredient> IngredientToAdd(const std::vector<WorkingIngredient> &list,
                                          const std::optional<IngredientChoice> &chosen,
                                          const std::string &quantityText, bool ounces);

// Everything the editor saves.
struct RecipeDraft {
    std::string name;
    std::vector<WorkingIngredient> ingredients;
    // Category list position; "(no classification)" gives 0 as well. No
    // value when the box has no selection: the recipe keeps its category.
    std::optional<int> categoryPosition = 0;
    int flavorPosition = -1; // -1: no flavor
    int garnishRecord = 0;   // 0: no garnish
    std::string photo;       // base name in the own-photos directory
    std::string instructions;
    std::string comment;
    std::string canr;        // the maintenance mode's code field
    bool operator==(const RecipeDraft &) const = default;
};

// The recipe at `record` as the editor shows it: its ingredient lines with
// names and measures from ZU, KAT - 1 and GESCH - 1 as positions, the memo
// split into instructions and comment (LF line breaks). RE stays there.
RecipeDraft LoadRecipeDraft(Database &db, int record);

struct RecipeCheck {
    std::string failure;     // the first failing check's message; empty when all pass
    std::string photoNotice; // a photo that is not found: said, but not a failure
};

// The checks on OK, in order: a name, an ingredient, a line with a
// quantity, the photo (a notice only), a name no other recipe has
// (ignoring case; `editRecord` is left out, 0 for a new recipe). RE's
// position is restored.
RecipeCheck CheckRecipe(Database &db, const RecipeDraft &draft, int editRecord, const std::string &ownPhotoDirectory);

// Recipes that are not deleted.
int LiveRecipeCount(Database &db);

// Writes the recipe as one commit of one RE record: appended when
// `editRecord` is 0 (BILD "e", MARK "0", refused at kMaxRecipes), else
// rewritten, keeping BILD, MARK and the rating. ALK is computed from ZU;
// CANR is written only in maintenance mode. Refused in read-only mode.
// Returns the record number, which is also RE's current record.
Result<int> SaveRecipe(Database &db, const RecipeDraft &draft, int editRecord, bool maintenanceMode, int dashDivisor);

std::string RecipeDeleteQuestion(const std::string &name);
// Marks the recipe deleted.
Status DeleteRecipe(Database &db, int record);

} // namespace tarvo
