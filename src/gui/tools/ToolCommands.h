// The bar tools and the dictionary: their long-lived windows and commands.
#pragma once

#include "core/rules/PickLists.h"
#include "gui/app/OnFirstUse.h"
#include "gui/mainwindow/CommandHost.h"

#include <memory>
#include <vector>

namespace tarvo {

class BacAssistantDialog;
class DictionaryDialog;
class EntryInfoBox;
class IngredientInfoBox;
class IngredientsInfoDialog;
class QuantityCalculatorDialog;

// Owns the quantity calculator, the BAC assistant, the barman's dictionary
// and the information boxes, each made on first use, and adds their
// commands, the recipe view's links to the boxes and the BAC assistant's
// type-ahead route.
class ToolCommands {
public:
    // The windows are children of `window`, which they centre on.
    explicit ToolCommands(const CommandHost &host);
    ~ToolCommands();

    // After the options changed the units: the BAC assistant's amount units.
    void unitsChanged();
    // The information window on several ingredients, listing these.
    void showIngredients(const std::vector<PickEntry> &entries);

private:
    void openQuantityCalculator();
    void openIngredientsInfo();
    void showIngredient(int code);

    CommandHost m_host;
    OnFirstUse<BacAssistantDialog> m_bacAssistant;
    OnFirstUse<QuantityCalculatorDialog> m_quantityCalculator;
    OnFirstUse<DictionaryDialog> m_dictionary;
    OnFirstUse<IngredientInfoBox> m_ingredientInfo;
    OnFirstUse<IngredientsInfoDialog> m_ingredientsInfo;
    OnFirstUse<EntryInfoBox> m_entryInfo;
};

} // namespace tarvo
