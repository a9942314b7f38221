// The BAC assistant's four pages: drinks, body weight, period and result.
#include "gui/tools/BacAssistantDialog.h"

#include "core/config/Options.h"
#include "core/quantity/Quantity.h"
#include "core/records/Database.h"
#include "core/rules/Bac.h"
#include "core/rules/BacDrinks.h"
#include "core/rules/RecipeIngredients.h"
#include "gui/app/Sound.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/DialogEnvironment.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/dialogs/FormControls.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/tools/UpDownArrows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <utility>
#include <QStackedWidget>

#include <algorithm>

namespace tarvo {

namespace {

constexpr int kHelpContext = 2430;
// Row height of every list entry in pixels; it also sizes the lists, e.g. 19 rows give 19 × 13 + 4
// = 251 pixels.
constexpr int kItemHeight = 13;
// Upper limit of the quantity arrows, matching the four digits the quantity field accepts.
constexpr int kMaxQuantity = 9999;
// Clip played on entering page 0, 1 or 2, indexed by the page number; the result page has its own
// sounds.
constexpr int kPageClip[] = {15, 17, 19};
constexpr int kBannerWidth = 400;
constexpr int kBannerHeight = 60;
constexpr int kWarningSize = 120;

// The value under kEntryDataRole is the recipe record in the available list and the grams of
// alcohol in the consumed list.
QListWidgetItem *makeItem(const QString &text, int data)
{
    auto *item = new QListWidgetItem(text);
    item->setData(kEntryDataRole, data);
    item->setSizeHint(QSize(0, kItemHeight));
    return item;
}

QLabel *picture(QWidget *parent, const QRect &where)
{
    auto *label = new QLabel(parent);
    label->setGeometry(where);
    // Drawn at the box's size, so the pictures grow with the display's resolution.
    label->setScaledContents(true);
    return label;
}

// Uniform sizes keep every row at kItemHeight; long names are cut off, since horizontal scrolling
// is turned off.
QListWidget *makeDrinkList(const char *name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// The weight and period pages ask for one number, its unit named beside it.
QSpinBox *numberField(const char *name, int minimum, int maximum, QWidget *page)
{
    auto *edit = new QSpinBox(page);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setRange(minimum, maximum);
    edit->setGeometry(130, 96, 64, 22);
    return edit;
}

QLabel *unitLabel(const QString &text, const char *name, QWidget *page)
{
    auto *label = new QLabel(text, page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(200, 96, 100, 22);
    return label;
}

} // namespace

BacAssistantDialog::BacAssistantDialog(Database &database, PickList &drinks, const Options &options,
                                       SoundEffects *sounds, DialogEnvironment &env, MessageDialog &messages,
                                       QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_database(database)
    , m_options(options)
    , m_sounds(sounds)
    , m_messages(messages)
    , m_drinks(drinks)
{
    setObjectName(QStringLiteral("Blutdialog"));
    setWindowTitle(QStringLiteral("BAC Assistant"));
    setHelpContext(kHelpContext);
    setClientSize(470, 440);

    // The pages are built before anything else touches their controls: the code below uses the
    // unit combo, the weight and period fields and all five banner labels.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("note"));
    m_pages->setGeometry(16, 32, 414, 360); // clear of the frame's stripes at x 438
    m_pages->addWidget(buildDrinksPage());
    m_pages->addWidget(buildWeightPage());
    m_pages->addWidget(buildPeriodPage());
    m_pages->addWidget(buildResultPage());
    // All five banner labels exist at this point (four page banners plus the warning picture), so
    // the loop dereferences no null pointer.
    for (std::size_t i = 0; i < m_banner.size(); ++i)
        m_banner[i]->setObjectName(QStringLiteral("banner%1").arg(i + 1));

    m_backButton = formButton(QStringLiteral("<<< &Back"), "zurueckbutton", this, QRect(170, 402, 80, 25));
    m_nextButton = formButton(QStringLiteral("&Next >>>"), "weiterbutton", this, QRect(256, 402, 80, 25));
    m_okButton = formButton(QStringLiteral("Close"), "OkButton", this, QRect(350, 402, 80, 25));
    connect(m_backButton, &QPushButton::clicked, this, &BacAssistantDialog::goBack);
    connect(m_nextButton, &QPushButton::clicked, this, &BacAssistantDialog::goForward);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the pages were added, so adding them calls no pageChanged.
    connect(m_pages, &QStackedWidget::currentChanged, this, &BacAssistantDialog::pageChanged);

    refillUnitList();
    m_weightEdit->setValue(options.bacBodyWeight);
    m_hoursEdit->setValue(options.bacHours);
    // The drink list is filled with the recipes and then shown in the available list.
    SetBacRecipes(drinks, ReadRecipeEntries(database));
    syncDrinkList();
}

QWidget *BacAssistantDialog::bannerPage(std::size_t banner)
{
    auto *page = new QWidget;
    m_banner[banner] = picture(page, QRect(11, 0, kBannerWidth, kBannerHeight));
    return page;
}

QWidget *BacAssistantDialog::buildDrinksPage()
{
    QWidget *page = bannerPage(0);

    m_searchEdit = formControl<QLineEdit>("Editfeld", page, QRect(0, 84, 160, 21));
    formCaption(QStringLiteral("A&vailable drinks:"), page, QRect(0, 68, 160, 14), m_searchEdit);
    m_availableList = makeDrinkList("BlutListBox", page);
    // Nineteen rows tall plus four pixels for the frame.
    m_availableList->setGeometry(0, 108, 160, 19 * kItemHeight + 4);

    m_quantityEdit = formControl<QLineEdit>("ZukaufEdit", page, QRect(170, 156, 50, 21));
    m_quantityEdit->setText(QStringLiteral("1"));
    m_quantityEdit->setMaxLength(4);
    formCaption(QStringLiteral("&Quantity:"), page, QRect(170, 140, 82, 14), m_quantityEdit);
    m_quantityArrows = formControl<UpDownArrows>("UpdownButton", page, QRect(220, 156, 16, 21));
    m_unitCombo = formControl<QComboBox>("combo", page, QRect(170, 182, 82, 21));
    m_addButton = formButton(QStringLiteral("&Add"), "hinzubutton", page, QRect(170, 214, 82, 25));
    m_removeButton = formButton(QStringLiteral("&Remove"), "entbutton", page, QRect(170, 244, 82, 25));

    m_consumedList = makeDrinkList("SuffListbox", page);
    m_consumedList->setGeometry(262, 84, 152, 21 * kItemHeight + 3);
    formCaption(QStringLiteral("&Consumed drinks:"), page, QRect(262, 68, 152, 14), m_consumedList);

    connect(m_searchEdit, &QLineEdit::textChanged, this, &BacAssistantDialog::searchTextChanged);
    connect(m_availableList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { selectDrink(m_availableList->row(item)); });
    connect(m_availableList, &QListWidget::itemDoubleClicked, this, &BacAssistantDialog::addDrink);
    connect(m_consumedList, &QListWidget::itemDoubleClicked, this, &BacAssistantDialog::removeDrink);
    // Drops every non-digit character; the setText call fires this lambda once more with digits
    // only, which then match the text, so the recursion stops.
    connect(m_quantityEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        QString digits;
        for (QChar c : text)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits += c;
        if (digits != text)
            m_quantityEdit->setText(digits);
    });
    connect(m_quantityEdit, &QLineEdit::returnPressed, this, &BacAssistantDialog::addDrink);
    connect(m_quantityArrows, &UpDownArrows::stepped, this,
            [this](int delta) { stepNumberField(m_quantityEdit, delta, 1, kMaxQuantity); });
    connect(m_addButton, &QPushButton::clicked, this, &BacAssistantDialog::addDrink);
    connect(m_removeButton, &QPushButton::clicked, this, &BacAssistantDialog::removeDrink);
    return page;
}

QWidget *BacAssistantDialog::buildWeightPage()
{
    // The weight page uses banner index 2 and the period page index 1, so the banners are not in
    // page order.
    QWidget *page = bannerPage(2);
    // Weight accepts 10 to 300, in kilograms or pounds as the label says.
    m_weightEdit = numberField("GewichtEdit", 10, 300, page);
    m_weightUnitLabel = unitLabel(QStringLiteral("kilograms"), "GewichtLabel", page);
    wrappedText(QStringLiteral("Your body weight directly affects the amount of blood in your body and is essential "
                               "for calculating the blood alcohol content (BAC)."),
                page, QRect(30, 150, 362, 60));
    return page;
}

QWidget *BacAssistantDialog::buildPeriodPage()
{
    QWidget *page = bannerPage(1);
    m_hoursEdit = numberField("ZeitEdit", 0, 99, page);
    m_hoursUnitLabel = unitLabel(QStringLiteral("hours"), "hpanel", page);
    // Singular only for exactly 1, e.g. 0 or 5 show "hours".
    connect(m_hoursEdit, &QSpinBox::valueChanged, this, [this](int hours) {
        m_hoursUnitLabel->setText(hours == 1 ? QStringLiteral("hour") : QStringLiteral("hours"));
    });
    wrappedText(QStringLiteral("Enter the time period over which you have consumed the given quantity of drinks "
                               "(without a pause of more than two hours)."),
                page, QRect(30, 140, 362, 45));
    wrappedText(QStringLiteral("Example:"), page, QRect(30, 195, 362, 16), true);
    wrappedText(QStringLiteral("You had a beer with dinner at 8:00 pm. At 10:00 pm you went to a cocktail bar and "
                               "drank until 1:00 am. The time period is 5 hours."),
                page, QRect(30, 213, 362, 60));
    return page;
}

QWidget *BacAssistantDialog::buildResultPage()
{
    QWidget *page = bannerPage(3);
    // Fifth picture: the square warning picture below the result page's banner.
    m_banner[4] = picture(page, QRect(11, 80, kWarningSize, kWarningSize));
    m_resultLabel = new QLabel(page);
    m_resultLabel->setObjectName(QStringLiteral("PromilleLabel"));
    m_resultLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_resultLabel->setFont(arialFont(30, true));
    m_resultLabel->setGeometry(150, 76, 110, 40);
    auto *percent = new QLabel(QStringLiteral("percent"), page);
    percent->setGeometry(268, 92, 100, 20);
    wrappedText(QStringLiteral("The calculation is performed according to the Widmark-formula. Further information "
                               "on this is available in the on-line help."),
                page, QRect(150, 128, 262, 60));
    wrappedText(QStringLiteral("Keep in mind that the calculated BAC is only an approximation. Do not make any "
                               "conclusions as to your ability to operate a motor vehicle."),
                page, QRect(150, 192, 262, 60));
    QLabel *never = wrappedText(QStringLiteral("Never drink and drive!"), page, QRect(150, 262, 262, 18), true);
    never->setObjectName(QStringLiteral("NeverLabel"));
    return page;
}

bool BacAssistantDialog::kilograms() const
{
    // Any non-zero option value selects kilograms; zero selects pounds.
    return m_options.kilograms != 0;
}

bool BacAssistantDialog::ounces() const
{
    // Only a liquid unit factor of exactly 4 means ounces; every other value shows centilitres.
    return m_options.liquidUnitFactor == 4;
}

void BacAssistantDialog::refillUnitList()
{
    // Blocked so that clearing and refilling send no index changes.
    const QSignalBlocker blocker(m_unitCombo);
    m_unitCombo->clear();
    m_unitCombo->addItem(QStringLiteral("glass(es)"));
    m_unitCombo->addItem(ounces() ? QStringLiteral("oz.") : QStringLiteral("cl"));
    // Index 0 is glasses and 1 is cl or oz.; a stored unit outside that range is clamped to the
    // nearer end.
    m_unitCombo->setCurrentIndex(std::clamp(int(m_options.bacDrinkUnit), 0, 1));
}

void BacAssistantDialog::syncDrinkList()
{
    m_drinks.sync(m_availableList);
}

TypeAheadRoute BacAssistantDialog::typeAheadRoute()
{
    TypeAheadRoute route;
    route.dialog = this;
    route.field = m_searchEdit;
    route.list = m_availableList;
    route.alsoFrom = m_unitCombo;
    route.add = [this] { addDrink(); };
    return route;
}

void BacAssistantDialog::searchTextChanged(const QString &text)
{
    // With no prefix match (-1) the current row stays as it was.
    const int row = prefixRow(m_availableList, text);
    if (row >= 0) {
        m_availableList->setCurrentRow(row);
        m_availableList->scrollToItem(m_availableList->item(row));
    }
}

void BacAssistantDialog::selectDrink(int row)
{
    QListWidgetItem *item = m_availableList->item(row);
    if (!item)
        return;
    QString text = item->text();
    // Trailing spaces of the entry text are dropped before it goes to the search field.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    {
        // The clicked entry stays chosen even when an earlier one has the same name.
        const QSignalBlocker blocker(m_searchEdit);
        m_searchEdit->setText(text);
    }
    m_searchEdit->setFocus();
    // Selecting all lets the next keystroke replace the name and start a new search.
    m_searchEdit->selectAll();
}

void BacAssistantDialog::message(const char *text)
{
    m_messages.inform(QString::fromLatin1(text), 2);
    m_searchEdit->setFocus();
}

void BacAssistantDialog::addDrink()
{
    const int amount = NonNegativeNumber(toWindows1252(m_quantityEdit->text()));
    // A quantity of zero is refused here.
    if (amount <= 0) {
        message("Please choose a quantity between 1 and 9999.");
        return;
    }
    const QListWidgetItem *drink = m_availableList->currentItem();
    if (!drink) {
        message("You must first choose a drink from the left-hand list.");
        return;
    }

    bac::PortionRequest request;
    request.amount = amount;
    // Index 0 counts as glasses; so does -1, an empty combo.
    request.glasses = m_unitCombo->currentIndex() <= 0;
    request.ounces = ounces();
    request.decimalOunces = m_options.decimalOunces != 0;
    // The entry's data is its recipe record number.
    const std::optional<BacDrink> poured = BacDrinkOf(m_database, drink->data(kEntryDataRole).toInt());
    if (!poured) {
        // The entry's record has gone since the list was filled.
        message("You must first choose a drink from the left-hand list.");
        return;
    }
    request.proof = poured->proof;
    request.glassVolume = poured->glassVolume;

    const std::optional<bac::Portion> portion = bac::PortionOf(request);
    if (!portion) {
        message(request.ounces ? "Please choose a quantity of at least 1 oz."
                               : "Please choose a quantity of at least 1 cl");
        return;
    }
    // The consumed entry keeps its grams in its data, so that removeDrink can take the same amount
    // off the total.
    m_total += portion->grams;
    m_consumedList->addItem(makeItem(fromWindows1252(portion->label) + drink->text(), portion->grams));
    m_searchEdit->setFocus();
}

void BacAssistantDialog::removeDrink()
{
    const int row = m_consumedList->currentRow();
    if (row < 0) {
        message("You must first choose a drink from the right-hand list.");
        return;
    }
    // The entry's grams are taken off the total before the entry is deleted.
    m_total -= m_consumedList->item(row)->data(kEntryDataRole).toInt();
    delete m_consumedList->takeItem(row);
    if (m_consumedList->count() > 0)
        m_consumedList->setCurrentRow(std::max(row - 1, 0));
    m_searchEdit->setFocus();
}

void BacAssistantDialog::goToPage(int page)
{
    // Changing the index emits currentChanged, so pageChanged runs for the new page.
    m_pages->setCurrentIndex(page);
    m_backButton->setEnabled(page != DrinksPage);
    if (page == DrinksPage)
        m_searchEdit->setFocus();
}

void BacAssistantDialog::goForward()
{
    const int page = m_pages->currentIndex();
    if (page == WeightPage) {
        // A converted weight of 0 keeps the wizard on the weight page.
        m_weight = bac::BodyWeightKilograms(m_weightEdit->value(), kilograms());
        if (m_weight == 0)
            return;
    } else if (page == PeriodPage) {
        // The result is computed on leaving the period page; Next is then disabled, since the
        // result page is the last one.
        const double result = bac::Bac(m_total, m_weight, m_hoursEdit->value());
        m_resultLabel->setText(fromWindows1252(bac::FormatBac(result)));
        m_nextButton->setEnabled(false);
    }
    if (page < ResultPage)
        goToPage(page + 1);
}

void BacAssistantDialog::goBack()
{
    const int page = m_pages->currentIndex();
    // From the result page, Back returns straight to the drinks page and stops any sound still
    // speaking. Next is enabled again on every Back.
    if (page == ResultPage) {
        if (m_sounds)
            m_sounds->stopAll();
        goToPage(DrinksPage);
    } else if (page > DrinksPage) {
        goToPage(page - 1);
    }
    m_nextButton->setEnabled(true);
}

void BacAssistantDialog::pageChanged(int page)
{
    update();
    SoundEffects *sounds = m_sounds;
    const SoundSwitches switches{m_options.sounds != 0, m_options.voice != 0};
    if (page == ResultPage) {
        // Once the result page was reached, later page changes in the same showing play no page
        // clips.
        m_resultReached = true;
        if (!sounds)
            return;
        if (m_consumedList->count() == 0)
            sounds->play(true, bac::kNothingConsumedClip, switches);
        else {
            // The spoken result is built from the shown result text, so it says exactly what the
            // label displays.
            const std::vector<int> clips = bac::SpokenResult(toWindows1252(m_resultLabel->text()));
            sounds->playSequence(QList<int>(clips.begin(), clips.end()), switches);
        }
        return;
    }
    // The page bounds also keep the kPageClip index within its three entries.
    if (sounds && !m_resultReached && page >= DrinksPage && page < ResultPage)
        sounds->play(true, kPageClip[page], switches);
}

void BacAssistantDialog::loadPictures()
{
    const QString dir = environment().dataDirectory;
    for (std::size_t i = 0; i < m_banner.size(); ++i) {
        // A missing picture leaves its place empty.
        const QPixmap pixmap(dir + QStringLiteral("b%1.bmp").arg(i + 1));
        if (pixmap.isNull())
            m_banner[i]->clear();
        else
            m_banner[i]->setPixmap(pixmap);
    }
}

void BacAssistantDialog::releasePictures()
{
    // Pictures are dropped while the dialog is hidden and read again by the next showEvent.
    for (QLabel *label : m_banner)
        label->clear();
}

void BacAssistantDialog::showEvent(QShowEvent *event)
{
    loadPictures();
    syncDrinkList();
    SkinnedDialog::showEvent(event);
    // Each showing starts the wizard afresh. The flag is cleared before pageChanged below, so the
    // drinks page clip plays.
    m_resultReached = false;
    m_consumedList->clear();
    m_quantityEdit->setText(QStringLiteral("1"));
    m_total = 0;
    {
        // Blocked so the page switch does not call pageChanged; it is called once, explicitly,
        // below.
        const QSignalBlocker blocker(m_pages);
        m_pages->setCurrentIndex(DrinksPage);
    }
    m_backButton->setEnabled(false);
    m_nextButton->setEnabled(true);
    {
        // Blocked so clearing the field runs no prefix search.
        const QSignalBlocker blocker(m_searchEdit);
        m_searchEdit->clear();
    }
    m_availableList->setCurrentRow(m_availableList->count() > 0 ? 0 : -1);
    if (m_availableList->count() > 0)
        m_availableList->scrollToTop();
    m_searchEdit->setFocus();
    pageChanged(DrinksPage);
    // The default weight is 70 kg or 150 lb; it replaces the option value set in the constructor.
    m_weightEdit->setValue(kilograms() ? 70 : 150);
    m_weightUnitLabel->setText(kilograms() ? QStringLiteral("kilograms") : QStringLiteral("pounds"));
    // Runs last, after the list is synced and the consumed list is cleared, so the start glass is
    // the only consumed entry.
    addStartGlass();
}

void BacAssistantDialog::addStartGlass()
{
    // Read and reset together, so the start recipe applies to one showing only.
    const int record = std::exchange(m_startRecord, 0);
    // Runs only for a positive record and stops at the first entry with that record; when there is
    // none, nothing is added.
    for (int row = 0; record > 0 && row < m_availableList->count(); ++row) {
        if (m_availableList->item(row)->data(kEntryDataRole).toInt() != record)
            continue;
        m_availableList->setCurrentRow(row);
        m_availableList->scrollToItem(m_availableList->currentItem());
        // One glass, whatever unit the list shows; the unit stays for the user's own entries.
        const int unit = m_unitCombo->currentIndex();
        m_unitCombo->setCurrentIndex(0);
        addDrink();
        // The user's unit choice comes back once the start glass has been added.
        m_unitCombo->setCurrentIndex(unit);
        return;
    }
}

void BacAssistantDialog::hideEvent(QHideEvent *event)
{
    // Sounds are stopped and the pictures released whenever the dialog hides.
    if (m_sounds)
        m_sounds->stopAll();
    releasePictures();
    SkinnedDialog::hideEvent(event);
}

} // namespace tarvo
