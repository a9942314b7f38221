// The shipped database as read from the text files under data/, checked and resolved.
#pragma once

#include "core/Result.h"
#include "core/records/Encoding.h"

#include <string>
#include <vector>

// The shipped database as read from the text files under data/, checked and
// resolved (names turned into codes, positions and record numbers) so that
// writing the tables cannot fail on content.
namespace tarvo::databuilder {

struct Ingredient {
    int code = 0;
    std::string name;
    int proof = 0;
    int kind = 0;    // KENNUNG
    int serving = 0; // MENGE, in cl
    bool staple = false;
    std::string text;
};

// A garnish (DE) or a dictionary term (BA).
struct TextEntry {
    std::string name;
    std::string picture;
    std::string text;
};

struct Recipe {
    std::string name;
    int photo = 0;
    int category = 0; // position in the category list + 1
    int flavor = 0;   // position in the flavor list + 1
    int garnish = 0;  // garnish record number, 0 for none
    int assistantCode = 0;
    std::vector<IngredientSlot> slots;
    std::string memo; // ANLEITUNG: instructions and comment, joined
    int alcohol = 0;  // ALK in proof
};

struct SourceData {
    std::vector<std::string> categories;
    std::vector<std::string> flavors;
    std::vector<Ingredient> ingredients; // in code order
    std::vector<TextEntry> garnishes;    // in record order
    std::vector<TextEntry> terms;
    std::vector<Recipe> recipes;         // in record order
    std::vector<std::string> warnings;   // faults that do not stop the build
};

// Reads everything under `dataDir`. On failure the error lists every fault
// found, one "<file>:<line>: <what>" per line.
Result<SourceData> LoadSources(const std::string &dataDir);

// Why an assistant code does not fit the drink, or "" when it does.
// `liquidTotal` is the sum of the cl of the liquid lines.
std::string AssistantCodeFault(int code, int alcohol, int liquidTotal);

} // namespace tarvo::databuilder
