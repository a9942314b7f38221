// A bar meter of 25 segments shaded from white to purple.
#pragma once

#include <QWidget>

namespace tarvo {

// Bar meter of 25 segments shaded from white to purple, showing a value
// between 0 and a maximum.
class SegmentMeter : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSegments = 25;

    explicit SegmentMeter(QWidget *parent = nullptr);

    void setMaximum(int maximum);
    void setValue(int value);
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }

    // Number of segments lit for a value (the value is clamped to 0..maximum).
    static int litSegments(int value, int maximum);
    static void paintMeter(QPainter &painter, const QRect &rect, int value, int maximum);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_maximum = 100;
    int m_value = 0;
};

} // namespace tarvo
