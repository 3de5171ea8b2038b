#include "device/u_sshtransport.h"
#include "io/u_secrets.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <algorithm>
#include <libssh/libssh.h>
#include <libssh/server.h> // ssh_send_keepalive, which a client may send as well
#include <poll.h>

namespace {

// Data arrived this recently makes a look at the socket for keep-alive answers needless (the
// keep-alive works in seconds).
constexpr qint64 kNoteAfterMs = 100;

class tLibsshTransport : public tSSHTransport
{
public:
    ~tLibsshTransport() override { Close(); }

    int Connect(const QString& _host, int _port, const QString& _user, int _timeoutSec,
                const std::function<void()>& _pump, QString& _error) override
    {
        Close();
        m_session = ssh_new();
        if (!m_session) {
            _error = QStringLiteral("SSH session could not be created");
            return -4;
        }
        const QByteArray host = _host.toUtf8();
        const QByteArray user = _user.toUtf8();
        const unsigned int port = static_cast<unsigned int>(_port);
        const long timeout = _timeoutSec;
        const bool no = false;
        ssh_options_set(m_session, SSH_OPTIONS_HOST, host.constData());
        ssh_options_set(m_session, SSH_OPTIONS_PORT, &port);
        ssh_options_set(m_session, SSH_OPTIONS_USER, user.constData());
        ssh_options_set(m_session, SSH_OPTIONS_TIMEOUT, &timeout);
        // The user's ~/.ssh/config must not redirect a device connection.
        ssh_options_set(m_session, SSH_OPTIONS_PROCESS_CONFIG, &no);
        // Non-blocking, so the caller's window stays alive while a device does not answer.
        ssh_set_blocking(m_session, 0);
        QDeadlineTimer deadline(static_cast<qint64>(_timeoutSec) * 1000);
        int rc = ssh_connect(m_session);
        while (rc == SSH_AGAIN && !deadline.hasExpired()) {
            const socket_t fd = ssh_get_fd(m_session);
            pollfd p{static_cast<int>(fd), POLLIN | POLLOUT, 0};
            if (fd != SSH_INVALID_SOCKET)
                ::poll(&p, 1, 20);
            else
                ::poll(nullptr, 0, 20);
            if (_pump)
                _pump();
            rc = ssh_connect(m_session);
        }
        ssh_set_blocking(m_session, 1);
        if (rc != SSH_OK) {
            _error = rc == SSH_AGAIN ? QStringLiteral("Timeout connecting to ") + _host
                                     : QString::fromUtf8(ssh_get_error(m_session));
            Close();
            return -4;
        }
        m_received.start();
        return 1;
    }

