// The commands of finding drinks: search criteria, home bar and assistants.
#pragma once

#include "core/rules/PickLists.h"
#include "gui/mainwindow/CommandHost.h"

#include <functional>
#include <memory>
#include <vector>

namespace tarvo {

class CocktailAssistantDialog;
class HomeBarDialog;
class SearchCriteriaDialog;
class ShoppingAssistantDialog;

// Owns the search criteria dialog, the home bar dialog and the two
// assistants, and adds the search, home bar and assistant commands.
class FindingCommands {
public:
    // The windows are children of `window`, which they centre on.
    // `showIngredients` opens the information window on several ingredients
    // (the search dialog's Info).
    FindingCommands(const CommandHost &host, std::function<void(const std::vector<PickEntry> &)> showIngredients);
    ~FindingCommands();

    // The search dialog, whose alcohol fields follow the unit option.
    SearchCriteriaDialog &searchDialog() { return *m_search; }

private:
    void defineSearch();
    void clearSearch();
    void setUpHomeBar();
    void runCocktailAssistant();
    void runShoppingAssistant();
    // A sound effect, or a spoken clip when `voice`, as the options allow.
    void play(bool voice, int n);

    CommandHost m_host;
    std::unique_ptr<SearchCriteriaDialog> m_search;
    std::unique_ptr<HomeBarDialog> m_homeBar;
    std::unique_ptr<CocktailAssistantDialog> m_assistant;
    std::unique_ptr<ShoppingAssistantDialog> m_shopping;
};

} // namespace tarvo
