// The search criteria dialog with its saved searches.
#include "gui/finding/SearchCriteriaDialog.h"

#include "core/config/Options.h"
#include "core/quantity/Quantity.h"
#include "gui/app/ReadOnlyNotice.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/FormControls.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/finding/SavedSearchDialog.h"
#include "gui/tools/UpDownArrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace tarvo {

namespace {

// This is the same help context that SavedSearchDialog uses.
constexpr int kHelpContext = 2310;

// The box is parented to `parent`, so Qt deletes it with the dialog. At most 20 entries show in
// the drop-down before it scrolls.
QComboBox *comboBox(const QString &name, QWidget *parent, const QRect &where)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(where);
    box->setMaxVisibleItems(20);
    return box;
}

// The entry data of the chosen entry; `none` for entry 0 ("(no selection)").
int chosen(const QComboBox *box, int none)
{
    // Both index 0 and index -1 (an empty box) give `none`, because only indices above 0 read the
    // entry data.
    return box->currentIndex() > 0 ? box->currentData(kEntryDataRole).toInt() : none;
}

// Selects the entry (after entry 0) carrying `data`; entry 0 when none does.
void choose(QComboBox *box, int data, bool wanted)
{
    // The loop stops at the first entry whose data matches, because a nonzero `index` ends it.
    // With `wanted` false it never runs, so entry 0 is picked.
    int index = 0;
    for (int i = 1; wanted && i < box->count() && index == 0; ++i)
        if (box->itemData(i, kEntryDataRole).toInt() == data)
            index = i;
    box->setCurrentIndex(index);
}

int fieldNumber(const QLineEdit *field)
{
    return LeadingNumber(toWindows1252(field->text()));
}

} // namespace

