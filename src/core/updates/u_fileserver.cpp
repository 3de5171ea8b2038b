/*
 * Checks which names the file servers may serve, and holds the socket life cycle they share.
 * BindSocket opens a non-blocking IPv4 socket. Launch takes the bound descriptor, makes the
 * eventfd used for waking, records the real port and starts the thread. Stop wakes the thread
 * through that eventfd, waits for it and closes both descriptors. StartErrorFromErrno turns a
 * failed bind's errno into the start result a caller reports.
 */
#include "updates/u_fileserver.h"

#include <QFile>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

tServeCheck CheckServableFile(const QString& _updatesFolder, const QString& _name, QString& _path)
{
    // Only a bare name gets past this point: "1-4-2-fwkx.swu" goes on, while "../x", "a/b",
    // ".part" or an empty name are refused before the file system is touched.
    if (_name.isEmpty() || _name.startsWith(QLatin1Char('.')) || _name.contains(QLatin1Char('/')) ||
        _name.contains(QLatin1Char('\\')) || _name.contains(QChar(0)) || _updatesFolder.isEmpty())
        return tServeCheck::Refused;
    _path = _updatesFolder + QLatin1Char('/') + _name;
    struct stat st
    {
    };
    // lstat, not stat, so a symbolic link is judged as the link itself and refused by S_ISREG
    // below; any error but ENOENT (EACCES, say) counts as Refused.
    if (::lstat(QFile::encodeName(_path).constData(), &st) != 0)
        return errno == ENOENT ? tServeCheck::Missing : tServeCheck::Refused;
    // A link could lead out of the folder, a device or pipe would never end.
    return S_ISREG(st.st_mode) ? tServeCheck::Ok : tServeCheck::Refused;
}

tFileServerThread::tFileServerThread(QString _updatesFolder) : m_updates(std::move(_updatesFolder)) {}

tFileServerThread::~tFileServerThread()
{
    // Stopping here ends the thread before the members it reads go away.
    Stop();
}

void tFileServerThread::Stop()
{
    if (isRunning()) {
        m_stop = true;
        const uint64_t one = 1;
        // Writing 1 makes the eventfd readable, which ends the thread's poll so the loop sees
        // m_stop; the write's result is not needed because wait() follows.
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
        wait();
    }
    // Closed only after the thread has ended, so the loop never polls a closed descriptor; this
    // also closes what a loop that ended on its own left open.
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    m_listenFd = m_wakeFd = -1;
    m_stop = false;
}

int tFileServerThread::BindSocket(int _type, const QHostAddress& _address, quint16 _port)
{
    const int fd = ::socket(AF_INET, _type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // SO_REUSEADDR lets a port be bound again right after a previous server on it has closed.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(_port);
    a.sin_addr.s_addr = htonl(_address.toIPv4Address());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        (_type == SOCK_STREAM && ::listen(fd, 64) != 0)) {
        // close() may change errno, so bind's or listen's error is put back for
        // StartErrorFromErrno.
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

tFileServerStart tFileServerThread::StartErrorFromErrno(int _err)
{
    switch (_err) {
    case EADDRINUSE:
        return tFileServerStart::PortInUse;
    case EACCES:
    case EPERM:
        return tFileServerStart::PortDenied;
    case EADDRNOTAVAIL:
        return tFileServerStart::BadAddress;
    default:
        return tFileServerStart::Failed;
    }
}

tFileServerStart tFileServerThread::Launch(int _listenFd, const QHostAddress& _address)
{
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0) {
        ::close(_listenFd);
        return tFileServerStart::Failed;
    }
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ::getsockname(_listenFd, reinterpret_cast<sockaddr*>(&a), &len);
    m_listenFd = _listenFd;
    m_port = ntohs(a.sin_port);
    m_address = _address;
    m_stop = false;
    start();
    return tFileServerStart::Started;
}
