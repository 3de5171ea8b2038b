/*
 * Serves the simulated device over SSH. Listen binds one socket per interface and pairs each
 * socket with its interface name. Run polls those sockets and hands every accepted connection to a
 * detached thread running RunSession. The thread first exchanges keys, then runs Authenticate and
 * OpenShell, and then passes channel data through a CliEngine. Output applies the --delay and
 * --chunk faults. Every session shares the one SimState and takes its mutex while checking
 * credentials.
 */
#include "ssh_server.h"

#include "cli_engine.h"
#include "io/u_privatefiles.h"
#include "io/u_textfile.h"
#include "sim_state.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <libssh/libssh.h>
#include <libssh/server.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <thread>
#include <vector>

namespace {

// The configured text is "type base64 comment", and only the first two fields are used. An unknown
// type name or bad base64 fails the import and counts as no match.
bool KeyMatches(const QString& _configured, ssh_key _offered)
{
    const QStringList parts =
        _configured.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (parts.size() < 2 || !_offered)
        return false;
    ssh_key key = nullptr;
    const QByteArray type = parts.at(0).toLatin1();
    const QByteArray b64 = parts.at(1).toLatin1();
    if (ssh_pki_import_pubkey_base64(b64.constData(), ssh_key_type_from_name(type.constData()), &key) !=
        SSH_OK)
        return false;
    const bool same = ssh_key_cmp(key, _offered, SSH_KEY_CMP_PUBLIC) == 0;
    ssh_key_free(key);
    return same;
}

void Output(ssh_channel _chan, const SimFaults& _f, const QByteArray& _data)
{
    if (_data.isEmpty())
        return;
    if (_f.DelayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(_f.DelayMs));
    // With ChunkSize 4, 10 bytes go out as 4, 4 and 2 bytes with a 1 ms pause after each. The
    // delay is applied once, before the first piece.
    const int step = _f.ChunkSize > 0 ? _f.ChunkSize : static_cast<int>(_data.size());
    for (qsizetype at = 0; at < _data.size(); at += step) {
        const QByteArray part = _data.mid(at, step);
        // A failed write drops the rest of the output silently.
        if (ssh_channel_write(_chan, part.constData(), static_cast<uint32_t>(part.size())) < 0)
            return;
        if (_f.ChunkSize > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Authentication; returns the user name, empty when the client gave up.
QString Authenticate(ssh_session _s, SimState& _state)
{
    // After 30 messages without success the client is dropped, which bounds a client that keeps
    // retrying.
    for (int rounds = 0; rounds < 30; ++rounds) {
        ssh_message m = ssh_message_get(_s);
        if (!m)
            return QString();
        bool ok = false;
        QString user;
        if (ssh_message_type(m) == SSH_REQUEST_AUTH) {
            user = QString::fromUtf8(ssh_message_auth_user(m));
            // The lock is held until the reply to this message has been sent.
            std::lock_guard<std::recursive_mutex> lock(_state.Mutex());
            // Only users in cSimUsers whose account is active in the running configuration can log
            // in, whatever the method.
            const bool known = cSimUsers.contains(user) && _state.UserActive(user);
            switch (ssh_message_subtype(m)) {
            case SSH_AUTH_METHOD_PASSWORD:
                ok = known && _state.CheckPassword(user, QString::fromUtf8(ssh_message_auth_password(m)));
                break;
            case SSH_AUTH_METHOD_PUBLICKEY:
                // With the KXDEVICE_DEBUG environment variable set, each key attempt is printed to
                // stderr.
                if (qEnvironmentVariableIsSet("KXDEVICE_DEBUG"))
                    std::fprintf(stderr, "kxdevice: key auth for %s: known %d match %d state %d\n",
                                 qPrintable(user), known,
                                 KeyMatches(_state.UserKey(user), ssh_message_auth_pubkey(m)),
                                 static_cast<int>(ssh_message_auth_publickey_state(m)));
                if (known && KeyMatches(_state.UserKey(user), ssh_message_auth_pubkey(m))) {
                    // VALID means the client has signed with the key, so the login succeeds. NONE
                    // is only a probe asking whether the key would be accepted, and gets PK_OK
                    // without logging in.
                    if (ssh_message_auth_publickey_state(m) == SSH_PUBLICKEY_STATE_VALID)
                        ok = true;
                    else if (ssh_message_auth_publickey_state(m) == SSH_PUBLICKEY_STATE_NONE) {
                        ssh_message_auth_reply_pk_ok_simple(m);
                        ssh_message_free(m);
                        continue;
                    }
                }
                break;
            default:
                break;
            }
            if (ok) {
                ssh_message_auth_reply_success(m, 0);
                ssh_message_free(m);
                return user;
            }
            // A failed attempt is answered with a failure that lists both methods, so the client
            // may try again.
            ssh_message_auth_set_methods(m, SSH_AUTH_METHOD_PASSWORD | SSH_AUTH_METHOD_PUBLICKEY);
        }
        // Messages that are not authentication requests, and failed attempts, get libssh's default
        // reply.
        ssh_message_reply_default(m);
        ssh_message_free(m);
    }
    return QString();
}

// Waits for the session channel and its shell request (a pty request is accepted on the way).
ssh_channel OpenShell(ssh_session _s)
{
    ssh_channel chan = nullptr;
    for (int rounds = 0; rounds < 30; ++rounds) {
        ssh_message m = ssh_message_get(_s);
        if (!m)
            break;
        const int type = ssh_message_type(m);
        const int sub = ssh_message_subtype(m);
        // Only the first session channel is accepted; later channel opens get the default refusal.
        if (!chan && type == SSH_REQUEST_CHANNEL_OPEN && sub == SSH_CHANNEL_SESSION) {
            chan = ssh_message_channel_request_open_reply_accept(m);
        } else if (chan && type == SSH_REQUEST_CHANNEL &&
                   (sub == SSH_CHANNEL_REQUEST_PTY || sub == SSH_CHANNEL_REQUEST_ENV ||
                    sub == SSH_CHANNEL_REQUEST_WINDOW_CHANGE)) {
            // A pty, environment or window-size request is acknowledged but otherwise ignored.
            ssh_message_channel_request_reply_success(m);
        } else if (chan && type == SSH_REQUEST_CHANNEL && sub == SSH_CHANNEL_REQUEST_SHELL) {
            ssh_message_channel_request_reply_success(m);
            ssh_message_free(m);
            return chan;
        } else {
            ssh_message_reply_default(m);
        }
        ssh_message_free(m);
    }
    // The session ended, or 30 messages came without a shell request, so the half-opened channel
    // is released.
    if (chan)
        ssh_channel_free(chan);
    return nullptr;
}

// Arguments are taken by value or by pointer because the thread is detached and outlives Run's
// loop variables. The function owns _s and frees it on every path.
void RunSession(ssh_session _s, SimState* _state, SimFaults _faults, QString _iface)
{
    ssh_set_auth_methods(_s, SSH_AUTH_METHOD_PASSWORD | SSH_AUTH_METHOD_PUBLICKEY);
    if (ssh_handle_key_exchange(_s) == SSH_OK) {
        const QString user = Authenticate(_s, *_state);
        ssh_channel chan = user.isEmpty() ? nullptr : OpenShell(_s);
        if (chan) {
            CliEngine engine(*_state, user, _iface, _faults);
            Output(chan, _faults, engine.Start());
            char buf[4096];
            while (!engine.Closed()) {
                // A 200 ms timeout returns 0, so a zero only ends the session when the channel has
                // hit end of file or is closed.
                const int n = ssh_channel_read_timeout(chan, buf, sizeof buf, 0, 200);
                if (n == SSH_ERROR || (n == 0 && (ssh_channel_is_eof(chan) || !ssh_channel_is_open(chan))))
                    break;
                if (n > 0)
                    Output(chan, _faults, engine.Feed(QByteArray(buf, n)));
            }
            // Sends end of file before closing, so the client sees the shell end even when the
            // engine closed it after "exit".
            ssh_channel_send_eof(chan);
            ssh_channel_close(chan);
            ssh_channel_free(chan);
        }
    }
    ssh_disconnect(_s);
    ssh_free(_s);
}

} // namespace

bool ParseListen(const QString& _text, SimListen& _out)
{
    static const QRegularExpression rx(QStringLiteral("^(usb|lan|wan|bridge)=([^:]+):(\\d+)$"));
    const QRegularExpressionMatch m = rx.match(_text);
    if (!m.hasMatch())
        return false;
    _out.Iface = m.captured(1);
    _out.Addr = m.captured(2);
    _out.Port = m.captured(3).toInt();
    // The fields are filled in even when the port is out of range and false is returned.
    return _out.Port > 0 && _out.Port < 65536;
}

struct SimSshServer::Impl
{
    SimState* state = nullptr;
    SimFaults faults;
    // Position i in this list matches position i of the poll descriptors in Run.
    std::vector<std::pair<ssh_bind, QString>> binds;
};

SimSshServer::SimSshServer(SimState& _state, const SimFaults& _faults) : d(new Impl)
{
    d->state = &_state;
    d->faults = _faults;
    // libssh is set up once for the server before any bind or session is created.
    ssh_init();
}

SimSshServer::~SimSshServer()
{
    // This also frees the binds that were kept when Listen failed partway through the list.
    for (auto& b : d->binds)
        ssh_bind_free(b.first);
    delete d;
}

bool SimSshServer::Listen(const QList<SimListen>& _listen, QString& _error)
{
    const QString keyPath = d->state->Dir() + QStringLiteral("/ssh_host_ed25519_key");
    const QByteArray keyFile = keyPath.toLocal8Bit();
    if (!QFileInfo::exists(keyPath)) {
        // The private key is the owner's alone (0600) whatever the umask, and written whole or not at all.
        ssh_key key = nullptr;
        char* pem = nullptr;
        const bool made = ssh_pki_generate(SSH_KEYTYPE_ED25519, 0, &key) == SSH_OK &&
                          ssh_pki_export_privkey_base64(key, nullptr, nullptr, nullptr, &pem) == SSH_OK &&
                          WriteFileAtomic(keyPath, QByteArray(pem));
        if (pem) {
            // Wipes the private key text before freeing it, so no copy lingers in freed memory.
            explicit_bzero(pem, strlen(pem));
            ssh_string_free_char(pem);
        }
        ssh_key_free(key);
        if (!made) {
            _error = QStringLiteral("cannot create the host key ") + keyPath;
            return false;
        }
    } else if (TightenPrivateTree(keyPath, false).Result == tTightenResult::Failed) {
        // A key written by an earlier version was readable by everyone.
        _error = QStringLiteral("cannot make the host key private ") + keyPath;
        return false;
    }
    for (const SimListen& l : _listen) {
        ssh_bind b = ssh_bind_new();
        const QByteArray addr = l.Addr.toLatin1();
        const int port = l.Port;
        ssh_bind_options_set(b, SSH_BIND_OPTIONS_BINDADDR, addr.constData());
        ssh_bind_options_set(b, SSH_BIND_OPTIONS_BINDPORT, &port);
        // Every bind serves the same host key, so clients see one identity on all interfaces.
        ssh_bind_options_set(b, SSH_BIND_OPTIONS_HOSTKEY, keyFile.constData());
        // Older clients sign with ssh-rsa (SHA-1); the device still takes those keys.
        ssh_bind_options_set(b, SSH_BIND_OPTIONS_PUBKEY_ACCEPTED_KEY_TYPES,
                             "ssh-ed25519,ecdsa-sha2-nistp256,ecdsa-sha2-nistp384,ecdsa-sha2-nistp521,"
                             "rsa-sha2-512,rsa-sha2-256,ssh-rsa");
        if (ssh_bind_listen(b) != SSH_OK) {
            _error = QStringLiteral("cannot listen on %1:%2: %3")
                         .arg(l.Addr)
                         .arg(l.Port)
                         .arg(QString::fromUtf8(ssh_get_error(b)));
            ssh_bind_free(b);
            // Binds already made for earlier entries stay in the list.
            return false;
        }
        d->binds.emplace_back(b, l.Iface);
    }
    return true;
}

int SimSshServer::Run()
{
    std::vector<pollfd> fds;
    for (auto& b : d->binds)
        fds.push_back(pollfd{static_cast<int>(ssh_bind_get_fd(b.first)), POLLIN, 0});
    for (;;) {
        // A failed poll, such as one interrupted by a signal, is simply retried.
        if (poll(fds.data(), fds.size(), -1) < 0)
            continue;
        for (size_t i = 0; i < fds.size(); ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            ssh_session s = ssh_new();
            if (ssh_bind_accept(d->binds[i].first, s) != SSH_OK) {
                ssh_free(s);
                continue;
            }
            // Small replies (and the pieces of --chunk) go out at once instead of waiting for the
            // client's delayed acknowledgement.
            const int one = 1;
            setsockopt(ssh_get_fd(s), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            // Each connection gets its own detached thread, so a slow client never holds up
            // accepting others.
            std::thread(RunSession, s, d->state, d->faults, d->binds[i].second).detach();
        }
    }
    return 0;
}
