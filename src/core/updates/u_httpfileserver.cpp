/*
 * Serves firmware images from the updates folder over plain HTTP/1.1, one request per connection.
 * AnswerHttpHead parses the request line, and AnswerHttpRequest maps the method and target to a
 * status, a page or a file to stream; neither touches a socket. run() keeps a table of tConn in
 * one poll loop, together with the wake eventfd and the listening socket. Each connection is read
 * until its head ends, answered once, then sent its head, its page or its file in sendfile chunks,
 * and closed. Connections that stay silent too long are dropped, and when the table is full the
 * one that has waited longest for its head makes room.
 */
#include "updates/u_httpfileserver.h"

#include <QFile>
#include <QUrl>
#include <QVector>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// NotFoundPage answers a plain name that is missing, with status 200; Error404Page goes with 404,
// 405 and 400.
const QByteArray NotFoundPage = "<html><body><b>FILE NOT FOUND</b></body></html>";
const QByteArray Error404Page = "<html><body><b>404 NOT FOUND</b></body></html>";
// A request head longer than this closes the connection.
constexpr qsizetype MaxRequestHead = 16 * 1024;
// At most 1 MiB per sendfile call, and one call per connection per turn.
constexpr size_t SendChunk = 1 << 20;
// Without a descriptor to accept with, the listening socket is left alone this long instead of
// being polled (it stays readable, and polling it would spin).
constexpr int NoDescriptorPauseMs = 200;

QByteArray ReasonPhrase(int _status)
{
    switch (_status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    default:
        return "Error";
    }
}

