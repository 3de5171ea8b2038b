#pragma once
// The stand-in for the maker's update server (update_server.py) as one object: a CA and a server
// certificate made by openssl in a temporary folder, the server on a free loopback port, and the
// environment (KX_UPDATE_URL, KX_UPDATE_CA) pointing the program at it while the object lives.
#include "io/u_textfile.h"
#include "kx_device_process.h"
#include "kx_process.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>

namespace kxtest {

class UpdateServerProcess
{
public:
    UpdateServerProcess() = default;
    // Stop ignores an m_pid of -1, so destroying an object whose Start never reached the fork only
    // unsets the variables.
    ~UpdateServerProcess()
    {
        Stop(m_pid);
        qunsetenv("KX_UPDATE_URL");
        qunsetenv("KX_UPDATE_CA");
    }
    UpdateServerProcess(const UpdateServerProcess&) = delete;
    UpdateServerProcess& operator=(const UpdateServerProcess&) = delete;

    bool Start()
    {
        const QString d = m_dir.path();
        // The files folder is made before the server starts, so Offer and Reply can write into it
        // at any time.
        QDir().mkpath(d + QStringLiteral("/files"));
        const QString mk =
            QStringLiteral("cd '%1' && "
                           "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                           "-keyout ca.key -out ca.pem -days 2 -subj /CN=kx-test-ca && "
                           "openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                           "-keyout srv.key -out srv.csr -subj /CN=127.0.0.1 && "
                           "printf 'subjectAltName=IP:127.0.0.1\\nextendedKeyUsage=serverAuth\\n' > ext && "
                           "openssl x509 -req -in srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial "
                           "-out srv.pem -days 2 -extfile ext")
                .arg(d) +
            QStringLiteral(" >/dev/null 2>&1");
        // Any openssl failure, including openssl not being installed, makes Start return false;
        // its output is discarded.
        if (Shell(mk) != 0)
            return false;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The parent reads the port from this file, so the script's standard output has to
            // carry the port number.
            const int fd = ::open((d + QStringLiteral("/port")).toLocal8Bit().constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, 1);
            const QByteArray script = KX_SOURCE_DIR "/tests/e2e/support/update_server.py";
            const QByteArray cert = (d + QStringLiteral("/srv.pem")).toLocal8Bit();
            const QByteArray key = (d + QStringLiteral("/srv.key")).toLocal8Bit();
            const QByteArray files = (d + QStringLiteral("/files")).toLocal8Bit();
            const QByteArray log = (d + QStringLiteral("/requests.log")).toLocal8Bit();
            ::execlp("python3", "python3", script.constData(), cert.constData(), key.constData(),
                     files.constData(), log.constData(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Up to 500 polls of 10 ms give the server about five seconds; an empty port file gives 0
        // from toInt and polling goes on.
        for (int i = 0; i < 500 && m_port == 0; ++i) {
            QThread::msleep(10);
            m_port = FileParamRead(d + QStringLiteral("/port")).trimmed().toInt();
        }
        // The child keeps running after this failure until the destructor's Stop kills it.
        if (m_port == 0)
            return false;
        // The variables are set for the whole process, so later code and any child started
        // afterwards see them until the destructor removes them.
        qputenv("KX_UPDATE_URL", Url().toUtf8());
        qputenv("KX_UPDATE_CA", (d + QStringLiteral("/ca.pem")).toUtf8());
        return true;
    }

    QString Url(const QString& _path = QString()) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(_path);
    }
    int Port() const { return m_port; }
    QString CAFile() const { return m_dir.path() + QStringLiteral("/ca.pem"); }
    // Where the server's file <name> lies (handed out under /files/<name>).
    QString FilePath(const QString& _name) const { return m_dir.path() + QStringLiteral("/files/") + _name; }
    // Forgets the requests logged so far.
    void ClearRequests() const { QFile::remove(m_dir.path() + QStringLiteral("/requests.log")); }
    // A file the server hands out under /files/<name>.
    bool Offer(const QString& _name, const QByteArray& _bytes) const
    {
        return WriteFileAtomic(m_dir.path() + QStringLiteral("/files/") + _name, _bytes);
    }
    // The reply to the query whose version is _key (firmware "1-4-2", program "1.2.7"); _beta: the
    // beta channel's.
    bool Reply(const QString& _key, const QByteArray& _json, bool _beta = false) const
    {
        // The file name is reply-<key>.json, or reply-<key>-beta.json with _beta, e.g.
        // reply-1.2.7-beta.json.
        return Offer(QStringLiteral("reply-%1%2.json").arg(_key, _beta ? QStringLiteral("-beta") : QString()),
                     _json);
    }
    // status 1 with the four fields.
    static QByteArray NewerReply(const QString& _version, const QString& _url, const QByteArray& _checksum)
    {
        // Version and URL go in through toLatin1, the changelog link is fixed, and _checksum is
        // inserted as given, e.g. the hex from Sha256.
        return R"({"status":"1","newappversion":")" + _version.toLatin1() + R"(","dl_path":")" +
               _url.toLatin1() + R"(","changelog_link":"https://example.test/changelog","checksum":")" +
               _checksum + R"("})";
    }
    static QByteArray Sha256(const QByteArray& _bytes)
    {
        // toHex gives lower-case hex, 64 characters for SHA-256, the form NewerReply puts into
        // checksum.
        return QCryptographicHash::hash(_bytes, QCryptographicHash::Sha256).toHex();
    }
    QStringList Requests() const
    {
        QStringList lines;
        // Each line of requests.log becomes one entry; the log keeps growing until ClearRequests
        // removes it.
        ReadTextFile(m_dir.path() + QStringLiteral("/requests.log"), lines);
        return lines;
    }

private:
    // Holds the certificates, port file, files/ and requests.log; members are destroyed after the
    // destructor body, so the folder goes only once the server has been killed.
    QTemporaryDir m_dir;
    pid_t m_pid = -1;
    // Zero until Start has read a port, so Url gives port 0 before a successful Start.
    int m_port = 0;
};

} // namespace kxtest
