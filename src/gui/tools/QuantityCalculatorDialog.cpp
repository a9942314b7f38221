// The quantity calculator dialog: amount, units, the scaled lines and copying them.
#include "gui/tools/QuantityCalculatorDialog.h"

#include "core/config/Options.h"
#include "core/records/Database.h"
#include "core/rules/RecipeIngredients.h"
#include "gui/app/Sound.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/tools/UpDownArrows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tarvo {

namespace {

constexpr int kHelpContext = 2410;
constexpr int kOpenSound = 9;
constexpr int kMaxAmount = 9999;

// Builds a titled group box holding `count` caption-less radio buttons in one column and stores
// each in buttons[0..count-1], so the array must have at least `count` slots. The buttons share
// one parent and so exclude each other; setCaptions gives them their text later.
QGroupBox *radioGroup(QWidget *parent, const char *title, QRadioButton **buttons, int count)
{
    auto *group = new QGroupBox(QString::fromLatin1(title), parent);
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(10, 4, 6, 4);
    column->setSpacing(2);
    for (int i = 0; i < count; ++i) {
        buttons[i] = new QRadioButton(group);
        column->addWidget(buttons[i]);
    }
    return group;
}

} // namespace

// Lays out the widgets at fixed positions and wires them: typing, arrow steps and unit clicks all
// end in compute(), and a right click on the dialog or on the lines opens the one menu holding
// Clipboard. No recipe is taken here; load() or showFor() must run before the lines mean anything.
QuantityCalculatorDialog::QuantityCalculatorDialog(Database &database, const Options &options, SoundEffects *sounds,
                                                   DialogEnvironment &env, MessageDialog &messages, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_database(database)
    , m_options(options)
    , m_sounds(sounds)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("MengeDialog"));
    setWindowTitle(QStringLiteral("Calculate Quantity"));
    setHelpContext(kHelpContext);
    setClientSize(470, 330);

    m_amountGroup = new QGroupBox(QStringLiteral("&Quantity"), this);
    m_amountGroup->setGeometry(16, 32, 130, 52);
    m_amountEdit = new QLineEdit(QStringLiteral("1"), m_amountGroup);
    m_amountEdit->setObjectName(QStringLiteral("MengeEdit"));
    // Four characters keep a typed amount at or below kMaxAmount, the same ceiling the arrows
    // clamp to.
    m_amountEdit->setMaxLength(4);
    m_amountEdit->setGeometry(12, 20, 60, 22);
    m_amountArrows = new UpDownArrows(m_amountGroup);
    m_amountArrows->setObjectName(QStringLiteral("UpDown1"));
    m_amountArrows->setGeometry(72, 20, 16, 22);

    QGroupBox *measure = radioGroup(this, "&Measure unit", m_inputUnitButtons.data(), kInputUnits);
    measure->setGeometry(16, 92, 130, 110);
    QGroupBox *display = radioGroup(this, "&Display in", m_outputUnitButtons.data(), kOutputUnits);
    display->setGeometry(16, 210, 130, 88);
    // Names are given after radioGroup has created the buttons: MU1, MU2, … and ausg1, ausg2, …,
    // counting from 1.
    for (int i = 0; i < kInputUnits; ++i)
        m_inputUnitButtons[i]->setObjectName(QStringLiteral("MU%1").arg(i + 1));
    for (int i = 0; i < kOutputUnits; ++i)
        m_outputUnitButtons[i]->setObjectName(QStringLiteral("ausg%1").arg(i + 1));

    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("Namelabel"));
    m_nameLabel->setTextFormat(Qt::PlainText);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(13);
    m_nameLabel->setFont(bold);
    m_nameLabel->setGeometry(158, 34, 270, 20);

    m_textMemo = new QPlainTextEdit(this);
    m_textMemo->setObjectName(QStringLiteral("Ausgabememo"));
    m_textMemo->setReadOnly(true);
    m_textMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_textMemo->setGeometry(158, 58, 270, 226);
    // The filter lets eventFilter keep the focus out of the read-only lines.
    m_textMemo->installEventFilter(this);

    m_okButton = addOkButton(QRect(353, 292, 75, 25));

    m_linesMenu = new QMenu(this);
    m_copyAction = m_linesMenu->addAction(QStringLiteral("Clipboard"));
    m_copyAction->setObjectName(QStringLiteral("copyAction"));
    connect(m_copyAction, &QAction::triggered, this, &QuantityCalculatorDialog::copyLines);
    // Both widgets use the same menu, popped up at the click point mapped to screen coordinates
    // from whichever widget was clicked.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_textMemo)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &at) { m_linesMenu->popup(w->mapToGlobal(at)); });
    }

    connect(m_amountEdit, &QLineEdit::textChanged, this, &QuantityCalculatorDialog::amountChanged);
    // stepNumberField sets the text, so the textChanged link above recomputes; with limits 1 and
    // kMaxAmount, stepping down from 1 stays at 1.
    connect(m_amountArrows, &UpDownArrows::stepped, this,
            [this](int delta) { stepNumberField(m_amountEdit, delta, 1, kMaxAmount); });
    // clicked is not emitted by setChecked, which is why load() calls compute() itself after
    // checking the first buttons.
    for (QRadioButton *b : m_inputUnitButtons)
        connect(b, &QRadioButton::clicked, this, &QuantityCalculatorDialog::compute);
    for (QRadioButton *b : m_outputUnitButtons)
        connect(b, &QRadioButton::clicked, this, &QuantityCalculatorDialog::compute);
}

