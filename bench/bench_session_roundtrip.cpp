// kxbench session_roundtrip [LINES] [ROUNDS]: configuration lines (at least 10 000 per side and
// round) sent one by one to kxdevice through tSSHFunc (Send/Receive) and through a bare libssh loop.
// Both stay connected for a round and take turns in blocks of 500 exchanges, so a load that comes
// and goes on the machine hits both alike. The figure is the processor time of the client thread
// per exchange (the device's share and the waiting are not the client's); the last line gives the
// median over all blocks of bare/session (1.0: the session costs no more than the bare loop).
#include "bench_registry.h"
#include "device/u_sshfunc.h"
#include "support/kx_device_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <libssh/libssh.h>
#include <sched.h>
#include <vector>

namespace {

constexpr int kBlock = 500;

QString Line(int _i)
{
    return QStringLiteral("description \"bench line %1\"").arg(_i);
}

// One block of one side: the client thread's processor time and the wall time per exchange.
struct tBlock
{
    double cpuNs = 0;
    double wallNs = 0;
};

// Runs _exchange _n times; an empty block when one fails.
template <typename Fn> tBlock Measure(int _n, Fn _exchange)
{
    QElapsedTimer wall;
    tCpuTimer cpu;
    wall.start();
    cpu.start();
    for (int i = 0; i < _n; ++i)
        if (!_exchange(i))
            return {};
    return {double(cpu.nsecsElapsed()) / _n, double(wall.nsecsElapsed()) / _n};
}

// The loop a client needs at the least: write the line, read until the text ends with a prompt.
class tBare
{
public:
    ~tBare()
    {
        if (m_chan)
            ssh_channel_free(m_chan);
        ssh_disconnect(m_s);
        ssh_free(m_s);
    }
    bool Open(int _port)
    {
        const unsigned int port = static_cast<unsigned int>(_port);
        const bool no = false;
        ssh_options_set(m_s, SSH_OPTIONS_HOST, "127.0.0.1");
        ssh_options_set(m_s, SSH_OPTIONS_PORT, &port);
        ssh_options_set(m_s, SSH_OPTIONS_USER, "admin");
        ssh_options_set(m_s, SSH_OPTIONS_PROCESS_CONFIG, &no);
        if (ssh_connect(m_s) != SSH_OK || ssh_userauth_password(m_s, nullptr, "admin") != SSH_AUTH_SUCCESS)
            return false;
        m_chan = ssh_channel_new(m_s);
        return ssh_channel_open_session(m_chan) == SSH_OK &&
               ssh_channel_request_pty_size(m_chan, "xterm", 200, 50) == SSH_OK &&
               ssh_channel_request_shell(m_chan) == SSH_OK && ReadToPrompt() && Exchange("config");
    }
    bool Exchange(const QString& _line)
    {
        const QByteArray line = _line.toUtf8() + '\r';
        return ssh_channel_write(m_chan, line.constData(), static_cast<uint32_t>(line.size())) >= 0 &&
               ReadToPrompt();
    }

private:
    // Reads until the text ends with a prompt; false when the channel ends.
    bool ReadToPrompt()
    {
        QByteArray text;
        char buf[4096];
        while (!(text.endsWith("# ") && !text.mid(text.lastIndexOf('\n') + 1).contains('"'))) {
            const int n = ssh_channel_read_timeout(m_chan, buf, sizeof buf, 0, 10000);
            if (n <= 0)
                return false;
            text.append(buf, n);
        }
        return true;
    }

    ssh_session m_s = ssh_new();
    ssh_channel m_chan = nullptr;
};

// The client and the device (all its threads, and those it makes later) on one processor: otherwise
// each block pays whatever the scheduler's placement of the two ends costs that moment (one
// processor, or waking one another across two, with the wake-ups' cost counted to the client),
// which swings the client's processor time per exchange by a factor of three between blocks and
// drowns the session's own cost. On one processor the client's time is its own work; both sides
// of the comparison run so.
bool PinTogether(pid_t _device)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    bool all = sched_setaffinity(0, sizeof one, &one) == 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(_device));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        all = sched_setaffinity(pid_t(task.toInt()), sizeof one, &one) == 0 && all;
    return all;
}

