// Closing the program the orderly way on SIGTERM, SIGHUP or SIGINT.
#include "gui/app/QuitOnSignal.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace tarvo {

namespace {

// A signal handler may only write to a pipe; the event loop reads it.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

} // namespace

QuitOnSignal::QuitOnSignal(std::function<bool()> close, QObject *parent)
    : QObject(parent)
    , m_close(std::move(close))
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        closeProgram();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal()
{
    for (int signal : kSignals)
        ::signal(signal, SIG_DFL);
    if (signalPipe[0] >= 0) {
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
}

void QuitOnSignal::closeProgram()
{
    // An open dialog (or a start-up message) goes first: the main window
    // closes once nothing modal waits on top of it.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->close();
        QTimer::singleShot(50, this, &QuitOnSignal::closeProgram);
        return;
    }
    if (!m_close())
        QTimer::singleShot(50, this, &QuitOnSignal::closeProgram);
}

} // namespace tarvo
