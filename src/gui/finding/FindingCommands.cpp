// The finding commands: search criteria, home bar and assistants.
#include "gui/finding/FindingCommands.h"

#include "core/rules/CocktailAssistant.h"
#include "core/rules/Search.h"
#include "gui/app/AppContext.h"
#include "gui/app/ReadOnlyNotice.h"
#include "gui/app/Sound.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/finding/CocktailAssistantDialog.h"
#include "gui/finding/HomeBarDialog.h"
#include "gui/finding/SearchCriteriaDialog.h"
#include "gui/finding/ShoppingAssistantDialog.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/mainwindow/RecipeBrowser.h"

#include <QApplication>

namespace tarvo {

namespace {

constexpr int kFoundSound = 1;
constexpr int kNothingFoundSound = 2;
constexpr int kHomeBarSound = 8;
constexpr int kSuggestionSound = 30;
const QString kClearSearch = QStringLiteral("SucheAus");

} // namespace

FindingCommands::FindingCommands(AppContext &ctx, RecipeBrowser &browser, MessageDialog &messages,
                                 CommandTable &commands, QWidget &window,
                                 std::function<void(const std::vector<PickEntry> &)> showIngredients)
    : m_ctx(ctx)
    , m_browser(browser)
    , m_messages(messages)
    , m_commands(commands)
    , m_search(std::make_unique<SearchCriteriaDialog>(ctx.pickLists, ctx.options, ctx.searches,
                                                      ctx.dirs.data + "FILTER.CFG", ctx.readOnly, messages,
                                                      std::move(showIngredients), ctx.dialogs, &window))
    , m_homeBar(std::make_unique<HomeBarDialog>(
          ctx.pickLists, ctx.database.ingredients(), messages, [this] { runShoppingAssistant(); },
          [this] { return m_shopping->isVisible(); },
          [this](int code) { m_commands.openLink(ViewLink::Ingredient, code); }, ctx.dialogs, &window))
    , m_assistant(std::make_unique<CocktailAssistantDialog>([this](int clip) { play(true, clip); }, ctx.dialogs,
                                                            &window))
    , m_shopping(std::make_unique<ShoppingAssistantDialog>(
          ctx.database, ctx.pickLists.homeBars, messages, [this] { setUpHomeBar(); },
          [this] { return m_homeBar->isVisible(); }, ctx.dialogs, &window))
{
    commands.add({
        {"SucheAn", "&Define search criteria", QKeySequence(Qt::Key_F11), 2310, 3, [this] { defineSearch(); }},
        {"SucheAus", "&Clear search criteria", QKeySequence(Qt::Key_F12), 2320, 4, [this] { clearSearch(); }},
        {"CocktailAssi", "Cocktail &Assistant", QKeySequence(Qt::CTRL | Qt::Key_A), 2350, 6,
         [this] { runCocktailAssistant(); }},
        {"Hausbareinrichten", "Setup &Home Bar", QKeySequence(Qt::CTRL | Qt::Key_H), 2420, 5,
         [this] { setUpHomeBar(); }},
        {"Einkaufsassistent", "&Shopping Assistant", QKeySequence(Qt::CTRL | Qt::Key_S), 2440, 0,
         [this] { runShoppingAssistant(); }},
    });
    commands.addTypeAheadRoute(m_homeBar->typeAheadRoute());
}

FindingCommands::~FindingCommands() = default;

void FindingCommands::play(bool voice, int n)
{
    if (m_ctx.sounds)
        m_ctx.sounds->play(voice, n, {m_ctx.options.sounds != 0, m_ctx.options.voice != 0});
}

void FindingCommands::defineSearch()
{
    bool confirmed = false;
    for (;;) {
        if (m_browser.execModal(*m_search) != QDialog::Accepted)
            break;
        confirmed = true;
        const SearchCriteria criteria = m_search->criteria();
        const std::string expression = FilterExpression(criteria);
        const HomeBarTest test{&m_ctx.pickLists.homeBars, criteria.homeBar, criteria.allowance};
        const Result<SearchOutcome> outcome =
            RunSearch(m_ctx.database, expression, criteria.homeBarOnly ? &test : nullptr, m_browser.listsEveryRecipe());
        if (!outcome) {
            m_messages.error(fromWindows1252(outcome.errorString()));
            break;
        }
        if (outcome->listing)
            m_browser.showListing(*outcome->listing);
        const bool failed = outcome->found == 0;
        if (failed) {
            play(false, kNothingFoundSound);
            m_messages.inform(fromWindows1252(kNothingFoundMessage), 2);
            m_browser.clearNameField();
        } else {
            play(false, kFoundSound);
        }
        if (expression.empty() && m_browser.listsEveryRecipe()) {
            m_commands.setAvailable(kClearSearch, false);
            break;
        }
        if (!failed)
            break;
    }
    if (m_browser.listedRecords().empty())
        m_browser.refillList();
    if (confirmed)
        m_browser.showCurrentAgain();
}

void FindingCommands::clearSearch()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_commands.setAvailable(kClearSearch, false);
    m_search->resetCriteria();
    m_browser.refillList();
    QApplication::restoreOverrideCursor();
    m_browser.showCurrentAgain();
}

void FindingCommands::setUpHomeBar()
{
    play(false, kHomeBarSound);
    const int result = m_browser.execModal(*m_homeBar);
    if (!m_homeBar->changed())
        return;
    if (result != QDialog::Accepted) {
        m_homeBar->reloadBars();
        return;
    }
    if (refusedReadOnly(m_ctx.readOnly, m_messages))
        return;
    const Status saved = SaveHomeBars(m_ctx.database, m_homeBar->barCodes(), m_ctx.pickLists);
    if (!saved)
        m_messages.error(fromWindows1252(saved.errorString()));
    m_homeBar->reloadBars();
}

void FindingCommands::runCocktailAssistant()
{
    if (m_browser.execModal(*m_assistant) != QDialog::Accepted)
        return;
    // The suggestions replace the list; the search criteria stay as they are.
    const Result<SearchOutcome> outcome = RunSearch(m_ctx.database, AssistantExpression(m_assistant->answers()),
                                                    nullptr, m_browser.listsEveryRecipe());
    if (!outcome) {
        m_messages.error(fromWindows1252(outcome.errorString()));
        return;
    }
    if (outcome->found < 1 || !outcome->listing) {
        m_messages.inform(fromWindows1252(kNoMoreDrinksMessage), 2);
        return;
    }
    m_browser.showListing(*outcome->listing);
    m_browser.showCurrentAgain();
    play(false, kSuggestionSound);
}

void FindingCommands::runShoppingAssistant()
{
    m_browser.execModal(*m_shopping);
}

} // namespace tarvo
