// The 25-segment bar meter of the progress window.
#include "gui/dialogs/SegmentMeter.h"

#include <QPainter>

namespace tarvo {

SegmentMeter::SegmentMeter(QWidget *parent) : QWidget(parent) {}

void SegmentMeter::setMaximum(int maximum)
{
    // A negative maximum becomes 0.
    m_maximum = std::max(0, maximum);
    update();
}

void SegmentMeter::setValue(int value)
{
    // An unchanged value requests no repaint.
    if (value == m_value)
        return;
    m_value = value;
    update();
}

int SegmentMeter::litSegments(int value, int maximum)
{
    if (maximum <= 0)
        return value > 0 ? kSegments : 0;
    const int v = std::clamp(value, 0, maximum);
    // The 64-bit product keeps large values from overflowing. For example, 450 of 900 lights 12
    // segments.
    return static_cast<int>(static_cast<long long>(v) * kSegments / maximum);
}

void SegmentMeter::paintMeter(QPainter &p, const QRect &rect, int value, int maximum)
{
    p.fillRect(rect, Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect.adjusted(0, 0, -1, -1));
    const QRect inner = rect.adjusted(2, 2, -2, -2);
    const int lit = litSegments(value, maximum);
    const QColor purple(128, 0, 128);
    for (int i = 0; i < lit; ++i) {
        const int left = inner.left() + inner.width() * i / kSegments;
        // Bounds come from proportional division, so the 25 segments cover the inner width with
        // the rounding spread out. The fill stops at right-1, leaving a one-pixel white gap after
        // each segment.
        const int right = inner.left() + inner.width() * (i + 1) / kSegments - 1;
        // Shaded from white at the first segment to purple at the last.
        const double t = (i + 1) / double(kSegments);
        const QColor c(255 + int((purple.red() - 255) * t), 255 + int((purple.green() - 255) * t),
                       255 + int((purple.blue() - 255) * t));
        p.fillRect(QRect(QPoint(left, inner.top()), QPoint(right - 1, inner.bottom())), c);
    }
}

void SegmentMeter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintMeter(p, rect(), m_value, m_maximum);
}

} // namespace tarvo
