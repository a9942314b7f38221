// The local socket through which a second start brings the running window to the front.
#include "gui/app/RunningInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarvo {

namespace {

constexpr int kWaitMs = 500;
const QByteArray kShowRequest = QByteArrayLiteral("show\n");

// The socket address of `path`; false when the path does not fit.
bool addressOf(const QByteArray &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// Waits until `fd` can be written; false on time-out.
bool waitWritable(int fd)
{
    pollfd p{fd, POLLOUT, 0};
    int ready;
    do
        ready = ::poll(&p, 1, kWaitMs);
    while (ready < 0 && errno == EINTR);
    return ready > 0 && (p.revents & POLLOUT);
}

// One later start's connection: reads its request line, then goes.
class Request : public QObject {
public:
    Request(int fd, const std::function<void()> &show, QObject *parent)
        : QObject(parent), m_fd(fd), m_show(show), m_notifier(fd, QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Request::read);
    }
    ~Request() override { ::close(m_fd); }

private:
    void read()
    {
        char buffer[64];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n > 0)
            m_line.append(buffer, n);
        const qsizetype end = m_line.indexOf('\n');
        if (end < 0 && n > 0 && m_line.size() < kShowRequest.size())
            return;
        m_notifier.setEnabled(false);
        if (m_line.left(end + 1) == kShowRequest && m_show)
            m_show();
        deleteLater();
    }

    int m_fd;
    const std::function<void()> &m_show;
    QByteArray m_line;
    QSocketNotifier m_notifier;
};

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
    m_path = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + m_name);
}

RunningInstance::~RunningInstance()
{
    if (m_server < 0)
        return;
    ::close(m_server);
    ::unlink(m_path.constData());
}

bool RunningInstance::askRunningCopyToShow()
{
    sockaddr_un address;
    if (!addressOf(m_path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool sent = false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
        || ((errno == EAGAIN || errno == EINPROGRESS) && waitWritable(fd))) {
        ssize_t n;
        do
            n = ::send(fd, kShowRequest.constData(), static_cast<std::size_t>(kShowRequest.size()), MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        sent = n == kShowRequest.size();
    }
    ::close(fd);
    return sent;
}

bool RunningInstance::listen(std::function<void()> show)
{
    m_show = std::move(show);
    sockaddr_un address;
    if (m_server >= 0 || !addressOf(m_path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const auto bound = [&] { return ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0; };
    // A socket file left by a copy that crashed would block the name; nobody
    // answered on it (askRunningCopyToShow came first), so it is stale.
    // Only the user may talk to the socket.
    if (!(bound() || (errno == EADDRINUSE && ::unlink(m_path.constData()) == 0 && bound()))
        || ::chmod(m_path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    m_server = fd;
    auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &RunningInstance::acceptConnections);
    return true;
}

void RunningInstance::acceptConnections()
{
    int fd;
    while ((fd = ::accept4(m_server, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0)
        new Request(fd, m_show, this);
}

} // namespace tarvo
