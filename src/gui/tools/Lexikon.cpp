/*
 * Builds the barman's dictionary window: three tab pages (technical terms, ingredients, garnish),
 * each a list on the left and the selected entry's widgets on the right, laid out directly as
 * named members and then wrapped in view objects. Selecting a row calls that list's slot, which
 * reads the record whose number the item carries in kEntryDataRole and hands it to the page's
 * view. Each showing re-syncs all three lists from the application's pick lists, keeps earlier
 * selections and refreshes every view. Its own popup menu has one Clipboard item that copies the
 * current page's text through copyToClipboard.
 */
#include "gui/tools/Lexikon.h"

#include "core/quantity/Quantity.h"
#include "core/rules/Dictionary.h"
#include "gui/app/AppContext.h"
#include "gui/dialogs/Meldung.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace tarvo {

namespace {

// Lists are 8 px from the page edge and end at x 178, so kRightX 190 leaves a 12-pixel gap before
// the right-hand widgets.
constexpr int kListWidth = 170;
constexpr int kListHeight = 285;
constexpr int kRightX = 190;
constexpr int kRightWidth = 340;

// Picture, heading beside it and the text below, as the term and garnish
// pages show an entry.
void layOutEntryPage(QLabel *picture, QLabel *heading, InfoMemo *memo)
{
    // The memo ends at kListHeight + 8 = 293, level with the list's bottom: it starts at y 136 and
    // is 157 high. The heading starts at x 362 and is 168 wide.
    picture->setGeometry(kRightX, 8, 160, 120);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    heading->setGeometry(kRightX + 172, 8, kRightWidth - 172, 120);
    memo->setGeometry(kRightX, 136, kRightWidth, kListHeight + 8 - 136);
}

} // namespace

TLexikonDialog::TLexikonDialog(AppContext &ctx, TMeldungDialog &messages, QWidget *parent)
    : TOwnFenster(ctx.dialogs, parent)
    , m_ctx(ctx)
    , m_messages(messages)
    , m_terms(ctx.pickLists.dictionaryTerms)
    , m_ingredients(ctx.pickLists.ingredients)
    , m_garnishes(ctx.pickLists.garnishes)
{
    setObjectName(QStringLiteral("LexikonDialog"));
    setWindowTitle(QStringLiteral("Barman's Dictionary"));
    setHelpContext(2510);
    // The form font is applied before the client size and the widgets are set.
    useFormFont();
    setClientSize(600, 410);

    DasControl = new QTabWidget(this);
    DasControl->setObjectName(QStringLiteral("DasControl"));
    DasControl->setGeometry(16, 33, 544, 330);

    // makePage sets FachListbox through its reference parameter, so it exists when named on the
    // next line.
    QWidget *terms = makePage(QStringLiteral("&Technical Terms"), FachListbox);
    FachListbox->setObjectName(QStringLiteral("FachListbox"));
    FachImage = new QLabel(terms);
    FachImage->setObjectName(QStringLiteral("FachImage"));
    FachLabel = makeHeading(terms, "FachLabel");
    FachMemo = new InfoMemo(terms);
    FachMemo->setObjectName(QStringLiteral("FachMemo"));
    layOutEntryPage(FachImage, FachLabel, FachMemo);
    FachMemo->setFocusTarget(FachListbox);

    QWidget *ingredients = makePage(QStringLiteral("&Ingredients"), HListbox);
    HListbox->setObjectName(QStringLiteral("HListbox"));
    Namelabel = makeHeading(ingredients, "Namelabel");
    // Name 24 high at y 8, alcohol line at y 36, memo from y 62 down to 293 (231 high).
    Namelabel->setGeometry(kRightX, 8, kRightWidth, 24);
    Prozentlabel = makeLine(ingredients, "Prozentlabel");
    Prozentlabel->setGeometry(kRightX, 36, kRightWidth, 18);
    Ausgabememo = new InfoMemo(ingredients);
    Ausgabememo->setObjectName(QStringLiteral("Ausgabememo"));
    Ausgabememo->setGeometry(kRightX, 62, kRightWidth, kListHeight + 8 - 62);
    Ausgabememo->setFocusTarget(HListbox);

    QWidget *garnishes = makePage(QStringLiteral("&Garnish"), DekoListbox);
    DekoListbox->setObjectName(QStringLiteral("DekoListbox"));
    dekoimage = new QLabel(garnishes);
    dekoimage->setObjectName(QStringLiteral("dekoimage"));
    Dekonamelabel = makeHeading(garnishes, "Dekonamelabel");
    DekoMemo = new InfoMemo(garnishes);
    DekoMemo->setObjectName(QStringLiteral("DekoMemo"));
    layOutEntryPage(dekoimage, Dekonamelabel, DekoMemo);
    DekoMemo->setFocusTarget(DekoListbox);

    OkButton = addOkButton(QRect(485, 372, 75, 25));

    // The menu is shown by contextMenuEvent; its Clipboard action is connected to ClipboardClick.
    PopupMenu = new QMenu(this);
    Clipboard = PopupMenu->addAction(QStringLiteral("Clipboard"));
    connect(Clipboard, &QAction::triggered, this, &TLexikonDialog::ClipboardClick);

    connect(FachListbox, &QListWidget::currentRowChanged, this, &TLexikonDialog::FachListboxClick);
    connect(HListbox, &QListWidget::currentRowChanged, this, &TLexikonDialog::HListboxClick);
    connect(DekoListbox, &QListWidget::currentRowChanged, this, &TLexikonDialog::DekoListboxClick);

    // The views are made only after their widgets exist and are laid out.
    m_termView = EntryInfoView(FachImage, FachLabel, FachMemo);
    m_ingredientView = IngredientInfoView(Namelabel, Prozentlabel, Ausgabememo);
    m_garnishView = EntryInfoView(dekoimage, Dekonamelabel, DekoMemo);

    // Dictionary terms are loaded into their pick list from the database before the first sync, so
    // the terms page is filled when built.
    LoadDictionaryTerms(ctx.pickLists.dictionaryTerms, ctx.database);
    m_terms.sync(FachListbox);
    // Capacity is measured after every memo has its geometry.
    for (InfoMemo *memo : {FachMemo, Ausgabememo, DekoMemo})
        memo->measureCapacity();
    DasControl->setCurrentIndex(0);
}

