// The About box: picture, release information, scrolling credits and the music.
#include "gui/dialogs/AboutDialog.h"

#include "gui/dialogs/DialogEnvironment.h"
#include "gui/dialogs/DialogFrame.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace tarvo {

namespace {

// Each credit line is drawn in a band this many pixels high.
constexpr int kCreditLineHeight = 16;
// One pixel of scrolling per tick, so the text moves 25 pixels per second.
constexpr int kScrollIntervalMs = 40;

} // namespace

CreditsScroller::CreditsScroller(const QStringList &lines, bool scrolling, QWidget *parent)
    : QWidget(parent), m_lines(lines), m_scrolling(scrolling), m_timer(new QTimer(this))
{
    m_timer->setInterval(kScrollIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &CreditsScroller::advance);
}

int CreditsScroller::contentHeight() const
{
    return static_cast<int>(m_lines.size()) * kCreditLineHeight;
}

// With 18 lines (288 pixels) in a 138-pixel-high widget, the offset cycles through 426 steps. At
// 40 ms a step, one pass takes about 17 seconds.
void CreditsScroller::advance()
{
    // The text enters from below and, once fully gone at the top, starts over.
    m_offset = (m_offset + 1) % (contentHeight() + height());
    update();
}

void CreditsScroller::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A still scroller never starts the timer, so its offset stays 0.
    if (m_scrolling)
        m_timer->start();
}

void CreditsScroller::hideEvent(QHideEvent *event)
{
    // Stopping and resetting on hide makes each showing start with the text entering from below
    // again.
    m_timer->stop();
    m_offset = 0;
    QWidget::hideEvent(event);
}

void CreditsScroller::paintCredits(QPainter &p, const QRect &rect, const QStringList &lines, int offset)
{
    p.fillRect(rect, QColor(20, 20, 40));
    p.setClipRect(rect);
    p.setFont(arialFont(12));
    p.setPen(QColor(255, 240, 200));
    // The text is shifted up by offset pixels. Lines outside rect are cut off by the clip.
    int y = rect.top() - offset;
    for (const QString &line : lines) {
        p.drawText(QRect(rect.left(), y, rect.width(), kCreditLineHeight), Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += kCreditLineHeight;
    }
}

void CreditsScroller::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A scrolling text starts below the visible area.
    paintCredits(p, rect(), m_lines, m_scrolling ? m_offset - height() : 0);
}

QStringList AboutDialog::creditLines()
{
    return {
        QStringLiteral("Tarvo Cocktails"),
        QString(),
        QStringLiteral("Program"),
        QStringLiteral("DORSA software team"),
        QString(),
        QStringLiteral("Recipes and bar lore"),
        QStringLiteral("The Tarvo bar staff"),
        QString(),
        QStringLiteral("Photography"),
        QStringLiteral("The Tarvo studio"),
        QString(),
        QStringLiteral("Music"),
        QStringLiteral("\"Tarvo\" theme"),
        QString(),
        QStringLiteral("Thanks to everyone"),
        QStringLiteral("who tested the drinks."),
        QString(),
        QStringLiteral("Please drink responsibly."),
    };
}

// The members are initialised in their declaration order. m_music and every widget are children of
// this dialog.
AboutDialog::AboutDialog(DialogEnvironment &env, bool noScroll, MusicBackend backend, QWidget *parent)
    : SkinnedDialog(env, parent)
    , m_music(std::move(backend), this)
    , m_credits(new CreditsScroller(creditLines(), !noScroll, this))
    , m_picture(new QLabel(this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("About Tarvo Cocktails"));
    setClientSize(440, 290);

    m_picture->setGeometry(20, 36, 150, 200);
    m_picture->setAlignment(Qt::AlignCenter);
    // Without the picture file, the label stays empty.
    QPixmap picture(env.dataDirectory + QStringLiteral("INTROHI.JPG"));
    if (!picture.isNull())
        m_picture->setPixmap(picture.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    auto *title = new QLabel(QStringLiteral("Tarvo Cocktails"), this);
    title->setFont(arialFont(18, true));
    title->setGeometry(185, 36, 215, 24);
    auto *release = new QLabel(QStringLiteral("Release 14 (02/23/2004)\nDORSA"), this);
    release->setGeometry(185, 62, 215, 30);

    m_credits->setObjectName(QStringLiteral("Credits"));
    m_credits->setGeometry(185, 98, 215, 138);

    m_ok->setObjectName(QStringLiteral("OkButton"));
    m_ok->setDefault(true);
    m_ok->setGeometry(255, 246, 75, 25);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::startMusic(MusicMode mode)
{
    // Plays only when a device starts and the file opens. Otherwise nothing plays.
    if (m_music.startDevice() && m_music.open(environment().dataDirectory + QStringLiteral("TARVO.MID")))
        m_music.startForMode(mode);
}

} // namespace tarvo
