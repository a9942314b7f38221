// Drives the modal windows a command opens, for tests that run commands.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

// Handles every modal window that opens while it lives, once per opening.
class ModalDriver : public QObject {
public:
    explicit ModalDriver(std::function<void(QWidget &)> handle) : m_handle(std::move(handle))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != m_last && modal->isVisible()) {
                m_last = modal;
                m_handle(*modal);
            } else if (!modal) {
                m_last = nullptr;
            }
        });
        m_timer.start(5);
    }

private:
    std::function<void(QWidget &)> m_handle;
    QTimer m_timer;
    QWidget *m_last = nullptr;
};
