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

// Effect numbers passed to play with voice off: found, nothing found, opening the home bar, and a
// successful assistant search.
constexpr int kFoundSound = 1;
constexpr int kNothingFoundSound = 2;
constexpr int kHomeBarSound = 8;
constexpr int kSuggestionSound = 30;
// Id of the clear-search command registered in the constructor; defineSearch and clearSearch
// enable or disable it through this id.
const QString kClearSearch = QStringLiteral("SucheAus");

// made() is tested through here so a dialog not yet made counts as hidden.
bool isVisible(const QWidget *window)
{
    return window && window->isVisible();
}

} // namespace

// Each OnFirstUse gets a factory that runs when its dialog is first needed; the factories capture
// a copy of host plus this, and the home bar and shopping dialogs reach each other only through
// made(), so neither forces the other to be built.
FindingCommands::FindingCommands(const CommandHost &host,
                                 std::function<void(const std::vector<PickEntry> &)> showIngredients)
    : m_host(host)
    , m_search([host, showIngredients = std::move(showIngredients)] {
        return std::make_unique<SearchCriteriaDialog>(host.ctx.pickLists, host.ctx.options, host.ctx.searches,
                                                      host.ctx.dirs.data + "FILTER.CFG", host.ctx.readOnly,
                                                      host.messages, showIngredients, host.ctx.dialogs, &host.window);
    })
    , m_homeBar([this, host] {
        auto dialog = std::make_unique<HomeBarDialog>(
            host.ctx.pickLists, host.ctx.database.ingredients(), host.messages, [this] { runShoppingAssistant(); },
            [this] { return isVisible(m_shopping.made()); },
            [this](int code) { m_host.commands.openLink(ViewLink::Ingredient, code); }, host.ctx.dialogs,
            &host.window);
        // The home bar's type-ahead route is registered when that dialog is first made, not at
        // start.
        host.commands.addTypeAheadRoute(dialog->typeAheadRoute());
        return dialog;
    })
    , m_assistant([this, host] {
        // Spoken clips from the assistant go through play with voice on, so the options' voice
        // setting governs them.
        return std::make_unique<CocktailAssistantDialog>([this](int clip) { play(true, clip); }, host.ctx.dialogs,
                                                         &host.window);
    })
    , m_shopping([this, host] {
        return std::make_unique<ShoppingAssistantDialog>(host.ctx.database, host.ctx.pickLists.homeBars,
                                                         host.messages, [this] { setUpHomeBar(); },
                                                         [this] { return isVisible(m_homeBar.made()); },
                                                         host.ctx.dialogs, &host.window);
    })
{
    // Command ids, captions and shortcuts, then two numbers; the first equals the matching
    // dialog's help context for the assistant (2350) and the home bar (2420).
    host.commands.add({
        {"SucheAn", "&Define search criteria", QKeySequence(Qt::Key_F11), 2310, 3, [this] { defineSearch(); }},
        {"SucheAus", "&Clear search criteria", QKeySequence(Qt::Key_F12), 2320, 4, [this] { clearSearch(); }},
        {"CocktailAssi", "Cocktail &Assistant", QKeySequence(Qt::CTRL | Qt::Key_A), 2350, 6,
         [this] { runCocktailAssistant(); }},
        {"Hausbareinrichten", "Setup &Home Bar", QKeySequence(Qt::CTRL | Qt::Key_H), 2420, 5,
         [this] { setUpHomeBar(); }},
        {"Einkaufsassistent", "&Shopping Assistant", QKeySequence(Qt::CTRL | Qt::Key_S), 2440, 0,
         [this] { runShoppingAssistant(); }},
    });
}

FindingCommands::~FindingCommands() = default;

void FindingCommands::alcoholUnitChanged()
{
    if (SearchCriteriaDialog *search = m_search.made())
        search->convertAlcoholUnit(m_host.ctx.options.alcoholUnit);
}

void FindingCommands::play(bool voice, int n)
{
    // Without a sound player nothing plays; the options' sounds and voice values become on/off
    // flags.
    if (m_host.ctx.sounds)
        m_host.ctx.sounds->play(voice, n, {m_host.ctx.options.sounds != 0, m_host.ctx.options.voice != 0});
}

