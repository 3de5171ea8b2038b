#pragma once
// The HTTP server the device fetches its firmware image from: one binding to the local adapter's
// address; GET "/<file name>.swu" answers with the file from the updates folder (streamed), a
// plain name that is not there with status 200 and a "FILE NOT FOUND" page (the device relies on
// a 200), anything else with 404. One request per connection.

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

    // Files served completely since the start (tests, the log).
    int FilesServed() const { return m_served; }

protected:
    void run() override;

private:
    std::atomic<int> m_served{0};
};

// The answer to one request line's method and target, without the file's bytes.
struct tHttpAnswer
{
    int Status = 404;
    QByteArray ContentType = "text/html";
    QByteArray Body; // the page, when no file is served
    QString File;    // the file to stream, when Status is 200 and Body is empty
};
tHttpAnswer AnswerHttpRequest(const QString& _updatesFolder, const QByteArray& _method,
                              const QByteArray& _target);
