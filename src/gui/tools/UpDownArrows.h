// The pair of small arrow buttons beside a number field.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tarvo {

// The pair of small arrow buttons beside a number field.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget *parent = nullptr);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    // +1 for the upper arrow, -1 for the lower.
    void stepped(int delta);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

// Steps the number in `field` by `delta`, kept between `low` and `high`
// (text that is no number counts as 0).
void stepNumberField(QLineEdit *field, int delta, int low, int high);

} // namespace tarvo
