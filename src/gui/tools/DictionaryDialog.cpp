// The barman's dictionary: pages of terms, ingredients and garnishes, and copying.
#include "gui/tools/DictionaryDialog.h"

#include "core/app/Directories.h"
#include "core/config/Options.h"
#include "core/quantity/Quantity.h"
#include "core/records/Database.h"
#include "core/rules/Dictionary.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/MessageDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace tarvo {

namespace {

constexpr int kListWidth = 170;
constexpr int kListHeight = 285;
constexpr int kRightX = 190;
constexpr int kRightWidth = 340;

// Picture, heading beside it and the text below, as the term and garnish
// pages show an entry; the text hands the focus back to the page's list.
EntryInfoView entryView(QWidget *page, QListWidget *list, const char *picture, const char *heading,
                        const char *memo)
{
    auto *frame = new QLabel(page);
    frame->setObjectName(QLatin1String(picture));
    frame->setGeometry(kRightX, 8, 160, 120);
    frame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel *name = makeHeading(page, heading);
    name->setGeometry(kRightX + 172, 8, kRightWidth - 172, 120);
    auto *text = new InfoMemo(page);
    text->setObjectName(QLatin1String(memo));
    text->setGeometry(kRightX, 136, kRightWidth, kListHeight + 8 - 136);
    text->setFocusTarget(list);
    return EntryInfoView(frame, name, text);
}

} // namespace

DictionaryDialog::DictionaryDialog(Database &database, PickList &terms, const PickList &ingredients,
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
    useFormFont();
    setClientSize(600, 410);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("DasControl"));
    m_tabs->setGeometry(16, 33, 544, 330);

    QWidget *termPage = makePage(QStringLiteral("&Technical Terms"), m_termList);
    m_termList->setObjectName(QStringLiteral("FachListbox"));
    m_termView = entryView(termPage, m_termList, "FachImage", "FachLabel", "FachMemo");

    QWidget *ingredientPage = makePage(QStringLiteral("&Ingredients"), m_ingredientList);
    m_ingredientList->setObjectName(QStringLiteral("HListbox"));
    m_nameLabel = makeHeading(ingredientPage, "Namelabel");
    m_nameLabel->setGeometry(kRightX, 8, kRightWidth, 24);
    m_alcoholLabel = makeLine(ingredientPage, "Prozentlabel");
    m_alcoholLabel->setGeometry(kRightX, 36, kRightWidth, 18);
    m_textMemo = new InfoMemo(ingredientPage);
    m_textMemo->setObjectName(QStringLiteral("Ausgabememo"));
    m_textMemo->setGeometry(kRightX, 62, kRightWidth, kListHeight + 8 - 62);
    m_textMemo->setFocusTarget(m_ingredientList);

    QWidget *garnishPage = makePage(QStringLiteral("&Garnish"), m_garnishList);
    m_garnishList->setObjectName(QStringLiteral("DekoListbox"));
    m_garnishView = entryView(garnishPage, m_garnishList, "dekoimage", "Dekonamelabel", "DekoMemo");

    m_okButton = addOkButton(QRect(485, 372, 75, 25));

    addCopyItem(
        *this, QStringLiteral("Clipboard"), [this] { return clipboardText(); }, messages);

    connect(m_termList, &QListWidget::currentRowChanged, this, &DictionaryDialog::termListClicked);
    connect(m_ingredientList, &QListWidget::currentRowChanged, this, &DictionaryDialog::ingredientListClicked);
    connect(m_garnishList, &QListWidget::currentRowChanged, this, &DictionaryDialog::garnishListClicked);

    m_ingredientView = IngredientInfoView(m_nameLabel, m_alcoholLabel, m_textMemo);

    LoadDictionaryTerms(terms, database);
    m_terms.sync(m_termList);
    for (InfoMemo *memo : {m_termView.memo(), m_textMemo, m_garnishView.memo()})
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

void DictionaryDialog::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    m_terms.sync(m_termList);
    m_ingredients.sync(m_ingredientList);
    m_garnishes.sync(m_garnishList);
    for (QListWidget *list : {m_termList, m_ingredientList, m_garnishList}) {
        if (list->count() > 0 && list->currentRow() < 0) {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(0);
        }
    }
    termListClicked();
    ingredientListClicked();
    garnishListClicked();
    if (m_tabs->currentIndex() == 0 && m_termList->count() > 0)
        m_termList->setFocus(Qt::OtherFocusReason);
}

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
    if (const std::optional<IngredientInfo> info = ReadIngredientInfo(m_database, item->data(kEntryDataRole).toInt()))
        m_ingredientView.show(*info, m_options.alcoholUnit == kAlcoholPercent);
    else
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

std::string DictionaryDialog::clipboardText() const
{
    switch (m_tabs->currentIndex()) {
    case 1: return m_ingredientView.clipboardText();
    case 2: return m_garnishView.clipboardText();
    default: return m_termView.clipboardText();
    }
}

} // namespace tarvo
