/*
 * Shows one ingredient's name, alcohol line and comment in a modal window, with a context menu
 * that copies the shown text. The constructor builds the labels and memo and binds them to an
 * IngredientInfoView. load() reads the ingredient and has the view show it, and showIngredient()
 * opens the window only when load() found the code.
 */
#include "gui/tools/zinfo.h"

#include "core/quantity/Quantity.h"
#include "gui/app/AppContext.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tarvo {

TZInfoDialog::TZInfoDialog(AppContext &ctx, TMeldungDialog &messages, QWidget *parent)
    : TOwnFenster(ctx.dialogs, parent)
    , m_ctx(ctx)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("ZInfoDialog"));
    setWindowTitle(QStringLiteral("Ingredients info"));
    setHelpContext(2460);
    useFormFont();
    setClientSize(400, 260);

    Namelabel = makeHeading(this, "Namelabel");
    Namelabel->setGeometry(16, 33, 344, 24);
    Prozentlabel = makeLine(this, "Prozentlabel");
    Prozentlabel->setGeometry(16, 59, 344, 18);
    Ausgabememo = new InfoMemo(this);
    Ausgabememo->setObjectName(QStringLiteral("Ausgabememo"));
    Ausgabememo->setGeometry(16, 81, 344, 131);
    OkButton = addOkButton(QRect(285, 220, 75, 25));
    Ausgabememo->setFocusTarget(OkButton);
    Ausgabememo->measureCapacity();

    PopupMenu = new QMenu(this);
    Clipboard = PopupMenu->addAction(QStringLiteral("Clipboard"));
    // Copies whatever m_view last showed.
    connect(Clipboard, &QAction::triggered, this, [this] { copyToClipboard(clipboardText(), m_messages); });
    m_view = IngredientInfoView(Namelabel, Prozentlabel, Ausgabememo);
}

bool TZInfoDialog::load(int code)
{
    const std::optional<IngredientInfo> info = ReadIngredientInfo(m_ctx.database, code);
    if (!info)
        return false;
    // The flag is true only when the alcohol unit option is kAlcoholPercent.
    m_view.show(*info, m_ctx.options.alcoholUnit == kAlcoholPercent);
    return true;
}

int TZInfoDialog::showIngredient(int code)
{
    // An unknown code returns mrCancel without ever showing the window, so callers see it as a
    // cancel.
    if (!load(code))
        return mrCancel;
    OkButton->setFocus(Qt::OtherFocusReason);
    return exec();
}

void TZInfoDialog::contextMenuEvent(QContextMenuEvent *event)
{
    // Right-clicking anywhere in the dialog opens the clipboard menu and blocks until it closes.
    PopupMenu->exec(event->globalPos());
}

} // namespace tarvo
