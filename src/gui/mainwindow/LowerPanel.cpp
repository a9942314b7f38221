// The main window's lower panel: frame skin, title banner and scroll buttons.
#include "gui/mainwindow/LowerPanel.h"

#include "gui/mainwindow/MainFrame.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tarvo {

namespace {

// Where a name that fills the banner starts.
constexpr int kBannerNameInset = 14;

} // namespace

LowerPanel::LowerPanel(QWidget *parent)
    : QWidget(parent)
{
    // Mouse tracking gives move events without a pressed button, which hover highlighting of the
    // scroll buttons needs.
    setObjectName(QStringLiteral("UntenPaintBox"));
    setMouseTracking(true);
    setAutoFillBackground(false);
}

void LowerPanel::setFramePictures(const FramePictures &pictures)
{
    m_pictures = pictures;
    update();
}

void LowerPanel::setBannerName(const QString &name)
{
    m_name = name;
    update(bannerRect());
}

void LowerPanel::setBannerFont(const QFont &displayFont)
{
    m_bannerFont = displayFont;
    // Tries the sizes from largest down and keeps the first whose line height is at most 35
    // pixels; if none fits, the font stays at 16 points.
    for (int size : {22, 20, 18, 16}) {
        m_bannerFont.setPointSize(size);
        if (QFontMetrics(m_bannerFont).height() <= 35)
            break;
    }
    update(bannerRect());
}

void LowerPanel::setScrollable(bool scrollable)
{
    if (scrollable == m_scrollable)
        return;
    m_scrollable = scrollable;
    // When the buttons disappear, a hand cursor left from hovering over them is reset.
    if (!scrollable && cursor().shape() != Qt::ArrowCursor)
        unsetCursor();
    update(scrollDownRect().united(scrollUpRect()));
}

QRect LowerPanel::scrollDownRect() const
{
    // The buttons are centred within a 320-pixel-wide band: for a width of 720, a is 200 and the
    // down button spans x 438 to 462, 32 to 17 pixels above the bottom.
    const int a = (width() - 320) / 2;
    return QRect(QPoint(a + 238, height() - 32), QPoint(a + 262, height() - 17));
}

QRect LowerPanel::scrollUpRect() const
{
    const int a = (width() - 320) / 2;
    return QRect(QPoint(a + 264, height() - 32), QPoint(a + 288, height() - 17));
}

QRect LowerPanel::bannerRect() const
{
    return tarvo::bannerRect(width());
}

void LowerPanel::clearHover()
{
    // (-1, -1) lies outside both button rectangles, so this clears both hover flags and restores
    // the cursor.
    if (m_scrollable)
        trackHover(QPoint(-1, -1));
}

void LowerPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

void LowerPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Until a complete picture set arrives, the panel is filled with the button colour instead of
    // the skin.
    if (m_pictures.isComplete())
        paintMainFrame(p, size(), m_pictures, palette());
    else
        p.fillRect(rect(), palette().color(QPalette::Button));
    paintBanner(p);
    if (m_scrollable) {
        paintScrollButton(p, scrollDownRect(), true, m_hoverDown);
        paintScrollButton(p, scrollUpRect(), false, m_hoverUp);
    }
}

QString LowerPanel::bannerText() const
{
    const QFontMetrics fm(m_bannerFont);
    // The room between the ridges' shortest ends, less the slant of italics.
    int room = bannerRect().width() - 2 * kBannerNameInset - 2;
    if (m_bannerFont.italic())
        room -= fm.horizontalAdvance(QLatin1Char('a')) / 2;
    return fm.elidedText(m_name, Qt::ElideRight, std::max(0, room));
}

void LowerPanel::paintBanner(QPainter &p)
{
    const QRect banner = bannerRect();
    if (banner.width() <= 0)
        return;
    p.save();
    p.translate(banner.topLeft());
    const int w = banner.width();
    const QFontMetrics fm(m_bannerFont);
    const QString name = bannerText();
    int t = fm.horizontalAdvance(name);
    if (m_bannerFont.italic())
        t += fm.horizontalAdvance(QLatin1Char('a')) / 2;
    // The name is centred, taking the italic allowance into account; when that leaves less than 8
    // pixels of margin it starts at the fixed inset instead.
    int x = (w - t) / 2;
    if (x < 8)
        x = kBannerNameInset;

    // The engraved ridge left and right of the name, continuing the frame's band.
    const QPalette &pal = palette();
    if (!name.isEmpty()) {
        // Ridges stop 8 pixels short of the text on either side, mirrored about the banner's
        // centre; with no name one ridge spans the whole width.
        paintRidge(p, pal, 0, x - 8, 19);
        paintRidge(p, pal, w - x + 8, w - 1, 19);
    } else {
        paintRidge(p, pal, 0, w - 1, 19);
    }

    // Clipping to the mirrored text span keeps a long name from painting over the ridges.
    p.setClipRect(QRect(QPoint(x, 0), QPoint(w - x + 1, 36)));
    p.setFont(m_bannerFont);
    const int baseline = fm.ascent();
    p.setPen(Qt::black);
    // The black copy, offset by 2 pixels, is drawn first so the white text lies over it as a
    // shadow.
    p.drawText(x + 2, 4 + baseline, name);
    p.setPen(Qt::white);
    p.drawText(x, 2 + baseline, name);
    p.restore();
}

void LowerPanel::paintScrollButton(QPainter &p, const QRect &r, bool down, bool hover)
{
    const QPalette &pal = palette();
    p.fillRect(r, pal.color(QPalette::Button));
    // The raised bevel is drawn only while the pointer is over the button.
    if (hover) {
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    const int l = r.left(), t = r.top();
    p.setPen(pal.color(QPalette::ButtonText));
    if (down) {
        p.drawLine(l + 4, t + 4, l + 12, t + 12);
        p.drawLine(l + 12, t + 12, l + 20, t + 4);
        p.drawLine(l + 20, t + 4, l + 4, t + 4);
    } else {
        p.drawLine(l + 4, t + 12, l + 12, t + 4);
        p.drawLine(l + 12, t + 4, l + 20, t + 12);
        p.drawLine(l + 20, t + 12, l + 4, t + 12);
    }
    p.setPen(hover ? QColor(Qt::green) : pal.color(QPalette::Dark));
    // Seven rows shrinking by one pixel per side fill the arrow: 13 pixels wide at its base down
    // to 1 at its tip, green while hovered.
    for (int i = 0; i <= 6; ++i) {
        const int row = down ? t + 5 + i : t + 11 - i;
        p.drawLine(l + 6 + i, row, l + 18 - i, row);
    }
}

void LowerPanel::trackHover(const QPoint &pos)
{
    const bool down = scrollDownRect().contains(pos);
    const bool up = scrollUpRect().contains(pos);
    // Repaints and cursor changes happen only when a hover flag actually flips.
    if (down == m_hoverDown && up == m_hoverUp)
        return;
    m_hoverDown = down;
    m_hoverUp = up;
    if (down || up)
        setCursor(m_handCursor);
    else
        unsetCursor();
    update(scrollDownRect().united(scrollUpRect()));
}

void LowerPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_scrollable)
        trackHover(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void LowerPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        // Emitted for every left press, with both flags false when the press hits neither button,
        // and even while the buttons are hidden.
        emit scrollPressed(scrollDownRect().contains(pos), scrollUpRect().contains(pos));
    }
    QWidget::mousePressEvent(event);
}

} // namespace tarvo
