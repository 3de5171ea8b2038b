#include "updates/u_tftpfileserver.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

enum : quint16
{
    OpRRQ = 1,
    OpWRQ = 2,
    OpDATA = 3,
    OpACK = 4,
    OpERROR = 5,
    OpOACK = 6,
};

enum : quint16
{
    ErrUndefined = 0,
    ErrNotFound = 1,
    ErrAccess = 2,
    ErrIllegal = 4,
    ErrOptions = 8, // RFC 2347: option negotiation refused
};

qint64 NowMs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void PutU16(QByteArray& _b, quint16 _v)
{
    _b.append(char(_v >> 8));
    _b.append(char(_v & 0xff));
}

quint16 GetU16(const char* _p)
{
    return quint16((quint8(_p[0]) << 8) | quint8(_p[1]));
}

QByteArray ErrorPacket(quint16 _code, const char* _text)
{
    QByteArray p;
    PutU16(p, OpERROR);
    PutU16(p, _code);
    p.append(_text);
    p.append('\0');
    return p;
}

// A socket of its own for one client (its transfer identifier), bound to the server's address.
int TransferSocket(const sockaddr_in& _local, const sockaddr_in& _peer)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in a = _local;
    a.sin_port = 0;
    const int buf = 4 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &buf, sizeof buf);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 ||
        ::connect(fd, reinterpret_cast<const sockaddr*>(&_peer), sizeof _peer) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

struct tTransfer
{
    int Fd = -1;
    int FileFd = -1;
    sockaddr_in Peer{};
    bool NetAscii = false;
    QByteArray Converted;    // netascii bytes made but not yet put into a block
    std::vector<char> Ahead; // octet bytes read but not yet put into a block, in one fixed buffer
    size_t AheadPos = 0;
    size_t AheadLen = 0;
    bool FileEnded = false;
    int BlockSize = 512;
    int Window = 1;
    int RetransmitMs = 1000;
    QByteArray Oack; // sent until the client acknowledges block 0
    // Blocks are counted from 1 without wrapping; only the packets carry them modulo 65536.
    quint64 Base = 1;              // the oldest block not yet acknowledged
    quint64 Next = 1;              // the next block to send
    quint64 Last = 0;              // the final block, once it has been read (0: not yet)
    std::deque<QByteArray> Blocks; // Base, Base+1, …: kept for retransmission
    qint64 Deadline = 0;           // retransmit at
    qint64 GiveUpAt = 0;           // drop the client at
    qint64 LastProgress = 0;       // the start, or the last acknowledgement that moved Base
    int Resends = 0;               // retransmissions since the last progress
    bool WantWrite = false;        // the socket buffer was full
    std::vector<char> Heads;       // the packet heads of one window
    std::vector<iovec> Iov;
    std::vector<mmsghdr> Msgs;
    bool Done = false;

    ~tTransfer()
    {
        if (FileFd >= 0)
            ::close(FileFd);
        if (Fd >= 0)
            ::close(Fd);
    }

