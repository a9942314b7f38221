// The splash window showing INTROHI.JPG while the program starts.
#include "gui/app/SplashScreen.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tarvo {

SplashScreen::SplashScreen(const QString &picturePath)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen)
{
    setObjectName(QStringLiteral("TIntroForm"));
    setCursor(Qt::WaitCursor);
    // Disabled, so the splash takes no mouse or key input while it shows the wait cursor.
    setEnabled(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // Without the picture the window gets no size or position, and present() returns false.
    if (!m_picture.load(picturePath))
        return;
    resize(m_picture.size());
    // Centres the picture on the primary screen; with no primary screen the window stays where it
    // is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(0, 0, m_picture);
}

} // namespace tarvo
