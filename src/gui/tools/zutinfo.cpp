/*
 * Lists ingredients supplied by the caller and shows the selected one's name, alcohol line and
 * comment. setEntries() fills the list with signals blocked, so filling it triggers no lookup.
 * Each showing selects the first row and calls HListboxClick() once itself, and later row changes
 * reach it through currentRowChanged. HListboxClick() reads the ingredient by the code stored in
 * the row and shows it in the IngredientInfoView, or clears the view.
 */
#include "gui/tools/zutinfo.h"

#include "core/quantity/Quantity.h"
#include "gui/app/AppContext.h"
#include "gui/app/PickListBinding.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace tarvo {

TZutateninfodialog::TZutateninfodialog(AppContext &ctx, TMeldungDialog &messages, QWidget *parent)
    : TOwnFenster(ctx.dialogs, parent)
    , m_ctx(ctx)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("ZutateninfoDialog"));
    setWindowTitle(QStringLiteral("Ingredients info"));
    setHelpContext(2460);
    useFormFont();
    setClientSize(520, 300);

    HListbox = new QListWidget(this);
    HListbox->setObjectName(QStringLiteral("HListbox"));
    HListbox->setGeometry(16, 33, 170, 250);
    Namelabel = makeHeading(this, "Namelabel");
    Namelabel->setGeometry(198, 33, 282, 24);
    Prozentlabel = makeLine(this, "Prozentlabel");
    Prozentlabel->setGeometry(198, 59, 282, 18);
    Ausgabememo = new InfoMemo(this);
    Ausgabememo->setObjectName(QStringLiteral("Ausgabememo"));
    Ausgabememo->setGeometry(198, 81, 282, 169);
    OkButton = addOkButton(QRect(405, 258, 75, 25));
    Ausgabememo->setFocusTarget(HListbox);
    Ausgabememo->measureCapacity();

    PopupMenu = new QMenu(this);
    Zwischenablage = PopupMenu->addAction(QStringLiteral("Zwischenablage"));
    connect(Zwischenablage, &QAction::triggered, this, [this] { copyToClipboard(clipboardText(), m_messages); });
    connect(HListbox, &QListWidget::currentRowChanged, this, &TZutateninfodialog::HListboxClick);
    m_view = IngredientInfoView(Namelabel, Prozentlabel, Ausgabememo);
}

void TZutateninfodialog::setEntries(const std::vector<PickEntry> &entries)
{
    // Without the blocker, each row change while filling would read the database.
    const QSignalBlocker quiet(HListbox);
    fillListWidget(HListbox, entries);
}

void TZutateninfodialog::showEvent(QShowEvent *event)
{
    TOwnFenster::showEvent(event);
    {
        // Blocked because the call below covers both cases: setting a row that is already current
        // emits no signal, and a changed row would otherwise be looked up twice.
        const QSignalBlocker quiet(HListbox);
        // An empty list gets row -1, which leads HListboxClick to clear the view.
        HListbox->setCurrentRow(HListbox->count() > 0 ? 0 : -1);
    }
    HListboxClick();
    HListbox->setFocus(Qt::OtherFocusReason);
}

void TZutateninfodialog::HListboxClick()
{
    // A recipe without ingredients leaves nothing to show.
    const std::optional<IngredientInfo> info =
        HListbox->currentRow() >= 0 ? ReadIngredientInfo(m_ctx.database, entryData(HListbox, HListbox->currentRow()))
                                    : std::nullopt;
    // A code with no ingredient record also clears the view rather than leaving the previous
    // ingredient shown.
    if (info)
        m_view.show(*info, m_ctx.options.alcoholUnit == kAlcoholPercent);
    else
        m_view.clear();
}

void TZutateninfodialog::contextMenuEvent(QContextMenuEvent *event)
{
    // Right-clicking anywhere in the dialog opens the copy menu.
    PopupMenu->exec(event->globalPos());
}

} // namespace tarvo
