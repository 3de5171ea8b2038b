// kxbench session_roundtrip [LINES]: configuration lines sent one by one to kxdevice through
// tSSHFunc (Send/Receive) and through a bare libssh loop; exchanges per second of both.
#include "bench_registry.h"
#include "device/u_sshfunc.h"
#include "support/kx_device_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <libssh/libssh.h>

namespace {

QString Line(int _i)
{
    return QStringLiteral("description \"bench line %1\"").arg(_i);
}

// Reads until the text ends with a prompt; false when the channel ends.
bool ReadToPrompt(ssh_channel _chan)
{
    QByteArray text;
    char buf[4096];
    while (!(text.endsWith("# ") && !text.mid(text.lastIndexOf('\n') + 1).contains('"'))) {
        const int n = ssh_channel_read_timeout(_chan, buf, sizeof buf, 0, 10000);
        if (n <= 0)
            return false;
        text.append(buf, n);
    }
    return true;
}

double BareLibssh(int _port, int _lines)
{
    ssh_session s = ssh_new();
    const unsigned int port = static_cast<unsigned int>(_port);
    const bool no = false;
    ssh_options_set(s, SSH_OPTIONS_HOST, "127.0.0.1");
    ssh_options_set(s, SSH_OPTIONS_PORT, &port);
    ssh_options_set(s, SSH_OPTIONS_USER, "admin");
    ssh_options_set(s, SSH_OPTIONS_PROCESS_CONFIG, &no);
    double rate = 0;
    if (ssh_connect(s) == SSH_OK && ssh_userauth_password(s, nullptr, "admin") == SSH_AUTH_SUCCESS) {
        ssh_channel c = ssh_channel_new(s);
        if (ssh_channel_open_session(c) == SSH_OK &&
            ssh_channel_request_pty_size(c, "xterm", 200, 50) == SSH_OK &&
            ssh_channel_request_shell(c) == SSH_OK && ReadToPrompt(c)) {
            ssh_channel_write(c, "config\r", 7);
            ReadToPrompt(c);
            QElapsedTimer t;
            t.start();
            int done = 0;
            for (; done < _lines; ++done) {
                const QByteArray line = Line(done).toUtf8() + '\r';
                if (ssh_channel_write(c, line.constData(), static_cast<uint32_t>(line.size())) < 0 ||
                    !ReadToPrompt(c))
                    break;
            }
            rate = done * 1000.0 / std::max<qint64>(1, t.elapsed());
        }
        ssh_channel_free(c);
    }
    ssh_disconnect(s);
    ssh_free(s);
    return rate;
}

double Session(int _port, int _lines)
{
    tSSHFunc ssh;
    ssh.Local_PW = QStringLiteral("admin");
    if (ssh.Connect(QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("127.0.0.1"),
                    QString::number(_port)) != cConnectOK)
        return 0;
    ssh.Rollback();
    ssh.Send(QStringLiteral("config"));
    ssh.Receive();
    QElapsedTimer t;
    t.start();
    int done = 0;
    for (; done < _lines; ++done) {
        ssh.Send(Line(done));
        ssh.Receive();
        if (!ssh.LastReturnValid)
            break;
    }
    const double rate = done * 1000.0 / std::max<qint64>(1, t.elapsed());
    ssh.DisConnect();
    return rate;
}

int Run(const std::vector<std::string>& _args)
{
    const int lines = _args.empty() ? 1000 : std::max(1, std::atoi(_args.front().c_str()));
    kxtest::DeviceProcess device;
    if (!device.Start()) {
        std::printf("session_roundtrip: kxdevice did not start\n");
        return 1;
    }
    const int port = device.Port();
    // Each side runs twice, alternating, and keeps its better run.
    double session = 0, bare = 0;
    for (int round = 0; round < 2; ++round) {
        bare = std::max(bare, BareLibssh(port, lines));
        session = std::max(session, Session(port, lines));
    }
    device.Kill();
    std::printf("session_roundtrip: %d configuration lines\n", lines);
    std::printf("  tSSHFunc Send/Receive : %10.1f exchanges/s\n", session);
    std::printf("  bare libssh loop      : %10.1f exchanges/s\n", bare);
    std::printf("  ratio session/bare    : %10.3f\n", bare > 0 ? session / bare : 0.0);
    return session > 0 && bare > 0 ? 0 : 1;
}

} // namespace

KX_BENCH(session_roundtrip, Run);
