// kxbench online_scale [ROUNDS]: "kxctl diff" (open the project, go online, read and compare the
// device, go offline) against kxdevice holding the project's configuration with 1k, 4k and 16k
// packet-filter rules, beside the floor of the same run: the project's settings.cfg decrypted (both
// cores, the key already unlocked) and the running configuration fetched by a bare libssh loop.
// Sizes and sides alternate round by round (at least three); the figures are the processor time of
// the kxctl process and of this process for the floor, medians of the rounds. The key storages'
// password derivations are a fixed cost of kxctl and not part of the floor.
#include "bench_config_rules.h"
#include "bench_registry.h"
#include "io/u_textfile.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "store/u_keystorage.h"
#include "store/u_protectedfile.h"
#include "support/kx_device_process.h"
#include "support/kx_kxctl.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <libssh/libssh.h>
#include <memory>
#include <sys/resource.h>

namespace {

const QString kProject = QStringLiteral("Scale");
const QString kPassword = QStringLiteral("bench-secret1");

// Processor time in nanoseconds: of this process (all its threads), or of its reaped children.
qint64 CpuNs(int _who)
{
    rusage u{};
    getrusage(_who, &u);
    return (qint64(u.ru_utime.tv_sec) + u.ru_stime.tv_sec) * 1000000000 +
           (qint64(u.ru_utime.tv_usec) + u.ru_stime.tv_usec) * 1000;
}

struct tCost
{
    double cpu = 0; // ms
    double wall = 0;
};

// One project of _rules packet-filter rules (half each direction) made by kxctl, and a device
// started with exactly its configuration.
class tScaleSetup
{
public:
    bool Make(int _rules)
    {
        m_rules = _rules;
        const QString pw = m_dir.filePath(QStringLiteral("pw"));
        const QString cfg = m_dir.filePath(QStringLiteral("p.cfg"));
        if (!WriteTextFile(pw, {kPassword}) || !Kxctl({QStringLiteral("new"), kProject}) ||
            !Kxctl({QStringLiteral("export-config"), kProject, cfg}))
            return false;
        QStringList lines;
        if (!ReadTextFile(cfg, lines))
            return false;
        tSetSystem s;
        ReadSettingsFromList(lines, s);
        s.Network.USB.IP.value = QStringLiteral("127.0.0.1");
        for (int i = 0; i < _rules / 2; ++i) {
            s.Packetfilter.WAN2LAN.AppendRule(BenchPFRule(i));
            s.Packetfilter.LAN2WAN.AppendRule(BenchPFRule(i + 7));
        }
        if (WriteSettingsToList(s, lines) != tConfigTextResult::Ok || !WriteTextFile(cfg, lines) ||
            !Kxctl({QStringLiteral("import-config"), kProject, cfg}) ||
            !Kxctl({QStringLiteral("export-config"), kProject, cfg}) || !ReadTextFile(cfg, lines))
            return false;
        m_lines = int(lines.size());
        if (!m_dev.Seed(QStringLiteral("startup.cfg"), lines) || !m_dev.Start() ||
            !Kxctl({QStringLiteral("connection"), kProject, QStringLiteral("--port"), m_dev.PortText()}))
            return false;
        // The floor's key and login: the project opened once, as kxctl opens it.
        m_store.LoadContainers(Projects(), nullptr);
        if (m_store.OpenContainer(kProject, kPassword, QStringLiteral("admin")) != cOpenDone)
            return false;
        tProjectRecord& rec = *m_store.Container.at(m_store.GetContainerIdxByName(kProject));
        m_settings = &rec.SettingsStorage;
        const QStringList keys = rec.UserStorage.KeyNames();
        m_pem = keys.isEmpty() ? QByteArray() : rec.UserStorage.ExportPrivateKeyPEM(keys.first());
        // The first connection pins the device's host key.
        return !m_pem.isEmpty() && Diff().cpu > 0 && Floor().cpu > 0;
    }

