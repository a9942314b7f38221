// The options dialog: its four pages, the dash box and the font preview.
#include "gui/config/OptionsDialog.h"

#include "core/config/DashBox.h"
#include "core/config/OptionChanges.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/FormControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <tuple>

namespace tarvo {

namespace {

// Used as the dialog's help context.
constexpr int kHelpContext = 2600;
// The record's liquidUnitFactor value for fluid ounces. load reads any other stored value as
// centilitres.
constexpr int kOunceFactor = 4;
constexpr int kCentilitreFactor = 1;
// Indexed by motif id minus one. The motif buttons carry ids 1 to 7.
const char *const kMotifs[] = {"Oriental", "Beachcomber", "Top of the World", "Shepard",
                               "Raffles",  "Lexington",   "Route 256"};

// Creates a check box from Latin-1 text through formChoice, with the given object name and
// geometry.
QCheckBox *check(const char *text, const char *name, QWidget *parent, const QRect &where)
{
    return formChoice<QCheckBox>(QString::fromLatin1(text), name, parent, where);
}

QRadioButton *radio(const char *text, const char *name, QWidget *parent, const QRect &where)
{
    return formChoice<QRadioButton>(QString::fromLatin1(text), name, parent, where);
}

// Creates a titled group box at a fixed geometry. Its buttons are placed relative to the box.
QGroupBox *group(const char *title, QWidget *parent, const QRect &where)
{
    auto *box = new QGroupBox(QString::fromLatin1(title), parent);
    box->setGeometry(where);
    return box;
}

// Two exclusive choices in a titled box, one above the other.
std::pair<QRadioButton *, QRadioButton *> choicePair(QGroupBox *box, const char *first, const char *firstName,
                                                     const char *second, const char *secondName)
{
    // Each button gets the box's width less a 12-pixel margin on either side. A 180-wide box gives
    // 156-wide buttons.
    const int width = box->width() - 24;
    return {radio(first, firstName, box, QRect(12, 20, width, 20)),
            radio(second, secondName, box, QRect(12, 42, width, 20))};
}

// Matches the whole text, ignoring case (MatchFixedString). When nothing matches, the current item
// is cleared. refreshPreview then falls back to m_fontName, and result keeps the base record's
// font.
void select(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchFixedString);
    list->setCurrentItem(found.isEmpty() ? nullptr : found.first());
    if (!found.isEmpty())
        list->scrollToItem(found.first());
}

} // namespace

