#pragma once
// Helpers for the file-server tests and the file-server benchmark: shell commands, digests, free
// UDP ports, quick large files and a raw TFTP request.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <arpa/inet.h>
#include <cstdio>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kxtest {

// Runs _cmd with /bin/sh; returns its exit code (-1 when it did not exit) and its standard output.
inline int Shell(const QString& _cmd, QByteArray* _out = nullptr)
{
    FILE* p = ::popen(_cmd.toLocal8Bit().constData(), "r");
    if (!p)
        return -1;
    char buf[4096];
    size_t n;
    while ((n = ::fread(buf, 1, sizeof buf, p)) > 0)
        if (_out)
            _out->append(buf, qsizetype(n));
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool HaveProgram(const char* _name)
{
    return Shell(QStringLiteral("command -v %1 >/dev/null 2>&1").arg(QLatin1String(_name))) == 0;
}

inline QByteArray Sha256OfFile(const QString& _path)
{
    QFile f(_path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

// A file of _size bytes whose every 512-byte block carries its own number, so a block sent twice
// or in the wrong place changes the digest. Quick to make, even at tens of megabytes.
inline bool MakeNumberedFile(const QString& _path, qint64 _size)
{
    QFile f(_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray chunk;
    qint64 block = 0;
    for (qint64 done = 0; done < _size;) {
        chunk.clear();
        while (chunk.size() < (1 << 20) && done + chunk.size() < _size) {
            QByteArray b = QByteArray::number(block++).rightJustified(16, '0');
            b = b.repeated(32);
            chunk += b.left(qsizetype(std::min<qint64>(512, _size - done - chunk.size())));
        }
        if (f.write(chunk) != chunk.size())
            return false;
        done += chunk.size();
    }
    return true;
}

inline int FreeUdpPort()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// Sends one raw packet to 127.0.0.1:_port and returns the first answer (empty after _waitMs).
inline QByteArray TftpExchange(int _port, const QByteArray& _packet, int _waitMs = 3000)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(_port));
    ::sendto(fd, _packet.constData(), size_t(_packet.size()), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    pollfd p{fd, POLLIN, 0};
    QByteArray answer;
    if (::poll(&p, 1, _waitMs) == 1) {
        char buf[70000];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n > 0)
            answer = QByteArray(buf, n);
    }
    ::close(fd);
    return answer;
}

// A request packet: opcode, name, mode and option pairs.
inline QByteArray TftpRequest(int _opcode, const QByteArray& _name, const QByteArray& _mode = "octet",
                              const QList<QByteArray>& _options = {})
{
    QByteArray p;
    p.append(char(0)).append(char(_opcode));
    p.append(_name).append('\0').append(_mode).append('\0');
    for (const QByteArray& o : _options)
        p.append(o).append('\0');
    return p;
}

} // namespace kxtest
