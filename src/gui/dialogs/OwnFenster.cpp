/*
 * Paints its own skinned frame on a frameless dialog and provides the frame's behaviour: a close
 * box, an optional help box, dragging from any other point, F1 help and centring when shown. It
 * shares a DialogEnvironment with other dialogs. That environment holds the motif, the data
 * directory, the cached frame pictures and their set name, a once-only failure flag, a fatal-error
 * handler, the reference rectangle and the help window. Each paint calls ensureFramePictures
 * before paintDialogFrame, so the pictures are loaded lazily and reloaded only when the motif's
 * set changes. A left press picks a box or starts a drag, moves carry the drag and release ends
 * it.
 */
#include "gui/dialogs/OwnFenster.h"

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

// Frameless, so the window system draws no title bar or border and paintEvent draws the whole
// frame.
TOwnFenster::TOwnFenster(DialogEnvironment &env, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_env(env)
{
    // Scaling on high-resolution displays is done by the toolkit's device
    // pixel ratio, so layouts stay in 96-dpi units here.
    setClientSize(272, 127);
}

void TOwnFenster::setHelpContext(int context)
{
    m_helpContext = context;
    // Repaints so that the help box and the stripes' start follow the new context.
    update();
}

void TOwnFenster::useFormFont()
{
    QFont font = msSansSerifFont();
    // The pixel size makes the font the same height at any dpi.
    font.setPixelSize(11);
    setFont(font);
}

QPushButton *TOwnFenster::addOkButton(const QRect &where)
{
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setGeometry(where);
    // As the default button, it takes Enter and accepts the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    return ok;
}

void TOwnFenster::setClientSize(int width, int height)
{
    // The window has no system frame, so the client size is the whole widget, and it is fixed.
    setFixedSize(width, height);
}

void TOwnFenster::centreOnReference()
{
    // Without a reference rectangle, the available area of the window's screen or the primary
    // screen is used. For example, a 1000×800 area at (0, 0) and a 340×161 window give (330, 319).
    QRect ref = m_env.referenceRect;
    if (ref.isEmpty()) {
        const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s)
            ref = s->availableGeometry();
    }
    move(ref.left() + (ref.width() - width()) / 2, ref.top() + (ref.height() - height()) / 2);
}

int TOwnFenster::pixelsPerInch() const
{
    const QScreen *s = screen();
    // Rounded logical dpi, or 96 without a screen, which feeds the caption and "?" sizes.
    return s ? qRound(s->logicalDotsPerInch()) : 96;
}

bool TOwnFenster::ensureFramePictures()
{
    const QString set = dialogFrameSetName(m_env.motif);
    // Reuses the cached pictures while the motif's set name is unchanged. A motif change gives a
    // new name and a reload.
    if (m_env.dialogFrameSet == set && m_env.dialogFrame.isComplete())
        return true;
    // On failure the cache and its set name are left as they were, so every later paint tries
    // again.
    if (loadFramePictures(m_env.dataDirectory, set, m_env.dialogFrame)) {
        m_env.dialogFrameSet = set;
        return true;
    }
    // The flag lives in the shared environment, so the failure is reported once for all dialogs.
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

void TOwnFenster::paintEvent(QPaintEvent *)
{
    const bool framed = ensureFramePictures();
    QPainter painter(this);
    DialogFrameStyle style;
    style.caption = windowTitle();
    style.hasHelp = m_helpContext != 0;
    style.accent = motifAccentColour(m_env.motif);
    style.pixelsPerInch = pixelsPerInch();
    style.palette = palette();
    // Without pictures, an empty set makes paintDialogFrame draw the flat frame.
    paintDialogFrame(painter, rect(), framed ? m_env.dialogFrame : FramePictures{}, style);
}

void TOwnFenster::showEvent(QShowEvent *event)
{
    // The window is centred on its first show, and on every show when alwaysCentre is set or the
    // environment asks for it. Otherwise it reopens where it was left.
    if (!m_shownBefore || m_alwaysCentre || m_env.recentreDialogs)
        centreOnReference();
    m_shownBefore = true;
    QDialog::showEvent(event);
}

void TOwnFenster::openHelp()
{
    if (m_helpContext != 0 && m_env.help)
        m_env.help->showContext(m_helpContext);
}

void TOwnFenster::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        // The help area counts only when there is a help context. Otherwise a click there falls
        // through to close or drag.
        if (m_helpContext != 0 && helpBoxHitArea(rect()).contains(at)) {
            openHelp();
        } else if (closeBoxHitArea(rect()).contains(at)) {
            reject();
        } else {
            m_dragging = true;
            m_systemMoveFailed = false;
            // The offset between the pointer and the window's corner keeps the window under the
            // same point while dragging by hand.
            m_dragOffset = event->globalPosition().toPoint() - pos();
        }
    }
    // The base class still receives every press.
    QDialog::mousePressEvent(event);
}

void TOwnFenster::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void TOwnFenster::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(Qt::ArrowCursor);
    if (m_dragging) {
        // Hand the move to the window system; follow the pointer ourselves
        // where it offers no move loop.
        if (!m_systemMoveFailed && windowHandle() && windowHandle()->startSystemMove())
            m_dragging = false;
        else {
            m_systemMoveFailed = true;
            move(event->globalPosition().toPoint() - m_dragOffset);
        }
    }
    QDialog::mouseMoveEvent(event);
}

void TOwnFenster::keyPressEvent(QKeyEvent *event)
{
    // F1 opens help only when a context is set. Otherwise it goes to QDialog.
    if (event->key() == Qt::Key_F1 && m_helpContext != 0) {
        openHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tarvo
