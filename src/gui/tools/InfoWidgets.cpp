// The text area, picture frame and views shared by the information windows.
#include "gui/tools/InfoWidgets.h"

#include "core/config/Options.h"
#include "core/quantity/Quantity.h"
#include "gui/app/Windows1252.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/dialogs/MessageDialog.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextLayout>

namespace tarvo {

namespace {

// The memo shows lines; the tables keep CR LF.
QString displayText(const std::string &text)
{
    // CR LF is replaced before a lone CR, so each pair becomes one newline: "a\r\nb\rc" gives
    // "a\nb\nc"; in the other order the pair would become two lines.
    QString t = fromWindows1252(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Names and comments come from the tables: plain text, never markup.
QLabel *makeLine(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Plain text means a name containing "<" is shown as written, never read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *makeHeading(QWidget *parent, const char *name)
{
    QLabel *label = makeLine(parent, name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(arialFont(16, true));
    return label;
}

// A picture that cannot be loaded leaves the previous one. Pictures are
// stretched to the frame on displays of more than 100 pixels per inch.
void loadFramePicture(QLabel *frame, const std::string &path)
{
    QPixmap picture;
    // A failed load returns before touching the frame, which is why the previous picture stays.
    if (!picture.load(QString::fromLocal8Bit(path.c_str())))
        return;
    // Falls back to the primary screen when the label is not yet on one; with no screen at all,
    // scaling stays off. At 96 dpi a picture keeps its size, at 120 dpi it is stretched to the
    // frame.
    const QScreen *screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    frame->setScaledContents(screen && screen->logicalDotsPerInch() > 100);
    frame->setPixmap(picture);
}

} // namespace

// Both scroll bars start off; showText turns the vertical one on when the text needs it.
InfoMemo::InfoMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window's own context menu (Clipboard) applies here as well.
    setContextMenuPolicy(Qt::NoContextMenu);
}

// Capacity is height over line height, each kept at least 1: a 160-pixel memo with 16-pixel lines
// holds 10 lines, and a zero-height memo still reports 1.
void InfoMemo::measureCapacity()
{
    const QFontMetrics fm(font());
    // The height of a text line of "A", as the font reports it.
    m_capacity = std::max(1, height() / std::max(1, fm.height()));
}

// The width excludes the frame and the document margin on both sides and leaves no room for a
// scroll bar. Each paragraph is laid out on its own, wrapping at word boundaries or anywhere, and
// counts at least one line, so an empty paragraph between two texts still adds one.
int InfoMemo::wrappedLineCount() const
{
    const qreal available = width() - 2 * frameWidth() - 2 * document()->documentMargin();
    int lines = 0;
    const QStringList paragraphs = toPlainText().split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int n = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(available);
            ++n;
        }
        layout.endLayout();
        lines += std::max(1, n);
    }
    return lines;
}

void InfoMemo::showText(const std::string &text)
{
    setPlainText(displayText(text));
    // With capacity 10, a text wrapping to 12 lines turns the bar on, one of exactly 10 keeps it
    // off.
    setVerticalScrollBarPolicy(wrappedLineCount() > m_capacity ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Each new text starts scrolled to its top.
    verticalScrollBar()->setValue(0);
}

void InfoMemo::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    // Focus passes on only to a target that is set, enabled and visible; otherwise the memo keeps
    // it.
    if (m_focusTarget && m_focusTarget->isEnabled() && m_focusTarget->isVisible())
        m_focusTarget->setFocus(Qt::OtherFocusReason);
}

// The picture is 160 by 120 at the area's top left, the heading starts 172 px in (a 12-pixel gap)
// with the same height, and the memo fills from 128 px down. For (190, 8, 340, 285) the heading is
// at x 362, 168 wide, and the memo at y 136, 157 high.
EntryInfoView::EntryInfoView(QWidget *parent, const QRect &area, const char *picture, const char *heading,
                             const char *memo)
    : m_picture(new QLabel(parent))
    , m_heading(makeHeading(parent, heading))
    , m_memo(new InfoMemo(parent))
{
    m_picture->setObjectName(QLatin1String(picture));
    m_picture->setGeometry(area.left(), area.top(), 160, 120);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_heading->setGeometry(area.left() + 172, area.top(), area.width() - 172, 120);
    m_memo->setObjectName(QLatin1String(memo));
    m_memo->setGeometry(area.left(), area.top() + 128, area.width(), area.height() - 128);
}

void EntryInfoView::show(const std::string &heading, const std::string &text, const std::string &picturePath)
{
    // Name and text are kept in their table encoding; clipboardText builds from these, not from
    // the widgets.
    m_name = heading;
    m_text = text;
    m_heading->setText(fromWindows1252(heading));
    loadFramePicture(m_picture, picturePath);
    m_memo->showText(text);
}

IngredientInfoView::IngredientInfoView(QWidget *parent, const QRect &area)
    : m_name(makeHeading(parent, "Namelabel"))
    , m_alcohol(makeLine(parent, "Prozentlabel"))
    , m_memo(new InfoMemo(parent))
{
    m_name->setGeometry(area.left(), area.top(), area.width(), 24);
    m_alcohol->setGeometry(area.left(), area.top() + 26, area.width(), 18);
    m_memo->setObjectName(QStringLiteral("Ausgabememo"));
    m_memo->setGeometry(area.left(), area.top() + 48, area.width(), area.height() - 48);
}

bool IngredientInfoView::load(Database &database, int code, const Options &options)
{
    std::optional<IngredientInfo> info = ReadIngredientInfo(database, code);
    // Returning here leaves m_info, m_line and all widgets as they were.
    if (!info)
        return false;
    m_info = std::move(*info);
    // The alcohol line is built once per load, in the percent form when alcoholUnit equals
    // kAlcoholPercent, and kept for clipboardText.
    m_line = AlcoholLine(m_info.alkoholText, options.alcoholUnit == kAlcoholPercent);
    m_name->setText(fromWindows1252(m_info.name));
    m_alcohol->setText(fromWindows1252(m_line));
    m_memo->showText(m_info.comment);
    return true;
}

void IngredientInfoView::clear()
{
    // The stored info and line are reset too, so clipboardText afterwards builds from empty name,
    // line and comment.
    m_info = {};
    m_line.clear();
    m_name->clear();
    m_alcohol->clear();
    m_memo->showText({});
}

// The text is converted from Windows-1252 before it goes on the clipboard; the message shown
// afterwards is kClipboardMessage.
void copyToClipboard(const std::string &text, MessageDialog &messages)
{
    QGuiApplication::clipboard()->setText(fromWindows1252(text));
    messages.inform(fromWindows1252(kClipboardMessage));
}

QAction *addCopyItem(QWidget &window, const QString &caption, std::function<std::string()> text,
                     MessageDialog &messages)
{
    auto *copy = new QAction(caption, &window);
    copy->setObjectName(QStringLiteral("copyAction"));
    // With ActionsContextMenu the window's actions form its context menu; the memos defer their
    // menus to their parents, so the item appears there as well.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    window.addAction(copy);
    QObject::connect(copy, &QAction::triggered, &window,
                     [text = std::move(text), &messages] { copyToClipboard(text(), messages); });
    return copy;
}

} // namespace tarvo
