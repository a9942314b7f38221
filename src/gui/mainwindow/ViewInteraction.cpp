// The clickable recipe view: hand cursor and what a click on a line opens.
#include "gui/mainwindow/ViewInteraction.h"

#include "core/view/ViewClick.h"
#include "core/rules/PickLists.h"
#include "gui/mainwindow/CommandTable.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/mainwindow/LowerPanel.h"
#include "gui/mainwindow/RecipeView.h"


namespace tarvo {

// Parented to the view, so it is deleted with it. Every object held here by reference has to stay
// alive for as long as the view does.
ViewInteraction::ViewInteraction(const PickLists &lists, RecipeView &view, LowerPanel &panel,
                                 const CommandTable &commands, MessageDialog &messages)
    : QObject(&view)
    , m_lists(lists)
    , m_view(view)
    , m_panel(panel)
    , m_commands(commands)
    , m_messages(messages)
{
    // The text area still gets every event: its moves also clear the scroll
    // buttons' hover.
    connect(m_view.textArea, &RecipeTextArea::mouseMovedTo, this, &ViewInteraction::textAreaMouseMove);
    connect(m_view.textArea, &RecipeTextArea::pressedAt, this, &ViewInteraction::textAreaMouseDown);
}

// Runs on every mouse move. The cursor changes only when the wanted state differs from what the
// widget shows, so moving over one kind of line makes no cursor calls.
void ViewInteraction::textAreaMouseMove(const QPoint &pos)
{
    QWidget *area = m_view.textArea;
    const bool hand =
        view::HandAt(m_view.text(), m_view.shownLayout(), pos.x(), pos.y(), m_view.settings().markTerms);
    // The composition of a new recipe resets the cursor behind our back, so
    // the widget itself tells which cursor it shows.
    const bool handShown = area->testAttribute(Qt::WA_SetCursor);
    // WA_SetCursor is set by setCursor and cleared by unsetCursor, so it tells whether the hand is
    // currently set.
    if (hand && !handShown)
        area->setCursor(m_panel.handCursor());
    else if (!hand && handShown)
        area->unsetCursor();
}

// view::ClickAt works out what was hit from the shown text, its layout and the font width. Each
// kind then opens one box or tool, or shows a message. Nothing returns at once, so a click on
// plain text does nothing.
void ViewInteraction::textAreaMouseDown(const QPoint &pos)
{
    const PickLists &lists = m_lists;
    const view::ClickTarget target =
        view::ClickAt(m_view.text(), m_view.shownLayout(), pos.x(), pos.y(), m_view.settings().markTerms,
                      lists.dictionaryTerms, widthIn(m_view.settings().font));
    switch (target.kind) {
    case view::ClickKind::Nothing:
        return;
    case view::ClickKind::Category: {
        // Looks the category name up among the dictionary terms. A negative record means there is
        // no entry, and a two-line message appears instead.
        const int record = view::CategoryTermRecord(m_view.text().categoryName, lists.dictionaryTerms);
        if (record < 0)
            showMessage(QStringLiteral("The Barman's Dictionary contains no\rinformation about this category."), 2);
        else
            openLink(Opens::DictionaryEntry, record);
        return;
    }
    // The alcohol line opens the BAC assistant with the record of the drink now shown.
    case view::ClickKind::Alcohol:
        openLink(Opens::BacAssistant, m_view.currentRecord());
        return;
    // The quantity line goes through the "Menge" command, not a view link, so it opens only while
    // that command is enabled.
    case view::ClickKind::Quantity:
        runCommand(Opens::QuantityCalculator, "Menge");
        return;
    case view::ClickKind::Garnish:
        openLink(Opens::GarnishInfo, target.number);
        return;
    case view::ClickKind::Term:
        openLink(Opens::DictionaryEntry, target.number);
        return;
    // A plain word is looked up in the ingredient and term lists. An ingredient match opens its
    // info box, a term match opens the dictionary, and no match gives a one-line message.
    case view::ClickKind::Word: {
        const view::WordLookup found = view::LookupWord(target.key, lists.ingredients, lists.dictionaryTerms);
        if (found.kind == view::WordLookup::Kind::Ingredient)
            openLink(Opens::IngredientInfo, found.number);
        else if (found.kind == view::WordLookup::Kind::Term)
            openLink(Opens::DictionaryEntry, found.number);
        else
            showMessage(QStringLiteral("No additional information found."), 1);
        return;
    }
    case view::ClickKind::Ingredient:
        openLink(Opens::IngredientInfo, target.number);
        return;
    }
}

// A disabled command returns before anything is emitted. Otherwise opening(what, 0) goes out
// first, so listeners hear of the modal tool before it runs.
void ViewInteraction::runCommand(Opens what, const char *id)
{
    if (!m_commands.isEnabled(QString::fromLatin1(id)))
        return;
    emit opening(what, 0);
    m_commands.run(QString::fromLatin1(id));
}

// Maps the box to its view link. Every kind not named here, in practice DictionaryEntry, uses the
// dictionary term link. If the table has no such link, nothing is emitted or opened.
void ViewInteraction::openLink(Opens what, int number)
{
    const ViewLink link = what == Opens::IngredientInfo ? ViewLink::Ingredient
                          : what == Opens::GarnishInfo  ? ViewLink::Garnish
                          : what == Opens::BacAssistant ? ViewLink::DrinkAlcohol
                                                        : ViewLink::DictionaryTerm;
    if (!m_commands.hasLink(link))
        return;
    emit opening(what, number);
    m_commands.openLink(link, number);
}

// Like the other paths, this emits opening first, with Message and number 0, before the modal box
// shows.
void ViewInteraction::showMessage(const QString &text, int lines)
{
    emit opening(Opens::Message, 0);
    m_messages.inform(text, lines);
}

} // namespace tarvo
