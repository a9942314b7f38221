// The commands of finding drinks: search criteria, home bar and assistants.
#pragma once

#include "core/rules/PickLists.h"
#include "gui/app/OnFirstUse.h"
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
// assistants, each made on first use, and adds the search, home bar and
// assistant commands.
class FindingCommands {
public:
    // The windows are children of `window`, which they centre on.
    // `showIngredients` opens the information window on several ingredients
    // (the search dialog's Info).
    FindingCommands(const CommandHost &host, std::function<void(const std::vector<PickEntry> &)> showIngredients);
    ~FindingCommands();

    // After the options changed the alcohol unit: the search dialog's
    // alcohol fields, converted.
    void alcoholUnitChanged();

private:
    void defineSearch();
    void clearSearch();
    void setUpHomeBar();
    void runCocktailAssistant();
    void runShoppingAssistant();
    // A sound effect, or a spoken clip when `voice`, as the options allow.
    void play(bool voice, int n);

    CommandHost m_host;
    OnFirstUse<SearchCriteriaDialog> m_search;
    OnFirstUse<HomeBarDialog> m_homeBar;
    OnFirstUse<CocktailAssistantDialog> m_assistant;
    OnFirstUse<ShoppingAssistantDialog> m_shopping;
};

} // namespace tarvo