QWidget *TLexikonDialog::makePage(const QString &caption, QListWidget *&list)
{
    auto *page = new QWidget(DasControl);
    list = new QListWidget(page);
    list->setGeometry(8, 8, kListWidth, kListHeight);
    DasControl->addTab(page, caption);
    return page;
}

void TLexikonDialog::showEvent(QShowEvent *event)
{
    TOwnFenster::showEvent(event);
    // All three lists are re-synced on every showing, not just at construction.
    m_terms.sync(FachListbox);
    m_ingredients.sync(HListbox);
    m_garnishes.sync(DekoListbox);
    for (QListWidget *list : {FachListbox, HListbox, DekoListbox}) {
        // Only a non-empty list with no current row gets row 0; the blocker stops the row slot,
        // which the three calls below replace.
        if (list->count() > 0 && list->currentRow() < 0) {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(0);
        }
    }
    FachListboxClick();
    HListboxClick();
    DekoListboxClick();
    // Focus moves to the term list only when the terms page is current and the list has items.
    if (DasControl->currentIndex() == 0 && FachListbox->count() > 0)
        FachListbox->setFocus(Qt::OtherFocusReason);
}

void TLexikonDialog::FachListboxClick()
{
    const QListWidgetItem *item = FachListbox->currentItem();
    if (!item)
        return;
    const std::optional<Entry> term = ReadEntry(m_ctx.database, EntryKind::Term, item->data(kEntryDataRole).toInt());
    // The heading is the list item's text, not the record's name; a missing record leaves empty
    // text and a picture path built from an empty picture name.
    m_termView.show(item->text().toLatin1().toStdString(), term ? term->text : std::string(),
                    EntryPicturePath(EntryKind::Term, term ? term->bild : std::string(), m_ctx.dirs.pic,
                                     m_ctx.dirs.data));
}

void TLexikonDialog::HListboxClick()
{
    const QListWidgetItem *item = HListbox->currentItem();
    if (!item)
        return;
    // A found ingredient is shown in the percent form when alcoholUnit equals kAlcoholPercent; a
    // missing one clears the page rather than keep the previous ingredient.
    if (const std::optional<IngredientInfo> info =
            ReadIngredientInfo(m_ctx.database, item->data(kEntryDataRole).toInt()))
        m_ingredientView.show(*info, m_ctx.options.alcoholUnit == kAlcoholPercent);
    else
        m_ingredientView.clear();
}

void TLexikonDialog::DekoListboxClick()
{
    const QListWidgetItem *item = DekoListbox->currentItem();
    if (!item)
        return;
    const std::optional<Entry> garnish =
        ReadEntry(m_ctx.database, EntryKind::Garnish, item->data(kEntryDataRole).toInt());
    m_garnishView.show(item->text().toLatin1().toStdString(), garnish ? garnish->text : std::string(),
                       EntryPicturePath(EntryKind::Garnish, garnish ? garnish->bild : std::string(),
                                        m_ctx.dirs.pic, m_ctx.dirs.data));
}

// Tabs were added as terms, ingredients, garnish; index 0 and any other index fall back to the
// term view.
std::string TLexikonDialog::clipboardText() const
{
    switch (DasControl->currentIndex()) {
    case 1: return m_ingredientView.clipboardText();
    case 2: return m_garnishView.clipboardText();
    default: return m_termView.clipboardText();
    }
}

void TLexikonDialog::ClipboardClick()
{
    copyToClipboard(clipboardText(), m_messages);
}

void TLexikonDialog::contextMenuEvent(QContextMenuEvent *event)
{
    // exec shows the menu at the event's screen position and returns once an item is chosen or the
    // menu is dismissed.
    PopupMenu->exec(event->globalPos());
}

} // namespace tarvo
