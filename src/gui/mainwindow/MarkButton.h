// The mark button of the main window, which shows the mark symbol.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace tarvo {

// Shows the mark symbol while the recipe shown is marked; a press (also the
// second press of a quick double click, which a widget takes for a press)
// asks to toggle the mark.
class MarkButton : public QLabel {
    Q_OBJECT
public:
    explicit MarkButton(QWidget *parent);

    void setSymbol(const QPixmap &symbol) { m_symbol = symbol; }
    void showMarked(bool marked);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap m_symbol;
};

} // namespace tarvo