    // The next block from the file, converted for netascii.
    QByteArray ReadBlock()
    {
        if (!NetAscii) {
            // Read ahead in large pieces: one read per block would double the system calls.
            if (Ahead.empty())
                Ahead.resize(size_t(std::max<qint64>(tTftpFileServer::ReadAheadBytes, BlockSize)));
            if (AheadLen - AheadPos < size_t(BlockSize) && !FileEnded) {
                std::memmove(Ahead.data(), Ahead.data() + AheadPos, AheadLen - AheadPos);
                AheadLen -= AheadPos;
                AheadPos = 0;
                while (AheadLen < Ahead.size() && !FileEnded) {
                    const ssize_t n = ::read(FileFd, Ahead.data() + AheadLen, Ahead.size() - AheadLen);
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n <= 0)
                        FileEnded = true;
                    else
                        AheadLen += size_t(n);
                }
            }
            const size_t take = std::min(size_t(BlockSize), AheadLen - AheadPos);
            const QByteArray block(Ahead.data() + AheadPos, qsizetype(take));
            AheadPos += take;
            return block;
        }
        char raw[8192];
        while (Converted.size() < BlockSize && !FileEnded) {
            const ssize_t n = ::read(FileFd, raw, sizeof raw);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                FileEnded = true;
                break;
            }
            for (ssize_t i = 0; i < n; ++i) {
                if (raw[i] == '\n')
                    Converted.append("\r\n", 2);
                else if (raw[i] == '\r')
                    Converted.append("\r\0", 2);
                else
                    Converted.append(raw[i]);
            }
        }
        const QByteArray block = Converted.left(BlockSize);
        Converted.remove(0, block.size());
        return block;
    }

    // What this transfer holds in memory (the window kept for resending and the bytes read ahead).
    qint64 Buffered() const
    {
        qint64 n = qint64(Ahead.capacity()) + Converted.capacity() + Oack.size();
        for (const QByteArray& b : Blocks)
            n += b.size();
        return n;
    }

    bool SendPacket(const QByteArray& _p)
    {
        const ssize_t n = ::send(Fd, _p.constData(), size_t(_p.size()), 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS)) {
            WantWrite = true;
            return false;
        }
        return true; // other errors: the retransmission will try again
    }

    // Sends what the window allows, the whole window in one system call.
    void Pump()
    {
        WantWrite = false;
        if (!Oack.isEmpty()) {
            SendPacket(Oack);
            return;
        }
        size_t count = 0;
        while (Next + count < Base + quint64(Window) && (Last == 0 || Next + count <= Last)) {
            const quint64 block = Next + count;
            const quint64 index = block - Base;
            if (index >= Blocks.size()) {
                Blocks.push_back(ReadBlock());
                if (Blocks.back().size() < BlockSize)
                    Last = Base + Blocks.size() - 1;
            }
            ++count;
        }
        // Each packet: its 4-byte head from Heads, its data straight from the kept block.
        Heads.resize(count * 4);
        Iov.resize(count * 2);
        Msgs.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const quint64 block = Next + i;
            QByteArray& data = Blocks[block - Base];
            char* h = Heads.data() + i * 4;
            h[0] = 0;
            h[1] = char(OpDATA);
            h[2] = char((block >> 8) & 0xff);
            h[3] = char(block & 0xff);
            Iov[i * 2] = {h, 4};
            Iov[i * 2 + 1] = {data.data(), size_t(data.size())};
            Msgs[i] = {};
            Msgs[i].msg_hdr.msg_iov = &Iov[i * 2];
            Msgs[i].msg_hdr.msg_iovlen = 2;
        }
        const size_t total = count;
        size_t sent = 0;
        while (sent < total) {
            const int n = ::sendmmsg(Fd, Msgs.data() + sent, unsigned(total - sent), 0);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                // A full buffer: go on when the socket can take more. Other errors: the
                // retransmission tries again.
                WantWrite = errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS;
                break;
            }
            sent += size_t(n);
        }
        Next += sent;
    }

    // An acknowledgement of the 16-bit block number _n.
    void Acknowledged(quint16 _n, qint64 _now, int _giveUpMs)
    {
        if (!Oack.isEmpty()) {
            if (_n != 0)
                return;
            Oack.clear();
            Resends = 0;
        } else {
            // The block of this number in [Base-1, Base+65534]; only Base..Next-1 moves forward.
            const quint64 k = (Base - 1) + quint16(_n - quint16((Base - 1) & 0xffff));
            if (k < Base || k >= Next)
                return; // an old or duplicate acknowledgement: never resend for it
            const quint64 acked = k - Base + 1;
            for (quint64 i = 0; i < acked; ++i)
                Blocks.pop_front();
            Base = k + 1;
            LastProgress = _now;
            Resends = 0;
            if (Last != 0 && Base > Last) {
                Done = true;
                return;
            }
            // Either the window is through, or the client saw a gap inside it and acknowledged the
            // last block it has: both go on from the block after that one.
            Next = Base;
        }
        Deadline = _now + RetransmitMs;
        GiveUpAt = _now + _giveUpMs;
        Pump();
    }
};

} // namespace

