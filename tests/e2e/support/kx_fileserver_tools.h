#pragma once
// Helpers for the file-server tests and the file-server benchmark: shell commands, digests, free
// UDP ports, quick large files and a raw TFTP request.

#include "../../support/kx_loopback.h"
#include "../../support/kx_process.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kxtest {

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

// _count TCP connections to 127.0.0.1:_port that send nothing, held by a child process of its own
// (its descriptors do not count against this process's) until the object goes.
class tIdleConnectionFlood
{
public:
    tIdleConnectionFlood(int _port, int _count)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        // Made before the fork: the child allocates nothing.
        std::vector<pollfd> fds(size_t(_count), pollfd{-1, POLLOUT, 0});
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only system calls from here: the parent has threads.
            rlimit rl{};
            ::getrlimit(RLIMIT_NOFILE, &rl);
            rl.rlim_cur = rl.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &rl);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(uint16_t(_port));
            for (pollfd& p : fds) {
                p.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                if (p.fd >= 0)
                    ::connect(p.fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
            }
            // Until every handshake is through (the server accepted or queued it), or 20 s.
            for (int round = 0; round < 200; ++round) {
                bool all = true;
                ::poll(fds.data(), fds.size(), 100);
                for (pollfd& p : fds) {
                    if (p.fd < 0 || p.events == 0)
                        continue;
                    if (p.revents & (POLLOUT | POLLERR | POLLHUP))
                        p.events = 0;
                    else
                        all = false;
                }
                if (all)
                    break;
            }
            [[maybe_unused]] const ssize_t n = ::write(ready[1], "r", 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char c = 0;
        m_started = m_pid > 0 && ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
    }
    ~tIdleConnectionFlood()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool Started() const { return m_started; }

private:
    pid_t m_pid = -1;
    bool m_started = false;
};

// This process's descriptor limit lowered for a test (a desktop's usual 1024 or less), restored
// after it.
class tDescriptorLimit
{
public:
    explicit tDescriptorLimit(rlim_t _soft)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit rl = m_saved;
        rl.rlim_cur = std::min(_soft, m_saved.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &rl);
    }
    ~tDescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }

private:
    rlimit m_saved{};
};

// _count TFTP clients that ask for _name with large blocks and windows, acknowledge the option
// reply and then fall silent, so the server holds a full window for each.
class tStalledTftpClients
{
public:
    tStalledTftpClients(int _port, const QByteArray& _name, int _count)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(_port));
        QByteArray rrq;
        rrq.append(char(0)).append(char(1)).append(_name).append('\0').append("octet").append('\0');
        rrq.append("blksize").append('\0').append("65464").append('\0');
        rrq.append("windowsize").append('\0').append("64").append('\0');
        for (int i = 0; i < _count; ++i) {
            const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
            if (fd < 0)
                break;
            m_fds.push_back(fd);
            ::sendto(fd, rrq.constData(), size_t(rrq.size()), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
        }
        // Each acknowledges the option reply (block 0) from the transfer's own port, then nothing.
        for (const int fd : m_fds) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 3000) != 1)
                continue;
            char buf[70000];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t n = ::recvfrom(fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n >= 2 && buf[1] == 6) {
                const char ack[4] = {0, 4, 0, 0};
                ::sendto(fd, ack, 4, 0, reinterpret_cast<sockaddr*>(&from), len);
                ++m_acknowledged;
            }
        }
    }
    ~tStalledTftpClients()
    {
        for (const int fd : m_fds)
            ::close(fd);
    }
    int Acknowledged() const { return m_acknowledged; }

private:
    std::vector<int> m_fds;
    int m_acknowledged = 0;
};

} // namespace kxtest
