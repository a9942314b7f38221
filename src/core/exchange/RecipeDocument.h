// Recipes as the exchange files hold them: everything by name.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Recipes as the exchange files hold them: everything by name, so that a
// file imports into any database. Texts are single-byte (the tables' code
// page); the formats convert them to and from UTF-8.
namespace tarvo {

// The format name and the version every exchange file carries.
inline const std::string kExchangeFormatName = "tarvo-recipes";
constexpr int kExchangeFormatVersion = 1;

struct ExchangeIngredient {
    std::string name;
    int kind = 0;     // measure kind 0..4 (liquid, grams, pieces, none, dash)
    int quantity = 0; // stored units: liquids in cl (= quarter ounces)
    int proof = 0;    // the ingredient's alcohol content
    bool operator==(const ExchangeIngredient &) const = default;
};

struct ExchangeRecipe {
    std::string name;
    std::vector<ExchangeIngredient> ingredients;
    std::string category; // "" = none
    std::string flavor;   // "" = none
    std::string garnish;  // "" = none
    int alcohol = 0;      // proof, as stored; recomputed on import
    int rating = 0;       // 1..6, 0 = not rated
    bool marked = false;
    int assistantCode = 0; // 0 = none
    std::string picture;   // built-in photo number, "" = none (an own recipe)
    std::string ownPhoto;  // file name in the own-photos directory (.JPG or .BMP), "" = none
    std::string instructions; // line breaks as "\n"
    std::string comment;
    bool operator==(const ExchangeRecipe &) const = default;
};

struct RecipeDocument {
    std::vector<ExchangeRecipe> recipes;
    bool operator==(const RecipeDocument &) const = default;
};

// One fault of a file: where it is ("line 12", "$.recipes[3].name") and what.
struct ExchangeProblem {
    std::string where;
    std::string message;
    bool operator==(const ExchangeProblem &) const = default;
};

// Every problem, one per line: "where: message".
std::string DescribeProblems(const std::vector<ExchangeProblem> &problems);

// Unit words of the formats by measure kind: "cl", "g", "piece", "none",
// "dash"; liquids are also read in "oz." (quarter ounces).
const std::string &ExchangeUnitWord(int kind);
inline const std::string kOunceUnitWord = "oz.";

// Limits of the stored fields, which the readers enforce.
constexpr std::size_t kMaxRecipeNameLength = 30;
constexpr std::size_t kMaxIngredientNameLength = 30;
constexpr std::size_t kMaxGarnishNameLength = 30;
constexpr std::size_t kMaxOwnPhotoBaseLength = 8;
constexpr std::size_t kMaxPictureLength = 10;
constexpr std::size_t kMaxCategoryEntryLength = 255;
constexpr std::size_t kMaxMemoTextLength = 32000;
constexpr int kMaxProof = 198;
// Bigger files are refused before they are read.
constexpr std::size_t kMaxExchangeFileSize = 50u * 1024u * 1024u;

} // namespace tarvo
