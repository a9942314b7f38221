// Information on several ingredients: a list and the selected one's details.
#include "gui/tools/IngredientsInfoDialog.h"

#include "gui/app/PickListBinding.h"

#include <QListWidget>

namespace tarvo {

// The list spans x 16 to 186 and the view starts at 198, a 12-pixel gap; row changes reload the
// view, and the memo hands focus back to the list.
IngredientsInfoDialog::IngredientsInfoDialog(Database &database, const Options &options, DialogEnvironment &env,
                                             MessageDialog &messages, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_database(database)
    , m_options(options)
{
    setObjectName(QStringLiteral("ZutateninfoDialog"));
    setWindowTitle(QStringLiteral("Ingredients info"));
    setHelpContext(2460);
    setClientSize(520, 300);

    m_ingredientList = new QListWidget(this);
    m_ingredientList->setObjectName(QStringLiteral("HListbox"));
    m_ingredientList->setGeometry(16, 33, 170, 250);
    m_view = IngredientInfoView(this, QRect(198, 33, 282, 217));
    addOkButton(QRect(405, 258, 75, 25));
    m_view.memo()->setFocusTarget(m_ingredientList);
    m_view.memo()->measureCapacity();
    addCopyItem(
        *this, QStringLiteral("Copy to Clipboard"), [this] { return clipboardText(); }, messages);
    connect(m_ingredientList, &QListWidget::currentRowChanged, this, &IngredientsInfoDialog::ingredientListClicked);
}

void IngredientsInfoDialog::setEntries(const std::vector<PickEntry> &entries)
{
    // Blocked so that refilling loads nothing; the row is chosen and the view filled in showEvent.
    const QSignalBlocker quiet(m_ingredientList);
    fillListWidget(m_ingredientList, entries);
}

// Unlike the dictionary, every showing resets the selection: row 0 for a non-empty list, -1 for an
// empty one. The row change is silenced, so the view is loaded by the explicit call after it.
void IngredientsInfoDialog::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    {
        const QSignalBlocker quiet(m_ingredientList);
        m_ingredientList->setCurrentRow(m_ingredientList->count() > 0 ? 0 : -1);
    }
    ingredientListClicked();
    m_ingredientList->setFocus(Qt::OtherFocusReason);
}

void IngredientsInfoDialog::ingredientListClicked()
{
    // A recipe without ingredients leaves nothing to show.
    const int row = m_ingredientList->currentRow();
    // Short-circuiting means entryData is never asked for row -1; both no row and an unknown code
    // clear the view.
    if (row < 0 || !m_view.load(m_database, entryData(m_ingredientList, row), m_options))
        m_view.clear();
}

} // namespace tarvo
