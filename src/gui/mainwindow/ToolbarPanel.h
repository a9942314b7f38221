// The toolbar with its high-colour and low-colour sets of eleven buttons.
#pragma once

#include <QIcon>
#include <QWidget>

#include <array>

class QMenu;
class QToolButton;

namespace tarvo {

// The toolbar with its two button sets of eleven buttons each (the
// high-colour set MyButton1..11 and the low-colour set ExplorerButton1..11);
// only one set is visible. Button n of both sets shares hint and action.
class ToolbarPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtons = 11;
    static constexpr int kHeight = 52;

    explicit ToolbarPanel(QWidget *parent = nullptr);

    // Glyph of button n (1-based) in each set.
    void setGlyphs(const std::array<QIcon, kButtons> &hiColour, const std::array<QIcon, kButtons> &loColour);
    // WelcheButtons: the high-colour set when hiColour, else the low-colour set.
    void showButtonSet(bool hiColour);
    // Button 10 opens this menu instead of acting on a click.
    void setPrintMenu(QMenu *menu);
    void setHintsEnabled(bool on);
    void setButtonEnabled(int n, bool on);

    // The two buttons n (1-based) of both sets.
    QToolButton *hiButton(int n) const { return m_hi[n - 1]; }
    QToolButton *loButton(int n) const { return m_lo[n - 1]; }
    int pitch() const { return m_pitch; }

    static QString hint(int n);

signals:
    void buttonClicked(int n);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void spaceButtons();

    std::array<QToolButton *, kButtons> m_hi{};
    std::array<QToolButton *, kButtons> m_lo{};
    int m_pitch = 0;
    bool m_hintsEnabled = true;
};

} // namespace tarvo
