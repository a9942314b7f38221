// Information on several ingredients: a list and the selected one's details.
#include "gui/tools/IngredientsInfoDialog.h"

#include "core/quantity/Quantity.h"
#include "gui/app/AppContext.h"
#include "gui/app/PickListBinding.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace tarvo {

IngredientsInfoDialog::IngredientsInfoDialog(AppContext &ctx, MessageDialog &messages, QWidget *parent)
    : SkinnedDialog(ctx.dialogs, parent)
    , m_ctx(ctx)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("ZutateninfoDialog"));
    setWindowTitle(QStringLiteral("Ingredients info"));
    setHelpContext(2460);
    useFormFont();
    setClientSize(520, 300);

    ingredientList = new QListWidget(this);
    ingredientList->setObjectName(QStringLiteral("HListbox"));
    ingredientList->setGeometry(16, 33, 170, 250);
    nameLabel = makeHeading(this, "Namelabel");
    nameLabel->setGeometry(198, 33, 282, 24);
    alcoholLabel = makeLine(this, "Prozentlabel");
    alcoholLabel->setGeometry(198, 59, 282, 18);
    textMemo = new InfoMemo(this);
    textMemo->setObjectName(QStringLiteral("Ausgabememo"));
    textMemo->setGeometry(198, 81, 282, 169);
    okButton = addOkButton(QRect(405, 258, 75, 25));
    textMemo->setFocusTarget(ingredientList);
    textMemo->measureCapacity();

    contextMenu = new QMenu(this);
    copyAction = contextMenu->addAction(QStringLiteral("Copy to Clipboard"));
    connect(copyAction, &QAction::triggered, this, [this] { copyToClipboard(clipboardText(), m_messages); });
    connect(ingredientList, &QListWidget::currentRowChanged, this, &IngredientsInfoDialog::ingredientListClicked);
    m_view = IngredientInfoView(nameLabel, alcoholLabel, textMemo);
}

void IngredientsInfoDialog::setEntries(const std::vector<PickEntry> &entries)
{
    const QSignalBlocker quiet(ingredientList);
    fillListWidget(ingredientList, entries);
}

void IngredientsInfoDialog::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    {
        const QSignalBlocker quiet(ingredientList);
        ingredientList->setCurrentRow(ingredientList->count() > 0 ? 0 : -1);
    }
    ingredientListClicked();
    ingredientList->setFocus(Qt::OtherFocusReason);
}

void IngredientsInfoDialog::ingredientListClicked()
{
    // A recipe without ingredients leaves nothing to show.
    const std::optional<IngredientInfo> info =
        ingredientList->currentRow() >= 0 ? ReadIngredientInfo(m_ctx.database, entryData(ingredientList, ingredientList->currentRow()))
                                    : std::nullopt;
    if (info)
        m_view.show(*info, m_ctx.options.alcoholUnit == kAlcoholPercent);
    else
        m_view.clear();
}

void IngredientsInfoDialog::contextMenuEvent(QContextMenuEvent *event)
{
    contextMenu->exec(event->globalPos());
}

} // namespace tarvo
