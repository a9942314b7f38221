/*
 * A four-page wizard that estimates blood alcohol: the drinks page builds a list of consumed
 * portions, the weight and period pages each ask for one number, and the result page shows the
 * figure and plays spoken clips. Each consumed line stores its alcohol grams as item data and
 * m_total keeps their sum, so adding and removing must both update it. Next on the weight page
 * sets m_weight; Next on the period page computes the result from m_total, m_weight and the hours.
 * Every showing resets the list, the total and the page and loads the banner pictures; hiding
 * stops all sounds and clears the pictures.
 */
#include "gui/tools/blut.h"

#include "core/quantity/Quantity.h"
#include "core/records/Database.h"
#include "core/rules/Bac.h"
#include "core/rules/BacDrinks.h"
#include "core/rules/RecipeIngredients.h"
#include "gui/app/AppContext.h"
#include "gui/app/Latin1.h"
#include "gui/app/Sound.h"
#include "gui/dialogs/Meldung.h"
#include "gui/tools/UpDown.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>

#include <algorithm>

namespace tarvo {

namespace {

constexpr int kHelpContext = 2430;
// One row height serves every list item and sizes the two lists: 19 rows plus 4 pixels on the
// left, 21 rows plus 3 on the right.
constexpr int kItemHeight = 13;
constexpr int kMaxQuantity = 9999;
// One clip for each of the first three pages, indexed by page number in notePageChanged.
constexpr int kPageClip[] = {15, 17, 19};
constexpr int kBannerWidth = 400;
constexpr int kBannerHeight = 60;
constexpr int kWarningSize = 120;

QListWidgetItem *makeItem(const QString &text, int data)
{
    auto *item = new QListWidgetItem(text);
    // For the consumed list this holds a portion's grams; entbuttonClick subtracts the same value.
    item->setData(kEntryDataRole, data);
    item->setSizeHint(QSize(0, kItemHeight));
    return item;
}

QLabel *wrappedText(const QString &text, QWidget *parent, const QRect &where, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(where);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

QLabel *picture(QWidget *parent, const QRect &where)
{
    auto *label = new QLabel(parent);
    label->setGeometry(where);
    // Drawn at the box's size, so the pictures grow with the display's resolution.
    label->setScaledContents(true);
    return label;
}

QListWidget *drinkList(const char *name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    // Uniform sizes let the list skip measuring each row separately.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// The weight and period pages ask for one number, its unit named beside it.
QSpinBox *numberField(const char *name, int minimum, int maximum, QWidget *page)
{
    // Both pages put their field at the same spot, so one position serves them.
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

QPushButton *button(const char *text, const char *name, QWidget *parent, const QRect &where)
{
    auto *b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the Add action, never to a button.
    b->setAutoDefault(false);
    b->setGeometry(where);
    return b;
}

} // namespace

// Builds the pages, then the buttons, then fills the unit list, the number fields and the drink
// list from the options and the database. The order of addWidget gives the indices that
// DrinksPage, WeightPage, PeriodPage and ResultPage are compared against.
TBlutdialog::TBlutdialog(AppContext &ctx, TMeldungDialog &messages, QWidget *parent)
    : TOwnFenster(ctx.dialogs, parent)
    , m_ctx(ctx)
    , m_messages(messages)
    , m_drinks(ctx.pickLists.bacDrinks)
{
    setObjectName(QStringLiteral("Blutdialog"));
    setWindowTitle(QStringLiteral("BAC Assistant"));
    setHelpContext(kHelpContext);
    useFormFont();
    setClientSize(470, 440);

    note = new QStackedWidget(this);
    note->setObjectName(QStringLiteral("note"));
    note->setGeometry(16, 32, 422, 360);
    note->addWidget(buildDrinksPage());
    note->addWidget(buildWeightPage());
    note->addWidget(buildPeriodPage());
    note->addWidget(buildResultPage());

    zurueckbutton = button("<<< &Back", "zurueckbutton", this, QRect(178, 402, 80, 25));
    weiterbutton = button("&Next >>>", "weiterbutton", this, QRect(264, 402, 80, 25));
    OkButton = button("Close", "OkButton", this, QRect(358, 402, 80, 25));
    connect(zurueckbutton, &QPushButton::clicked, this, &TBlutdialog::zurueckbuttonClick);
    connect(weiterbutton, &QPushButton::clicked, this, &TBlutdialog::weiterbuttonClick);
    // Close rejects the dialog, so exec() returns the rejected code.
    connect(OkButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(note, &QStackedWidget::currentChanged, this, &TBlutdialog::notePageChanged);

    // Runs after the pages exist, since combo is created in buildDrinksPage.
    refillUnitList();
    // The weight set here is overwritten with 70 or 150 in every showEvent.
    GewichtEdit->setValue(ctx.options.bacBodyWeight);
    ZeitEdit->setValue(ctx.options.bacHours);
    // The BAC pick list is filled from the recipe entries before the list widget is synced from
    // it.
    SetBacRecipes(ctx.pickLists.bacDrinks, ReadRecipeEntries(ctx.database));
    syncDrinkList();
}

QWidget *TBlutdialog::buildDrinksPage()
{
    auto *page = new QWidget;
    // Banner slots: 0 on the drinks page, 2 on the weight page, 1 on the period page, 3 and 4 on
    // the result page; loadPictures loads slot i from b(i+1).bmp, so the weight page shows b3.bmp.
    banner[0] = picture(page, QRect(11, 0, kBannerWidth, kBannerHeight));

    auto *available = new QLabel(QStringLiteral("A&vailable drinks:"), page);
    available->setGeometry(0, 68, 160, 14);
    Editfeld = new QLineEdit(page);
    Editfeld->setObjectName(QStringLiteral("Editfeld"));
    Editfeld->setGeometry(0, 84, 160, 21);
    // The buddy makes the label's mnemonic move the focus to the search field.
    available->setBuddy(Editfeld);
    BlutListBox = drinkList("BlutListBox", page);
    BlutListBox->setGeometry(0, 108, 160, 19 * kItemHeight + 4);

    auto *quantity = new QLabel(QStringLiteral("&Quantity:"), page);
    quantity->setGeometry(170, 140, 82, 14);
    ZukaufEdit = new QLineEdit(QStringLiteral("1"), page);
    ZukaufEdit->setObjectName(QStringLiteral("ZukaufEdit"));
    ZukaufEdit->setMaxLength(4);
    ZukaufEdit->setGeometry(170, 156, 50, 21);
    quantity->setBuddy(ZukaufEdit);
    UpdownButton = new TUpDown(page);
    UpdownButton->setObjectName(QStringLiteral("UpdownButton"));
    UpdownButton->setGeometry(220, 156, 16, 21);
    combo = new QComboBox(page);
    combo->setObjectName(QStringLiteral("combo"));
    combo->setGeometry(170, 182, 82, 21);
    hinzubutton = button("&Add", "hinzubutton", page, QRect(170, 214, 82, 25));
    entbutton = button("&Remove", "entbutton", page, QRect(170, 244, 82, 25));

    auto *consumed = new QLabel(QStringLiteral("&Consumed drinks:"), page);
    consumed->setGeometry(262, 68, 160, 14);
    SuffListbox = drinkList("SuffListbox", page);
    SuffListbox->setGeometry(262, 84, 160, 21 * kItemHeight + 3);
    consumed->setBuddy(SuffListbox);

    connect(Editfeld, &QLineEdit::textChanged, this, &TBlutdialog::EditfeldChange);
    // A single click copies the drink's name into the search field; a double click adds it like
    // the Add button.
    connect(BlutListBox, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        selectDrink(BlutListBox->row(item));
    });
    connect(BlutListBox, &QListWidget::itemDoubleClicked, this, &TBlutdialog::hinzubuttonClick);
    connect(SuffListbox, &QListWidget::itemDoubleClicked, this, &TBlutdialog::entbuttonClick);
    // Only digits stay: "1a2" becomes "12". The setText fires textChanged again, but then the text
    // is already all digits, so it stops there.
    connect(ZukaufEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        QString digits;
        for (QChar c : text)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits += c;
        if (digits != text)
            ZukaufEdit->setText(digits);
    });
    connect(ZukaufEdit, &QLineEdit::returnPressed, this, &TBlutdialog::hinzubuttonClick);
    // Stepping clamps to 1..kMaxQuantity, matching the four-character limit of the field.
    connect(UpdownButton, &TUpDown::stepped, this,
            [this](int delta) { stepNumberField(ZukaufEdit, delta, 1, kMaxQuantity); });
    connect(hinzubutton, &QPushButton::clicked, this, &TBlutdialog::hinzubuttonClick);
    connect(entbutton, &QPushButton::clicked, this, &TBlutdialog::entbuttonClick);
    return page;
}

QWidget *TBlutdialog::buildWeightPage()
{
    auto *page = new QWidget;
    banner[2] = picture(page, QRect(11, 0, kBannerWidth, kBannerHeight));
    // Accepts 10 to 300, in kilograms or pounds as GewichtLabel names them.
    GewichtEdit = numberField("GewichtEdit", 10, 300, page);
    GewichtLabel = unitLabel(QStringLiteral("kilograms"), "GewichtLabel", page);
    wrappedText(QStringLiteral("Your body weight directly affects the amount of blood in your body and is essential "
                               "for calculating the blood alcohol content (BAC)."),
                page, QRect(30, 150, 362, 60));
    return page;
}

QWidget *TBlutdialog::buildPeriodPage()
{
    auto *page = new QWidget;
    banner[1] = picture(page, QRect(11, 0, kBannerWidth, kBannerHeight));
    ZeitEdit = numberField("ZeitEdit", 0, 99, page);
    hpanel = unitLabel(QStringLiteral("hours"), "hpanel", page);
    // Singular only for exactly 1: 0 and 2 both read "hours".
    connect(ZeitEdit, &QSpinBox::valueChanged, this,
            [this](int hours) { hpanel->setText(hours == 1 ? QStringLiteral("hour") : QStringLiteral("hours")); });
    wrappedText(QStringLiteral("Enter the time period over which you have consumed the given quantity of drinks "
                               "(without a pause of more than two hours)."),
                page, QRect(30, 140, 362, 45));
    wrappedText(QStringLiteral("Example:"), page, QRect(30, 195, 362, 16), true);
    wrappedText(QStringLiteral("You had a beer with dinner at 8:00 pm. At 10:00 pm you went to a cocktail bar and "
                               "drank until 1:00 am. The time period is 5 hours."),
                page, QRect(30, 213, 362, 60));
    return page;
}

QWidget *TBlutdialog::buildResultPage()
{
    auto *page = new QWidget;
    banner[3] = picture(page, QRect(11, 0, kBannerWidth, kBannerHeight));
    // banner[4] is the square picture beside the figure.
    banner[4] = picture(page, QRect(11, 80, kWarningSize, kWarningSize));
    PromilleLabel = new QLabel(page);
    PromilleLabel->setObjectName(QStringLiteral("PromilleLabel"));
    PromilleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A fixed 30-pixel bold face, independent of the form font set by useFormFont.
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(30);
    big.setBold(true);
    PromilleLabel->setFont(big);
    PromilleLabel->setGeometry(150, 76, 110, 40);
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

bool TBlutdialog::kilograms() const
{
    return m_ctx.options.kilograms != 0;
}

bool TBlutdialog::ounces() const
{
    return m_ctx.options.liquidUnitFactor == 4;
}

// Signals are blocked while the list is rebuilt. Item 0 is glasses, item 1 is cl or oz. The stored
// unit is clamped into 0..1, so 5 selects item 1 and -2 item 0.
void TBlutdialog::refillUnitList()
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItem(QStringLiteral("glass(es)"));
    combo->addItem(ounces() ? QStringLiteral("oz.") : QStringLiteral("cl"));
    combo->setCurrentIndex(std::clamp(int(m_ctx.options.bacDrinkUnit), 0, 1));
}

void TBlutdialog::syncDrinkList()
{
    m_drinks.sync(BlutListBox);
}

// Bundles what the command table's type-ahead needs from this dialog: the search field, the drink
// list, combo as a further source, and the Add action.
TypeAheadRoute TBlutdialog::typeAheadRoute()
{
    TypeAheadRoute route;
    route.dialog = this;
    route.field = Editfeld;
    route.list = BlutListBox;
    route.alsoFrom = combo;
    route.add = [this] { hinzubuttonClick(); };
    return route;
}

void TBlutdialog::EditfeldChange(const QString &text)
{
    // Selects the first entry whose text starts with the typed text, ignoring case: "ma" picks the
    // first entry beginning "Ma" or "MA". With no match the selection stays where it was; empty
    // text matches row 0.
    for (int i = 0; i < BlutListBox->count(); ++i) {
        if (BlutListBox->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
            BlutListBox->setCurrentRow(i);
            BlutListBox->scrollToItem(BlutListBox->item(i));
            return;
        }
    }
}

void TBlutdialog::selectDrink(int row)
{
    QListWidgetItem *item = BlutListBox->item(row);
    if (!item)
        return;
    QString text = item->text();
    // Trailing spaces in the entry's text are dropped before it goes to the field.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    {
        // The clicked entry stays chosen even when an earlier one has the same name.
        const QSignalBlocker blocker(Editfeld);
        Editfeld->setText(text);
    }
    Editfeld->setFocus();
    Editfeld->selectAll();
}

void TBlutdialog::message(const char *text)
{
    // Every message goes through the same box with the same title, then the focus returns to the
    // search field.
    m_messages.Meldungsfenster(QString::fromLatin1(text), QStringLiteral("Message"), 2, false);
    Editfeld->setFocus();
}

void TBlutdialog::hinzubuttonClick()
{
    // Text that is empty or no number gives 0 and is refused here.
    const int amount = NonNegativeNumber(latin1(ZukaufEdit->text()));
    if (amount <= 0) {
        message("Please choose a quantity between 1 and 9999.");
        return;
    }
    const QListWidgetItem *drink = BlutListBox->currentItem();
    if (!drink) {
        message("You must first choose a drink from the left-hand list.");
        return;
    }

    bac::PortionRequest request;
    request.amount = amount;
    // Index 0, or -1 with an empty combo, means glasses; 1 means cl or oz.
    request.glasses = combo->currentIndex() <= 0;
    request.ounces = ounces();
    request.decimalOunces = m_ctx.options.decimalOunces != 0;
    Database &db = m_ctx.database;
    const int data = drink->data(kEntryDataRole).toInt();
    bool found = false;
    // Entries below kBacIngredientBase are recipe records; from it on they are ingredient codes
    // shifted up by kBacIngredientBase.
    if (data < kBacIngredientBase) {
        // go() positions the recipe table on the record, which CurrentRecipeIngredients then
        // reads, so these two steps must stay in this order.
        found = db.isOpen() && data > 0 && db.recipes().table().go(static_cast<std::uint32_t>(data));
        if (found) {
            request.proof = db.recipes().alk();
            request.glassVolume = LiquidTotal(CurrentRecipeIngredients(db));
        }
    } else {
        IngredientTable &zu = db.ingredients();
        found = db.isOpen() && zu.seekCode(data - kBacIngredientBase);
        if (found) {
            request.proof = zu.alkohol();
            // An ingredient's glass volume comes from its stored quantity through ServingSize.
            request.glassVolume = bac::ServingSize(zu.menge());
        }
    }
    if (!found) {
        // The entry's record has gone since the list was filled.
        message("You must first choose a drink from the left-hand list.");
        return;
    }

    // An empty result is reported to the user as a quantity below 1 cl or 1 oz.
    const std::optional<bac::Portion> portion = bac::PortionOf(request);
    if (!portion) {
        message(request.ounces ? "Please choose a quantity of at least 1 oz."
                               : "Please choose a quantity of at least 1 cl");
        return;
    }
    // Total and list grow together; the item's data lets entbuttonClick take the same grams off
    // again.
    m_total += portion->grams;
    SuffListbox->addItem(makeItem(fromLatin1(portion->label) + drink->text(), portion->grams));
    Editfeld->setFocus();
}

void TBlutdialog::entbuttonClick()
{
    const int row = SuffListbox->currentRow();
    if (row < 0) {
        message("You must first choose a drink from the right-hand list.");
        return;
    }
    // takeItem hands the item to the caller, so it is deleted here. The previous row is then
    // selected, or row 0 when the first one was removed.
    m_total -= SuffListbox->item(row)->data(kEntryDataRole).toInt();
    delete SuffListbox->takeItem(row);
    if (SuffListbox->count() > 0)
        SuffListbox->setCurrentRow(std::max(row - 1, 0));
    Editfeld->setFocus();
}

void TBlutdialog::goToPage(int page)
{
    note->setCurrentIndex(page);
    // Back is disabled only on the first page.
    zurueckbutton->setEnabled(page != DrinksPage);
    if (page == DrinksPage)
        Editfeld->setFocus();
}

void TBlutdialog::weiterbuttonClick()
{
    const int page = note->currentIndex();
    if (page == WeightPage) {
        // A zero result keeps the user on the weight page.
        m_weight = bac::BodyWeightKilograms(GewichtEdit->value(), kilograms());
        if (m_weight == 0)
            return;
    } else if (page == PeriodPage) {
        // The result is computed once, on leaving the period page; Next is then disabled because
        // the result page is the last.
        const double result = bac::Bac(m_total, m_weight, ZeitEdit->value());
        PromilleLabel->setText(fromLatin1(bac::FormatBac(result)));
        weiterbutton->setEnabled(false);
    }
    if (page < ResultPage)
        goToPage(page + 1);
}

void TBlutdialog::zurueckbuttonClick()
{
    const int page = note->currentIndex();
    // From the result page Back returns straight to the drinks page and silences the spoken
    // result; elsewhere it goes one page back.
    if (page == ResultPage) {
        if (m_ctx.sounds)
            m_ctx.sounds->stopAll();
        goToPage(DrinksPage);
    } else if (page > DrinksPage) {
        goToPage(page - 1);
    }
    // Next is disabled only on reaching the result page, so every Back re-enables it.
    weiterbutton->setEnabled(true);
}

void TBlutdialog::notePageChanged(int page)
{
    update();
    SoundEffects *sounds = m_ctx.sounds;
    const SoundSwitches switches{m_ctx.options.sounds != 0, m_ctx.options.voice != 0};
    // Reaching the result page sets m_resultReached, which mutes the page clips for the rest of
    // this showing. An empty consumed list plays the nothing-consumed clip; otherwise the figure
    // in PromilleLabel is turned into a clip sequence.
    if (page == ResultPage) {
        m_resultReached = true;
        if (!sounds)
            return;
        if (SuffListbox->count() == 0)
            sounds->play(true, bac::kNothingConsumedClip, switches);
        else {
            const std::vector<int> clips = bac::SpokenResult(latin1(PromilleLabel->text()));
            sounds->playSequence(QList<int>(clips.begin(), clips.end()), switches);
        }
        return;
    }
    // Page clips play only before the result was reached; kPageClip covers pages 0 to 2.
    if (sounds && !m_resultReached && page >= DrinksPage && page < ResultPage)
        sounds->play(true, kPageClip[page], switches);
}

void TBlutdialog::loadPictures()
{
    const QString dir = m_ctx.dialogs.dataDirectory;
    for (std::size_t i = 0; i < banner.size(); ++i) {
        // A missing picture leaves its place empty.
        const QPixmap pixmap(dir + QStringLiteral("b%1.bmp").arg(i + 1));
        if (pixmap.isNull())
            banner[i]->clear();
        else
            banner[i]->setPixmap(pixmap);
    }
}

void TBlutdialog::releasePictures()
{
    // Clearing drops the pixmaps while hidden; loadPictures reads them again on the next showing.
    for (QLabel *label : banner)
        label->clear();
}

void TBlutdialog::showEvent(QShowEvent *event)
{
    // Pictures and the drink list are refreshed before the base class shows the dialog.
    loadPictures();
    syncDrinkList();
    TOwnFenster::showEvent(event);
    m_resultReached = false;
    SuffListbox->clear();
    ZukaufEdit->setText(QStringLiteral("1"));
    m_total = 0;
    {
        const QSignalBlocker blocker(note);
        // The page switch is blocked so notePageChanged runs only once, below, after
        // m_resultReached was reset, and so plays the drinks page clip.
        note->setCurrentIndex(DrinksPage);
    }
    zurueckbutton->setEnabled(false);
    weiterbutton->setEnabled(true);
    {
        const QSignalBlocker blocker(Editfeld);
        // Cleared with signals blocked, so EditfeldChange does not run; the row is set explicitly
        // below, -1 for an empty list.
        Editfeld->clear();
    }
    BlutListBox->setCurrentRow(BlutListBox->count() > 0 ? 0 : -1);
    if (BlutListBox->count() > 0)
        BlutListBox->scrollToTop();
    Editfeld->setFocus();
    notePageChanged(DrinksPage);
    // Each showing resets the weight to 70 kg or 150 lb and names the unit to match.
    GewichtEdit->setValue(kilograms() ? 70 : 150);
    GewichtLabel->setText(kilograms() ? QStringLiteral("kilograms") : QStringLiteral("pounds"));
}

void TBlutdialog::hideEvent(QHideEvent *event)
{
    // Stops any clip still playing when the dialog closes, then frees the pictures.
    if (m_ctx.sounds)
        m_ctx.sounds->stopAll();
    releasePictures();
    TOwnFenster::hideEvent(event);
}

} // namespace tarvo
