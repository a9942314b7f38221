// The mark button: the mark symbol, and presses that toggle the mark.
#include "gui/mainwindow/MarkButton.h"

namespace tarvo {

MarkButton::MarkButton(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("Markipanel"));
    setFixedSize(19, 19);
}

void MarkButton::showMarked(bool marked)
{
    if (marked && !m_symbol.isNull())
        setPixmap(m_symbol);
    else
        clear();
}

void MarkButton::mousePressEvent(QMouseEvent *)
{
    emit pressed();
}

} // namespace tarvo
