// The choices of the print dialog that the print job and the reports read.
#pragma once

#include <string>

// The choices of the print dialog that the print job and the two reports read.
namespace tarvo::printing {

enum class Layout { RecipeCards, BarMenu };
enum class Separator { None, Line, Rhombs, Stars, Rudder, Ornamental };
enum class Alignment { Centered, Left, Right };
// The bar menu's ingredient summary.
enum class IngredientSummary { None, FirstThree, FirstFive };
enum class Paper { Letter, Legal, A4, A5 };
enum class Orientation { Portrait, Landscape };

// A print font: family name and size in points.
struct PrintFont {
    std::string name;
    int size = 0;
    bool operator==(const PrintFont &) const = default;
};

// Reset at every start; not stored.
inline const PrintFont kDefaultHeaderFont{"TIMES NEW ROMAN", 24};
inline const PrintFont kDefaultTextFont{"ARIAL", 16};

constexpr std::size_t kMaxHeaderLength = 80;

struct PrintSettings {
    Layout layout = Layout::RecipeCards;
    // Bar menu.
    std::string header = "Tarvo Cocktails";
    Separator separator = Separator::None;
    Alignment alignment = Alignment::Centered;
    IngredientSummary ingredients = IngredientSummary::FirstFive;
    bool comments = false;
    bool sequenceNumbers = false; // only with left-justified
    // Recipe cards.
    bool entireWidth = true;
    bool instructions = true;
    bool photo = true;
    bool additionalInfo = true;
    // Both.
    Paper paper = Paper::Letter;
    Orientation orientation = Orientation::Portrait;
    bool centredFeed = false; // DIN A5 portrait only
    PrintFont headerFont = kDefaultHeaderFont;
    PrintFont textFont = kDefaultTextFont;
};

} // namespace tarvo::printing
