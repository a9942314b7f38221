#include "gui/mainwindow/ViewInteraction.h"

#include "core/view/ViewClick.h"
#include "gui/app/AppContext.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/mainwindow/LowerPanel.h"
#include "gui/mainwindow/RecipeView.h"
#include "gui/tools/EntryInfoBox.h"
#include "gui/tools/IngredientInfoBox.h"

#include <QMouseEvent>

namespace tarvo {

ViewInteraction::ViewInteraction(AppContext &ctx, RecipeView &view, LowerPanel &panel, std::function<void()> bac,
                                 std::function<void()> quantity)
    : QObject(&view)
    , m_ctx(ctx)
    , m_view(view)
    , m_panel(panel)
    , m_bac(std::move(bac))
    , m_quantity(std::move(quantity))
{
    m_view.textArea->installEventFilter(this);
}

void ViewInteraction::setDialogs(MessageDialog *messages, IngredientInfoBox *ingredientInfo, EntryInfoBox *entryInfo)
{
    m_messages = messages;
    m_ingredientInfo = ingredientInfo;
    m_entryInfo = entryInfo;
}

bool ViewInteraction::eventFilter(QObject *watched, QEvent *event)
{
    // The text area still gets every event: its moves also clear the scroll
    // buttons' hover.
    if (watched == m_view.textArea) {
        if (event->type() == QEvent::MouseMove) {
            textAreaMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            // A quick second press arrives as a double click; it is a press all the same.
            const auto *press = static_cast<QMouseEvent *>(event);
            if (press->button() == Qt::LeftButton)
                textAreaMouseDown(press->position().toPoint());
        }
    }
    return QObject::eventFilter(watched, event);
}

void ViewInteraction::textAreaMouseMove(const QPoint &pos)
{
    QWidget *area = m_view.textArea;
    const bool hand = view::HandAt(m_view.text(), pos.x(), pos.y(), m_view.settings().markTerms);
    // The composition of a new recipe resets the cursor behind our back, so
    // the widget itself tells which cursor it shows.
    const bool handShown = area->testAttribute(Qt::WA_SetCursor);
    if (hand && !handShown)
        area->setCursor(m_panel.handCursor());
    else if (!hand && handShown)
        area->unsetCursor();
}

void ViewInteraction::textAreaMouseDown(const QPoint &pos)
{
    const PickLists &lists = m_ctx.pickLists;
    const view::ClickTarget target = view::ClickAt(m_view.text(), pos.x(), pos.y(), m_view.settings().markTerms,
                                                   lists.dictionaryTerms, widthIn(m_view.settings().font));
    switch (target.kind) {
    case view::ClickKind::Nothing:
        return;
    case view::ClickKind::Category: {
        const int record = view::CategoryTermRecord(m_view.text().categoryName, lists.dictionaryTerms);
        if (record < 0)
            showMessage(QStringLiteral("The Barman's Dictionary contains no\rinformation about this category."), 2);
        else
            showDictionaryEntry(record);
        return;
    }
    case view::ClickKind::Alcohol:
        emit opening(Opens::BacAssistant, 0);
        m_bac();
        return;
    case view::ClickKind::Quantity:
        emit opening(Opens::QuantityCalculator, 0);
        m_quantity();
        return;
    case view::ClickKind::Garnish:
        showGarnish(target.number);
        return;
    case view::ClickKind::Term:
        showDictionaryEntry(target.number);
        return;
    case view::ClickKind::Word: {
        const view::WordLookup found = view::LookupWord(target.key, lists.ingredients, lists.dictionaryTerms);
        if (found.kind == view::WordLookup::Kind::Ingredient)
            showIngredient(found.number);
        else if (found.kind == view::WordLookup::Kind::Term)
            showDictionaryEntry(found.number);
        else
            showMessage(QStringLiteral("No additional information found."), 1);
        return;
    }
    case view::ClickKind::Ingredient:
        showIngredient(target.number);
        return;
    }
}

void ViewInteraction::withPhotoSwap(const std::function<void()> &show)
{
    m_view.swapPhotoForDialog(false, m_ctx.lowColour());
    show();
    m_view.swapPhotoForDialog(true, m_ctx.lowColour());
}

void ViewInteraction::showIngredient(int code)
{
    if (!m_ingredientInfo)
        return;
    emit opening(Opens::IngredientInfo, code);
    withPhotoSwap([&] { m_ingredientInfo->showIngredient(code); });
}

void ViewInteraction::showDictionaryEntry(int record)
{
    if (!m_entryInfo)
        return;
    emit opening(Opens::DictionaryEntry, record);
    withPhotoSwap([&] { m_entryInfo->showEntry(EntryKind::Term, record); });
}

void ViewInteraction::showGarnish(int record)
{
    if (!m_entryInfo)
        return;
    emit opening(Opens::GarnishInfo, record);
    withPhotoSwap([&] { m_entryInfo->showEntry(EntryKind::Garnish, record); });
}

void ViewInteraction::showMessage(const QString &text, int lines)
{
    if (!m_messages)
        return;
    emit opening(Opens::Message, 0);
    m_messages->showModal(text, QStringLiteral("Message"), lines, false);
}

} // namespace tarvo