    int Rules() const { return m_rules; }
    int Lines() const { return m_lines; }
    qint64 FileBytes() const { return QFileInfo(SettingsFile()).size(); }

    // kxctl diff, as a user runs it; 0 when it failed.
    tCost Diff()
    {
        QElapsedTimer wall;
        wall.start();
        const qint64 before = CpuNs(RUSAGE_CHILDREN);
        const kxtest::tKxctlRun r = Run({QStringLiteral("diff"), kProject});
        tCost c;
        if (r.Code != 0) {
            std::printf("online_scale: kxctl diff failed\n%s\n", kxtest::Show(r).c_str());
            return c;
        }
        c.cpu = (CpuNs(RUSAGE_CHILDREN) - before) / 1e6;
        c.wall = wall.nsecsElapsed() / 1e6;
        return c;
    }

    // One decryption of settings.cfg and one bare fetch of the running configuration.
    tCost Floor()
    {
        QElapsedTimer wall;
        wall.start();
        const qint64 before = CpuNs(RUSAGE_SELF);
        QStringList lines;
        const bool read = ReadProtectedFile(SettingsFile(), lines, m_settings) == tProtectedRead::Verified;
        const qsizetype fetched = Fetch();
        tCost c;
        if (!read || fetched < m_lines) {
            std::printf("online_scale: the floor failed (read %d, %lld lines fetched)\n", int(read),
                        static_cast<long long>(fetched));
            return c;
        }
        c.cpu = (CpuNs(RUSAGE_SELF) - before) / 1e6;
        c.wall = wall.nsecsElapsed() / 1e6;
        return c;
    }

private:
    QString Data() const { return m_dir.filePath(QStringLiteral("data")); }
    QString Projects() const { return Data() + QStringLiteral("/projects"); }
    QString SettingsFile() const
    {
        return Projects() + QLatin1Char('/') + kProject + QStringLiteral("/settings.cfg");
    }

    kxtest::tKxctlRun Run(const QStringList& _args) const
    {
        return kxtest::RunKxctl(Data(), _args + QStringList{QStringLiteral("--password-file"),
                                                            m_dir.filePath(QStringLiteral("pw"))});
    }
    bool Kxctl(const QStringList& _args) const
    {
        const kxtest::tKxctlRun r = Run(_args);
        if (r.Code != 0)
            std::printf("online_scale: kxctl %s failed\n%s\n", qPrintable(_args.join(QLatin1Char(' '))),
                        kxtest::Show(r).c_str());
        return r.Code == 0;
    }

    // Reads until the text ends with a prompt; false when the channel ends.
    static bool ReadToPrompt(ssh_channel _chan, QByteArray& _text)
    {
        char buf[16384];
        for (;;) {
            const qsizetype lineAt = _text.lastIndexOf('\n') + 1;
            if (_text.endsWith("# ") && _text.indexOf('"', lineAt) < 0)
                return true;
            const int n = ssh_channel_read_timeout(_chan, buf, sizeof buf, 0, 20000);
            if (n <= 0)
                return false;
            _text.append(buf, n);
        }
    }

