// The program's message box: messages, questions and errors.
#include "gui/dialogs/MessageDialog.h"

#include "gui/dialogs/DialogFrame.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace tarvo {

namespace {

constexpr int kLineHeight = 15;
constexpr int kTextLeft = 21;
constexpr int kTextTop = 36;
constexpr int kTextWidth = 271;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Horizontal centre of the text column, 21 + 271/2 = 156. The buttons are placed around it.
constexpr int kButtonCentre = kTextLeft + kTextWidth / 2;

QString withLineBreaks(QString text)
{
    // CRLF is replaced first so that a pair gives one break, not two. For example, "a\r\nb\rc"
    // becomes "a\nb\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

MessageDialog::MessageDialog(DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_text(new QLabel(this))
    , m_yes(new QPushButton(QStringLiteral("&Yes"), this))
    , m_no(new QPushButton(QStringLiteral("&No"), this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("MeldungDialog"));
    // The width of 340 stays fixed. prepare() recomputes the height for each message.
    setClientSize(340, 161);
    setAlwaysCentre(true);

    m_text->setObjectName(QStringLiteral("Textfeld"));
    // Messages quote recipe and ingredient names: never interpret them as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_yes->setObjectName(QStringLiteral("JaButton"));
    m_no->setObjectName(QStringLiteral("NeinButton"));
    m_ok->setObjectName(QStringLiteral("OkButton"));
    // All three buttons exist from the start. prepare() only shows and enables the ones the kind
    // needs.
    for (QPushButton *b : {m_yes, m_no, m_ok})
        b->resize(kButtonWidth, kButtonHeight);

    // Each button ends the modal loop with its own result code, which ask() compares against.
    connect(m_yes, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(m_no, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(m_ok, &QPushButton::clicked, this, [this] { done(mrOk); });
}

void MessageDialog::prepare(Kind kind, const QString &text, int lines)
{
    const bool yesNo = kind == Kind::Question;
    setWindowTitle(kind == Kind::Question ? QStringLiteral("Question")
                   : kind == Kind::Error  ? QStringLiteral("Error")
                                          : QStringLiteral("Message"));
    const QString shown = withLineBreaks(text);
    m_text->setText(shown);

    // The caller counts the lines; a text that wraps into more gets them, so
    // no part of a message is cut off.
    const QRect needed = QFontMetrics(font()).boundingRect(QRect(0, 0, kTextWidth, 10000),
                                                           Qt::TextWordWrap | Qt::AlignHCenter, shown);
    // For example, a wrapped height of 40 pixels gives ceil(40/15) = 3 lines.
    const int neededLines = static_cast<int>(std::ceil(needed.height() / double(kLineHeight)));
    // At least one line is kept even for an empty text or a count of zero or less.
    const int textHeight = std::max({lines, neededLines, 1}) * kLineHeight;
    m_text->setGeometry(kTextLeft, kTextTop, kTextWidth, textHeight);

    // For example, one line gives a 15-pixel text, a 105-pixel window and buttons at row 64. Three
    // lines give 45, 135 and 94.
    const int clientHeight = textHeight + 90;
    setClientSize(width(), clientHeight);
    const int buttonTop = clientHeight - 41;

    m_yes->setVisible(yesNo);
    // Enabled state is switched along with visibility because keyPressEvent decides Escape's
    // result from m_no->isEnabled().
    m_yes->setEnabled(yesNo);
    m_no->setVisible(yesNo);
    m_no->setEnabled(yesNo);
    m_ok->setVisible(!yesNo);
    m_ok->setEnabled(!yesNo);
    // Enter goes to Yes in a question and to OK otherwise.
    m_yes->setDefault(yesNo);
    m_ok->setDefault(!yesNo);
    // Yes ends 4 pixels left of the centre and No starts 4 pixels right of it. OK is centred at
    // 156 - 37 = 119.
    m_yes->move(kButtonCentre - kButtonWidth - 4, buttonTop);
    m_no->move(kButtonCentre + 4, buttonTop);
    m_ok->move(kButtonCentre - kButtonWidth / 2, buttonTop);
}

void MessageDialog::inform(const QString &text, int lines)
{
    prepare(Kind::Message, text, lines);
    exec();
}

void MessageDialog::error(const QString &text, int lines)
{
    prepare(Kind::Error, text, lines);
    exec();
}

bool MessageDialog::ask(const QString &text, int lines)
{
    prepare(Kind::Question, text, lines);
    // Any other result, including the close box's, gives false.
    return exec() == mrYes;
}

void MessageDialog::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    // The focus is set after the base class has shown the window, on the default button of the
    // current kind.
    if (m_yes->isVisible())
        m_yes->setFocus();
    else
        m_ok->setFocus();
}

void MessageDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape presses the cancel button: "&No" in a question, "OK" otherwise.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only a bare Escape is handled here. With modifiers, the key goes to the base class.
        done(m_no->isEnabled() ? mrNo : mrOk);
        return;
    }
    SkinnedDialog::keyPressEvent(event);
}

} // namespace tarvo
