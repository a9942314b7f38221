// The bar tools and the dictionary: their windows, commands and view links.
#include "gui/tools/ToolCommands.h"

#include "core/rules/Dictionary.h"
#include "gui/app/AppContext.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/mainwindow/RecipeBrowser.h"
#include "gui/tools/BacAssistantDialog.h"
#include "gui/tools/DictionaryDialog.h"
#include "gui/tools/EntryInfoBox.h"
#include "gui/tools/IngredientInfoBox.h"
#include "gui/tools/IngredientsInfoDialog.h"
#include "gui/tools/QuantityCalculatorDialog.h"

namespace tarvo {

// Each window member gets a factory that captures `host` by value, so the lambda stays valid
// whenever the window is built. The BAC assistant's factory also registers its type-ahead route
// with the command table, so that route exists only once the dialog has been made.
ToolCommands::ToolCommands(const CommandHost &host)
    : m_host(host)
    , m_bacAssistant([host] {
        auto dialog = std::make_unique<BacAssistantDialog>(host.ctx.database, host.ctx.pickLists.bacDrinks,
                                                           host.ctx.options, host.ctx.sounds, host.ctx.dialogs,
                                                           host.messages, &host.window);
        host.commands.addTypeAheadRoute(dialog->typeAheadRoute());
        return dialog;
    })
    , m_quantityCalculator([host] {
        return std::make_unique<QuantityCalculatorDialog>(host.ctx.database, host.ctx.options, host.ctx.sounds,
                                                          host.ctx.dialogs, host.messages, &host.window);
    })
    , m_dictionary([host] {
        return std::make_unique<DictionaryDialog>(host.ctx.database, host.ctx.pickLists.dictionaryTerms,
                                                  host.ctx.pickLists.ingredients, host.ctx.pickLists.garnishes,
                                                  host.ctx.dirs, host.ctx.options, host.ctx.dialogs, host.messages,
                                                  &host.window);
    })
    , m_ingredientInfo([host] {
        return std::make_unique<IngredientInfoBox>(host.ctx.database, host.ctx.options, host.ctx.dialogs,
                                                   host.messages, &host.window);
    })
    , m_ingredientsInfo([host] {
        return std::make_unique<IngredientsInfoDialog>(host.ctx.database, host.ctx.options, host.ctx.dialogs,
                                                       host.messages, &host.window);
    })
    , m_entryInfo([host] {
        return std::make_unique<EntryInfoBox>(host.ctx.database, host.ctx.dirs, host.ctx.dialogs, &host.window);
    })
{
    // Each entry pairs a command name with its menu caption, shortcut, two numbers and an action.
    // PopupIngredientsInfo runs the same action as IngredientsInfo but has no shortcut and zeros
    // for both numbers.
    host.commands.add({
        {"Menge", "&Calculate quantity", QKeySequence(Qt::CTRL | Qt::Key_Q), 2410, 7,
         [this] { openQuantityCalculator(); }},
        {"Blut", "&BAC Assistant", QKeySequence(Qt::CTRL | Qt::Key_B), 2430, 8,
         [this] { m_host.browser.execModal(*m_bacAssistant); }},
        {"IngredientsInfo", "&Ingredients info", QKeySequence(Qt::CTRL | Qt::Key_I), 2460, 0,
         [this] { openIngredientsInfo(); }},
        {"PopupIngredientsInfo", "Ingredients info", {}, 0, 0, [this] { openIngredientsInfo(); }},
        {"BarmansDictionary", "Barman's &Dictionary", QKeySequence(Qt::CTRL | Qt::Key_D), 2510, 9,
         [this] { m_host.browser.execModal(*m_dictionary); }},
    });
    // Links from the recipe view: an ingredient opens by code; a drink's alcohol link preloads the
    // BAC assistant with a glass of that record before showing it; terms and garnishes share one
    // EntryInfoBox, loaded with the kind that was clicked.
    host.commands.addLink(ViewLink::Ingredient, [this](int code) { showIngredient(code); });
    host.commands.addLink(ViewLink::DrinkAlcohol, [this](int record) {
        m_bacAssistant->startWithGlassOf(record);
        m_host.browser.execModal(*m_bacAssistant);
    });
    host.commands.addLink(ViewLink::DictionaryTerm, [this](int record) {
        m_entryInfo->load(EntryKind::Term, record);
        m_host.browser.execModal(*m_entryInfo);
    });
    host.commands.addLink(ViewLink::Garnish, [this](int record) {
        m_entryInfo->load(EntryKind::Garnish, record);
        m_host.browser.execModal(*m_entryInfo);
    });
}

// Defaulted here, where the included dialog headers make all six window types complete.
ToolCommands::~ToolCommands() = default;

void ToolCommands::unitsChanged()
{
    // Only a dialog that made() returns is refreshed; a null result skips the refill.
    if (BacAssistantDialog *bac = m_bacAssistant.made())
        bac->refillUnitList();
}

void ToolCommands::openQuantityCalculator()
{
    // Nothing to scale without a recipe shown.
    if (const int record = m_host.browser.currentRecord(); record > 0)
        m_quantityCalculator->showFor(record, m_host.browser.currentName());
}

void ToolCommands::openIngredientsInfo()
{
    // Unlike the quantity calculator there is no record check here: the entries come from whatever
    // currentRecord returns and go through showIngredients.
    showIngredients(RecipeIngredientEntries(m_host.ctx.database, m_host.browser.currentRecord()));
}

void ToolCommands::showIngredients(const std::vector<PickEntry> &entries)
{
    // The entries are set before the modal run, so the dialog shows them as it opens.
    m_ingredientsInfo->setEntries(entries);
    m_host.browser.execModal(*m_ingredientsInfo);
}

void ToolCommands::showIngredient(int code)
{
    // The box opens only when load accepts the code; otherwise the link does nothing.
    if (m_ingredientInfo->load(code))
        m_host.browser.execModal(*m_ingredientInfo);
}

} // namespace tarvo
