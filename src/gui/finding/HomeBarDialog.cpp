// The home bar dialog: three bars filled by hand or from presets.
#include "gui/finding/HomeBarDialog.h"

#include "core/records/Tables.h"
#include "gui/app/PickListBinding.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/FormControls.h"
#include "gui/dialogs/MessageDialog.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace tarvo {

namespace {

constexpr int kHelpContext = 2420;

QListWidget *listBox(const char *name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setUniformItemSizes(true);
    list->setSortingEnabled(true);
    return list;
}

// A bar list entry; bar lists sort by name ignoring case, as the
// ingredient list beside them does.
class BarEntry : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // Case-insensitive order by displayed text: "gin" sorts before "Rum", where a plain comparison
    // would put "Rum" first.
    bool operator<(const QListWidgetItem &other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

// Stores the ingredient code under kEntryDataRole and makes the new entry current, so after a bulk
// fill the caller resets the current row.
void addEntry(QListWidget *list, const QString &name, int code)
{
    auto *item = new BarEntry(name);
    item->setData(kEntryDataRole, code);
    list->addItem(item);
    list->setCurrentItem(item);
}

} // namespace

HomeBarDialog::HomeBarDialog(const PickLists &lists, IngredientTable &ingredients, MessageDialog &messages,
                             std::function<void()> openShopping, std::function<bool()> shoppingVisible,
                             std::function<void(int)> showIngredient, DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_lists(lists)
    , m_ingredients(ingredients)
    , m_messages(messages)
    , m_shoppingVisible(std::move(shoppingVisible))
    , m_showIngredient(std::move(showIngredient))
{
    setObjectName(QStringLiteral("THausbardialog"));
    setWindowTitle(QStringLiteral("Setting up Your Home Bar"));
    setHelpContext(kHelpContext);
    setClientSize(560, 420); // the frame's right edge takes the last 32 pixels

    m_field = formControl<QLineEdit>("Editfeld", this, QRect(20, 52, 220, 22));
    formCaption(QStringLiteral("Available in&gredients:"), this, QRect(20, 34, 200, 16), m_field);
    m_available = listBox("zlistbox", this);
    // Unsorted so rows keep the order they are added in; the type-ahead handler below selects rows
    // by the index FindPrefix returns into the pick list's entries, which relies on that order.
    m_available->setSortingEnabled(false);
    m_available->setGeometry(20, 78, 220, 290);

    m_pages = formControl<QTabWidget>("noti", this, QRect(300, 34, 220, 334));
    const char *names[] = {"hlistbox1", "HListBox2", "HListBox3"};
    for (int b = 0; b < kHomeBarCount; ++b) {
        // Made without a parent; addTab reparents each list into the tab widget, so tab index b
        // shows m_bars[b].
        m_bars[b] = listBox(names[b], nullptr);
        m_pages->addTab(m_bars[b], QStringLiteral("Bar &%1").arg(b + 1));
        // Double-clicking a bar entry removes the bar's current entry; remove() ignores which item
        // was clicked.
        connect(m_bars[b], &QListWidget::itemDoubleClicked, this, &HomeBarDialog::remove);
        // Focus events on each bar, and on the available list below, set m_barFocusedLast for
        // showInfo.
        m_bars[b]->installEventFilter(this);
    }

    auto *addButton = formButton(QStringLiteral("&Add"), "HinzuButton", this, QRect(248, 150, 46, 25));
    auto *removeButton = formButton(QStringLiteral("&Remove"), "entfbutton", this, QRect(248, 182, 46, 25));
    connect(addButton, &QPushButton::clicked, this, &HomeBarDialog::add);
    connect(removeButton, &QPushButton::clicked, this, &HomeBarDialog::remove);
    auto *infoButton = formButton(QStringLiteral("&Info"), "button5", this, QRect(248, 214, 46, 25));
    connect(infoButton, &QPushButton::clicked, this, &HomeBarDialog::showInfo);
    m_available->installEventFilter(this);

    QMenu *menu = formMenuButton(QStringLiteral("&Default"), "VButton", "Vorgabenpopup", this, QRect(20, 380, 80, 25));
    connect(menu->addAction(QStringLiteral("&Empty Home Bar")), &QAction::triggered, this, &HomeBarDialog::emptyBar);
    menu->addSeparator();
    const std::pair<const char *, HomeBarPreset> items[] = {
        {"&Basic", HomeBarPreset::Basic}, {"&Standard", HomeBarPreset::Standard}, {"&Pro", HomeBarPreset::Pro}};
    for (const auto &[text, preset] : items)
        connect(menu->addAction(QString::fromLatin1(text)), &QAction::triggered, this,
                [this, p = preset] { applyPreset(p); });

    m_shopping = formButton(QStringLiteral(" &Shopping Assistant"), "Einkaufbutton", this, QRect(106, 380, 130, 25));
    connect(m_shopping, &QPushButton::clicked, this, std::move(openShopping));
    addOkButton(QRect(350, 380, 80, 25));
    formCancelButton(this, "AbbrechenButton", QRect(440, 380, 80, 25));

    connect(m_field, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Typed text is converted to Windows-1252 and matched as a prefix against the ingredient
        // entries; a negative row leaves the selection where it was.
        const int row = FindPrefix(m_lists.ingredients.entries(), toWindows1252(text));
        if (row >= 0)
            m_available->setCurrentRow(row);
    });
    connect(m_available, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // Clicking an ingredient copies its trimmed name into the field and selects it, so further
        // typing replaces it.
        m_field->setText(item->text().trimmed());
        m_field->setFocus();
        m_field->selectAll();
    });
    connect(m_available, &QListWidget::itemDoubleClicked, this, &HomeBarDialog::add);
    reloadBars();
}

