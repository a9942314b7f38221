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

ToolCommands::ToolCommands(AppContext &ctx, RecipeBrowser &browser, MessageDialog &messages, CommandTable &commands,
                           QWidget &window)
    : m_ctx(ctx)
    , m_browser(browser)
    , m_bacAssistant(std::make_unique<BacAssistantDialog>(ctx.database, ctx.pickLists.bacDrinks, ctx.options,
                                                          ctx.sounds, ctx.dialogs, messages, &window))
    , m_quantityCalculator(std::make_unique<QuantityCalculatorDialog>(ctx.database, ctx.options, ctx.sounds,
                                                                      ctx.dialogs, messages, &window))
    , m_dictionary(std::make_unique<DictionaryDialog>(ctx.database, ctx.pickLists.dictionaryTerms,
                                                      ctx.pickLists.ingredients, ctx.pickLists.garnishes, ctx.dirs,
                                                      ctx.options, ctx.dialogs, messages, &window))
    , m_ingredientInfo(std::make_unique<IngredientInfoBox>(ctx.database, ctx.options, ctx.dialogs, messages, &window))
    , m_ingredientsInfo(
          std::make_unique<IngredientsInfoDialog>(ctx.database, ctx.options, ctx.dialogs, messages, &window))
    , m_entryInfo(std::make_unique<EntryInfoBox>(ctx.database, ctx.dirs, ctx.dialogs, &window))
{
    commands.add({
        {"Menge", "&Calculate quantity", QKeySequence(Qt::CTRL | Qt::Key_Q), 2410, 7,
         [this] { openQuantityCalculator(); }},
        {"Blut", "&BAC Assistant", QKeySequence(Qt::CTRL | Qt::Key_B), 2430, 8,
         [this] { m_browser.execModal(*m_bacAssistant); }},
        {"IngredientsInfo", "&Ingredients info", QKeySequence(Qt::CTRL | Qt::Key_I), 2460, 0,
         [this] { openIngredientsInfo(); }},
        {"PopupIngredientsInfo", "Ingredients info", {}, 0, 0, [this] { openIngredientsInfo(); }},
        {"BarmansDictionary", "Barman's &Dictionary", QKeySequence(Qt::CTRL | Qt::Key_D), 2510, 9,
         [this] { m_browser.execModal(*m_dictionary); }},
    });
    commands.addLink(ViewLink::Ingredient, [this](int code) { showIngredient(code); });
    commands.addLink(ViewLink::DrinkAlcohol, [this](int record) {
        m_bacAssistant->startWithGlassOf(record);
        m_browser.execModal(*m_bacAssistant);
    });
    commands.addLink(ViewLink::DictionaryTerm, [this](int record) {
        m_entryInfo->load(EntryKind::Term, record);
        m_browser.execModal(*m_entryInfo);
    });
    commands.addLink(ViewLink::Garnish, [this](int record) {
        m_entryInfo->load(EntryKind::Garnish, record);
        m_browser.execModal(*m_entryInfo);
    });
    commands.addTypeAheadRoute(m_bacAssistant->typeAheadRoute());
}

ToolCommands::~ToolCommands() = default;

void ToolCommands::unitsChanged()
{
    m_bacAssistant->refillUnitList();
}

void ToolCommands::openQuantityCalculator()
{
    // Nothing to scale without a recipe shown.
    if (const int record = m_browser.currentRecord(); record > 0)
        m_quantityCalculator->showFor(record, m_browser.currentName());
}

void ToolCommands::openIngredientsInfo()
{
    showIngredients(RecipeIngredientEntries(m_ctx.database, m_browser.currentRecord()));
}

void ToolCommands::showIngredients(const std::vector<PickEntry> &entries)
{
    m_ingredientsInfo->setEntries(entries);
    m_browser.execModal(*m_ingredientsInfo);
}

void ToolCommands::showIngredient(int code)
{
    if (m_ingredientInfo->load(code))
        m_browser.execModal(*m_ingredientInfo);
}

} // namespace tarvo