SearchCriteriaDialog::SearchCriteriaDialog(const PickLists &lists, Options &options, SavedSearches &searches,
                                           std::string filterPath, bool readOnly, MessageDialog &messages,
                                           ShowIngredients showIngredients, DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_lists(lists)
    , m_options(options)
    , m_searches(searches)
    , m_filterPath(std::move(filterPath))
    , m_readOnly(readOnly)
    , m_messages(messages)
    , m_showIngredients(std::move(showIngredients))
    , m_saveDialog(new SavedSearchDialog(env, this))
{
    setObjectName(QStringLiteral("TSuchenDialog"));
    setWindowTitle(QStringLiteral("Search criteria"));
    setHelpContext(kHelpContext);
    setClientSize(580, 430); // the frame's right edge takes the last 32 pixels

    // buildRows must run before category and flavor get their bindings. syncLists addresses
    // m_bindings by position: the ingredient boxes come first, then the alternatives, then
    // category and flavor.
    buildRows();

    m_category = comboBox(QStringLiteral("katcombo"), this, QRect(20, 200, 250, 22));
    formCaption(QStringLiteral("&Category:"), this, QRect(20, 184, 100, 16), m_category);
    m_flavor = comboBox(QStringLiteral("geschmackcombo"), this, QRect(290, 200, 250, 22));
    formCaption(QStringLiteral("&Flavor:"), this, QRect(290, 184, 100, 16), m_flavor);
    m_bindings.emplace_back(lists.searchCategories);
    m_bindings.emplace_back(lists.searchFlavors);

    m_alcoholMin = formControl<QLineEdit>("MinAlkEdit", this, QRect(20, 252, 70, 22));
    formCaption(QStringLiteral("Alcohol &from:"), this, QRect(20, 236, 100, 16), m_alcoholMin);
    auto *upMin = formControl<UpDownArrows>("UpMin", this, QRect(90, 252, 16, 22));
    formCaption(QStringLiteral("to:"), this, QRect(120, 256, 20, 16));
    m_alcoholMax = formControl<QLineEdit>("MaxAlkEdit", this, QRect(142, 252, 70, 22));
    auto *upMax = formControl<UpDownArrows>("UpMax", this, QRect(212, 252, 16, 22));
    // Only user edits emit textEdited, not setText. So the setText inside alcoholEdited, and the
    // one in applyCriteria, cannot feed back into this handler.
    for (QLineEdit *field : {m_alcoholMin, m_alcoholMax})
        connect(field, &QLineEdit::textEdited, this, [this, field] { alcoholEdited(field); });
    connect(upMin, &UpDownArrows::stepped, this, [this](int d) { stepAlcohol(m_alcoholMin, d); });
    connect(upMax, &UpDownArrows::stepped, this, [this](int d) { stepAlcohol(m_alcoholMax, d); });

    m_rating = comboBox(QStringLiteral("NotenCombo"), this, QRect(290, 252, 150, 22));
    formCaption(QStringLiteral("&Rating:"), this, QRect(290, 236, 100, 16), m_rating);
    // criteria() stores the rating box's index as it is: 0 means no selection and index k means
    // "till rating k".
    m_rating->addItem(QString::fromStdString(kNoSelection));
    for (int k = 1; k <= kMaxRatingEntry; ++k)
        m_rating->addItem(QStringLiteral("till rating %1").arg(k));

    m_marked = formChoice<QCheckBox>(QStringLiteral("Marked"), "checkmarkierung", this, QRect(20, 288, 120, 18));
    m_own = formChoice<QCheckBox>(QStringLiteral("Own"), "CheckEigene", this, QRect(150, 288, 120, 18));

    m_homeBarOnly = formChoice<QCheckBox>(QStringLiteral("use only Home Bar ingredients"), "checkhausbar", this,
                                          QRect(20, 318, 250, 18));
    m_bar = comboBox(QStringLiteral("bar"), this, QRect(20, 340, 150, 22));
    // Entries 0 to kHomeBarCount-1 stand for home bars 1 to kHomeBarCount. criteria() adds 1 to
    // the index and applyCriteria subtracts it.
    for (int b = 1; b <= kHomeBarCount; ++b)
        m_bar->addItem(QStringLiteral("Home Bar No. %1").arg(b));
    m_allowance = formControl<QLineEdit>("ZukaufEdit", this, QRect(280, 340, 30, 22));
    // The field takes one digit; the arrows keep it within 0 to kMaxShoppingAllowance.
    m_allowance->setMaxLength(1);
    formCaption(QStringLiteral("Sh&opping list:"), this, QRect(190, 344, 90, 16), m_allowance);
    auto *upAllowance = formControl<UpDownArrows>("UpDown1", this, QRect(310, 340, 16, 22));
    connect(upAllowance, &UpDownArrows::stepped, this,
            [this](int d) { stepNumberField(m_allowance, d, 0, kMaxShoppingAllowance); });

    // The saved searches drop down from Load and Save.
    m_loadMenu = formMenuButton(QStringLiteral("  &Load"), "ExplorerButton1", "LadenPopup", this, QRect(20, 388, 80, 25));
    m_saveMenu =
        formMenuButton(QStringLiteral("  &Save"), "Speichernbutton", "SpeichernPopup", this, QRect(106, 388, 80, 25));
    // Each slot adds one load and one save action, in slot order, so setSlotCaptions finds slot n
    // at actions()[n] in both menus. Each lambda captures `slot` by value.
    for (int slot = 0; slot < int(kSavedSearchCount); ++slot) {
        QAction *load = m_loadMenu->addAction(QString());
        load->setObjectName(QStringLiteral("L%1").arg(slot + 1));
        connect(load, &QAction::triggered, this, [this, slot] { loadSlot(slot); });
        QAction *save = m_saveMenu->addAction(QString());
        save->setObjectName(QStringLiteral("s%1").arg(slot + 1));
        connect(save, &QAction::triggered, this, [this, slot] { saveSlot(slot); });
    }
    setSlotCaptions();

    auto *reset = formButton(QStringLiteral("  &Reset"), "ExplorerButton3", this, QRect(192, 388, 80, 25));
    connect(reset, &QPushButton::clicked, this, &SearchCriteriaDialog::resetCriteria);
    auto *info = formButton(QStringLiteral("  &Info"), "ExplorerButton2", this, QRect(278, 388, 80, 25));
    connect(info, &QPushButton::clicked, this, &SearchCriteriaDialog::showChosenIngredients);

    addOkButton(QRect(370, 388, 80, 25));
    formCancelButton(this, "CancelButton", QRect(460, 388, 80, 25));

    // m_seenRefreshes starts at the largest 64-bit value. This first sync therefore applies the
    // default criteria whenever m_lists.refreshes differs from it.
    syncLists();
}

SearchCriteriaDialog::~SearchCriteriaDialog() = default;

void SearchCriteriaDialog::buildRows()
{
    formCaption(QStringLiteral("Ingredients:"), this, QRect(20, 32, 200, 16));
    formCaption(QStringLiteral("or:"), this, QRect(322, 32, 100, 16));
    for (int row = 0; row < kIngredientRows; ++row) {
        // The rows sit 32 pixels apart from y 50, so row 3 sits at y 146; object names count rows
        // from 1.
        const int y = 50 + row * 32;
        const QString n = QString::number(row + 1);
        m_with[row] = comboBox(QStringLiteral("mit") + n + QStringLiteral("combo"), this, QRect(20, y, 80, 22));
        m_with[row]->addItems({QStringLiteral("with"), QStringLiteral("without")});
        m_ingredient[row] = comboBox(QStringLiteral("und") + n + QStringLiteral("combo"), this, QRect(106, y, 210, 22));
        m_alternative[row] = comboBox(QStringLiteral("oder") + n + QStringLiteral("combo"), this, QRect(322, y, 218, 22));
        // Changing with/without in a row enables or disables that row's alternative.
        connect(m_with[row], &QComboBox::currentIndexChanged, this, [this, row] { rowChanged(row); });
    }
    // One binding is added for each ingredient box and each alternative box, all fed from
    // searchIngredients.
    for (int i = 0; i < 2 * kIngredientRows; ++i)
        m_bindings.emplace_back(m_lists.searchIngredients);
}

void SearchCriteriaDialog::syncLists()
{
    for (int row = 0; row < kIngredientRows; ++row) {
        // The binding index is `row` for the ingredient box and kIngredientRows + row for the
        // alternative. With 4 rows, alternative 2 uses binding 6, category uses 8 and flavor uses
        // 9.
        m_bindings[std::size_t(row)].sync(m_ingredient[row]);
        m_bindings[std::size_t(kIngredientRows + row)].sync(m_alternative[row]);
    }
    m_bindings[2 * kIngredientRows].sync(m_category);
    m_bindings[2 * kIngredientRows + 1].sync(m_flavor);
    // Every refresh of the pick lists ends with the default criteria.
    if (m_seenRefreshes != m_lists.refreshes) {
        m_seenRefreshes = m_lists.refreshes;
        resetCriteria();
    }
}

void SearchCriteriaDialog::showChosenIngredients()
{
    // Row by row, the ingredient before its alternative, a disabled one too.
    std::vector<PickEntry> chosenOnes;
    // Only the selected index is tested, so the alternative of a "without" row, which is disabled,
    // is listed too.
    for (int row = 0; row < kIngredientRows; ++row)
        for (const QComboBox *box : {m_ingredient[row], m_alternative[row]})
            if (box->currentIndex() > 0)
                chosenOnes.push_back({toWindows1252(box->currentText()), box->currentData(kEntryDataRole).toInt()});
    if (chosenOnes.empty())
        m_messages.inform(QStringLiteral("You haven't chosen any ingredients."), 1);
    else
        m_showIngredients(chosenOnes);
}

void SearchCriteriaDialog::rowChanged(int row)
{
    // The alternative is usable only when the row is "with" (index 0). When disabled it keeps its
    // selection, and criteria() still reads it.
    m_alternative[row]->setEnabled(m_with[row]->currentIndex() == 0);
}

SearchCriteria SearchCriteriaDialog::criteria() const
{
    // Starting from the defaults for the current alcohol unit means any member not set below keeps
    // its default value.
    SearchCriteria c = DefaultCriteria(m_options.alcoholUnit);
    for (int row = 0; row < kIngredientRows; ++row)
        c.rows[row] = {m_with[row]->currentIndex() == 1, chosen(m_ingredient[row], 0),
                       chosen(m_alternative[row], 0)};
    // Category and flavor use -1 for no selection, unlike the 0 of ingredients; applyCriteria
    // tests >= 0 and > 0 to match.
    c.category = chosen(m_category, -1);
    c.flavor = chosen(m_flavor, -1);
    c.alcoholMin = fieldNumber(m_alcoholMin);
    c.alcoholMax = fieldNumber(m_alcoholMax);
    c.markedOnly = m_marked->isChecked();
    c.ownOnly = m_own->isChecked();
    c.rating = m_rating->currentIndex();
    c.homeBarOnly = m_homeBarOnly->isChecked();
    c.homeBar = m_bar->currentIndex() + 1;
    c.allowance = NonNegativeNumber(toWindows1252(m_allowance->text()));
    return c;
}

void SearchCriteriaDialog::applyCriteria(const SearchCriteria &c)
{
    for (int row = 0; row < kIngredientRows; ++row) {
        m_with[row]->setCurrentIndex(c.rows[row].without ? 1 : 0);
        choose(m_ingredient[row], c.rows[row].code, c.rows[row].code > 0);
        choose(m_alternative[row], c.rows[row].alternative, c.rows[row].alternative > 0);
        // setCurrentIndex emits currentIndexChanged only when the index actually changes, so the
        // enabled state is refreshed here explicitly.
        rowChanged(row);
    }
    choose(m_category, c.category, c.category >= 0);
    choose(m_flavor, c.flavor, c.flavor >= 0);
    m_alcoholMin->setText(QString::fromStdString(AlcoholFieldFor(c.alcoholMin, m_options.alcoholUnit)));
    m_alcoholMax->setText(QString::fromStdString(AlcoholFieldFor(c.alcoholMax, m_options.alcoholUnit)));
    m_marked->setChecked(c.markedOnly);
    m_own->setChecked(c.ownOnly);
    m_rating->setCurrentIndex(c.rating);
    m_homeBarOnly->setChecked(c.homeBarOnly);
    m_bar->setCurrentIndex(c.homeBar - 1);
    m_allowance->setText(QString::number(c.allowance));
}

void SearchCriteriaDialog::resetCriteria()
{
    applyCriteria(DefaultCriteria(m_options.alcoholUnit));
}

void SearchCriteriaDialog::convertAlcoholUnit(int newAlcoholUnit)
{
    for (QLineEdit *field : {m_alcoholMin, m_alcoholMax})
        field->setText(QString::fromStdString(ConvertAlcoholBox(toWindows1252(field->text()), newAlcoholUnit)));
}

void SearchCriteriaDialog::alcoholEdited(QLineEdit *field)
{
    // The normalizer returns both the text and a caret position. The caret is put back because
    // setText leaves the cursor at the end of the text.
    const AlcoholFieldText normal = NormalizeAlcoholField(toWindows1252(field->text()), m_options.alcoholUnit);
    field->setText(QString::fromStdString(normal.text));
    field->setCursorPosition(normal.caret);
}

void SearchCriteriaDialog::stepAlcohol(QLineEdit *field, int delta)
{
    // The upper limit depends on the alcohol unit. The stepped text then goes through the same
    // normalizing as a typed edit, since the setText of stepping emits no textEdited.
    stepNumberField(field, delta, 0, AlcoholTop(m_options.alcoholUnit));
    alcoholEdited(field);
}

void SearchCriteriaDialog::setSlotCaptions()
{
    for (int slot = 0; slot < int(kSavedSearchCount); ++slot) {
        // The names are kept in Windows-1252 and converted for display; both menus show the same
        // name for a slot.
        const QString name = fromWindows1252(m_searches[std::size_t(slot)].name);
        m_loadMenu->actions()[slot]->setText(name);
        m_saveMenu->actions()[slot]->setText(name);
    }
}

void SearchCriteriaDialog::loadSlot(int slot)
{
    // Loading only replaces what the controls show; nothing is written until the dialog is
    // accepted or a slot is saved.
    applyCriteria(CriteriaOf(m_searches[std::size_t(slot)], m_lists, m_options.alcoholUnit));
}

void SearchCriteriaDialog::saveSlot(int slot)
{
    // The prompt is prefilled with the slot's current name. Cancel returns before the read-only
    // check, so the read-only notice appears only after a name was confirmed.
    const std::optional<QString> name = m_saveDialog->askName(fromWindows1252(m_searches[std::size_t(slot)].name));
    if (!name || refusedReadOnly(m_readOnly, m_messages))
        return;
    // The criteria are read at the moment of saving, and the menu captions are refreshed only when
    // SaveSearchSlot reports success.
    const SlotSave save = SaveSearchSlot(m_searches, std::size_t(slot), toWindows1252(*name),
                                         SavedSearchOf(criteria(), {}, m_lists), m_filterPath);
    if (save.saved)
        setSlotCaptions();
}

void SearchCriteriaDialog::showEvent(QShowEvent *event)
{
    // Syncing, including a possible reset, happens before the snapshot, so Cancel restores the
    // criteria as they were once the dialog opened.
    syncLists();
    m_snapshot = criteria();
    // The home bar box follows options.currentHomeBar, clamped into 1 to kHomeBarCount (a stored 0
    // selects bar 1). It is set after the snapshot, so the snapshot holds the box's earlier
    // choice.
    m_bar->setCurrentIndex(std::clamp(int(m_options.currentHomeBar), 1, kHomeBarCount) - 1);
    SkinnedDialog::showEvent(event);
    findChild<QPushButton *>(QStringLiteral("OkButton"))->setFocus();
}

bool SearchCriteriaDialog::validate()
{
    // The home bar choice reaches the options even when the alcohol check below fails and the
    // dialog stays open.
    m_options.currentHomeBar = std::uint8_t(m_bar->currentIndex() + 1);
    if (NonNegativeNumber(toWindows1252(m_allowance->text())) == 0)
        m_allowance->setText(QStringLiteral("0"));
    const std::optional<std::string> problem =
        CheckAlcoholRange(fieldNumber(m_alcoholMin), fieldNumber(m_alcoholMax), m_options.alcoholUnit);
    if (problem)
        m_messages.inform(fromWindows1252(*problem), 2);
    return !problem;
}

void SearchCriteriaDialog::done(int result)
{
    // An accepted result that fails validation returns without calling the base done, so the
    // dialog stays open for correction.
    if (result == QDialog::Accepted && !validate())
        return;
    if (result != QDialog::Accepted)
        applyCriteria(m_snapshot);
    SkinnedDialog::done(result);
}

} // namespace tarvo