bool ParseTftpRequest(const QByteArray& _packet, tTftpRequest& _request)
{
    _request = tTftpRequest();
    if (_packet.size() < 4)
        return false;
    _request.Opcode = GetU16(_packet.constData());
    if (_request.Opcode != OpRRQ && _request.Opcode != OpWRQ)
        return false;
    if (!_packet.endsWith('\0'))
        return false;
    const QList<QByteArray> parts = _packet.mid(2, _packet.size() - 3).split('\0');
    if (parts.size() < 2 || parts[0].isEmpty() || parts.size() % 2 != 0)
        return false;
    _request.FileName = QString::fromLatin1(parts[0]);
    _request.Mode = QString::fromLatin1(parts[1]).toLower();
    for (qsizetype i = 2; i + 1 < parts.size(); i += 2)
        _request.Options.append({QString::fromLatin1(parts[i]).toLower(), QString::fromLatin1(parts[i + 1])});
    return true;
}

QString TftpFileName(const QString& _requested)
{
    QString name = _requested;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

tTftpOptions NegotiateTftpOptions(const tTftpRequest& _request, qint64 _fileSize)
{
    tTftpOptions o;
    const bool octet = _request.Mode == QLatin1String("octet");
    QStringList seen;
    for (const auto& [name, text] : _request.Options) {
        // A name given twice has no one meaning: refused rather than guessed (RFC 2347).
        if (seen.contains(name)) {
            o.Refused = true;
            return o;
        }
        seen << name;
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (!ok)
            continue;
        if (name == QLatin1String("blksize") && v >= 8) {
            o.BlockSize = int(std::min<qint64>(v, tTftpFileServer::MaxBlockSize));
            o.Accepted.append({name, QString::number(o.BlockSize)});
        } else if (name == QLatin1String("timeout") && v >= 1 && v <= 255) {
            o.TimeoutMs = int(v * 1000);
            o.Accepted.append({name, QString::number(v)});
        } else if (name == QLatin1String("tsize") && octet && _fileSize > 0) {
            // An empty file's size stays unsaid: curl takes a tsize of 0 for a broken OACK.
            o.Accepted.append({name, QString::number(_fileSize)});
        } else if (name == QLatin1String("windowsize") && v >= 1) {
            o.WindowSize = int(std::min<qint64>(v, tTftpFileServer::MaxWindowSize));
            o.Accepted.append({name, QString::number(o.WindowSize)});
        }
    }
    // A window of large blocks is lowered to what one transfer may hold.
    const int fitting = int(std::max<qint64>(1, tTftpFileServer::MaxWindowBytes / o.BlockSize));
    if (o.WindowSize > fitting) {
        o.WindowSize = fitting;
        for (auto& [name, value] : o.Accepted)
            if (name == QLatin1String("windowsize"))
                value = QString::number(fitting);
    }
    if (TftpOptionReply(o).size() > tTftpFileServer::MaxOackSize)
        o.Refused = true;
    return o;
}

QByteArray TftpOptionReply(const tTftpOptions& _options)
{
    QByteArray p;
    if (_options.Accepted.isEmpty())
        return p;
    PutU16(p, OpOACK);
    for (const auto& [name, value] : _options.Accepted) {
        p.append(name.toLatin1()).append('\0');
        p.append(value.toLatin1()).append('\0');
    }
    return p;
}

tFileServerStart tTftpFileServer::Start(const QHostAddress& _address, quint16 _port)
{
    if (isRunning())
        return tFileServerStart::AlreadyRunning;
    Stop();
    if (_address.protocol() != QAbstractSocket::IPv4Protocol)
        return tFileServerStart::BadAddress;
    const int fd = BindSocket(SOCK_DGRAM, _address, _port);
    if (fd < 0)
        return StartErrorFromErrno(errno);
    m_served = 0;
    m_peakBuffered = 0;
    m_dropped = 0;
    return Launch(fd, _address);
}

QString tTftpFileServer::SourceURL() const
{
    if (m_port == StandardPort)
        return QStringLiteral("tftp://%1").arg(m_address.toString());
    return QStringLiteral("tftp://%1:%2").arg(m_address.toString()).arg(m_port);
}

void tTftpFileServer::run()
{
    std::vector<std::unique_ptr<tTransfer>> transfers;
    std::vector<pollfd> fds;
    std::vector<char> packet(4 + MaxBlockSize);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(m_address.toIPv4Address());

    auto refuse = [&local](const sockaddr_in& _peer, quint16 _code, const char* _text) {
        const int fd = TransferSocket(local, _peer);
        if (fd >= 0) {
            const QByteArray p = ErrorPacket(_code, _text);
            [[maybe_unused]] const ssize_t n = ::send(fd, p.constData(), size_t(p.size()), 0);
            ::close(fd);
        }
    };

    // Makes room for a new client. First choice: the oldest transfer whose client has not yet
    // acknowledged any data (a flood of requests only pushes out its own kind; the device's fetch
    // is past that within its first round trip). Else the one gone longest without progress, when
    // that is longer than its retransmission time-out. A transfer that moves is never ended.
    auto dropStalled = [&]() {
        const qint64 now = NowMs();
        tTransfer* fresh = nullptr;
        tTransfer* stalled = nullptr;
        for (const auto& t : transfers) {
            if (t->Done)
                continue;
            if (t->Base == 1 && (!fresh || t->LastProgress < fresh->LastProgress))
                fresh = t.get();
            if (!stalled || t->LastProgress < stalled->LastProgress)
                stalled = t.get();
        }
        ++m_dropped;
        tTransfer* victim = fresh;
        if (!victim && stalled && now - stalled->LastProgress >= stalled->RetransmitMs)
            victim = stalled;
        if (!victim)
            return false;
        victim->SendPacket(ErrorPacket(ErrUndefined, "Transfer ended for another client"));
        // Removed with the ended ones after this turn: the poll entries still follow the list.
        victim->Done = true;
        victim->Last = 0;
        return true;
    };
    auto running = [&]() {
        return int(
            std::count_if(transfers.begin(), transfers.end(), [](const auto& _t) { return !_t->Done; }));
    };

    auto request = [&](const QByteArray& _packet, const sockaddr_in& _peer) {
        // A client repeating its request while its transfer runs gets no second one.
        for (const auto& t : transfers)
            if (t->Peer.sin_addr.s_addr == _peer.sin_addr.s_addr && t->Peer.sin_port == _peer.sin_port)
                return;
        tTftpRequest req;
        if (!ParseTftpRequest(_packet, req))
            return refuse(_peer, ErrIllegal, "Illegal TFTP operation");
        if (req.Opcode == OpWRQ)
            return refuse(_peer, ErrAccess, "Write requests are not accepted");
        if (req.Mode != QLatin1String("octet") && req.Mode != QLatin1String("netascii"))
            return refuse(_peer, ErrIllegal, "Unsupported transfer mode");
        QString path;
        switch (CheckServableFile(m_updates, TftpFileName(req.FileName), path)) {
        case tServeCheck::Ok:
            break;
        case tServeCheck::Missing:
            return refuse(_peer, ErrNotFound, "File not found");
        case tServeCheck::Refused:
            return refuse(_peer, ErrAccess, "Access violation");
        }
        const tTftpOptions o = NegotiateTftpOptions(req, QFileInfo(path).size());
        if (o.Refused)
            return refuse(_peer, ErrOptions, "Options refused");
        if (running() >= MaxTransfers && !dropStalled())
            return refuse(_peer, ErrUndefined, "Too many transfers, try again later");
        auto t = std::make_unique<tTransfer>();
        t->FileFd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        struct stat st
        {
        };
        if (t->FileFd < 0 || ::fstat(t->FileFd, &st) != 0 || !S_ISREG(st.st_mode))
            return refuse(_peer, ErrNotFound, "File not found");
        ::posix_fadvise(t->FileFd, 0, 0, POSIX_FADV_SEQUENTIAL);
        t->Fd = TransferSocket(local, _peer);
        if (t->Fd < 0)
            return;
        t->Peer = _peer;
        t->NetAscii = req.Mode == QLatin1String("netascii");
        t->BlockSize = o.BlockSize;
        t->Window = o.WindowSize;
        t->RetransmitMs = o.TimeoutMs > 0 ? o.TimeoutMs : m_retransmitMs;
        t->Oack = TftpOptionReply(o);
        const qint64 now = NowMs();
        t->LastProgress = now;
        t->Deadline = now + t->RetransmitMs;
        t->GiveUpAt = now + m_giveUpMs;
        t->Pump();
        transfers.push_back(std::move(t));
        m_active = int(transfers.size());
    };

    while (!m_stop) {
        qint64 now = NowMs();
        int wait = 1000;
        fds.clear();
        fds.push_back({m_wakeFd, POLLIN, 0});
        fds.push_back({m_listenFd, POLLIN, 0});
        for (const auto& t : transfers) {
            fds.push_back({t->Fd, short(POLLIN | (t->WantWrite ? POLLOUT : 0)), 0});
            wait = int(std::clamp<qint64>(t->Deadline - now, 0, wait));
        }
        if (::poll(fds.data(), fds.size(), wait) < 0 && errno != EINTR)
            break;
        if (m_stop)
            break;
        now = NowMs();
        if (fds[1].revents & POLLIN) {
            char buf[2048];
            for (;;) {
                sockaddr_in peer{};
                socklen_t len = sizeof peer;
                const ssize_t n =
                    ::recvfrom(m_listenFd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&peer), &len);
                if (n < 0)
                    break;
                request(QByteArray(buf, n), peer);
            }
        }
        const size_t polled = fds.size() - 2;
        for (size_t i = 0; i < polled && i < transfers.size(); ++i) {
            tTransfer& t = *transfers[i];
            const short ev = fds[i + 2].revents;
            if (t.Done)
                continue; // ended for another client this turn
            if (ev & POLLIN)
                for (;;) {
                    const ssize_t n = ::recv(t.Fd, packet.data(), packet.size(), 0);
                    if (n < 0)
                        break; // EAGAIN; ECONNREFUSED (the client went) ends by time-out
                    if (n < 4)
                        continue;
                    const quint16 op = GetU16(packet.data());
                    if (op == OpACK) {
                        const quint64 before = t.Base;
                        t.Acknowledged(GetU16(packet.data() + 2), now, m_giveUpMs);
                        // The answer to what was just sent cannot be there yet: spare the
                        // empty read and wait in poll.
                        if (t.Base != before)
                            break;
                    } else if (op == OpERROR)
                        t.Done = true; // the client gave up or refused an option
                    else {
                        const QByteArray p = ErrorPacket(ErrIllegal, "Illegal TFTP operation");
                        t.SendPacket(p);
                        t.Done = true;
                    }
                    if (t.Done)
                        break;
                }
            if (!t.Done && (ev & POLLOUT))
                t.Pump();
            if (t.Done)
                continue;
            if (now >= t.GiveUpAt || (now >= t.Deadline && t.Resends >= MaxRetransmissions)) {
                const QByteArray p = ErrorPacket(ErrUndefined, "Timed out");
                t.SendPacket(p);
                t.Done = true;
                t.Last = 0;
            } else if (now >= t.Deadline) {
                // No progress in time: send the whole window again from the oldest open block.
                t.Next = t.Base;
                t.Deadline = now + t.RetransmitMs;
                ++t.Resends;
                t.Pump();
            }
        }
        for (size_t i = transfers.size(); i-- > 0;)
            if (transfers[i]->Done) {
                if (transfers[i]->Last != 0 && transfers[i]->Base > transfers[i]->Last)
                    ++m_served;
                transfers.erase(transfers.begin() + qsizetype(i));
            }
        m_active = int(transfers.size());
        qint64 buffered = 0;
        for (const auto& t : transfers)
            buffered += t->Buffered();
        m_buffered = buffered;
        if (buffered > m_peakBuffered)
            m_peakBuffered = buffered;
    }
    transfers.clear();
    m_buffered = 0;
    m_active = 0;
}
