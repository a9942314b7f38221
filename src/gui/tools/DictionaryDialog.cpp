// The barman's dictionary: pages of terms, ingredients and garnishes, and copying.
#include "gui/tools/DictionaryDialog.h"

#include "core/quantity/Quantity.h"
#include "core/rules/Dictionary.h"
#include "gui/app/AppContext.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/MessageDialog.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace tarvo {

namespace {

constexpr int kListWidth = 170;
constexpr int kListHeight = 285;
constexpr int kRightX = 190;
constexpr int kRightWidth = 340;

// Picture, heading beside it and the text below, as the term and garnish
// pages show an entry.
void layOutEntryPage(QLabel *picture, QLabel *heading, InfoMemo *memo)
{
    picture->setGeometry(kRightX, 8, 160, 120);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    heading->setGeometry(kRightX + 172, 8, kRightWidth - 172, 120);
    memo->setGeometry(kRightX, 136, kRightWidth, kListHeight + 8 - 136);
}

} // namespace

DictionaryDialog::DictionaryDialog(AppContext &ctx, MessageDialog &messages, QWidget *parent)
    : SkinnedDialog(ctx.dialogs, parent)
    , m_ctx(ctx)
    , m_messages(messages)
    , m_terms(ctx.pickLists.dictionaryTerms)
    , m_ingredients(ctx.pickLists.ingredients)
    , m_garnishes(ctx.pickLists.garnishes)
{
    setObjectName(QStringLiteral("LexikonDialog"));
    setWindowTitle(QStringLiteral("Barman's Dictionary"));
    setHelpContext(2510);
    useFormFont();
    setClientSize(600, 410);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("DasControl"));
    tabs->setGeometry(16, 33, 544, 330);

    QWidget *terms = makePage(QStringLiteral("&Technical Terms"), termList);
    termList->setObjectName(QStringLiteral("FachListbox"));
    termPicture = new QLabel(terms);
    termPicture->setObjectName(QStringLiteral("FachImage"));
    termLabel = makeHeading(terms, "FachLabel");
    termMemo = new InfoMemo(terms);
    termMemo->setObjectName(QStringLiteral("FachMemo"));
    layOutEntryPage(termPicture, termLabel, termMemo);
    termMemo->setFocusTarget(termList);

    QWidget *ingredients = makePage(QStringLiteral("&Ingredients"), ingredientList);
    ingredientList->setObjectName(QStringLiteral("HListbox"));
    nameLabel = makeHeading(ingredients, "Namelabel");
    nameLabel->setGeometry(kRightX, 8, kRightWidth, 24);
    alcoholLabel = makeLine(ingredients, "Prozentlabel");
    alcoholLabel->setGeometry(kRightX, 36, kRightWidth, 18);
    textMemo = new InfoMemo(ingredients);
    textMemo->setObjectName(QStringLiteral("Ausgabememo"));
    textMemo->setGeometry(kRightX, 62, kRightWidth, kListHeight + 8 - 62);
    textMemo->setFocusTarget(ingredientList);

    QWidget *garnishes = makePage(QStringLiteral("&Garnish"), garnishList);
    garnishList->setObjectName(QStringLiteral("DekoListbox"));
    garnishPicture = new QLabel(garnishes);
    garnishPicture->setObjectName(QStringLiteral("dekoimage"));
    garnishLabel = makeHeading(garnishes, "Dekonamelabel");
    garnishMemo = new InfoMemo(garnishes);
    garnishMemo->setObjectName(QStringLiteral("DekoMemo"));
    layOutEntryPage(garnishPicture, garnishLabel, garnishMemo);
    garnishMemo->setFocusTarget(garnishList);

    okButton = addOkButton(QRect(485, 372, 75, 25));

    contextMenu = new QMenu(this);
    copyAction = contextMenu->addAction(QStringLiteral("Clipboard"));
    connect(copyAction, &QAction::triggered, this, &DictionaryDialog::copyEntry);

    connect(termList, &QListWidget::currentRowChanged, this, &DictionaryDialog::termListClicked);
    connect(ingredientList, &QListWidget::currentRowChanged, this, &DictionaryDialog::ingredientListClicked);
    connect(garnishList, &QListWidget::currentRowChanged, this, &DictionaryDialog::garnishListClicked);

    m_termView = EntryInfoView(termPicture, termLabel, termMemo);
    m_ingredientView = IngredientInfoView(nameLabel, alcoholLabel, textMemo);
    m_garnishView = EntryInfoView(garnishPicture, garnishLabel, garnishMemo);

    LoadDictionaryTerms(ctx.pickLists.dictionaryTerms, ctx.database);
    m_terms.sync(termList);
    for (InfoMemo *memo : {termMemo, textMemo, garnishMemo})
        memo->measureCapacity();
    tabs->setCurrentIndex(0);
}

QWidget *DictionaryDialog::makePage(const QString &caption, QListWidget *&list)
{
    auto *page = new QWidget(tabs);
    list = new QListWidget(page);
    list->setGeometry(8, 8, kListWidth, kListHeight);
    tabs->addTab(page, caption);
    return page;
}

void DictionaryDialog::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    m_terms.sync(termList);
    m_ingredients.sync(ingredientList);
    m_garnishes.sync(garnishList);
    for (QListWidget *list : {termList, ingredientList, garnishList}) {
        if (list->count() > 0 && list->currentRow() < 0) {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(0);
        }
    }
    termListClicked();
    ingredientListClicked();
    garnishListClicked();
    if (tabs->currentIndex() == 0 && termList->count() > 0)
        termList->setFocus(Qt::OtherFocusReason);
}

void DictionaryDialog::termListClicked()
{
    const QListWidgetItem *item = termList->currentItem();
    if (!item)
        return;
    const std::optional<Entry> term = ReadEntry(m_ctx.database, EntryKind::Term, item->data(kEntryDataRole).toInt());
    m_termView.show(toWindows1252(item->text()), term ? term->text : std::string(),
                    EntryPicturePath(EntryKind::Term, term ? term->bild : std::string(), m_ctx.dirs.pic,
                                     m_ctx.dirs.data));
}

void DictionaryDialog::ingredientListClicked()
{
    const QListWidgetItem *item = ingredientList->currentItem();
    if (!item)
        return;
    if (const std::optional<IngredientInfo> info =
            ReadIngredientInfo(m_ctx.database, item->data(kEntryDataRole).toInt()))
        m_ingredientView.show(*info, m_ctx.options.alcoholUnit == kAlcoholPercent);
    else
        m_ingredientView.clear();
}

void DictionaryDialog::garnishListClicked()
{
    const QListWidgetItem *item = garnishList->currentItem();
    if (!item)
        return;
    const std::optional<Entry> garnish =
        ReadEntry(m_ctx.database, EntryKind::Garnish, item->data(kEntryDataRole).toInt());
    m_garnishView.show(toWindows1252(item->text()), garnish ? garnish->text : std::string(),
                       EntryPicturePath(EntryKind::Garnish, garnish ? garnish->bild : std::string(),
                                        m_ctx.dirs.pic, m_ctx.dirs.data));
}

std::string DictionaryDialog::clipboardText() const
{
    switch (tabs->currentIndex()) {
    case 1: return m_ingredientView.clipboardText();
    case 2: return m_garnishView.clipboardText();
    default: return m_termView.clipboardText();
    }
}

void DictionaryDialog::copyEntry()
{
    copyToClipboard(clipboardText(), m_messages);
}

void DictionaryDialog::contextMenuEvent(QContextMenuEvent *event)
{
    contextMenu->exec(event->globalPos());
}

} // namespace tarvo
