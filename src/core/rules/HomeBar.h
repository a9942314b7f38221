// The three home bars: presets, whether a recipe can be mixed from one, storage in ZU.
#pragma once

#include "core/Result.h"
#include "core/rules/PickLists.h"

#include <array>
#include <string>
#include <vector>

// The three home bars: the presets, the test whether a recipe can be mixed
// from a bar, and storing the bars in the H1..H3 flags of ZU.
namespace tarvo {

class Database;
class IngredientTable;

enum class HomeBarPreset { Basic, Standard, Pro };

// The preset's ingredient codes in their fixed order (28, 50 and 75 codes;
// each preset extends the one before). They refer to the shipped ingredients.
const std::vector<int> &HomeBarPresetCodes(HomeBarPreset preset);

// What a preset puts into a bar list: each code's ingredient (trimmed name,
// code) in preset order. A code above ZU's record count, or that no
// ingredient carries, is skipped. Moves ZU's position.
std::vector<PickEntry> HomeBarPresetEntries(HomeBarPreset preset, IngredientTable &zu);

// Whether a recipe can be mixed from home bar `bar` (1..3) buying at most
// `allowance` ingredients. The slots of `z` are read from the first up to
// the first that reads 0, at most 20; each slot counts, so a code twice is
// two ingredients. Codes above 1500 are never at hand. A recipe without
// ingredients always passes.
bool PassesHomeBarTest(const std::string &z, const HomeBarSets &sets, int bar, int allowance);

// The home bar test of one search: which bar, and how many may be missing.
struct HomeBarTest {
    const HomeBarSets *sets = nullptr;
    int bar = 1;
    int allowance = 0;
    bool passes(const std::string &z) const { return PassesHomeBarTest(z, *sets, bar, allowance); }
};

// The ingredient codes of the three bar lists, bar 1 first.
using HomeBarCodes = std::array<std::vector<int>, kHomeBarCount>;

// Stores the bars in ZU: a record gets H<b> true when the ingredient found by
// seeking a code of bar b is that record, false otherwise (codes that no
// ingredient carries are dropped). Each record whose flags change is
// written once with all three final flags and committed on its own, so a
// pass that is broken off leaves every record with either its old or its new
// flags. Afterwards the sets and the bar lists are loaded again from ZU, also
// when a write failed (the error is returned; the records before it keep
// their new flags).
Status SaveHomeBars(Database &db, const HomeBarCodes &bars, PickLists &lists);

// Loads the three sets and bar lists from the H1..H3 flags of every
// ingredient of ZU (deleted records left out); bar lists sorted by name.
void LoadHomeBars(PickLists &lists, IngredientTable &zu);

} // namespace tarvo
