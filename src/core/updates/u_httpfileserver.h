#pragma once
// The HTTP server the device fetches its firmware image from: one binding to the local adapter's
// address; GET "/<file name>.swu" answers with the file from the updates folder (streamed), a
// plain name ending in ".swu" that is not there with status 200 and a "FILE NOT FOUND" page (the
// device relies on a 200), anything else with 404. One request per connection.
// Bounded against floods: at most MaxConnections at a time (a new one pushes out the oldest that
// has not finished its request yet), a request head must arrive within the head time-out, and a
// connection that stops reading is dropped after the idle time-out; the device's own fetch is
// served while others hold idle connections.

#include "updates/u_fileserver.h"

#include <QList>

class tHttpFileServer : public tFileServerThread
{
public:
    explicit tHttpFileServer(QString _updatesFolder) : tFileServerThread(std::move(_updatesFolder)) {}
    ~tHttpFileServer() override { Stop(); }

    // 443, then 22, then 8443, then any free port the system gives.
    static QList<quint16> DefaultPorts();

    // Binds to _address on the first port of _ports that can be had (0: any free port) and
    // starts serving. Port() tells which one it got; the result is that of the last port tried.
    tFileServerStart Start(const QHostAddress& _address, const QList<quint16>& _ports = DefaultPorts());

    // "http://<address>:<port>", what the device is told to fetch from.
    QString SourceURL() const;

    static constexpr int MaxConnections = 64;

    // How long a client may take for its request head, and how long a connection may stay without
    // any progress afterwards (tests shorten them).
    void SetTimeouts(int _headMs, int _idleMs)
    {
        m_headMs = _headMs;
        m_idleMs = _idleMs;
    }

    // Files served completely since the start (tests, the log).
    int FilesServed() const { return m_served; }
    // Connections open now and the most open at once since the start.
    int Connections() const { return m_connections; }
    int PeakConnections() const { return m_peakConnections; }
    // Connections closed to make room for newer ones, or for lack of descriptors.
    int ConnectionsDropped() const { return m_dropped; }

protected:
    void run() override;

private:
    std::atomic<int> m_served{0};
    std::atomic<int> m_connections{0};
    std::atomic<int> m_peakConnections{0};
    std::atomic<int> m_dropped{0};
    int m_headMs = 10000;
    int m_idleMs = 60000;
};

// The answer to one request line's method and target, without the file's bytes.
struct tHttpAnswer
{
    int Status = 404;
    QByteArray ContentType = "text/html";
    QByteArray Body;       // the page, when no file is served
    QString File;          // the file to stream, when Status is 200 and Body is empty
    bool HeadOnly = false; // a HEAD request: the head without the body or file
};
tHttpAnswer AnswerHttpRequest(const QString& _updatesFolder, const QByteArray& _method,
                              const QByteArray& _target);
// The answer to a request head (up to the empty line): 400 unless its first line is
// "<method> <target> HTTP/...".
tHttpAnswer AnswerHttpHead(const QString& _updatesFolder, const QByteArray& _head);
