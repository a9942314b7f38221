// The recipe editor's rules: the quantity field, the ingredient list, the checks, the save.
#include "core/maintenance/RecipeEditing.h"

#include "core/fs/FindFile.h"
#include "core/maintenance/EditedName.h"
#include "core/records/Database.h"
#include "core/text/LineEnds.h"
#include "core/records/Encoding.h"
#include "core/rules/AlcoholContent.h"
#include "core/rules/PickLists.h"
#include "core/rules/RecipeIngredients.h"

#include <algorithm>

namespace tarvo {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Ounce liquids are written through FormatQuantity with decimals, and every other kind as the
// plain integer of units, so the text can go back through FilterQuantityText unchanged.
std::string numberText(int units, QuantityMeasure measure)
{
    return measure.ounceLiquid() ? FormatQuantity(units, true) : std::to_string(units);
}

// A line counts as a quantity when it has a measure and an amount.
bool hasQuantity(const WorkingIngredient &line)
{
    // The range test also excludes kinds outside liquid..dash, so a line with an unknown measure
    // never counts as a quantity, whatever its amount.
    return line.kind != kMeasureNone && line.kind >= kMeasureLiquid && line.kind <= kMeasureDash
           && line.quantity > 0;
}

// Only the bytes a to z change, so any other bytes, including those of non-ASCII text, pass
// through untouched.
std::string upperAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return text;
}

std::string photoNotice(const std::string &photo, const std::string &ownPhotoDirectory)
{
    // The photo name is cut to the photo length and upper-cased the same way SaveRecipe stores it,
    // so the file searched for is the one that will be referenced.
    const std::string name = upperAscii(EditedName(photo, kPhotoNameLength));
    // No notice when there is no photo name, or when the file exists as .JPG or .BMP in any letter
    // case.
    if (name.empty() || findFileIgnoringCase(ownPhotoDirectory, name + ".JPG")
        || findFileIgnoringCase(ownPhotoDirectory, name + ".BMP"))
        return {};
    return "Could not find the file " + name + ".\r\r"
           + "If you have no entry in the field 'Photo file'\rthe standard photo will be displayed.";
}

// Scans every record by number, skipping `editRecord` and deleted records, and compares the
// trimmed NAME ignoring case. The loop condition stops at the first match, and the caller's record
// position is restored afterwards.
bool nameTaken(Database &db, const std::string &name, int editRecord)
{
    RecipeTable &re = db.recipes();
    xbase::Table &table = re.table();
    const std::uint32_t current = table.recNo();
    const int nameField = table.fieldIndex(re::NAME);
    bool taken = false;
    // Fast sequential access is turned on only for the scan and turned off before the position is
    // restored.
    table.setFastSequential(true);
    for (std::uint32_t recno = 1; recno <= table.recordCount() && !taken; ++recno)
        taken = static_cast<int>(recno) != editRecord && table.go(recno) && !table.deleted()
                && CompareIgnoringCase(table.getTrimmed(nameField), name) == 0;
    table.setFastSequential(false);
    table.go(current);
    return taken;
}

} // namespace

std::string QuantityUnitLabel(QuantityMeasure measure)
{
    if (measure.kind == kMeasureNone)
        return {};
    // For an ounce liquid the stored kind is still liquid, so the ounce word is asked for
    // explicitly.
    return UnitWord(measure.ounceLiquid() ? kMeasureOunces : measure.kind);
}

std::string PresetQuantityText(QuantityMeasure measure)
{
    if (measure.kind == kMeasureNone)
        return kNoQuantityText;
    return "1 " + QuantityUnitLabel(measure);
}

// Leading blanks are skipped. Digits are kept, and after a decimal point at most two more are kept
// while further ones are silently ignored. A point or comma becomes the point only for an ounce
// liquid, only once, and only before any other character was dropped. Example: "1,257 oz." gives
// "1.25" and then the unit label, with the caret at 4; "12a3 cl" gives "123".
QuantityFieldText FilterQuantityText(const std::string &typed, QuantityMeasure measure)
{
    if (measure.kind == kMeasureNone)
        return {kNoQuantityText, 0};
    // For an all-blank text, find_first_not_of returns npos and the loop never runs, so the field
    // reads just the blank and the label, with the caret at 0.
    std::size_t i = typed.find_first_not_of(' ');
    std::string number;
    bool dropped = false;
    bool point = false;
    int decimals = 0;
    for (; i < typed.size(); ++i) {
        const char c = typed[i];
        if (isDigit(c)) {
            if (!point)
                number += c;
            else if (decimals < 2) {
                number += c;
                ++decimals;
            }
        } else if (measure.ounceLiquid() && (c == '.' || c == ',') && !point && !dropped) {
            number += '.';
            point = true;
        } else {
            dropped = true;
        }
    }
    // The caret is the length of the kept number, which places it right behind the number and
    // before the blank.
    return {number + " " + QuantityUnitLabel(measure), static_cast<int>(number.size())};
}

