// Information on one ingredient: name, alcohol and comment.
#include "gui/tools/IngredientInfoBox.h"

#include "core/quantity/Quantity.h"
#include "gui/app/AppContext.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tarvo {

IngredientInfoBox::IngredientInfoBox(AppContext &ctx, MessageDialog &messages, QWidget *parent)
    : SkinnedDialog(ctx.dialogs, parent)
    , m_ctx(ctx)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("ZInfoDialog"));
    setWindowTitle(QStringLiteral("Ingredients info"));
    setHelpContext(2460);
    useFormFont();
    setClientSize(400, 260);

    nameLabel = makeHeading(this, "Namelabel");
    nameLabel->setGeometry(16, 33, 344, 24);
    alcoholLabel = makeLine(this, "Prozentlabel");
    alcoholLabel->setGeometry(16, 59, 344, 18);
    textMemo = new InfoMemo(this);
    textMemo->setObjectName(QStringLiteral("Ausgabememo"));
    textMemo->setGeometry(16, 81, 344, 131);
    okButton = addOkButton(QRect(285, 220, 75, 25));
    textMemo->setFocusTarget(okButton);
    textMemo->measureCapacity();

    contextMenu = new QMenu(this);
    copyAction = contextMenu->addAction(QStringLiteral("Clipboard"));
    connect(copyAction, &QAction::triggered, this, [this] { copyToClipboard(clipboardText(), m_messages); });
    m_view = IngredientInfoView(nameLabel, alcoholLabel, textMemo);
}

bool IngredientInfoBox::load(int code)
{
    const std::optional<IngredientInfo> info = ReadIngredientInfo(m_ctx.database, code);
    if (!info)
        return false;
    m_view.show(*info, m_ctx.options.alcoholUnit == kAlcoholPercent);
    okButton->setFocus(Qt::OtherFocusReason);
    return true;
}

void IngredientInfoBox::contextMenuEvent(QContextMenuEvent *event)
{
    contextMenu->exec(event->globalPos());
}

} // namespace tarvo
