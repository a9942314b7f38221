// The mark button: the mark symbol, and presses that toggle the mark.
#include "gui/mainwindow/MarkButton.h"

#include <QImage>
#include <QPainter>

namespace tarvo {

MarkButton::MarkButton(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("Markipanel"));
    setFixedSize(19, 19);
}

void MarkButton::setSymbol(const QPixmap &symbol)
{
    m_symbol = symbol;
    m_unmarkedSymbol = QPixmap();
    if (symbol.isNull())
        return;
    // Unmarked, the box shows the symbol faint: an empty face-coloured square
    // looked like a picture that failed to load.
    QImage faint(symbol.size(), QImage::Format_ARGB32_Premultiplied);
    faint.fill(Qt::transparent);
    QPainter p(&faint);
    p.setOpacity(0.3);
    p.drawPixmap(0, 0, symbol);
    p.end();
    m_unmarkedSymbol = QPixmap::fromImage(faint);
}

void MarkButton::showMarked(bool marked)
{
    const QPixmap &shown = marked ? m_symbol : m_unmarkedSymbol;
    if (shown.isNull())
        clear();
    else
        setPixmap(shown);
}

void MarkButton::mousePressEvent(QMouseEvent *)
{
    emit pressed();
}

} // namespace tarvo
