// kxbench session_roundtrip [LINES] [ROUNDS]: configuration lines (at least 10 000) sent one by
// one to kxdevice through tSSHFunc (Send/Receive) and through a bare libssh loop, in alternating
// rounds (at least five); exchanges per second of both and the median of the per-round ratios.
#include "bench_registry.h"
#include "device/u_sshfunc.h"
#include "support/kx_device_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <libssh/libssh.h>
#include <vector>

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
            rate = done * 1e9 / double(std::max<qint64>(1, t.nsecsElapsed()));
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
    const double rate = done * 1e9 / double(std::max<qint64>(1, t.nsecsElapsed()));
    ssh.DisConnect();
    return rate;
}

int Run(const std::vector<std::string>& _args)
{
    const int lines = std::max(10000, _args.empty() ? 10000 : std::atoi(_args.front().c_str()));
    const int rounds = std::max(5, _args.size() < 2 ? 5 : std::atoi(_args.at(1).c_str()));
    kxtest::DeviceProcess device;
    if (!device.Start()) {
        std::printf("session_roundtrip: kxdevice did not start\n");
        return 1;
    }
    const int port = device.Port();
    // The two sides alternate, so a load that comes and goes on the machine hits both alike; the
    // median of the per-round ratios is the figure.
    std::vector<double> session, bare, ratio;
    for (int round = 0; round < rounds; ++round) {
        const bool sessionFirst = round % 2 == 1;
        double s = 0, b = 0;
        if (sessionFirst)
            s = Session(port, lines);
        b = BareLibssh(port, lines);
        if (!sessionFirst)
            s = Session(port, lines);
        session.push_back(s);
        bare.push_back(b);
        ratio.push_back(b > 0 ? s / b : 0.0);
        std::printf("  round %d: session %10.1f/s  bare %10.1f/s  ratio %.3f\n", round + 1, s, b,
                    ratio.back());
    }
    device.Kill();
    std::printf("session_roundtrip: %d configuration lines, %d rounds\n", lines, rounds);
    std::printf("  tSSHFunc Send/Receive (median) : %10.1f exchanges/s\n", Median(session));
    std::printf("  bare libssh loop (median)      : %10.1f exchanges/s\n", Median(bare));
    std::printf("ratio session/bare (median): %.3f\n", Median(ratio));
    return Median(session) > 0 && Median(bare) > 0 ? 0 : 1;
}

} // namespace

KX_BENCH(session_roundtrip, Run);
