// The ingredient editor's rules: the alcohol field, the checks, and saving a ZU record.
#pragma once

#include "core/Result.h"

#include <string>

// The ingredient editor's rules: the alcohol field, the checks on OK, what
// counts as a change, the code of a new ingredient and the save of one ZU
// record.
namespace tarvo {

class Database;

// Codes of the shipped ingredients lie below this; the user's own start here.
constexpr int kFirstOwnIngredientCode = 400;
// Home bars keep codes up to this (kMaxHomeBarCode); own ingredients stay within it.
constexpr int kLastIngredientCode = 1500;
// ZU holds at most this many ingredients.
constexpr int kMaxIngredientRecords = 1500;
// The highest proof a drink can have (99 %).
constexpr int kMaxProof = 198;

inline const std::string kEmptyIngredientNameMessage = "Please enter a name for the ingredient.";
inline const std::string kDuplicateIngredientMessage = "An ingredient with this name already exists.";
inline const std::string kIngredientLimitMessage =
    "There are already 1500 ingredients, the most the program can keep.\rPlease delete an ingredient you added before you add a new one.";
inline const std::string kNoIngredientCodeMessage =
    "Every ingredient number from 400 to 1500 is taken.\rPlease delete an ingredient you added before you add a new one.";
inline const std::string kNoIngredientSelectedMessage = "You must first choose an ingredient from the list.";
inline const std::string kShippedIngredientMessage =
    "Future recipe updates could require this ingredient.\n\rTherefore, you can only delete ingredients which you have added.";

// What the editor shows and the user changes.
struct IngredientForm {
    std::string name;
    std::string alcoholText; // "40 pr." or "20 %"
    int kind = 0;            // KENNUNG
    bool doNotPrint = false;
    std::string comment;     // LF line breaks
    bool operator==(const IngredientForm &) const = default;
};

// The alcohol field after a change: its digits, then " pr." or " %".
std::string FilterAlcoholText(const std::string &typed, int alcoholUnit);
// The arrows: one step, not below 0 nor above 198 proof in the unit shown.
std::string StepAlcoholText(const std::string &text, int alcoholUnit, int direction);

// The ingredient at `code` as the editor shows it; nullopt-like empty form
// with kind 0 when there is none.
IngredientForm LoadIngredientForm(Database &db, int code, int alcoholUnit);

// The checks on OK in order: a name, a name no other ingredient has
// (ignoring case; `editCode` is left out, 0 for a new one), an alcohol
// content in range for liquids and dashes and one that fits the field for
// every measure. Empty when all pass.
std::string CheckIngredient(Database &db, const IngredientForm &form, int editCode, int alcoholUnit);

// What OK changed against the form as it was shown.
struct IngredientChange {
    bool content = false;          // name, alcohol, measure or comment
    bool printFlag = false;        // only "do not print"
    bool alcoholRelevant = false;  // recipes' alcohol contents must be recomputed
};
IngredientChange CompareIngredientForms(const IngredientForm &shown, const IngredientForm &now);

// Whether another ingredient may be added now; the refusal's message.
Status CanAddIngredient(Database &db);
// The code for a new ingredient: one above the highest code, at least 400;
// when that passes 1500, the lowest free code from 400 up.
Result<int> NextIngredientCode(Database &db);

// Writes the ingredient as one commit of one ZU record: appended with a new
// code (home bars off) when `editCode` is 0, else the record with that code
// rewritten. PREIS, VOL and MENGE become 0. Returns the code.
Result<int> SaveIngredient(Database &db, const IngredientForm &form, int editCode, int alcoholUnit);

// The refusal of a delete before the usage count, or empty.
std::string IngredientDeleteRefusal(int code);
// The message for an ingredient that recipes use.
std::string IngredientInUseMessage(const std::string &name, int usage);
std::string IngredientDeleteQuestion(const std::string &name);
// Asked before a change of an ingredient that recipes use is stored.
std::string IngredientEditQuestion(int usage);
Status DeleteIngredient(Database &db, int code);

} // namespace tarvo