QListWidget *HomeBarDialog::visibleBar() const
{
    // Tabs were added in m_bars order, so the current tab index picks the list directly.
    return m_bars[std::size_t(m_pages->currentIndex())];
}

HomeBarCodes HomeBarDialog::barCodes() const
{
    HomeBarCodes codes;
    // Codes per bar come out in displayed order, which is sorted by name, not the order the
    // entries were added.
    for (int b = 0; b < kHomeBarCount; ++b)
        for (int row = 0; row < m_bars[b]->count(); ++row)
            codes[std::size_t(b)].push_back(entryData(m_bars[b], row));
    return codes;
}

// Replaces every bar's contents with the saved pick lists, dropping unsaved edits, and selects the
// first entry, or none when a bar is empty.
void HomeBarDialog::reloadBars()
{
    for (int b = 0; b < kHomeBarCount; ++b) {
        m_bars[b]->clear();
        for (const PickEntry &e : m_lists.homeBarLists[std::size_t(b)].entries())
            addEntry(m_bars[b], fromWindows1252(e.text), e.data);
        m_bars[b]->setCurrentRow(m_bars[b]->count() > 0 ? 0 : -1);
    }
}

TypeAheadRoute HomeBarDialog::typeAheadRoute()
{
    return {this, m_field, m_available, nullptr, [this] { add(); }, {}};
}

void HomeBarDialog::add()
{
    QListWidgetItem *item = m_available->currentItem();
    if (item) {
        const QString name = item->text().trimmed();
        QListWidget *bar = visibleBar();
        // MatchFixedString compares the whole name without regard to case, so an ingredient
        // already in the bar is only selected and m_changed stays as it was.
        const QList<QListWidgetItem *> found = bar->findItems(name, Qt::MatchFixedString);
        if (!found.isEmpty()) {
            bar->setCurrentItem(found.first());
        } else {
            addEntry(bar, name, item->data(kEntryDataRole).toInt());
            m_changed = true;
        }
    }
    m_field->setFocus();
}

void HomeBarDialog::remove()
{
    QListWidget *bar = visibleBar();
    const int row = bar->currentRow();
    if (row >= 0 && bar->currentItem()) {
        // The taken item is deleted here; the row above becomes current, so removing row 3 selects
        // row 2 and removing row 0 selects the new row 0.
        delete bar->takeItem(row);
        bar->setCurrentRow(std::max(0, row - 1));
        m_changed = true;
    }
    m_field->setFocus();
}

void HomeBarDialog::emptyBar()
{
    visibleBar()->clear();
    m_changed = true;
    m_field->setFocus();
}

void HomeBarDialog::applyPreset(HomeBarPreset preset)
{
    // Only the visible bar is replaced, by the preset's entries looked up in the ingredient table.
    m_changed = true;
    QListWidget *bar = visibleBar();
    bar->clear();
    for (const PickEntry &e : HomeBarPresetEntries(preset, m_ingredients))
        addEntry(bar, fromWindows1252(e.text), e.data);
    bar->setCurrentRow(bar->count() > 0 ? 0 : -1);
    m_field->setFocus();
}

void HomeBarDialog::showInfo()
{
    // The list that had the focus last decides; when it has no selected
    // entry, the other one's selected entry is taken.
    const QListWidgetItem *available = m_available->currentItem();
    const QListWidgetItem *inBar = visibleBar()->currentItem();
    // Example: focus was last in a bar with nothing selected there, but an ingredient is selected
    // on the left, so that ingredient's code is used.
    const QListWidgetItem *item = m_barFocusedLast ? (inBar ? inBar : available) : (available ? available : inBar);
    if (!item) {
        m_messages.inform(QStringLiteral("You must first choose an ingredient in a list."), 2);
        return;
    }
    m_showIngredient(item->data(kEntryDataRole).toInt());
    m_field->setFocus();
}

bool HomeBarDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        m_barFocusedLast = watched != m_available;
    return SkinnedDialog::eventFilter(watched, event);
}

void HomeBarDialog::showEvent(QShowEvent *event)
{
    // Each showing starts unchanged, so done() and setUpHomeBar only see edits from this visit.
    m_changed = false;
    // Disabled while the shopping assistant window is visible; checked only at each showing.
    m_shopping->setEnabled(!m_shoppingVisible());
    // The available list is refilled from the pick list at every showing, with the first row
    // current and the field emptied.
    fillListWidget(m_available, m_lists.ingredients.entries());
    m_available->setCurrentRow(m_available->count() > 0 ? 0 : -1);
    m_field->clear();
    SkinnedDialog::showEvent(event);
    m_field->setFocus();
}

void HomeBarDialog::done(int result)
{
    // An accepted close with edits asks for confirmation; declining turns the result into
    // Rejected, which setUpHomeBar handles like Cancel by reloading the saved bars.
    if (result == QDialog::Accepted && m_changed
        && !m_messages.ask(QStringLiteral("Do you really want to save the\rchanges to the Home Bar?"), 2))
        result = QDialog::Rejected;
    SkinnedDialog::done(result);
}

} // namespace tarvo