void QuantityCalculatorDialog::setCaptions()
{
    // A liquid-unit factor of 4 selects the ounce captions; compute() uses the same test for the
    // request.
    const bool ounces = m_options.liquidUnitFactor == 4;
    for (int i = 0; i < kInputUnits; ++i)
        m_inputUnitButtons[i]->setText(fromWindows1252(InputUnitCaption(i, ounces)));
    for (int i = 0; i < kOutputUnits; ++i)
        m_outputUnitButtons[i]->setText(fromWindows1252(OutputUnitCaption(i, ounces)));
}

// Every load starts from the first input and output unit, refreshes the captions in case the
// options changed, and builds a fresh request from the record's ingredients and their liquid
// total. The amount field keeps the text from the last use.
void QuantityCalculatorDialog::load(int record, const QString &name)
{
    m_inputUnitButtons[0]->setChecked(true);
    m_outputUnitButtons[0]->setChecked(true);
    setCaptions();

    m_request = QuantityRequest{};
    m_request.recipeName = toWindows1252(name);
    m_request.ingredients = RecipeIngredientsAt(m_database, record);
    m_request.liquidTotal = LiquidTotal(m_request.ingredients);
    compute();
    // The scroll bar is decided once per load, from the lines of that first computation; later
    // recomputes leave it as it is.
    updateMemoScrollBar();
}

int QuantityCalculatorDialog::showFor(int record, const QString &name)
{
    load(record, name);
    return exec();
}

void QuantityCalculatorDialog::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    // Focus plus selection put the cursor in the amount so that typing replaces it.
    m_amountEdit->setFocus();
    m_amountEdit->selectAll();
    if (m_sounds)
        m_sounds->play(false, kOpenSound, {m_options.sounds != 0, m_options.voice != 0});
}

// Index of the first checked button; a group with none checked counts as its first unit, 0.
int QuantityCalculatorDialog::checkedIndex(const QRadioButton *const *buttons, int count) const
{
    for (int i = 0; i < count; ++i)
        if (buttons[i]->isChecked())
            return i;
    return 0;
}

void QuantityCalculatorDialog::compute()
{
    const std::string text = toWindows1252(m_amountEdit->text());
    m_request.amount = QuantityAmount(text);
    // Text whose number is 0 or no number at all, such as "0" or "abc", is replaced by "1"; the
    // blocker keeps this setText from re-entering compute() through textChanged.
    if (NonNegativeNumber(text) <= 0) {
        const QSignalBlocker blocker(m_amountEdit);
        m_amountEdit->setText(QStringLiteral("1"));
    }
    m_request.inputUnit = checkedIndex(m_inputUnitButtons.data(), kInputUnits);
    m_request.outputUnit = checkedIndex(m_outputUnitButtons.data(), kOutputUnits);
    m_request.ounces = m_options.liquidUnitFactor == 4;
    m_request.dashDivisor = m_options.dashDivisor;
    m_result = CalculateQuantities(m_request);
    m_nameLabel->setText(fromWindows1252(m_result.headline));
    // The trailing newline is cut so the memo holds no empty last block, which would also be
    // counted by updateMemoScrollBar.
    QString lines = fromWindows1252(m_result.lines);
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    m_textMemo->setPlainText(lines);
    // Re-enables what amountChanged disabled for an empty field.
    m_copyAction->setEnabled(true);
}

void QuantityCalculatorDialog::amountChanged(const QString &text)
{
    // An empty field is the only text that skips compute(), so the user can clear it before typing
    // a new number.
    if (!text.isEmpty()) {
        compute();
        return;
    }
    // No amount, no result: an old one would read as the answer to nothing.
    m_result = QuantityResult{};
    m_nameLabel->clear();
    m_textMemo->clear();
    m_copyAction->setEnabled(false);
}

void QuantityCalculatorDialog::updateMemoScrollBar()
{
    const int lineHeight = QFontMetrics(m_textMemo->font()).height(); // the height of a line of "A"
    // Whole lines that fit: with a 226-pixel memo and 16-pixel lines, 14 fit, so a 15th block
    // turns the bar on. A zero line height leaves 0 fitting, so any text shows the bar.
    const int fitting = lineHeight > 0 ? m_textMemo->height() / lineHeight : 0;
    m_textMemo->setVerticalScrollBarPolicy(m_textMemo->blockCount() > fitting ? Qt::ScrollBarAlwaysOn
                                                                              : Qt::ScrollBarAlwaysOff);
}

void QuantityCalculatorDialog::copyLines()
{
    // Copies the result as last computed, which is empty after amountChanged has cleared it.
    QApplication::clipboard()->setText(fromWindows1252(QuantityClipboardText(m_result)));
    m_messages.inform(QStringLiteral("The text has been copied to the clipboard."));
}

bool QuantityCalculatorDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The list is only read: entering it hands the focus back to the amount.
    if (watched == m_textMemo && event->type() == QEvent::FocusIn) {
        m_amountEdit->setFocus();
        // Returning true consumes the FocusIn so the memo never keeps the focus.
        return true;
    }
    return SkinnedDialog::eventFilter(watched, event);
}

} // namespace tarvo
