#pragma once
// What the HTTP and the TFTP file server share: which names they serve, how they bind, and how
// their thread is woken and stopped. Both serve plain file names from the updates folder only and
// run a poll loop on a QThread of their own (Linux sockets: sendfile, eventfd).

#include <QHostAddress>
#include <QString>
#include <QThread>
#include <atomic>

enum class tServeCheck
{
    Ok,      // a regular file directly in the updates folder
    Missing, // a plain name that is not there
    Refused, // not a plain name: folders, "..", hidden files, links, devices, empty
};
// _name must already be the bare file name the server accepts; _path gets the full path.
tServeCheck CheckServableFile(const QString& _updatesFolder, const QString& _name, QString& _path);

enum class tFileServerStart
{
    Started,
    PortInUse,  // every port tried is taken
    PortDenied, // the system does not let this program bind the port (privileged port)
    BadAddress, // not a local IPv4 address
    AlreadyRunning,
    Failed, // no socket, no thread
};

// Base of both servers: the thread, the wake-up, start and stop.
class tFileServerThread : public QThread
{
public:
    explicit tFileServerThread(QString _updatesFolder);
    ~tFileServerThread() override;

    void Stop();
    bool IsRunning() const { return isRunning(); }
    quint16 Port() const { return m_port; }
    QHostAddress Address() const { return m_address; }
    QString UpdatesFolder() const { return m_updates; }

protected:
    // Binds _type (SOCK_STREAM, SOCK_DGRAM) to the address and port; the fd or -1 with errno.
    static int BindSocket(int _type, const QHostAddress& _address, quint16 _port);
    static tFileServerStart StartErrorFromErrno(int _err);
    // Launches the thread after the socket is bound.
    tFileServerStart Launch(int _listenFd, const QHostAddress& _address);

    QString m_updates;
    int m_listenFd = -1;
    int m_wakeFd = -1;
    std::atomic<bool> m_stop{false};
    QHostAddress m_address;
    quint16 m_port = 0;
};
