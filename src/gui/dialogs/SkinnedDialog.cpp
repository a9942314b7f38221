// The base of every dialog: skinned frame, dragging, centring, help and close boxes.
#include "gui/dialogs/SkinnedDialog.h"

#include "gui/app/HelpWindow.h"
#include "gui/dialogs/DialogEnvironment.h"
#include "gui/dialogs/DialogFrame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tarvo {

namespace {

// Wayland lets no client position its own windows.
bool clientPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

SkinnedDialog::SkinnedDialog(DialogEnvironment &env, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_env(env)
{
    // Scaling on high-resolution displays is done by the toolkit's device
    // pixel ratio, so layouts stay in 96-dpi units here.
    setClientSize(272, 127);
    // Every form was laid out with the forms' font.
    setFont(formFont());
}

void SkinnedDialog::setHelpContext(int context)
{
    m_helpContext = context;
    update();
}

QPushButton *SkinnedDialog::addOkButton(const QRect &where)
{
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setGeometry(where);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    return ok;
}

void SkinnedDialog::setClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void SkinnedDialog::centreOnReference()
{
    QRect ref = m_env.referenceRect;
    if (ref.isEmpty()) {
        const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s)
            ref = s->availableGeometry();
    }
    move(ref.left() + (ref.width() - width()) / 2, ref.top() + (ref.height() - height()) / 2);
}

int SkinnedDialog::pixelsPerInch() const
{
    const QScreen *s = screen();
    return s ? qRound(s->logicalDotsPerInch()) : 96;
}

bool SkinnedDialog::ensureFramePictures()
{
    const QString set = dialogFrameSetName(m_env.motif);
    if (m_env.dialogFrameSet == set && m_env.dialogFrame.isComplete())
        return true;
    if (loadFramePictures(m_env.dataDirectory, set, m_env.dialogFrame)) {
        m_env.dialogFrameSet = set;
        return true;
    }
    if (!m_env.frameFailureReported) {
        m_env.frameFailureReported = true;
        const QString message = dialogFrameLoadError(m_env.dataDirectory, set);
        // Reported after the paint: a message loop must not run inside it.
        QTimer::singleShot(0, [handler = m_env.fatalError, message] {
            if (handler) {
                handler(message);
                return;
            }
            QMessageBox::critical(nullptr, QStringLiteral("Error"), message);
            QCoreApplication::exit(1);
        });
    }
    return false;
}

void SkinnedDialog::paintEvent(QPaintEvent *)
{
    const bool framed = ensureFramePictures();
    QPainter painter(this);
    DialogFrameStyle style;
    style.caption = windowTitle();
    style.hasHelp = m_helpContext != 0;
    style.accent = motifAccentColour(m_env.motif);
    style.pixelsPerInch = pixelsPerInch();
    style.palette = palette();
    paintDialogFrame(painter, rect(), framed ? m_env.dialogFrame : FramePictures{}, style);
}

void SkinnedDialog::showEvent(QShowEvent *event)
{
    if (!m_shownBefore || m_alwaysCentre || m_env.recentreDialogs)
        centreOnReference();
    m_shownBefore = true;
    QDialog::showEvent(event);
}

void SkinnedDialog::openHelp()
{
    if (m_helpContext != 0 && m_env.help)
        m_env.help->showContext(m_helpContext);
}

void SkinnedDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        if (m_helpContext != 0 && helpBoxHitArea(rect()).contains(at)) {
            openHelp();
        } else if (closeBoxHitArea(rect()).contains(at)) {
            reject();
        } else {
            m_dragging = true;
            m_dragOffset = event->globalPosition().toPoint() - pos();
        }
    }
    QDialog::mousePressEvent(event);
}

void SkinnedDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void SkinnedDialog::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(Qt::ArrowCursor);
    if (m_dragging) {
        // The window follows the pointer by itself: a window manager's move
        // loop started from a client press can take its start from the wrong
        // place (seen under openbox right after start-up). Only where a program
        // cannot place its windows is the move handed to the window system.
        if (!clientPlacesWindows() && windowHandle() && windowHandle()->startSystemMove())
            m_dragging = false;
        else
            move(event->globalPosition().toPoint() - m_dragOffset);
    }
    QDialog::mouseMoveEvent(event);
}

void SkinnedDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && m_helpContext != 0) {
        openHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tarvo
