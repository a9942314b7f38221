// The quantity calculator dialog: amount, units, the scaled lines and copying them.
#include "gui/tools/QuantityCalculatorDialog.h"

#include "core/records/Database.h"
#include "core/rules/RecipeIngredients.h"
#include "gui/app/AppContext.h"
#include "gui/app/Windows1252.h"
#include "gui/app/Sound.h"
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

QuantityCalculatorDialog::QuantityCalculatorDialog(AppContext &ctx, MessageDialog &messages, QWidget *parent)
    : SkinnedDialog(ctx.dialogs, parent)
    , m_ctx(ctx)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("MengeDialog"));
    setWindowTitle(QStringLiteral("Calculate Quantity"));
    setHelpContext(kHelpContext);
    useFormFont();
    setClientSize(470, 330);

    amountGroup = new QGroupBox(QStringLiteral("&Quantity"), this);
    amountGroup->setGeometry(16, 32, 130, 52);
    amountEdit = new QLineEdit(QStringLiteral("1"), amountGroup);
    amountEdit->setObjectName(QStringLiteral("MengeEdit"));
    amountEdit->setMaxLength(4);
    amountEdit->setGeometry(12, 20, 60, 22);
    amountArrows = new UpDownArrows(amountGroup);
    amountArrows->setObjectName(QStringLiteral("UpDown1"));
    amountArrows->setGeometry(72, 20, 16, 22);

    QGroupBox *measure = radioGroup(this, "&Measure unit", inputUnitButtons.data(), kInputUnits);
    measure->setGeometry(16, 92, 130, 110);
    QGroupBox *display = radioGroup(this, "&Display in", outputUnitButtons.data(), kOutputUnits);
    display->setGeometry(16, 210, 130, 88);
    for (int i = 0; i < kInputUnits; ++i)
        inputUnitButtons[i]->setObjectName(QStringLiteral("MU%1").arg(i + 1));
    for (int i = 0; i < kOutputUnits; ++i)
        outputUnitButtons[i]->setObjectName(QStringLiteral("ausg%1").arg(i + 1));

    nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("Namelabel"));
    nameLabel->setTextFormat(Qt::PlainText);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(13);
    nameLabel->setFont(bold);
    nameLabel->setGeometry(158, 34, 270, 20);

    textMemo = new QPlainTextEdit(this);
    textMemo->setObjectName(QStringLiteral("Ausgabememo"));
    textMemo->setReadOnly(true);
    textMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    textMemo->setGeometry(158, 58, 270, 226);
    textMemo->installEventFilter(this);

    okButton = addOkButton(QRect(353, 292, 75, 25));

    linesMenu = new QMenu(this);
    copyAction = linesMenu->addAction(QStringLiteral("Clipboard"));
    connect(copyAction, &QAction::triggered, this, &QuantityCalculatorDialog::copyLines);
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(textMemo)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &at) { linesMenu->popup(w->mapToGlobal(at)); });
    }

    connect(amountEdit, &QLineEdit::textChanged, this, &QuantityCalculatorDialog::amountChanged);
    connect(amountArrows, &UpDownArrows::stepped, this, [this](int delta) { stepNumberField(amountEdit, delta, 1, kMaxAmount); });
    for (QRadioButton *b : inputUnitButtons)
        connect(b, &QRadioButton::clicked, this, &QuantityCalculatorDialog::compute);
    for (QRadioButton *b : outputUnitButtons)
        connect(b, &QRadioButton::clicked, this, &QuantityCalculatorDialog::compute);
}

void QuantityCalculatorDialog::setCaptions()
{
    const bool ounces = m_ctx.options.liquidUnitFactor == 4;
    for (int i = 0; i < kInputUnits; ++i)
        inputUnitButtons[i]->setText(fromWindows1252(InputUnitCaption(i, ounces)));
    for (int i = 0; i < kOutputUnits; ++i)
        outputUnitButtons[i]->setText(fromWindows1252(OutputUnitCaption(i, ounces)));
}

void QuantityCalculatorDialog::load(int record, const QString &name)
{
    inputUnitButtons[0]->setChecked(true);
    outputUnitButtons[0]->setChecked(true);
    setCaptions();

    m_request = QuantityRequest{};
    m_request.recipeName = toWindows1252(name);
    m_request.ingredients = RecipeIngredientsAt(m_ctx.database, record);
    m_request.liquidTotal = LiquidTotal(m_request.ingredients);
    compute();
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
    amountEdit->setFocus();
    amountEdit->selectAll();
    if (m_ctx.sounds)
        m_ctx.sounds->play(false, kOpenSound, {m_ctx.options.sounds != 0, m_ctx.options.voice != 0});
}

int QuantityCalculatorDialog::checkedIndex(const QRadioButton *const *buttons, int count) const
{
    for (int i = 0; i < count; ++i)
        if (buttons[i]->isChecked())
            return i;
    return 0;
}

void QuantityCalculatorDialog::compute()
{
    const std::string text = toWindows1252(amountEdit->text());
    m_request.amount = QuantityAmount(text);
    if (NonNegativeNumber(text) <= 0) {
        const QSignalBlocker blocker(amountEdit);
        amountEdit->setText(QStringLiteral("1"));
    }
    m_request.inputUnit = checkedIndex(inputUnitButtons.data(), kInputUnits);
    m_request.outputUnit = checkedIndex(outputUnitButtons.data(), kOutputUnits);
    m_request.ounces = m_ctx.options.liquidUnitFactor == 4;
    m_request.dashDivisor = m_ctx.options.dashDivisor;
    m_result = CalculateQuantities(m_request);
    nameLabel->setText(fromWindows1252(m_result.headline));
    QString lines = fromWindows1252(m_result.lines);
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    textMemo->setPlainText(lines);
    copyAction->setEnabled(true);
}

void QuantityCalculatorDialog::amountChanged(const QString &text)
{
    if (!text.isEmpty()) {
        compute();
        return;
    }
    // No amount, no result: an old one would read as the answer to nothing.
    m_result = QuantityResult{};
    nameLabel->clear();
    textMemo->clear();
    copyAction->setEnabled(false);
}

void QuantityCalculatorDialog::updateMemoScrollBar()
{
    const int lineHeight = QFontMetrics(textMemo->font()).height(); // the height of a line of "A"
    const int fitting = lineHeight > 0 ? textMemo->height() / lineHeight : 0;
    textMemo->setVerticalScrollBarPolicy(textMemo->blockCount() > fitting ? Qt::ScrollBarAlwaysOn
                                                                                : Qt::ScrollBarAlwaysOff);
}

void QuantityCalculatorDialog::copyLines()
{
    QApplication::clipboard()->setText(fromWindows1252(QuantityClipboardText(m_result)));
    m_messages.inform(QStringLiteral("The text has been copied to the clipboard."));
}

bool QuantityCalculatorDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The list is only read: entering it hands the focus back to the amount.
    if (watched == textMemo && event->type() == QEvent::FocusIn) {
        amountEdit->setFocus();
        return true;
    }
    return SkinnedDialog::eventFilter(watched, event);
}

} // namespace tarvo
