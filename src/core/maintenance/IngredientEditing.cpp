// The ingredient editor's rules: alcohol field, checks, new codes, saving and deleting.
#include "core/maintenance/IngredientEditing.h"

#include "core/maintenance/EditedName.h"
#include "core/quantity/Quantity.h"
#include "core/records/Database.h"
#include "core/text/LineEnds.h"
#include "core/rules/PickLists.h"

#include <algorithm>
#include <set>

namespace tarvo {

namespace {

// ALKOHOL keeps three digits.
constexpr int kMaxStoredProof = 999;

int alcoholFactor(int alcoholUnit)
{
    // ALKOHOL holds proof; percent is stored doubled, so 40 % becomes 80.
    return alcoholUnit == kAlcoholPercent ? 2 : 1;
}

std::string alcoholSuffix(int alcoholUnit)
{
    return alcoholUnit == kAlcoholPercent ? " %" : " pr.";
}

bool measuresAlcohol(int kind)
{
    // Only liquids and dashes are held to kMaxProof in CheckIngredient.
    return kind == kMeasureLiquid || kind == kMeasureDash;
}

// Liquid 1, dash 2, anything else 0: a change between these classes changes
// how recipes weigh the ingredient.
int measureClass(int kind)
{
    return kind == kMeasureLiquid ? 1 : kind == kMeasureDash ? 2 : 0;
}


// The live ingredients' codes and names, in record order.
template <typename Visit>
void forEachIngredient(Database &db, Visit visit)
{
    IngredientTable &zu = db.ingredients();
    xbase::Table &table = zu.table();
    // Fast sequential access is switched on for the scan and off again afterwards; the visitor
    // must not leave the loop early.
    table.setFastSequential(true);
    for (std::uint32_t recno = 1; recno <= table.recordCount(); ++recno)
        if (table.go(recno) && !table.deleted())
            visit(zu);
    table.setFastSequential(false);
}

} // namespace

std::string FilterAlcoholText(const std::string &typed, int alcoholUnit)
{
    std::string digits;
    // Only ASCII digits survive; for example "4a0 %" typed with the proof unit becomes "40 pr.".
    std::copy_if(typed.begin(), typed.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits + alcoholSuffix(alcoholUnit);
}

std::string StepAlcoholText(const std::string &text, int alcoholUnit, int direction)
{
    // The upper bound depends on the unit: 198 / 2 = 99 for percent and 198 for proof; at 0 a step
    // down leaves 0.
    int number = LeadingNumber(text);
    if (direction < 0 && number > 0)
        --number;
    else if (direction > 0 && number < kMaxProof / alcoholFactor(alcoholUnit))
        ++number;
    return std::to_string(number) + alcoholSuffix(alcoholUnit);
}

IngredientForm LoadIngredientForm(Database &db, int code, int alcoholUnit)
{
    IngredientForm form;
    IngredientTable &zu = db.ingredients();
    if (!zu.seekCode(code))
        return form;
    const Ingredient ingredient = zu.read();
    form.name = ingredient.name;
    // Percent is the stored proof halved with truncation, so 75 proof shows as 37%.
    form.alcoholText = alcoholUnit == kAlcoholPercent ? std::to_string(ingredient.alkohol / 2) + "%"
                                                      : std::to_string(ingredient.alkohol) + " pr.";
    // A KENNUNG outside the range from kMeasureLiquid to kMeasureDash is shown as kMeasureNone.
    const bool knownKind = ingredient.kennung >= kMeasureLiquid && ingredient.kennung <= kMeasureDash;
    form.kind = knownKind ? ingredient.kennung : kMeasureNone;
    form.doNotPrint = ingredient.wichtig != 0;
    form.comment = WithLf(ingredient.kommentar);
    return form;
}

std::string CheckIngredient(Database &db, const IngredientForm &form, int editCode, int alcoholUnit)
{
    // The check runs on the name as it will be stored, so two names differing only in blanks or
    // past 30 characters count as equal.
    const std::string name = EditedName(form.name, kRecordNameLength);
    if (name.empty())
        return kEmptyIngredientNameMessage;
    bool taken = false;
    forEachIngredient(db, [&](IngredientTable &zu) {
        // The record being edited is skipped, so an ingredient can change the case of its own
        // name.
        taken = taken || (zu.index() != editCode && CompareIgnoringCase(zu.name(), name) == 0);
    });
    if (taken)
        return kDuplicateIngredientMessage;
    const int factor = alcoholFactor(alcoholUnit);
    // Example: 120 % is 240 proof, refused for a liquid (over 198) but allowed for grams; 600 % is
    // 1200 proof, over 999, and refused for every measure.
    const long proof = long(LeadingNumber(form.alcoholText)) * factor;
    // Grams, pieces and "none" keep any number, as long as the field can hold it.
    if ((measuresAlcohol(form.kind) && proof > kMaxProof) || proof > kMaxStoredProof)
        return "Please choose an alcohol content between 0 and " + std::to_string(kMaxProof / factor);
    return {};
}

IngredientChange CompareIngredientForms(const IngredientForm &shown, const IngredientForm &now)
{
    IngredientChange change;
    // The alcohol fields are compared only by their leading numbers, so a change of suffix or unit
    // text alone is not counted.
    const bool alcohol = LeadingNumber(shown.alcoholText) != LeadingNumber(now.alcoholText);
    // A change of kind inside one class, such as between two kinds that are neither liquid nor
    // dash, does not require a recompute.
    change.alcoholRelevant = alcohol || measureClass(shown.kind) != measureClass(now.kind);
    change.content = alcohol || TrimBlanks(shown.name) != TrimBlanks(now.name) || shown.kind != now.kind
                     || shown.comment != now.comment;
    change.printFlag = shown.doNotPrint != now.doNotPrint;
    return change;
}

Status CanAddIngredient(Database &db)
{
    int count = 0;
    // Only live records count, so a deleted ingredient frees room for a new one.
    forEachIngredient(db, [&](IngredientTable &) { ++count; });
    if (count >= kMaxIngredientRecords)
        return Error{kIngredientLimitMessage};
    // The add is also refused when no code is free.
    if (Result<int> code = NextIngredientCode(db); !code)
        return Error{code.errorString()};
    return {};
}

Result<int> NextIngredientCode(Database &db)
{
    std::set<int> used;
    forEachIngredient(db, [&](IngredientTable &zu) { used.insert(zu.index()); });
    // Example: with a highest code of 1200 the next code is 1201; when every code is below 400, or
    // there are none, it is 400.
    const int next = std::max(used.empty() ? 0 : *used.rbegin() + 1, kFirstOwnIngredientCode);
    if (next <= kLastIngredientCode)
        return next;
    // Reached only after the highest code has hit 1500; the first gap from 400 up is taken.
    for (int code = kFirstOwnIngredientCode; code <= kLastIngredientCode; ++code)
        if (!used.count(code))
            return code;
    return Error{kNoIngredientCodeMessage};
}

Result<int> SaveIngredient(Database &db, const IngredientForm &form, int editCode, int alcoholUnit)
{
    if (db.readOnly())
        return Error{"The ingredients are open read-only; nothing was saved."};
    IngredientTable &zu = db.ingredients();
    xbase::Table &table = zu.table();
    Ingredient ingredient;
    if (editCode > 0) {
        // The form is loaded as it was shown, so the alcohol number can be compared in the same
        // unit and rounding.
        const IngredientForm stored = LoadIngredientForm(db, editCode, alcoholUnit);
        if (!zu.seekCode(editCode))
            return Error{"The ingredient to be saved no longer exists."};
        ingredient = zu.read();
        // An unchanged number keeps the stored proof: 75 proof shown as 37 %
        // must not become 74 because only the name changed.
        if (LeadingNumber(stored.alcoholText) != LeadingNumber(form.alcoholText))
            ingredient.alkohol = LeadingNumber(form.alcoholText) * alcoholFactor(alcoholUnit);
    } else {
        if (Status s = CanAddIngredient(db); !s)
            return Error{s.errorString()};
        // CanAddIngredient has just obtained a code from this same call, so the result is set
        // here.
        Result<int> code = NextIngredientCode(db);
        ingredient.index = *code;
        ingredient.alkohol = LeadingNumber(form.alcoholText) * alcoholFactor(alcoholUnit);
    }
    ingredient.name = EditedName(form.name, kRecordNameLength);
    ingredient.kennung = form.kind;
    ingredient.wichtig = form.doNotPrint ? 1 : 0;
    ingredient.menge = 0;
    ingredient.preis = 0;
    ingredient.vol = 0;
    ingredient.kommentar = WithCrLf(form.comment);

    // An edit rewrites the record found by code, so its position in ZU does not change.
    if (editCode > 0) {
        zu.seekCode(editCode);
        if (Status s = xbase::changeCurrentRecord(table, [&] { return zu.write(ingredient); }); !s)
            return Error{s.errorString()};
        return editCode;
    }
    if (Status s = xbase::appendRecord(table, [&] { return zu.write(ingredient); }); !s)
        return Error{s.errorString()};
    // An ingredient is identified by its code, not its record number, so the code is returned.
    return ingredient.index;
}

std::string IngredientDeleteRefusal(int code)
{
    // Shipped codes below 400 are refused; an empty string lets the delete go on to the usage
    // count.
    return code < kFirstOwnIngredientCode ? kShippedIngredientMessage : std::string();
}

std::string IngredientInUseMessage(const std::string &name, int usage)
{
    return "The ingredient '" + name + "' cannot be deleted as there are " + std::to_string(usage)
           + " drinks which use it.";
}

std::string IngredientDeleteQuestion(const std::string &name)
{
    return "Do you really want to delete the ingredient '" + name + "'?";
}

std::string IngredientEditQuestion(int usage)
{
    return std::to_string(usage) + " recipes require this ingredient.\rDo you want to save your changes?";
}

Status DeleteIngredient(Database &db, int code)
{
    IngredientTable &zu = db.ingredients();
    if (!zu.seekCode(code))
        return Error{"The ingredient to be deleted no longer exists."};
    // The record is only marked deleted, and its code becomes a gap that NextIngredientCode can
    // hand out again.
    return zu.table().deleteRecord();
}

} // namespace tarvo