void FindingCommands::defineSearch()
{
    bool confirmed = false;
    // The criteria dialog reopens after a search that found nothing; cancel, a search error, any
    // hit, or an empty expression while every recipe is listed ends the loop. Example: accept,
    // zero found, message, dialog again, then cancel leaves with confirmed true.
    for (;;) {
        if (m_host.browser.execModal(*m_search) != QDialog::Accepted)
            break;
        confirmed = true;
        const SearchCriteria criteria = m_search->criteria();
        const std::string expression = FilterExpression(criteria);
        // The home bar test lives on the stack and is passed only when the criteria restrict the
        // search to the home bar.
        const HomeBarTest test{&m_host.ctx.pickLists.homeBars, criteria.homeBar, criteria.allowance};
        const Result<SearchOutcome> outcome = RunSearch(
            m_host.ctx.database, expression, criteria.homeBarOnly ? &test : nullptr, m_host.browser.listsEveryRecipe());
        if (!outcome) {
            m_host.messages.error(fromWindows1252(outcome.errorString()));
            break;
        }
        if (outcome->listing)
            m_host.browser.showListing(*outcome->listing);
        const bool failed = outcome->found == 0;
        if (failed) {
            play(false, kNothingFoundSound);
            m_host.messages.inform(fromWindows1252(kNothingFoundMessage), 2);
            m_host.browser.clearNameField();
        } else {
            play(false, kFoundSound);
        }
        // No criteria and the full list shown means no search is active, so Clear search criteria
        // is disabled.
        if (expression.empty() && m_host.browser.listsEveryRecipe()) {
            m_host.commands.setAvailable(kClearSearch, false);
            break;
        }
        if (!failed)
            break;
    }
    // An empty list after the loop is refilled so the browser is not left blank.
    if (m_host.browser.listedRecords().empty())
        m_host.browser.refillList();
    if (confirmed)
        m_host.browser.showCurrentAgain();
}

void FindingCommands::clearSearch()
{
    // Wait cursor around the refill; the search dialog's criteria are reset only if that dialog
    // was ever made.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_host.commands.setAvailable(kClearSearch, false);
    if (SearchCriteriaDialog *search = m_search.made())
        search->resetCriteria();
    m_host.browser.refillList();
    QApplication::restoreOverrideCursor();
    m_host.browser.showCurrentAgain();
}

void FindingCommands::setUpHomeBar()
{
    play(false, kHomeBarSound);
    const int result = m_host.browser.execModal(*m_homeBar);
    // Nothing to do when the bars were not edited during this showing, since the dialog's
    // showEvent resets the flag.
    if (!m_homeBar->changed())
        return;
    // Cancelled, or accepted and then declined in the dialog's done(), which turns it into
    // Rejected: the bars are reloaded from the pick lists so the edits are dropped.
    if (result != QDialog::Accepted) {
        m_homeBar->reloadBars();
        return;
    }
    if (refusedReadOnly(m_host.ctx.readOnly, m_host.messages))
        return;
    // The bars are reloaded after the save attempt whether or not it succeeded, so they show what
    // the pick lists now hold.
    const Status saved = SaveHomeBars(m_host.ctx.database, m_homeBar->barCodes(), m_host.ctx.pickLists);
    if (!saved)
        m_host.messages.error(fromWindows1252(saved.errorString()));
    m_homeBar->reloadBars();
}

void FindingCommands::runCocktailAssistant()
{
    if (m_host.browser.execModal(*m_assistant) != QDialog::Accepted)
        return;
    // The suggestions replace the list; the search criteria stay as they are.
    const Result<SearchOutcome> outcome = RunSearch(m_host.ctx.database, AssistantExpression(m_assistant->answers()),
                                                    nullptr, m_host.browser.listsEveryRecipe());
    if (!outcome) {
        m_host.messages.error(fromWindows1252(outcome.errorString()));
        return;
    }
    // Zero hits or no listing only informs; the browser's list stays unchanged.
    if (outcome->found < 1 || !outcome->listing) {
        m_host.messages.inform(fromWindows1252(kNoMoreDrinksMessage), 2);
        return;
    }
    m_host.browser.showListing(*outcome->listing);
    m_host.browser.showCurrentAgain();
    play(false, kSuggestionSound);
}

void FindingCommands::runShoppingAssistant()
{
    m_host.browser.execModal(*m_shopping);
}

} // namespace tarvo
