// The small arrow buttons beside a number field, and stepping the number.
#include "gui/tools/UpDownArrows.h"

#include "core/quantity/Quantity.h"
#include "gui/app/Windows1252.h"

#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace tarvo {

UpDownArrows::UpDownArrows(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    // Neither arrow takes the focus, so it stays in the number field; auto-repeat emits stepped
    // again and again while an arrow is held.
    for (QToolButton *b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
    resize(16, 22);
}

void UpDownArrows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The upper arrow gets the rounded-down half and the lower one the rest: a height of 21 gives
    // 10 and 11.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

void stepNumberField(QLineEdit *field, int delta, int low, int high)
{
    // Text "9999" with delta +1 clamps to high; empty text counts as 0, so +1 with low 1 gives
    // "1".
    const int value = NonNegativeNumber(toWindows1252(field->text()));
    field->setText(QString::number(std::clamp(value + delta, low, high)));
}

} // namespace tarvo
