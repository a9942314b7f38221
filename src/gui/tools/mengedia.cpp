/*
 * Scales a recipe's ingredients to an entered quantity and lists the amounts in a chosen unit.
 * load() resets the radio choices, captions and request, then reads the recipe's ingredients when
 * the database is open and the record can be reached, and Compute() fills the headline and lines.
 * After that, each edit of the amount, each radio click and each up-down step recomputes.
 * m_request is shared state: load() sets its recipe part, and Compute() rewrites the amount, units
 * and options every time. m_result keeps the last output for the clipboard item.
 */
#include "gui/tools/mengedia.h"

#include "core/records/Database.h"
#include "core/rules/RecipeIngredients.h"
#include "gui/app/AppContext.h"
#include "gui/app/Latin1.h"
#include "gui/app/Sound.h"
#include "gui/dialogs/Meldung.h"
#include "gui/tools/UpDown.h"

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
// Up-down bound, in step with the four characters MengeEdit accepts.
constexpr int kMaxAmount = 9999;

// Builds a titled group of `count` stacked radio buttons and writes each one into
// buttons[0..count-1], so the caller's array needs at least `count` slots. The captions come later
// from setCaptions().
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

TMengeDialog::TMengeDialog(AppContext &ctx, TMeldungDialog &messages, QWidget *parent)
    : TOwnFenster(ctx.dialogs, parent)
    , m_ctx(ctx)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("MengeDialog"));
    setWindowTitle(QStringLiteral("Calculate Quantity"));
    setHelpContext(kHelpContext);
    useFormFont();
    setClientSize(470, 330);

    MengeGroup = new QGroupBox(QStringLiteral("&Quantity"), this);
    MengeGroup->setGeometry(16, 32, 130, 52);
    MengeEdit = new QLineEdit(QStringLiteral("1"), MengeGroup);
    MengeEdit->setObjectName(QStringLiteral("MengeEdit"));
    MengeEdit->setMaxLength(4);
    MengeEdit->setGeometry(12, 20, 60, 22);
    UpDown1 = new TUpDown(MengeGroup);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(72, 20, 16, 22);

    QGroupBox *measure = radioGroup(this, "&Measure unit", MU.data(), kInputUnits);
    measure->setGeometry(16, 92, 130, 110);
    QGroupBox *display = radioGroup(this, "&Display in", ausg.data(), kOutputUnits);
    display->setGeometry(16, 210, 130, 88);
    for (int i = 0; i < kInputUnits; ++i)
        MU[i]->setObjectName(QStringLiteral("MU%1").arg(i + 1));
    for (int i = 0; i < kOutputUnits; ++i)
        ausg[i]->setObjectName(QStringLiteral("ausg%1").arg(i + 1));

    Namelabel = new QLabel(this);
    Namelabel->setObjectName(QStringLiteral("Namelabel"));
    Namelabel->setTextFormat(Qt::PlainText);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(13);
    Namelabel->setFont(bold);
    Namelabel->setGeometry(158, 34, 270, 20);

    Ausgabememo = new QPlainTextEdit(this);
    Ausgabememo->setObjectName(QStringLiteral("Ausgabememo"));
    Ausgabememo->setReadOnly(true);
    Ausgabememo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Ausgabememo->setGeometry(158, 58, 270, 226);
    // Lets eventFilter see the memo's focus events.
    Ausgabememo->installEventFilter(this);

    OkButton = addOkButton(QRect(353, 292, 75, 25));

    PanelPopup = new QMenu(this);
    Zwischenablage1 = PanelPopup->addAction(QStringLiteral("Clipboard"));
    connect(Zwischenablage1, &QAction::triggered, this, &TMengeDialog::Zwischenablage1Click);
    // The dialog and the memo open the same popup at the cursor, and the memo's built-in text menu
    // is replaced by it.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(Ausgabememo)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &at) { PanelPopup->popup(w->mapToGlobal(at)); });
    }

    connect(MengeEdit, &QLineEdit::textChanged, this, &TMengeDialog::MengeEditChange);
    // Steps go to stepNumberField with 1 and kMaxAmount as its bound arguments.
    connect(UpDown1, &TUpDown::stepped, this, [this](int delta) { stepNumberField(MengeEdit, delta, 1, kMaxAmount); });
    // clicked fires only for the button the user picked, so one switch gives one Compute; toggled
    // would fire for both the old button and the new one.
    for (QRadioButton *b : MU)
        connect(b, &QRadioButton::clicked, this, &TMengeDialog::Compute);
    for (QRadioButton *b : ausg)
        connect(b, &QRadioButton::clicked, this, &TMengeDialog::Compute);
}