    // The reply's line count; 0 when the fetch failed.
    qsizetype Fetch() const
    {
        ssh_session s = ssh_new();
        const unsigned int port = static_cast<unsigned int>(m_dev.Port());
        const bool no = false;
        ssh_options_set(s, SSH_OPTIONS_HOST, "127.0.0.1");
        ssh_options_set(s, SSH_OPTIONS_PORT, &port);
        ssh_options_set(s, SSH_OPTIONS_USER, "admin");
        ssh_options_set(s, SSH_OPTIONS_PROCESS_CONFIG, &no);
        qsizetype lines = 0;
        ssh_key key = nullptr;
        // As the session logs in: the "none" request first, so the server's signature algorithms
        // are known, and RSA signatures with SHA-2.
        ssh_options_set(s, SSH_OPTIONS_PUBLICKEY_ACCEPTED_TYPES, "rsa-sha2-512,rsa-sha2-256,ssh-rsa");
        if (ssh_connect(s) == SSH_OK &&
            ssh_pki_import_privkey_base64(m_pem.constData(), nullptr, nullptr, nullptr, &key) == SSH_OK &&
            (ssh_userauth_none(s, nullptr) == SSH_AUTH_SUCCESS ||
             ssh_userauth_publickey(s, nullptr, key) == SSH_AUTH_SUCCESS)) {
            ssh_channel c = ssh_channel_new(s);
            QByteArray text;
            if (ssh_channel_open_session(c) == SSH_OK &&
                ssh_channel_request_pty_size(c, "xterm", 200, 50) == SSH_OK &&
                ssh_channel_request_shell(c) == SSH_OK && ReadToPrompt(c, text)) {
                text.clear();
                if (ssh_channel_write(c, "show running-config\r", 20) == 20 && ReadToPrompt(c, text))
                    lines = text.count('\n');
            }
            ssh_channel_free(c);
        }
        ssh_key_free(key);
        ssh_disconnect(s);
        ssh_free(s);
        return lines;
    }

    QTemporaryDir m_dir;
    kxtest::DeviceProcess m_dev;
    TfrmContainer m_store;
    tKeyStorage* m_settings = nullptr;
    QByteArray m_pem;
    int m_rules = 0;
    int m_lines = 0;
};

int Run(const std::vector<std::string>& _args)
{
    const int rounds = std::max(3, _args.empty() ? 3 : std::atoi(_args.front().c_str()));
    const int sizes[] = {1000, 4000, 16000};
    std::vector<std::unique_ptr<tScaleSetup>> setups;
    for (const int n : sizes) {
        setups.push_back(std::make_unique<tScaleSetup>());
        if (!setups.back()->Make(n)) {
            std::printf("online_scale: the project or device of %d rules could not be made\n", n);
            return 1;
        }
    }
    const size_t k = setups.size();
    std::vector<std::vector<double>> diff(k), diffWall(k), floor(k), floorWall(k), ratio(k);
    std::vector<double> growth;
    for (int r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < k; ++i) {
            // The side that goes first changes every round.
            tCost d, f;
            if (r % 2)
                f = setups[i]->Floor();
            d = setups[i]->Diff();
            if (!(r % 2))
                f = setups[i]->Floor();
            if (d.cpu <= 0 || f.cpu <= 0)
                return 1;
            diff[i].push_back(d.cpu);
            diffWall[i].push_back(d.wall);
            floor[i].push_back(f.cpu);
            floorWall[i].push_back(f.wall);
            ratio[i].push_back(d.cpu / f.cpu);
        }
        growth.push_back(diff[k - 1].back() / diff[k - 2].back());
        std::printf("  round %d: diff/floor %.2f %.2f %.2f  16k/4k %.2f\n", r + 1, ratio[0].back(),
                    ratio[1].back(), ratio[2].back(), growth.back());
    }
    std::printf("online_scale: kxctl diff against kxdevice beside the floor (decrypt settings.cfg + bare "
                "libssh fetch), %d rounds, medians\n",
                rounds);
    std::printf("  rules  lines  settings.cfg   diff cpu ms (wall)   floor cpu ms (wall)   diff/floor cpu\n");
    for (size_t i = 0; i < k; ++i)
        std::printf("  %5d  %5d  %9lld B  %9.0f (%7.0f)  %10.0f (%7.0f)  %6.2f\n", setups[i]->Rules(),
                    setups[i]->Lines(), static_cast<long long>(setups[i]->FileBytes()), Median(diff[i]),
                    Median(diffWall[i]), Median(floor[i]), Median(floorWall[i]), Median(ratio[i]));
    std::printf("  growth 4k to 16k rules: %.2f (linear 4.0)\n", Median(growth));
    std::printf("online_scale summary: diff_16k_vs_floor=%.2f growth_4x=%.2f\n", Median(ratio[k - 1]),
                Median(growth));
    return 0;
}

} // namespace

KX_BENCH(online_scale, Run);