QByteArray ContentTypeFor(const QString& _name)
{
    if (_name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        return "text/html";
    if (_name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return "text/plain";
    return "application/octet-stream";
}

// One client connection. In gathers the request head, and Out holds the answer's head and page.
// After those, the file is streamed from FileFd at Offset, with Remaining bytes to go. Accepted
// and LastActive are NowMs times used for the time-outs.
struct tConn
{
    int Fd = -1;
    QByteArray In;
    QByteArray Out;  // head and page still to send
    int FileFd = -1; // the file being streamed
    off_t Offset = 0;
    off_t Remaining = 0;
    bool Answered = false;
    qint64 Accepted = 0;
    qint64 LastActive = 0;

    // Destroying a tConn closes its file and its socket, so erasing it from the table is all it
    // takes to end it; SHUT_WR first tells the client that no more data comes.
    ~tConn()
    {
        if (FileFd >= 0)
            ::close(FileFd);
        if (Fd >= 0) {
            ::shutdown(Fd, SHUT_WR);
            ::close(Fd);
        }
    }
};

qint64 NowMs()
{
    // A monotonic clock, so the time-outs do not jump when the wall clock is set.
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace

tHttpAnswer AnswerHttpRequest(const QString& _updatesFolder, const QByteArray& _method,
                              const QByteArray& _target)
{
    tHttpAnswer a;
    a.Body = Error404Page;
    // Any other method gets 405, with the 404 page as its body.
    if (_method != "GET" && _method != "HEAD") {
        a.Status = 405;
        return a;
    }
    // The document: the target's path, percent-decoded, without a query.
    QByteArray path = _target;
    const qsizetype q = path.indexOf('?');
    if (q >= 0)
        path.truncate(q);
    if (path.startsWith("http://")) {
        const qsizetype slash = path.indexOf('/', 7);
        path = slash < 0 ? QByteArray("/") : path.mid(slash);
    }
    // The query is cut before decoding, so an encoded "%3F" stays part of the name, and an encoded
    // "%2F" becomes a '/' that CheckServableFile refuses.
    const QString doc = QString::fromUtf8(QByteArray::fromPercentEncoding(path));
    // Only images are served: a name must end in ".swu".
    if (!doc.startsWith(QLatin1Char('/')) || !doc.endsWith(QLatin1String(".swu")))
        return a;
    QString file;
    // mid(1) drops the leading slash, so "/1-4-2-fwkx.swu" checks the name "1-4-2-fwkx.swu";
    // Refused keeps the 404 set above.
    switch (CheckServableFile(_updatesFolder, doc.mid(1), file)) {
    case tServeCheck::Ok:
        a.Status = 200;
        a.ContentType = ContentTypeFor(file);
        a.Body.clear();
        a.File = file;
        break;
    case tServeCheck::Missing:
        a.Status = 200;
        a.Body = NotFoundPage;
        break;
    case tServeCheck::Refused:
        break;
    }
    return a;
}

tHttpAnswer AnswerHttpHead(const QString& _updatesFolder, const QByteArray& _head)
{
    // Only the request line is read and the headers are ignored. "GET /a.swu HTTP/1.1" splits into
    // three parts, while a double space or a missing version gives 400.
    const QList<QByteArray> line = _head.left(_head.indexOf("\r\n")).split(' ');
    tHttpAnswer a;
    if (line.size() != 3 || !line[2].startsWith("HTTP/")) {
        a.Status = 400;
        a.Body = Error404Page;
    } else {
        a = AnswerHttpRequest(_updatesFolder, line[0], line[1]);
    }
    // Set after the answer is chosen, so a HEAD request gets only the head whatever the status.
    a.HeadOnly = line.value(0) == "HEAD";
    return a;
}

QList<quint16> tHttpFileServer::DefaultPorts()
{
    // Tried in this order; 0 lets the system pick a free port when all three are taken.
    return {443, 22, 8443, 0};
}

tFileServerStart tHttpFileServer::Start(const QHostAddress& _address, const QList<quint16>& _ports)
{
    if (isRunning())
        return tFileServerStart::AlreadyRunning;
    // The thread is not running here, so Stop only closes descriptors left by a loop that ended on
    // its own.
    Stop();
    if (_address.protocol() != QAbstractSocket::IPv4Protocol)
        return tFileServerStart::BadAddress;
    tFileServerStart result = tFileServerStart::Failed;
    for (const quint16 port : _ports) {
        const int fd = BindSocket(SOCK_STREAM, _address, port);
        if (fd >= 0) {
            m_served = 0;
            m_peakConnections = 0;
            m_dropped = 0;
            return Launch(fd, _address);
        }
        result = StartErrorFromErrno(errno);
        // An address that is not local fails on every port, so trying more ports would not help.
        // Other errors move on to the next port, and the last error is what is returned.
        if (result == tFileServerStart::BadAddress)
            break;
    }
    return result;
}

QString tHttpFileServer::SourceURL() const
{
    return QStringLiteral("http://%1:%2").arg(m_address.toString()).arg(m_port);
}

void tHttpFileServer::run()
{
    std::vector<std::unique_ptr<tConn>> conns;
    std::vector<pollfd> fds;

    // Reads what has arrived; answers once the head is complete. False: close the connection.
    auto readRequest = [this](tConn& _c) {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::recv(_c.Fd, buf, sizeof buf, 0);
            if (n > 0) {
                if (!_c.Answered)
                    _c.In.append(buf, n);
                // Checked after each chunk, so a head that never ends cannot grow In beyond 16 KB
                // plus one 4 KB chunk.
                if (_c.In.size() > MaxRequestHead)
                    return false;
                continue;
            }
            // The client has closed its side; before an answer this ends the connection.
            if (n == 0)
                return _c.Answered; // the client has said all; keep sending what is left
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return false;
            // EAGAIN: everything that has arrived has been read.
            break;
        }
        if (_c.Answered)
            return true;
        // Answered only once the blank line after the head has arrived; a partial head waits for
        // the next turn.
        const qsizetype end = _c.In.indexOf("\r\n\r\n");
        if (end < 0)
            return true;
        tHttpAnswer a = AnswerHttpHead(m_updates, _c.In.left(end));
        off_t length = a.Body.size();
        if (!a.File.isEmpty()) {
            // O_NOFOLLOW and the fstat check judge the file as it is opened, since the name could
            // change after CheckServableFile; a failure is answered like a missing file.
            _c.FileFd = ::open(QFile::encodeName(a.File).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            struct stat st
            {
            };
            if (_c.FileFd < 0 || ::fstat(_c.FileFd, &st) != 0 || !S_ISREG(st.st_mode)) {
                a.Status = 200;
                a.Body = NotFoundPage;
                a.ContentType = "text/html";
                length = a.Body.size();
                if (_c.FileFd >= 0)
                    ::close(_c.FileFd);
                _c.FileFd = -1;
            } else {
                // Content-Length is the size at open time, and sending stops after that many bytes
                // even if the file grows.
                length = st.st_size;
                _c.Remaining = st.st_size;
                // For HEAD the length is still the file's size, but the file is closed and only
                // the head goes out.
                if (a.HeadOnly) {
                    ::close(_c.FileFd);
                    _c.FileFd = -1;
                    _c.Remaining = 0;
                }
            }
        }
        // Every answer says "Connection: close", and the connection ends once Out and the file
        // have been sent.
        _c.Out = "HTTP/1.1 " + QByteArray::number(a.Status) + ' ' + ReasonPhrase(a.Status) +
                 "\r\nContent-Type: " + a.ContentType +
                 "\r\nContent-Length: " + QByteArray::number(qint64(length)) +
                 "\r\nConnection: close\r\nServer: kxmanager\r\n\r\n";
        if (!a.HeadOnly)
            _c.Out += a.Body;
        _c.Answered = true;
        return true;
    };

    // Sends the head, then the file in chunks. False: done or broken.
    auto send = [this](tConn& _c) {
        while (!_c.Out.isEmpty()) {
            // MSG_NOSIGNAL: a client that has gone gives EPIPE, which closes the connection,
            // instead of a signal that would end the process.
            const ssize_t n = ::send(_c.Fd, _c.Out.constData(), size_t(_c.Out.size()), MSG_NOSIGNAL);
            // On a would-block error the rest of Out waits for the next POLLOUT; any other error
            // closes the connection.
            if (n < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            _c.Out.remove(0, n);
        }
        while (_c.Remaining > 0) {
            const ssize_t n =
                ::sendfile(_c.Fd, _c.FileFd, &_c.Offset, std::min<size_t>(SendChunk, size_t(_c.Remaining)));
            if (n < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            if (n == 0)
                return false; // the file shrank
            _c.Remaining -= n;
            // A file counts as served when its last byte has gone.
            if (_c.Remaining == 0)
                ++m_served;
            return true; // one chunk per turn, so other connections and Stop get their share
        }
        // A file of zero bytes never enters the loop above; Offset 0 tells it apart from a file
        // that was sent in full on an earlier turn.
        if (_c.FileFd >= 0 && _c.Remaining == 0 && _c.Offset == 0)
            ++m_served; // an empty file
        // Returning false once everything is sent closes the connection.
        return false;
    };

    // Closes the connection that has waited longest for its request head; false when every
    // connection is being answered.
    auto dropOldestWaiting = [&]() {
        // conns.size() stands for "none found".
        size_t oldest = conns.size();
        for (size_t i = 0; i < conns.size(); ++i)
            if (!conns[i]->Answered &&
                (oldest == conns.size() || conns[i]->Accepted < conns[oldest]->Accepted))
                oldest = i;
        if (oldest == conns.size())
            return false;
        conns.erase(conns.begin() + qsizetype(oldest));
        ++m_dropped;
        return true;
    };

    // Set when accept4 runs out of descriptors and no connection can be dropped; until then the
    // listening socket is not polled.
    qint64 listenPausedUntil = 0;
    while (!m_stop) {
        const qint64 before = NowMs();
        const bool pollListen = before >= listenPausedUntil;
        fds.clear();
        fds.push_back({m_wakeFd, POLLIN, 0});
        // poll ignores a negative fd, so while paused the listening slot stays in place. fds keeps
        // its layout: wake at 0, listen at 1, then one entry per connection in table order.
        fds.push_back({pollListen ? m_listenFd : -1, POLLIN, 0});
        for (const auto& c : conns)
            fds.push_back({c->Fd, short(c->Answered ? POLLOUT : POLLIN), 0});
        // Wakes at least once a second, so the time-outs below are checked even with no traffic.
        const int n = ::poll(fds.data(), fds.size(), pollListen ? 1000 : NoDescriptorPauseMs);
        if (n < 0 && errno != EINTR)
            break;
        // Stop's write to the eventfd ends the poll and lands here.
        if (m_stop)
            break;
        const qint64 now = NowMs();
        // The connections polled this turn; the ones accepted below are polled next turn.
        const size_t polled = fds.size() - 2;
        std::vector<bool> keep(conns.size(), true);
        for (size_t i = 0; i < polled; ++i) {
            tConn& c = *conns[i];
            const short ev = fds[i + 2].revents;
            if (ev == 0) {
                // No event: an answered connection may stay idle for m_idleMs after its last
                // activity, and an unanswered one gets m_headMs from its accept to send a full
                // head.
                keep[i] = c.Answered ? now - c.LastActive < m_idleMs : now - c.Accepted < m_headMs;
                continue;
            }
            c.LastActive = now;
            if (ev & (POLLERR | POLLNVAL)) {
                keep[i] = false;
                continue;
            }
            // Kept only if reading worked, no hang-up came before the answer, and the head arrived
            // in time.
            if (!c.Answered)
                keep[i] = readRequest(c) && (!(ev & POLLHUP) || c.Answered) &&
                          (c.Answered || now - c.Accepted < m_headMs);
            // A connection answered just now is sent to at once, without waiting for the next
            // poll.
            if (keep[i] && c.Answered)
                keep[i] = send(c);
        }
        // Erased from the back, so the indexes still to be visited stay valid; connections
        // accepted below come after index polled and are untouched.
        for (size_t i = polled; i-- > 0;)
            if (!keep[i])
                conns.erase(conns.begin() + qsizetype(i));
        if (pollListen && (fds[1].revents & POLLIN))
            // At most a full table per turn, so the connections already there get their turn too.
            for (int accepted = 0; accepted < MaxConnections; ++accepted) {
                const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0) {
                    // These errors mean the process or the system is out of descriptors or memory;
                    // any other error, EAGAIN included, just ends this turn's accepting.
                    if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                        // Out of descriptors: give one back if a waiting client holds it, else
                        // wait a moment rather than spin on the readable socket.
                        if (!dropOldestWaiting())
                            listenPausedUntil = now + NoDescriptorPauseMs;
                    }
                    break;
                }
                // A full table first drops the connection that has waited longest for its head;
                // transfers that are already answered are never dropped for a newcomer.
                if (int(conns.size()) >= MaxConnections && !dropOldestWaiting()) {
                    // Every place is taken by a transfer: this one has to come again.
                    ::close(fd);
                    ++m_dropped;
                    continue;
                }
                auto c = std::make_unique<tConn>();
                c->Fd = fd;
                c->Accepted = c->LastActive = now;
                conns.push_back(std::move(c));
            }
        // Published after each turn so the counters can be read while the loop runs.
        m_connections = int(conns.size());
        if (m_connections > m_peakConnections)
            m_peakConnections = int(m_connections);
    }
    conns.clear();
    m_connections = 0;
}