// The pages must be built before the lists are filled, because m_fontNames and m_fontSizes are
// first created inside buildFontPage.
OptionsDialog::OptionsDialog(DialogEnvironment &env, const QStringList &fonts, bool lowColour, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_lowColour(lowColour)
{
    setObjectName(QStringLiteral("TOptionenDialog"));
    setWindowTitle(QStringLiteral("Options"));
    setHelpContext(kHelpContext);
    setClientSize(452, 356); // the frame's right rail takes 32 pixels

    m_pages = formControl<QTabWidget>("OptionenNotebook", this, QRect(16, 32, 404, 272));
    m_pages->addTab(buildDefaultsPage(), QStringLiteral("&Defaults"));
    m_pages->addTab(buildUnitsPage(), QStringLiteral("&Units"));
    m_pages->addTab(buildDisplayPage(), QStringLiteral("Dis&play"));
    m_pages->addTab(buildFontPage(), QStringLiteral("&Font"));

    m_fontNames->addItems(fonts);
    // Offers Qt's standard point sizes. load inserts the record's size when it is not among them.
    for (int size : QFontDatabase::standardSizes())
        m_fontSizes->addItem(QString::number(size));

    addOkButton(QRect(254, 312, 80, 25));
    formCancelButton(this, "AbbrechenButton", QRect(340, 312, 80, 25));
}

QWidget *OptionsDialog::buildDefaultsPage()
{
    auto *page = new QWidget;
    m_photos = check("Display photos", "BilderCheck", page, QRect(16, 14, 200, 20));
    m_savePosition = check("Save windows position", "FensterCheck", page, QRect(16, 36, 200, 20));
    m_quickHelp = check("Show quick-help", "BubbleCheck", page, QRect(16, 58, 200, 20));
    m_sounds = check("Sounds", "SoundCheck", page, QRect(16, 80, 200, 20));
    m_voice = check("Voice", "SpracheCheck", page, QRect(16, 102, 200, 20));

    QGroupBox *music = group("Background &music", page, QRect(220, 10, 160, 96));
    // Button ids 0, 1 and 2 are the backgroundMusic values. load picks the button by that value,
    // and result reads it back with checkedId.
    m_music = new QButtonGroup(page);
    m_music->addButton(radio("None", "m1", music, QRect(12, 20, 140, 20)), 0);
    m_music->addButton(radio("At the start", "m2", music, QRect(12, 44, 140, 20)), 1);
    m_music->addButton(radio("Continuously", "m3", music, QRect(12, 68, 140, 20)), 2);

    m_dashEdit = formControl<QLineEdit>("dashedit", page, QRect(82, 140, 44, 22));
    formCaption(QStringLiteral("A Dash is 1/"), page, QRect(16, 140, 64, 22), m_dashEdit);
    m_dashLabel = formControl<QLabel>("DashLabel", page, QRect(132, 140, 100, 22));
    // Fires when the box loses focus or Return is pressed. The typed text is then turned into a
    // divisor and the box is rewritten.
    connect(m_dashEdit, &QLineEdit::editingFinished, this, &OptionsDialog::dashBoxLeft);
    return page;
}

QWidget *OptionsDialog::buildUnitsPage()
{
    auto *page = new QWidget;
    std::tie(m_ounces, m_centilitres) = choicePair(group("&Liquids", page, QRect(12, 10, 180, 72)),
                                                   "Fluid ounces (oz.)", "fluidcheck", "Centiliter (cl)", "clcheck");
    std::tie(m_proof, m_percent) = choicePair(group("&Alcohol content", page, QRect(204, 10, 180, 72)),
                                              "Proof (pr.)", "proofcheck", "Percent volume (%)", "percentcheck");
    m_ounceStyle = group("Display &ounces:", page, QRect(12, 94, 180, 72));
    std::tie(m_decimal, m_fraction) =
        choicePair(m_ounceStyle, "Decimal (3.25)", "decimalcheck", "Fraction (3\xBC)", "fractioncheck");
    std::tie(m_kilograms, m_pounds) = choicePair(group("&Body weight", page, QRect(204, 94, 180, 72)),
                                                 "Kilograms (kg)", "kilocheck", "Pounds (lb.)", "poundcheck");
    // toggled fires on both checking and unchecking. Watching only the ounces button therefore
    // catches a switch in either direction.
    connect(m_ounces, &QRadioButton::toggled, this, &OptionsDialog::liquidUnitToggled);
    return page;
}

QWidget *OptionsDialog::buildDisplayPage()
{
    auto *page = new QWidget;
    QGroupBox *motifs = group("&Motif", page, QRect(12, 8, 150, 176));
    m_motif = new QButtonGroup(page);
    // Buttons get ids 1 to 7, matching the record's motif value, and object names "H1" to "H7".
    for (int m = 1; m <= 7; ++m)
        m_motif->addButton(radio(kMotifs[m - 1], ("H" + std::to_string(m)).c_str(), motifs,
                                 QRect(12, 20 + 22 * (m - 1), 130, 20)),
                           m);
    m_markTerms = check("Mark terms of Barman's Dictionary*", "HyperCheck", page, QRect(172, 12, 220, 20));
    m_block = check("Instructions text in block type", "CheckBlock", page, QRect(172, 34, 220, 20));
    m_center = check("Center ingredients text", "CheckCenter", page, QRect(172, 56, 220, 20));
    m_backgroundGraphics = check("Background graphics*", "CheckSlow", page, QRect(172, 78, 220, 20));
    m_flickerFree = check("Flicker-free scrolling*", "CheckmitBitmap", page, QRect(172, 100, 220, 20));
    std::tie(m_dark, m_light) =
        choicePair(group("&Text background", page, QRect(172, 124, 106, 72)), "Dark", "B1Radio", "Light", "b2Radio");
    std::tie(m_hiColour, m_loColour) =
        choicePair(group("&Icon Bar", page, QRect(286, 124, 106, 72)), "Hi-Color", "hi1", "Lo-Color", "hi2");
    auto *note = new QLabel(QStringLiteral("*only for fast computers"), page);
    note->setGeometry(12, 210, 200, 18);
    connect(m_flickerFree, &QCheckBox::toggled, this, &OptionsDialog::flickerFreeToggled);
    // On a low-colour display only motif 7 stays selectable. Dark text background, hi-colour icons
    // and background graphics are disabled. load may still check one of these disabled buttons
    // from the record.
    if (m_lowColour) {
        for (int m = 1; m <= 6; ++m)
            m_motif->button(m)->setEnabled(false);
        m_dark->setEnabled(false);
        m_hiColour->setEnabled(false);
        m_backgroundGraphics->setEnabled(false);
    }
    return page;
}

QWidget *OptionsDialog::buildFontPage()
{
    auto *page = new QWidget;
    m_fontNames = formControl<QListWidget>("Schriftnamelist", page, QRect(12, 26, 220, 130));
    formCaption(QStringLiteral("Font &name:"), page, QRect(12, 8, 200, 18), m_fontNames);
    m_fontSizes = formControl<QListWidget>("Groesselist", page, QRect(244, 26, 60, 130));
    formCaption(QStringLiteral("&Size:"), page, QRect(244, 8, 60, 18), m_fontSizes);
    m_bold = check("&Bold", "CheckFett", page, QRect(316, 26, 76, 20));
    m_italic = check("&Italic", "CheckKursiv", page, QRect(316, 50, 76, 20));
    m_preview = new QLabel(QStringLiteral("Tarvo Cocktails"), page);
    m_preview->setObjectName(QStringLiteral("Vorschau"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setGeometry(12, 166, 380, 68);
    for (QListWidget *list : {m_fontNames, m_fontSizes})
        connect(list, &QListWidget::currentRowChanged, this, &OptionsDialog::refreshPreview);
    for (QCheckBox *box : {m_bold, m_italic})
        connect(box, &QCheckBox::toggled, this, &OptionsDialog::refreshPreview);
    return page;
}

// Private families are left out, as are families that come only in fixed sizes.
QStringList OptionsDialog::scalableFonts()
{
    QStringList fonts;
    for (const QString &family : QFontDatabase::families())
        if (QFontDatabase::isScalable(family) && !QFontDatabase::isPrivateFamily(family))
            fonts << family;
    return fonts;
}

void OptionsDialog::load(const Options &o)
{
    m_photos->setChecked(o.displayPhotos != 0);
    // Inverted: a recentreDialogs of 0 means the position is saved, so the box is checked.
    m_savePosition->setChecked(o.recentreDialogs == 0);
    m_quickHelp->setChecked(o.quickHelp != 0);
    m_sounds->setChecked(o.sounds != 0);
    m_voice->setChecked(o.voice != 0);
    // A value outside 0 to 2 finds no button, and the music buttons keep their previous state.
    if (QAbstractButton *b = m_music->button(o.backgroundMusic))
        b->setChecked(true);

    m_dashDivisor = o.dashDivisor;
    // Any stored factor other than the ounce factor is shown as centilitres. result writes the
    // normalised value back.
    m_shownUnitFactor = o.liquidUnitFactor == kOunceFactor ? kOunceFactor : kCentilitreFactor;
    {
        // Blocks the ounces button's toggled signal while the unit radio is set. liquidUnitToggled
        // therefore does not run mid-load; the dash box, label and ounce-style box are set
        // explicitly just below.
        const QSignalBlocker blocker(m_ounces);
        (m_shownUnitFactor == kOunceFactor ? m_ounces : m_centilitres)->setChecked(true);
    }
    m_dashEdit->setText(QString::fromStdString(dashBoxText(m_dashDivisor, m_shownUnitFactor)));
    m_dashLabel->setText(QString::fromStdString(dashUnitLabel(m_shownUnitFactor)));
    m_ounceStyle->setEnabled(m_shownUnitFactor == kOunceFactor);
    (o.alcoholUnit == 2 ? m_percent : m_proof)->setChecked(true);
    (o.decimalOunces != 0 ? m_decimal : m_fraction)->setChecked(true);
    (o.kilograms != 0 ? m_kilograms : m_pounds)->setChecked(true);

    if (QAbstractButton *b = m_motif->button(o.motif))
        b->setChecked(true);
    m_markTerms->setChecked(o.markTerms != 0);
    m_block->setChecked(o.blockInstructions != 0);
    m_center->setChecked(o.centerIngredients != 0);
    m_backgroundGraphics->setChecked(o.backgroundGraphics != 0);
    m_flickerFree->setChecked(o.flickerFree != 0);
    // Background graphics can only be changed when the display is not low-colour and flicker-free
    // scrolling is on. flickerFreeToggled keeps this rule while the dialog is open.
    m_backgroundGraphics->setEnabled(!m_lowColour && o.flickerFree != 0);
    (o.textBackground == 1 ? m_dark : m_light)->setChecked(true);
    (o.hiColourIcons != 0 ? m_hiColour : m_loColour)->setChecked(true);

    // Kept so the preview can still use the record's font when the name is not in the list.
    m_fontName = fromWindows1252(o.fontName);
    select(m_fontNames, m_fontName);
    const QString size = QString::number(o.fontSize);
    // A size missing from the list is inserted in ascending order. For example, if the list holds
    // 12 and 14 and the record says 13, the loop stops at 14's row and 13 goes in before it. Once
    // inserted, the size stays in the list on later loads.
    if (m_fontSizes->findItems(size, Qt::MatchExactly).isEmpty()) {
        int row = 0;
        while (row < m_fontSizes->count() && m_fontSizes->item(row)->text().toInt() < o.fontSize)
            ++row;
        m_fontSizes->insertItem(row, size);
    }
    select(m_fontSizes, size);
    m_bold->setChecked(o.bold != 0);
    m_italic->setChecked(o.italic != 0);
    // Called directly because the selection signals may not fire if the rows did not change.
    refreshPreview();
}

void OptionsDialog::showPage(Page page)
{
    m_pages->setCurrentIndex(page);
}

OptionsDialog::Page OptionsDialog::currentPage() const
{
    return Page(m_pages->currentIndex());
}

int OptionsDialog::liquidUnitFactor() const
{
    // The ounces radio decides the unit. Anything else counts as centilitres.
    return m_ounces->isChecked() ? kOunceFactor : kCentilitreFactor;
}

// Runs on both the check and the uncheck of the ounces button. The ounce-style box is always
// updated, but the dash text is rewritten only when the unit really changed. m_dashDivisor is kept
// as is and only shown in the new unit.
void OptionsDialog::liquidUnitToggled()
{
    const int factor = liquidUnitFactor();
    m_ounceStyle->setEnabled(factor == kOunceFactor);
    if (factor == m_shownUnitFactor)
        return;
    m_shownUnitFactor = factor;
    m_dashEdit->setText(QString::fromStdString(dashBoxText(m_dashDivisor, factor)));
    m_dashLabel->setText(QString::fromStdString(dashUnitLabel(factor)));
}

void OptionsDialog::dashBoxLeft()
{
    // Turns the typed text into a divisor for the current unit and replaces the text with the
    // normalised form. m_dashDivisor is then what a later unit switch redisplays.
    const DashBoxState left = leaveDashBox(m_dashEdit->text().toStdString(), m_dashDivisor, liquidUnitFactor());
    m_dashDivisor = left.divisor;
    m_dashEdit->setText(QString::fromStdString(left.text));
}

void OptionsDialog::flickerFreeToggled(bool on)
{
    // Only a display of 9 bits or more gets here with the box enabled.
    m_backgroundGraphics->setEnabled(on);
}

// With no current list item, the name falls back to m_fontName and the size falls back to 14
// points.
void OptionsDialog::refreshPreview()
{
    const QListWidgetItem *name = m_fontNames->currentItem();
    const QListWidgetItem *size = m_fontSizes->currentItem();
    QFont font(name ? name->text() : m_fontName);
    font.setPointSize(size ? size->text().toInt() : 14);
    font.setBold(m_bold->isChecked());
    font.setItalic(m_italic->isChecked());
    m_preview->setFont(font);
}

Options OptionsDialog::result(const Options &base) const
{
    // Starting from a copy of base keeps every field the dialog does not show.
    Options o = base;
    o.italic = m_italic->isChecked();
    o.bold = m_bold->isChecked();
    // checkedId is -1 when no music button is checked. That is stored as 0.
    o.backgroundMusic = std::uint8_t(std::max(0, m_music->checkedId()));
    o.sounds = m_sounds->isChecked();
    o.voice = m_voice->isChecked();
    o.hiColourIcons = m_hiColour->isChecked();
    // Dark is stored as 1 and light as 2, the values load tests.
    o.textBackground = m_dark->isChecked() ? 1 : 2;
    o.backgroundGraphics = m_backgroundGraphics->isChecked();
    o.centerIngredients = m_center->isChecked();
    o.markTerms = m_markTerms->isChecked();
    o.blockInstructions = m_block->isChecked();
    if (const QListWidgetItem *name = m_fontNames->currentItem())
        o.fontName = storedFontName(toWindows1252(name->text()));
    if (const QListWidgetItem *size = m_fontSizes->currentItem())
        o.fontSize = std::uint8_t(std::clamp(size->text().toInt(), 1, 255));
    o.quickHelp = m_quickHelp->isChecked();
    o.flickerFree = m_flickerFree->isChecked();
    // Stored inverted, as in load.
    o.recentreDialogs = !m_savePosition->isChecked();
    o.alcoholUnit = m_percent->isChecked() ? 2 : 1;
    o.liquidUnitFactor = std::uint8_t(liquidUnitFactor());
    o.decimalOunces = m_decimal->isChecked();
    // Reads the box text directly, so a value typed but not yet confirmed by leaving the box is
    // still taken, in the unit chosen above.
    o.dashDivisor = std::uint8_t(dashDivisorOnOk(m_dashEdit->text().toStdString(), o.liquidUnitFactor));
    o.kilograms = m_kilograms->isChecked();
    o.displayPhotos = m_photos->isChecked();
    // With no motif checked (checkedId -1), the base motif is kept.
    if (m_motif->checkedId() > 0)
        o.motif = std::uint8_t(m_motif->checkedId());
    return o;
}

} // namespace tarvo
