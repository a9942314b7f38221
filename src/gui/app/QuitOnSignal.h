// Ends the program as if its main window were closed on SIGTERM, SIGHUP or SIGINT.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Ends the program the orderly way (as if its main window were closed, so
// the options and saved searches are written) when the session ends
// (SIGTERM, SIGHUP) or Ctrl+C is pressed in a terminal (SIGINT).
namespace tarvo {

class QuitOnSignal : public QObject {
public:
    // `close` closes the main window; it returns false while there is none
    // yet, and is then asked again shortly.
    explicit QuitOnSignal(std::function<bool()> close, QObject *parent = nullptr);
    ~QuitOnSignal() override;

private:
    void closeProgram();

    std::function<bool()> m_close;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tarvo
