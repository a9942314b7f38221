// The mark button of the main window, which shows the mark symbol.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace tarvo {

// Shows the mark symbol while the recipe shown is marked, faint while it is
// not; a press (also the
// second press of a quick double click, which a widget takes for a press)
// asks to toggle the mark.
class MarkButton : public QLabel {
    Q_OBJECT
public:
    explicit MarkButton(QWidget *parent);

    void setSymbol(const QPixmap &symbol);
    void showMarked(bool marked);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap m_symbol;
    QPixmap m_unmarkedSymbol;
};

} // namespace tarvo
