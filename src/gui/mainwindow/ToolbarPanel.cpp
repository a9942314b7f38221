// The main window's toolbar: its two button sets, hints, spacing and painting.
#include "gui/mainwindow/ToolbarPanel.h"

#include "gui/mainwindow/ShortHint.h"

#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace tarvo {

namespace {

// Indexed by button number minus one, so hint(n) expects n from 1 to kButtons. The array size
// makes the compiler reject more than eleven texts.
const char *const kHints[ToolbarPanel::kButtons] = {
    "Add new recipe",       "Edit current recipe",  "Define search criteria",
    "Clear search criteria", "Set up your Home Bar", "Cocktail Assistant",
    "Calculate quantity",   "BAC Assistant",        "Barman's Dictionary",
    "Print recipes or Bar Menu", "Options",
};

// n is 1-based and goes into the object name, e.g. "MyButton" and 3 give "MyButton3". With
// NoFocus, clicking a button leaves the keyboard focus where it was.
QToolButton *makeButton(QWidget *parent, int n, const char *setName)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(setName)).arg(n));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The fourth high-colour button is two pixels lower than the others.
    const int height = (n == 4 && QLatin1String(setName) == QLatin1String("MyButton")) ? 42 : 44;
    button->setFixedSize(48, height);
    button->setIconSize(QSize(40, 36));
    return button;
}

} // namespace

// hint(3) returns kHints[2], "Define search criteria".
QString ToolbarPanel::hint(int n)
{
    return QString::fromLatin1(kHints[n - 1]);
}

ToolbarPanel::ToolbarPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(kHeight);
    // Both sets are built together, and button n of each gets the same tip and the same signal.
    // Button 10 emits no buttonClicked, because setPrintMenu gives it a popup menu instead.
    for (int n = 1; n <= kButtons; ++n) {
        m_hi[n - 1] = makeButton(this, n, "MyButton");
        m_lo[n - 1] = makeButton(this, n, "ExplorerButton");
        for (QToolButton *b : {m_hi[n - 1], m_lo[n - 1]}) {
            b->setToolTip(hint(n));
            if (n != 10)
                connect(b, &QToolButton::clicked, this, [this, n] { emit buttonClicked(n); });
        }
    }
    // One filter, owned by the panel, serves all 22 buttons.
    auto *hints = new ShortHint(this);
    for (int i = 0; i < kButtons; ++i) {
        hints->attach(m_hi[i]);
        hints->attach(m_lo[i]);
    }
    // m_pitch starts at 0, so this first spaceButtons call always places the buttons.
    showButtonSet(true);
    spaceButtons();
}

// Icon i of each array goes to button i + 1 of its own set.
void ToolbarPanel::setGlyphs(const std::array<QIcon, kButtons> &hiColour, const std::array<QIcon, kButtons> &loColour)
{
    for (int i = 0; i < kButtons; ++i) {
        m_hi[i]->setIcon(hiColour[i]);
        m_lo[i]->setIcon(loColour[i]);
    }
}

void ToolbarPanel::showButtonSet(bool hiColour)
{
    for (int i = 0; i < kButtons; ++i) {
        m_hi[i]->setVisible(hiColour);
        m_lo[i]->setVisible(!hiColour);
    }
}

void ToolbarPanel::setPrintMenu(QMenu *menu)
{
    for (QToolButton *b : {m_hi[9], m_lo[9]}) {
        b->setMenu(menu);
        b->setPopupMode(QToolButton::InstantPopup);
    }
}

// An empty tip turns the hint off, because ShortHint ignores widgets whose tip is empty. Turning
// hints on again restores the fixed texts from kHints.
void ToolbarPanel::setHintsEnabled(bool on)
{
    m_hintsEnabled = on;
    for (int n = 1; n <= kButtons; ++n) {
        m_hi[n - 1]->setToolTip(on ? hint(n) : QString());
        m_lo[n - 1]->setToolTip(on ? hint(n) : QString());
    }
}

// n is 1-based. Both sets change together, so switching sets keeps each button's enabled state.
void ToolbarPanel::setButtonEnabled(int n, bool on)
{
    m_hi[n - 1]->setEnabled(on);
    m_lo[n - 1]->setEnabled(on);
}

// A panel 700 pixels wide gets pitch 56, so button 11 sits at x = 5 + 56·10 = 565. At 701 the
// pitch is 65 and it moves to 655. An unchanged pitch returns early, so resizes within one range
// move nothing.
void ToolbarPanel::spaceButtons()
{
    // Wider windows spread the buttons further apart.
    const int pitch = width() <= 700 ? 56 : 65;
    if (pitch == m_pitch)
        return;
    m_pitch = pitch;
    for (int n = 1; n <= kButtons; ++n) {
        m_hi[n - 1]->move(5 + pitch * (n - 1), 4);
        m_lo[n - 1]->move(5 + pitch * (n - 1), 4);
    }
}

void ToolbarPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    spaceButtons();
}

// Fills the panel with the button colour, then draws two lines at the top (dark over light) and
// two at the bottom (dark over shadow) to edge the bar.
void ToolbarPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button));
    const int h = height();
    const int w = width();
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(0, 1, w - 1, 1);
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(0, h - 2, w - 1, h - 2);
    p.setPen(pal.color(QPalette::Shadow));
    p.drawLine(0, h - 1, w - 1, h - 1);
}

} // namespace tarvo