    QString ServerKeyFingerprint() const override
    {
        if (!m_session)
            return QString();
        ssh_key key = nullptr;
        if (ssh_get_server_publickey(m_session, &key) != SSH_OK)
            return QString();
        unsigned char* hash = nullptr;
        size_t len = 0;
        QString out;
        if (ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &len) == SSH_OK) {
            char* fp = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, len);
            out = QString::fromLatin1(fp);
            ssh_string_free_char(fp);
            ssh_clean_pubkey_hash(&hash);
        }
        ssh_key_free(key);
        return out;
    }

    int AuthPassword(const QString& _password, QString& _error) override
    {
        QByteArray pw = _password.toUtf8();
        const int rc = ssh_userauth_password(m_session, nullptr, pw.constData());
        WipeSecret(pw);
        return AuthResult(rc, _error);
    }

    int AuthKey(const QByteArray& _pem, const QString& _passphrase, QString& _error) override
    {
        ssh_key key = nullptr;
        QByteArray pass = _passphrase.toUtf8();
        const int imported = ssh_pki_import_privkey_base64(
            _pem.constData(), _passphrase.isEmpty() ? nullptr : pass.constData(), nullptr, nullptr, &key);
        WipeSecret(pass);
        if (imported != SSH_OK) {
            _error = QStringLiteral("Authentication failed: the private key could not be read");
            return -2;
        }
        // The "none" request lets the server's signature-algorithm list arrive first; a device
        // that announces none still gets ssh-rsa signatures as the last resort.
        ssh_options_set(m_session, SSH_OPTIONS_PUBLICKEY_ACCEPTED_TYPES,
                        "ssh-ed25519,ecdsa-sha2-nistp256,ecdsa-sha2-nistp384,ecdsa-sha2-nistp521,"
                        "rsa-sha2-512,rsa-sha2-256,ssh-rsa");
        if (ssh_userauth_none(m_session, nullptr) == SSH_AUTH_SUCCESS) {
            ssh_key_free(key);
            return 1;
        }
        const int rc = ssh_userauth_publickey(m_session, nullptr, key);
        ssh_key_free(key);
        return AuthResult(rc, _error);
    }

    bool OpenShell(const QString& _term, QString& _error) override
    {
        m_channel = ssh_channel_new(m_session);
        const QByteArray term = _term.toLatin1();
        if (!m_channel || ssh_channel_open_session(m_channel) != SSH_OK ||
            ssh_channel_request_pty_size(m_channel, term.constData(), 200, 50) != SSH_OK ||
            ssh_channel_request_shell(m_channel) != SSH_OK) {
            _error = QString::fromUtf8(ssh_get_error(m_session));
            if (m_channel)
                ssh_channel_free(m_channel);
            m_channel = nullptr;
            return false;
        }
        return true;
    }

    bool Write(const QByteArray& _data) override
    {
        return m_channel &&
               ssh_channel_write(m_channel, _data.constData(), static_cast<uint32_t>(_data.size())) >= 0;
    }

    QByteArray Read(int _timeoutMs, bool& _closed) override
    {
        _closed = false;
        // The buffer of the read before, whose copy the caller has let go of by now: emptied, it
        // keeps its room, so a reply of an exchange allocates nothing here.
        QByteArray& out = m_read;
        out.resize(0);
        if (!m_channel) {
            _closed = true;
            return out;
        }
        // Within moments of the last data the look adds nothing the keep-alive could tell apart;
        // it would cost a system call per exchange.
        if (!m_received.isValid() || m_received.elapsed() >= kNoteAfterMs)
            NoteWaiting();
        int n = GatherChunks(
            out, m_replyEnd, _timeoutMs,
            [this](char* _buf, int _size, int _ms) {
                const int got = ssh_channel_read_timeout(m_channel, _buf, uint32_t(_size), 0, _ms);
                if (got > 0)
                    m_received.start();
                return got;
            },
            [this](char* _buf, int _size) {
                return ssh_channel_read_nonblocking(m_channel, _buf, uint32_t(_size), 0);
            });
        if (n == SSH_ERROR || ssh_channel_is_eof(m_channel) || !ssh_channel_is_open(m_channel)) {
            // Whatever is still buffered belongs to the last reply.
            char buf[8192];
            while ((n = ssh_channel_read_nonblocking(m_channel, buf, sizeof buf, 0)) > 0)
                out.append(buf, n);
            _closed = true;
        }
        return out;
    }

    void SetReplyEnd(QByteArrayView _reply) override
    {
        // Copied into the buffer kept from the last line: no allocation per line.
        m_replyEnd.resize(_reply.size());
        std::copy(_reply.begin(), _reply.end(), m_replyEnd.begin());
    }

    qint64 MsSinceReceived() const override { return m_received.isValid() ? m_received.elapsed() : -1; }

    bool SendKeepAlive() override
    {
        if (!m_session || !m_channel)
            return false;
        NoteWaiting();
        // libssh keeps one keep-alive outstanding: the first call takes in the answer to the last
        // one, the second sends the next (neither sends while the last is unanswered). Without
        // blocking: a device that does not answer must not hold the window.
        ssh_set_blocking(m_session, 0);
        ssh_send_keepalive(m_session);
        ssh_send_keepalive(m_session);
        ssh_set_blocking(m_session, 1);
        return ssh_is_connected(m_session) && ssh_channel_is_open(m_channel) &&
               !ssh_channel_is_eof(m_channel);
    }

    void Close() override
    {
        if (m_channel) {
            if (ssh_channel_is_open(m_channel))
                ssh_channel_close(m_channel);
            ssh_channel_free(m_channel);
            m_channel = nullptr;
        }
        if (m_session) {
            ssh_disconnect(m_session);
            ssh_free(m_session);
            m_session = nullptr;
        }
        m_received.invalidate();
    }

private:
    // Data waiting on the socket arrived from the server (libssh takes keep-alive answers in
    // without handing them on, so they are noticed here, before it reads).
    void NoteWaiting()
    {
        const socket_t fd = m_session ? ssh_get_fd(m_session) : SSH_INVALID_SOCKET;
        if (fd == SSH_INVALID_SOCKET)
            return;
        pollfd p{static_cast<int>(fd), POLLIN, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR)))
            m_received.start();
    }

    int AuthResult(int _rc, QString& _error)
    {
        if (_rc == SSH_AUTH_SUCCESS)
            return 1;
        if (_rc == SSH_AUTH_DENIED || _rc == SSH_AUTH_PARTIAL) {
            _error = QStringLiteral("Authentication failed (") + QString::fromUtf8(ssh_get_error(m_session)) +
                     QLatin1Char(')');
            return -2;
        }
        _error = QString::fromUtf8(ssh_get_error(m_session));
        return -4;
    }

    ssh_session m_session = nullptr;
    ssh_channel m_channel = nullptr;
    QElapsedTimer m_received;
    QByteArray m_replyEnd;
    QByteArray m_read;
};

} // namespace

std::unique_ptr<tSSHTransport> NewLibsshTransport()
{
    return std::make_unique<tLibsshTransport>();
}
