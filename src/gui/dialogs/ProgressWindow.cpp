// The progress window of long table passes: hint and segment meter.
#include "gui/dialogs/ProgressWindow.h"

#include "gui/dialogs/DialogFrame.h"

#include "gui/dialogs/SegmentMeter.h"

#include <QApplication>
#include <QLabel>

namespace tarvo {

ProgressWindow::ProgressWindow(DialogEnvironment &env, QWidget *parent)
    : SkinnedDialog(env, parent), m_hint(new QLabel(this)), m_meter(new SegmentMeter(this))
{
    setObjectName(QStringLiteral("WartenDialog"));
    setWindowTitle(QStringLiteral("Please wait..."));
    setClientSize(295, 122);
    setAlwaysCentre(true);
    // Not modal, so the caller's loop keeps running while the window shows.
    setModal(false);

    m_hint->setObjectName(QStringLiteral("Hinweislabel"));
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_hint->setGeometry(33, 36, 204, 33);
    m_meter->setObjectName(QStringLiteral("Balken"));
    m_meter->setGeometry(30, 78, 208, 19);
}

void ProgressWindow::openProgress(const QString &hint, int total)
{
    // Qt stacks override cursors, so the flag keeps repeated opens from needing several restores.
    if (!m_cursorSet) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorSet = true;
    }
    m_hint->setText(hint);
    // For example, total 1000 gives a step of 50 and a maximum of 900. Total 10 gives step 0 and
    // maximum 10. A negative total gives step 0, and the meter clamps the maximum to 0.
    m_step = std::max(0, total / 20);
    m_meter->setMaximum(total - 2 * m_step);
    m_meter->setValue(0);
    // The caller holds the thread, so the window is raised and painted at once instead of waiting
    // for the event loop.
    show();
    raise();
    repaint();
}

void ProgressWindow::step(int position)
{
    // With fewer than 20 records every record moves the meter.
    if (m_step > 0 && position % m_step != 0)
        return;
    m_meter->setValue(position);
    // The caller's loop holds the thread: repaint the meter now.
    if (isVisible())
        m_meter->repaint();
}

void ProgressWindow::closeProgress()
{
    // Restores only what openProgress set, so calling close twice is harmless.
    if (m_cursorSet) {
        QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
    hide();
}

int ProgressWindow::meterValue() const
{
    return m_meter->value();
}

int ProgressWindow::meterMaximum() const
{
    return m_meter->maximum();
}

} // namespace tarvo
