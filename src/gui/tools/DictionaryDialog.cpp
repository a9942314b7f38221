// The barman's dictionary: pages of terms, ingredients and garnishes, and copying.
#include "gui/tools/DictionaryDialog.h"

#include "core/app/Directories.h"
#include "core/records/Database.h"
#include "core/rules/Dictionary.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/MessageDialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace tarvo {

namespace {

// The list sits 8 px in from the page edge and so ends at x 178; kRightX 190 leaves a 12-pixel gap
// before the entry area, and kEntryArea takes kListHeight so the entry area is exactly as tall as
// the list (285).
constexpr int kListWidth = 170;
constexpr int kListHeight = 285;
constexpr int kRightX = 190;
constexpr int kRightWidth = 340;

// Where a page shows the selected entry: beside the list, as high as it.
const QRect kEntryArea(kRightX, 8, kRightWidth, kListHeight);

} // namespace

// Only the term list is filled here, so the first page is not empty when built; all three lists
// are synced again on every showing.
DictionaryDialog::DictionaryDialog(Database &database, const PickList &terms, const PickList &ingredients,
                                   const PickList &garnishes, const DirectorySet &dirs, const Options &options,
                                   DialogEnvironment &env, MessageDialog &messages, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_database(database)
    , m_dirs(dirs)
    , m_options(options)
    , m_terms(terms)
    , m_ingredients(ingredients)
    , m_garnishes(garnishes)
{
    setObjectName(QStringLiteral("LexikonDialog"));
    setWindowTitle(QStringLiteral("Barman's Dictionary"));
    setHelpContext(2510);
    setClientSize(600, 410);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("DasControl"));
    m_tabs->setGeometry(16, 33, 544, 330);

    // makePage assigns m_termList through its reference parameter, so the setObjectName on the
    // next line acts on the list it just made.
    QWidget *termPage = makePage(QStringLiteral("&Technical Terms"), m_termList);
    m_termList->setObjectName(QStringLiteral("FachListbox"));
    m_termView = EntryInfoView(termPage, kEntryArea, "FachImage", "FachLabel", "FachMemo");

    QWidget *ingredientPage = makePage(QStringLiteral("&Ingredients"), m_ingredientList);
    m_ingredientList->setObjectName(QStringLiteral("HListbox"));
    m_ingredientView = IngredientInfoView(ingredientPage, kEntryArea);

    QWidget *garnishPage = makePage(QStringLiteral("&Garnish"), m_garnishList);
    m_garnishList->setObjectName(QStringLiteral("DekoListbox"));
    m_garnishView = EntryInfoView(garnishPage, kEntryArea, "dekoimage", "Dekonamelabel", "DekoMemo");

    m_okButton = addOkButton(QRect(485, 372, 75, 25));

    // The lambda calls clipboardText when the item is triggered, not now, so it copies whichever
    // page is current at that moment.
    addCopyItem(
        *this, QStringLiteral("Clipboard"), [this] { return clipboardText(); }, messages);

    connect(m_termList, &QListWidget::currentRowChanged, this, &DictionaryDialog::termListClicked);
    connect(m_ingredientList, &QListWidget::currentRowChanged, this, &DictionaryDialog::ingredientListClicked);
    connect(m_garnishList, &QListWidget::currentRowChanged, this, &DictionaryDialog::garnishListClicked);

    m_terms.sync(m_termList);
    // Each text hands the focus back to its page's list.
    m_termView.memo()->setFocusTarget(m_termList);
    m_ingredientView.memo()->setFocusTarget(m_ingredientList);
    m_garnishView.memo()->setFocusTarget(m_garnishList);
    // Capacity is measured only after each view has given its memo its geometry; measured earlier,
    // the memos' heights would not yet be those of the page.
    for (InfoMemo *memo : {m_termView.memo(), m_ingredientView.memo(), m_garnishView.memo()})
        memo->measureCapacity();
    m_tabs->setCurrentIndex(0);
}

QWidget *DictionaryDialog::makePage(const QString &caption, QListWidget *&list)
{
    auto *page = new QWidget(m_tabs);
    list = new QListWidget(page);
    list->setGeometry(8, 8, kListWidth, kListHeight);
    m_tabs->addTab(page, caption);
    return page;
}

// Each showing re-syncs all three lists and selects row 0 only in a non-empty list that has no
// current row, so a selection made during an earlier showing is kept.
void DictionaryDialog::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    m_terms.sync(m_termList);
    m_ingredients.sync(m_ingredientList);
    m_garnishes.sync(m_garnishList);
    for (QListWidget *list : {m_termList, m_ingredientList, m_garnishList}) {
        if (list->count() > 0 && list->currentRow() < 0) {
            // The blocker keeps setCurrentRow from calling the row slot; the three explicit calls
            // below refresh every page, including those whose selection was kept.
            const QSignalBlocker quiet(list);
            list->setCurrentRow(0);
        }
    }
    termListClicked();
    ingredientListClicked();
    garnishListClicked();
    // Focus moves to the term list only when the terms page is current and the list has items.
    if (m_tabs->currentIndex() == 0 && m_termList->count() > 0)
        m_termList->setFocus(Qt::OtherFocusReason);
}

// Reads the BA record whose number the item carries in kEntryDataRole; the heading is the item's
// own text, not the record's name. A missing record gives empty text and a picture path built from
// an empty picture name.
void DictionaryDialog::termListClicked()
{
    const QListWidgetItem *item = m_termList->currentItem();
    if (!item)
        return;
    const std::optional<Entry> term = ReadEntry(m_database, EntryKind::Term, item->data(kEntryDataRole).toInt());
    m_termView.show(toWindows1252(item->text()), term ? term->text : std::string(),
                    EntryPicturePath(EntryKind::Term, term ? term->bild : std::string(), m_dirs.pic, m_dirs.data));
}

void DictionaryDialog::ingredientListClicked()
{
    const QListWidgetItem *item = m_ingredientList->currentItem();
    if (!item)
        return;
    // load leaves the view unchanged on failure, so it is cleared here rather than keep showing
    // the previous ingredient.
    if (!m_ingredientView.load(m_database, item->data(kEntryDataRole).toInt(), m_options))
        m_ingredientView.clear();
}

void DictionaryDialog::garnishListClicked()
{
    const QListWidgetItem *item = m_garnishList->currentItem();
    if (!item)
        return;
    const std::optional<Entry> garnish = ReadEntry(m_database, EntryKind::Garnish, item->data(kEntryDataRole).toInt());
    m_garnishView.show(
        toWindows1252(item->text()), garnish ? garnish->text : std::string(),
        EntryPicturePath(EntryKind::Garnish, garnish ? garnish->bild : std::string(), m_dirs.pic, m_dirs.data));
}

// Tabs were added as terms, ingredients, garnish, so index 1 and 2 map to those pages; 0 and any
// other index fall back to the term view.
std::string DictionaryDialog::clipboardText() const
{
    switch (m_tabs->currentIndex()) {
    case 1: return m_ingredientView.clipboardText();
    case 2: return m_garnishView.clipboardText();
    default: return m_termView.clipboardText();
    }
}

} // namespace tarvo
