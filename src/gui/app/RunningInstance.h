// A local socket between copies of the program started on the same data.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace tarvo {

// The first copy started on a data folder listens on a local socket named
// after that folder and the user; a later start asks it to come to the front.
// Plain Unix-domain sockets: Qt Network would cost every start its loading.
class RunningInstance : public QObject {
    Q_OBJECT
public:
    // `dataDirectory` is the folder the copy works on.
    explicit RunningInstance(const QString &dataDirectory, QObject *parent = nullptr);
    ~RunningInstance() override;

    // Asks a copy already running on the same folder to bring its window to
    // the front; true when one took the request.
    bool askRunningCopyToShow();

    // From now on every later start runs `show`. False when the socket could
    // not be made (the program then runs without it).
    bool listen(std::function<void()> show);

    QString socketName() const { return m_name; }

private:
    void acceptConnections();

    QString m_name;
    QByteArray m_path;           // the socket's file, in the temporary folder
    int m_server = -1;
    std::function<void()> m_show;
};

} // namespace tarvo
