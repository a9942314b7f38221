// The local socket through which a second start brings the running window to the front.
#include "gui/app/RunningInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace tarvo {

namespace {

constexpr int kWaitMs = 500;
const QByteArray kShowRequest = QByteArrayLiteral("show\n");

} // namespace

RunningInstance::RunningInstance(const QString &dataDirectory, QObject *parent)
    : QObject(parent)
{
    // One name per user and data folder: copies on other folders run side by side.
    const QByteArray folder = QDir(dataDirectory).canonicalPath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(folder.isEmpty() ? dataDirectory.toUtf8() : folder,
                                                     QCryptographicHash::Sha1)
                                .toHex()
                                .left(16);
    m_name = QStringLiteral("tarvo-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

RunningInstance::~RunningInstance() = default;

bool RunningInstance::askRunningCopyToShow()
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    socket.write(kShowRequest);
    const bool sent = socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return sent;
}

bool RunningInstance::listen(std::function<void()> show)
{
    m_show = std::move(show);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a copy that crashed would block the name; nobody
    // answered on it (askRunningCopyToShow came first), so it is stale.
    if (!m_server->listen(m_name) && !(QLocalServer::removeServer(m_name) && m_server->listen(m_name)))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine() == kShowRequest && m_show)
                    m_show();
            });
        }
    });
    return true;
}

} // namespace tarvo