void TMengeDialog::setCaptions()
{
    // A liquidUnitFactor of 4 picks the ounce captions; any other value picks the others.
    const bool ounces = m_ctx.options.liquidUnitFactor == 4;
    for (int i = 0; i < kInputUnits; ++i)
        MU[i]->setText(fromLatin1(InputUnitCaption(i, ounces)));
    for (int i = 0; i < kOutputUnits; ++i)
        ausg[i]->setText(fromLatin1(OutputUnitCaption(i, ounces)));
}

void TMengeDialog::load(int record, const QString &name)
{
    // Every load starts from the first unit of each group, so an earlier choice does not carry
    // over.
    MU[0]->setChecked(true);
    ausg[0]->setChecked(true);
    setCaptions();

    Database &db = m_ctx.database;
    // Clears the previous recipe. If the database is closed, the record is not positive or go()
    // fails, the ingredient list stays empty and Compute still runs on it.
    m_request = QuantityRequest{};
    m_request.recipeName = latin1(name);
    if (db.isOpen() && record > 0 && db.recipes().table().go(static_cast<std::uint32_t>(record)))
        m_request.ingredients = CurrentRecipeIngredients(db);
    m_request.liquidTotal = LiquidTotal(m_request.ingredients);
    Compute();
    // Runs after Compute so that the block count reflects the new lines.
    updateMemoScrollBar();
}

int TMengeDialog::showFor(int record, const QString &name)
{
    load(record, name);
    return exec();
}

void TMengeDialog::showEvent(QShowEvent *event)
{
    TOwnFenster::showEvent(event);
    MengeEdit->setFocus();
    // Selecting the text lets the first keystroke replace the amount.
    MengeEdit->selectAll();
    // The sound service may be absent.
    if (m_ctx.sounds)
        m_ctx.sounds->play(false, kOpenSound, {m_ctx.options.sounds != 0, m_ctx.options.voice != 0});
}

// Returns 0 when no button is checked.
int TMengeDialog::checkedIndex(const QRadioButton *const *buttons, int count) const
{
    for (int i = 0; i < count; ++i)
        if (buttons[i]->isChecked())
            return i;
    return 0;
}

void TMengeDialog::Compute()
{
    const std::string text = latin1(MengeEdit->text());
    // The amount is taken before the check below. When the text gives no positive number (e.g. "0"
    // or "abc"), the field is reset to "1" with its signals blocked so that textChanged does not
    // re-enter Compute, but this pass still uses the amount already read.
    m_request.amount = QuantityAmount(text);
    if (NonNegativeNumber(text) <= 0) {
        const QSignalBlocker blocker(MengeEdit);
        MengeEdit->setText(QStringLiteral("1"));
    }
    m_request.inputUnit = checkedIndex(MU.data(), kInputUnits);
    m_request.outputUnit = checkedIndex(ausg.data(), kOutputUnits);
    // The options are read on every pass, so a changed unit or dash divisor takes effect on the
    // next recompute.
    m_request.ounces = m_ctx.options.liquidUnitFactor == 4;
    m_request.dashDivisor = m_ctx.options.dashDivisor;
    m_result = CalculateQuantities(m_request);
    Namelabel->setText(fromLatin1(m_result.headline));
    QString lines = fromLatin1(m_result.lines);
    // CR LF pairs become LF, and one trailing newline is dropped so the memo shows no empty last
    // line.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    Ausgabememo->setPlainText(lines);
}

void TMengeDialog::MengeEditChange(const QString &text)
{
    // An emptied field does not recompute, so the user can clear it and type a new number.
    if (!text.isEmpty())
        Compute();
}

void TMengeDialog::updateMemoScrollBar()
{
    // Counts the lines that fit: a 226-pixel memo with 16-pixel lines fits 14, so a 15th block
    // turns the bar on. A zero line height counts as fitting none, which turns the bar on for any
    // text.
    const int lineHeight = QFontMetrics(Ausgabememo->font()).height(); // the height of a line of "A"
    const int fitting = lineHeight > 0 ? Ausgabememo->height() / lineHeight : 0;
    Ausgabememo->setVerticalScrollBarPolicy(Ausgabememo->blockCount() > fitting ? Qt::ScrollBarAlwaysOn
                                                                                : Qt::ScrollBarAlwaysOff);
}

void TMengeDialog::Zwischenablage1Click()
{
    QString text = fromLatin1(QuantityClipboardText(m_result));
    // Line ends as this platform's clipboard expects them.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QApplication::clipboard()->setText(text);
    m_messages.Meldungsfenster(QStringLiteral("The text has been copied to the clipboard."), QStringLiteral("Message"), 1,
                               false);
}

bool TMengeDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The list is only read: entering it hands the focus back to the amount.
    if (watched == Ausgabememo && event->type() == QEvent::FocusIn) {
        MengeEdit->setFocus();
        // Returning true consumes the focus event after moving the focus.
        return true;
    }
    return TOwnFenster::eventFilter(watched, event);
}

} // namespace tarvo
