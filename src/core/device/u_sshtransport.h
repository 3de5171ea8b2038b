#pragma once
// The SSH client underneath the command-line session: connect, host key, authentication, an
// interactive shell, and short polls for data. The session is written against this interface;
// NewLibsshTransport() gives the libssh implementation.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class tSSHTransport
{
public:
    virtual ~tSSHTransport() = default;
    // TCP and SSH handshake, at most _timeoutSec seconds; _pump runs between short polls while
    // it waits. 1, or -4 with _error.
    virtual int Connect(const QString& _host, int _port, const QString& _user, int _timeoutSec,
                        const std::function<void()>& _pump, QString& _error) = 0;
    // The server's host key as "SHA256:<base64>", after Connect.
    virtual QString ServerKeyFingerprint() const = 0;
    // 1 accepted; -2 refused (_error contains "Authentication failed"); -4 other failure.
    virtual int AuthPassword(const QString& _password, QString& _error) = 0;
    // _pem: a private key in PEM (or OpenSSH) form, encrypted with _passphrase or plain.
    virtual int AuthKey(const QByteArray& _pem, const QString& _passphrase, QString& _error) = 0;
    // A pty of terminal type _term and a shell on it.
    virtual bool OpenShell(const QString& _term, QString& _error) = 0;
    virtual bool Write(const QByteArray& _data) = 0;
    // Waits up to _timeoutMs for data and returns what arrived (possibly nothing), with whatever
    // else the channel already holds, so a reply is not judged at a chunk boundary. _closed is set
    // when the shell or the connection has ended; data that arrived before the end is returned first.
    virtual QByteArray Read(int _timeoutMs, bool& _closed) = 0;
    // The whole reply the device is expected to give to the line just sent when it has no output
    // (empty: none known). A chunk that is exactly this text ends a Read without a further look at
    // the channel (GatherChunks).
    // Called for every line sent: the text is copied, the view need not outlive the call.
    virtual void SetReplyEnd(QByteArrayView _reply) { Q_UNUSED(_reply); }
    virtual void Close() = 0;
    // Milliseconds since anything last arrived from the server (keep-alive answers included), as
    // far as Read and SendKeepAlive have seen; -1 when the transport cannot tell.
    virtual qint64 MsSinceReceived() const { return -1; }
    // A keep-alive request the server must answer; it never reaches the shell. Sent only when the
    // previous one was answered. False when the connection has ended.
    virtual bool SendKeepAlive() { return true; }
};

std::unique_ptr<tSSHTransport> NewLibsshTransport();

// How a read gathers what a shell channel delivers: the first chunk waits up to _timeoutMs, then
// what the channel already holds is taken too, so a reply is not judged at a chunk boundary. A
// chunk that is exactly _replyEnd (see SetReplyEnd) is a whole reply without output, after which
// the device waits: the look for more is left out. A chunk that merely ends with the prompt is not
// enough, as the device's output may hold a line identical to its prompt.
// _wait(buffer, size, timeoutMs) and _now(buffer, size) read the channel, waiting or not: the bytes
// read, 0 for none, below 0 for an error. Returns the last of these results that was not positive
// (0 when the look was left out).
template <typename Wait, typename Now>
int GatherChunks(QByteArray& _out, const QByteArray& _replyEnd, int _timeoutMs, Wait _wait, Now _now)
{
    char buf[8192];
    int n = _wait(buf, int(sizeof buf), _timeoutMs);
    if (n > 0 && n < int(sizeof buf) && !_replyEnd.isEmpty() && QByteArrayView(buf, n) == _replyEnd) {
        _out.append(buf, n);
        return 0;
    }
    while (n > 0) {
        _out.append(buf, n);
        n = _now(buf, int(sizeof buf));
    }
    return n;
}