class tSession
{
public:
    ~tSession() { m_ssh.DisConnect(); }
    bool Open(int _port)
    {
        m_ssh.Local_PW = QStringLiteral("admin");
        if (m_ssh.Connect(QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("127.0.0.1"),
                          QString::number(_port)) != cConnectOK ||
            m_ssh.Rollback() != 1)
            return false;
        return Exchange(QStringLiteral("config"));
    }
    bool Exchange(const QString& _line)
    {
        m_ssh.Send(_line);
        m_ssh.Receive();
        return m_ssh.LastReturnValid;
    }

private:
    tSSHFunc m_ssh;
};

int Run(const std::vector<std::string>& _args)
{
    const int lines = std::max(10000, _args.empty() ? 10000 : std::atoi(_args.front().c_str()));
    const int rounds = std::max(3, _args.size() < 2 ? 5 : std::atoi(_args.at(1).c_str()));
    kxtest::DeviceProcess device;
    if (!device.Start()) {
        std::printf("session_roundtrip: kxdevice did not start\n");
        return 1;
    }
    const int port = device.Port();
    const bool pinned = PinTogether(device.Pid());
    std::vector<double> sessionCpu, bareCpu, sessionWall, bareWall, ratio;
    for (int round = 0; round < rounds; ++round) {
        tSession session;
        tBare bare;
        if (!session.Open(port) || !bare.Open(port)) {
            std::printf("session_roundtrip: the connections of round %d failed\n", round + 1);
            return 1;
        }
        std::vector<double> roundRatio;
        for (int from = 0; from < lines; from += kBlock) {
            const int n = std::min(kBlock, lines - from);
            const auto viaSession = [&](int _i) {
                return session.Exchange(Line(from + _i));
            };
            const auto viaBare = [&](int _i) {
                return bare.Exchange(Line(from + _i));
            };
            // Who goes first changes every block.
            const bool sessionFirst = (from / kBlock) % 2 == 0;
            tBlock s, b;
            if (sessionFirst)
                s = Measure(n, viaSession);
            b = Measure(n, viaBare);
            if (!sessionFirst)
                s = Measure(n, viaSession);
            if (s.cpuNs <= 0 || b.cpuNs <= 0) {
                std::printf("session_roundtrip: an exchange of round %d failed\n", round + 1);
                return 1;
            }
            sessionCpu.push_back(s.cpuNs);
            bareCpu.push_back(b.cpuNs);
            sessionWall.push_back(s.wallNs);
            bareWall.push_back(b.wallNs);
            ratio.push_back(b.cpuNs / s.cpuNs);
            roundRatio.push_back(ratio.back());
        }
        std::printf("  round %d: bare/session cpu per exchange %.3f (median of %zu blocks)\n", round + 1,
                    Median(roundRatio), roundRatio.size());
    }
    device.Kill();
    std::vector<double> sorted = ratio;
    std::sort(sorted.begin(), sorted.end());
    std::printf("session_roundtrip: %d configuration lines per side and round, %d rounds, blocks of %d; "
                "client thread per exchange (medians of the blocks)%s\n",
                lines, rounds, kBlock, pinned ? "; client and device on one processor" : "");
    std::printf("  tSSHFunc Send/Receive : cpu %6.2f us  wall %6.2f us (%8.1f exchanges/s)\n",
                Median(sessionCpu) / 1e3, Median(sessionWall) / 1e3, 1e9 / Median(sessionWall));
    std::printf("  bare libssh loop      : cpu %6.2f us  wall %6.2f us (%8.1f exchanges/s)\n",
                Median(bareCpu) / 1e3, Median(bareWall) / 1e3, 1e9 / Median(bareWall));
    // The middle half of the blocks: how finely the median is resolved.
    std::printf("  bare/session cpu: median %.3f, middle half of %zu blocks %.3f to %.3f\n", Median(ratio),
                sorted.size(), sorted[sorted.size() / 4], sorted[(sorted.size() * 3) / 4]);
    std::printf("session_roundtrip summary: cpu_ratio_bare_vs_session=%.3f\n", Median(ratio));
    return 0;
}

} // namespace

KX_BENCH(session_roundtrip, Run);