QuantityFieldText StepQuantityText(const std::string &text, QuantityMeasure measure, int direction)
{
    if (measure.kind == kMeasureNone)
        return {kNoQuantityText, 0};
    // A result at or above kQuantitySentinel marks text that could not be read or is too large.
    int units = ParseQuantity(text, true, kUnitsPerOunce);
    if (units >= kQuantitySentinel)
        units = 1; // an unreadable field starts again at one step
    else if (direction < 0 && units > 1)
        --units;
    else if (direction > 0 && units < kMaxCellValue)
        ++units;
    // The stepped value is written and then filtered again, so the arrows produce the same text as
    // typing would.
    return FilterQuantityText(numberText(units, measure), measure);
}

std::string LeaveQuantityText(const std::string &text, QuantityMeasure measure)
{
    // Only ounce liquids are rewritten, because only they can be typed in a form other than the
    // one FormatQuantity produces.
    if (!measure.ounceLiquid())
        return text;
    const int units = ParseQuantity(text, true, kUnitsPerOunce);
    if (units >= kQuantitySentinel)
        return text;
    return FilterQuantityText(numberText(units, measure), measure).text;
}

std::string WorkingIngredientText(const WorkingIngredient &line, bool ounces, bool decimalOunces)
{
    const QuantityMeasure measure{line.kind, ounces};
    // Kinds outside liquid..dash, and the none kind, show the name alone.
    if (line.kind < kMeasureLiquid || line.kind > kMeasureDash || line.kind == kMeasureNone)
        return line.name;
    std::string number;
    if (line.quantity > 0)
        number = measure.ounceLiquid() ? FormatQuantity(line.quantity, decimalOunces) : std::to_string(line.quantity);
    // Two blanks separate the unit from the name. With a stored quantity of 0 the number is left
    // out, but the unit is still shown.
    const std::string label = QuantityUnitLabel(measure) + "  " + line.name;
    return number.empty() ? label : number + " " + label;
}

Result<WorkingIngredient> IngredientToAdd(const std::vector<WorkingIngredient> &list,
                                          const std::optional<IngredientChoice> &chosen,
                                          const std::string &quantityText, bool ounces)
{
    // The checks run in the editor's order, so a full list is reported even when nothing is
    // chosen.
    if (list.size() >= static_cast<std::size_t>(kMaxIngredients))
        return Error{kTooManyIngredientsMessage};
    if (!chosen)
        return Error{kNoIngredientChosenMessage};
    WorkingIngredient line{chosen->code, chosen->name, chosen->kind, 0};
    const QuantityMeasure measure{chosen->kind, ounces};
    // An ingredient without a measure is added with quantity 0, and the quantity field is not read
    // at all.
    if (chosen->kind == kMeasureNone)
        return line;
    // The field is normalised as it would be on leaving it, so what is parsed matches what the
    // user would see.
    const int units = ParseQuantity(LeaveQuantityText(quantityText, measure), true, kUnitsPerOunce);
    if (units >= kQuantitySentinel)
        return Error{measure.ounceLiquid() ? kOunceQuantityTooLargeMessage : kQuantityTooLargeMessage};
    line.quantity = units;
    return line;
}

RecipeDraft LoadRecipeDraft(Database &db, int record)
{
    RecipeDraft draft;
    RecipeTable &re = db.recipes();
    // A record below 1 or one that cannot be reached gives the default, empty draft.
    if (record < 1 || !re.table().go(static_cast<std::uint32_t>(record)))
        return draft;
    const Recipe recipe = re.read();
    draft.name = recipe.name;
    const IngredientLookup lookup = IngredientLookupIn(db.ingredients());
    // Each code that has no ingredient record still gets a line, with the placeholder name and the
    // none kind, and it keeps its stored quantity.
    for (const IngredientSlot &slot : DecodeIngredients(recipe.z, recipe.zmenge)) {
        const std::optional<IngredientDetails> details = lookup(slot.code);
        if (details)
            draft.ingredients.push_back({slot.code, details->name, details->kind, slot.quantity});
        else // kept as it is, so that saving writes it back unchanged
            draft.ingredients.push_back({slot.code, kUnknownIngredientName, kMeasureNone, slot.quantity});
    }
    // KAT and GESCH are stored 1-based, while the lists use 0-based positions. A stored 0 becomes
    // position -1, which for the flavor means none.
    draft.categoryPosition = recipe.kat - 1;
    draft.flavorPosition = recipe.gesch - 1;
    draft.garnishRecord = recipe.deko;
    draft.photo = recipe.eigen;
    // The memo holds instructions and comment together. They are split here and given LF line
    // breaks for the editor, and SaveRecipe joins them back with CR LF.
    const Instructions memo = SplitInstructions(recipe.anleitung);
    draft.instructions = WithLf(memo.instructions);
    draft.comment = WithLf(memo.comment);
    draft.canr = std::to_string(recipe.canr);
    return draft;
}

RecipeCheck CheckRecipe(Database &db, const RecipeDraft &draft, int editRecord, const std::string &ownPhotoDirectory)
{
    RecipeCheck check;
    // The name is checked as it will be saved, after EditedName.
    const std::string name = EditedName(draft.name, kRecordNameLength);
    if (name.empty())
        check.failure = kEmptyRecipeNameMessage;
    else if (draft.ingredients.empty())
        check.failure = kNoIngredientsMessage;
    else if (std::none_of(draft.ingredients.begin(), draft.ingredients.end(), hasQuantity))
        check.failure = kNoLiquidMessage;
    // The first failure among the name, the ingredients and the quantities ends the check. Only
    // when these pass are the photo notice and the duplicate search done.
    if (!check.failure.empty())
        return check;
    check.photoNotice = photoNotice(draft.photo, ownPhotoDirectory);
    if (nameTaken(db, name, editRecord))
        check.failure = kDuplicateRecipeMessage;
    return check;
}

// Visits every record number, counts those that can be reached and are not deleted, then restores
// the record position.
int LiveRecipeCount(Database &db)
{
    xbase::Table &table = db.recipes().table();
    const std::uint32_t current = table.recNo();
    int count = 0;
    for (std::uint32_t recno = 1; recno <= table.recordCount(); ++recno)
        count += table.go(recno) && !table.deleted();
    table.go(current);
    return count;
}

Result<int> SaveRecipe(Database &db, const RecipeDraft &draft, int editRecord, bool maintenanceMode, int dashDivisor)
{
    if (db.readOnly())
        return Error{"The recipes are open read-only; nothing was saved."};
    RecipeTable &re = db.recipes();
    xbase::Table &table = re.table();
    Recipe recipe;
    // An edited recipe starts from its stored record, so the fields set below are the only ones
    // changed. A new recipe starts from a default Recipe and is refused once the live count
    // reaches kMaxRecipes.
    if (editRecord > 0) {
        if (!table.go(static_cast<std::uint32_t>(editRecord)) || table.deleted())
            return Error{"The recipe to be saved no longer exists."};
        recipe = re.read();
    } else if (LiveRecipeCount(db) >= kMaxRecipes) {
        return Error{kRecipeLimitMessage};
    }

    std::vector<IngredientSlot> slots;
    for (const WorkingIngredient &line : draft.ingredients)
        slots.push_back({line.code, line.quantity});
    // Encoding can fail. Its error is returned before anything is written.
    Result<EncodedIngredients> cells = EncodeIngredients(slots);
    if (!cells)
        return Error{cells.errorString()};

    recipe.name = EditedName(draft.name, kRecordNameLength);
    recipe.eigen = EditedName(draft.photo, kPhotoNameLength);
    recipe.z = cells->z;
    recipe.zmenge = cells->zmenge;
    // A box without a selection keeps the recipe's category; the view needs one.
    if (draft.categoryPosition)
        recipe.kat = *draft.categoryPosition + 1;
    // An unset or zero category becomes 1, so every saved recipe has a category.
    recipe.kat = std::max(recipe.kat, 1);
    // A flavor position of -1 is stored as 0, meaning no flavor.
    recipe.gesch = draft.flavorPosition >= 0 ? draft.flavorPosition + 1 : 0;
    recipe.deko = std::max(draft.garnishRecord, 0);
    recipe.alk = AlcoholContent(slots, IngredientLookupIn(db.ingredients()), dashDivisor);
    if (maintenanceMode)
        recipe.canr = NonNegativeNumber(draft.canr);
    recipe.anleitung = JoinInstructions(WithCrLf(draft.instructions), WithCrLf(draft.comment));

    if (editRecord > 0) {
        // The write goes to the current record, so the edited record is made current again right
        // before it.
        table.go(static_cast<std::uint32_t>(editRecord));
        if (Status s = xbase::changeCurrentRecord(table, [&] { return re.write(recipe, maintenanceMode); }); !s)
            return Error{s.errorString()};
        return editRecord;
    }
    if (Status s = xbase::appendRecord(table, [&] { return re.write(recipe, maintenanceMode); }); !s)
        return Error{s.errorString()};
    // After the append, the new record is the current one, and its number is returned.
    return static_cast<int>(table.recNo());
}

std::string RecipeDeleteQuestion(const std::string &name)
{
    return "Do you really want to delete the recipe '" + name + "'?";
}

Status DeleteRecipe(Database &db, int record)
{
    xbase::Table &table = db.recipes().table();
    // Record numbers below 1, records that cannot be reached and records already deleted are all
    // refused.
    if (record < 1 || !table.go(static_cast<std::uint32_t>(record)) || table.deleted())
        return Error{"The recipe to be deleted no longer exists."};
    return table.deleteRecord();
}

} // namespace tarvo
