// Interoperability: OpenSSH's sshd on loopback runs "kxdevice --stdio" as its ForceCommand,
// and the session logs in with a key. Skipped where sshd is not installed.
#include "../support/kx_device_process.h"
#include "crypto/u_rsakey.h"
#include "device/u_sshfunc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>

namespace {

// Runs a private OpenSSH server on the loopback address whose ForceCommand starts kxdevice in
// stdio mode, then logs a tSSHFunc session in through it with a freshly generated RSA key.
// SshdProcess makes an ed25519 host key, writes authorized_keys and an sshd_config into a
// temporary folder, spawns sshd in the foreground and polls until its port accepts connections;
// its destructor stops the process. The test skips when no sshd binary is at kSshd, then checks
// the login, the reported serial, the host key fingerprint and a short configuration edit made
// through a real pty.
const char kSshd[] = "/usr/sbin/sshd";

class SshdProcess
{
public:
    ~SshdProcess() { kxtest::Stop(m_pid); }
    // Returns false with _error set in three cases: no host key file after ssh-keygen, sshd
    // exiting before it listens, or the port still refusing after 500 polls of 10 ms (about five
    // seconds).
    bool Start(const QString& _dir, const QString& _forceCommand, const QString& _authorizedKey,
               QString& _error)
    {
        const QString hostKey = _dir + QStringLiteral("/host_key");
        // "-N" with an empty string gives the host key no passphrase, so sshd can load it without
        // a prompt.
        const pid_t keygen = kxtest::Spawn({QStringLiteral("/usr/bin/ssh-keygen"), QStringLiteral("-q"),
                                            QStringLiteral("-t"), QStringLiteral("ed25519"),
                                            QStringLiteral("-N"), QString(), QStringLiteral("-f"), hostKey});
        // The blocking waitpid lets ssh-keygen finish before the file is checked; its exit status
        // is not looked at, only whether the key file exists.
        int status = 0;
        ::waitpid(keygen, &status, 0);
        if (!QFileInfo::exists(hostKey)) {
            _error = QStringLiteral("ssh-keygen failed");
            return false;
        }
        WriteTextFile(_dir + QStringLiteral("/authorized_keys"), {_authorizedKey});
        m_port = kxtest::FreePort();
        // Public key is the only login method left on, and UsePAM no and StrictModes no let sshd
        // use files in the temporary folder whatever their owner or mode; PermitRootLogin yes lets
        // the test run as root.
        const QStringList config = {
            QStringLiteral("Port %1").arg(m_port),
            QStringLiteral("ListenAddress 127.0.0.1"),
            QStringLiteral("HostKey ") + hostKey,
            QStringLiteral("PidFile ") + _dir + QStringLiteral("/sshd.pid"),
            QStringLiteral("AuthorizedKeysFile ") + _dir + QStringLiteral("/authorized_keys"),
            QStringLiteral("PubkeyAuthentication yes"),
            QStringLiteral("PasswordAuthentication no"),
            QStringLiteral("KbdInteractiveAuthentication no"),
            QStringLiteral("UsePAM no"),
            QStringLiteral("StrictModes no"),
            QStringLiteral("PermitRootLogin yes"),
            QStringLiteral("LogLevel ERROR"),
            QStringLiteral("ForceCommand ") + _forceCommand,
        };
        WriteTextFile(_dir + QStringLiteral("/sshd_config"), config);
        if (::geteuid() == 0)
            QDir().mkpath(QStringLiteral("/run/sshd")); // sshd's privilege-separation folder
        // "-D" keeps sshd in the foreground, so m_pid is the server itself and can be reaped or
        // stopped; "-e" sends its log to standard error.
        m_pid = kxtest::Spawn({QString::fromLatin1(kSshd), QStringLiteral("-D"), QStringLiteral("-e"),
                               QStringLiteral("-f"), _dir + QStringLiteral("/sshd_config")});
        for (int i = 0; i < 500; ++i) {
            if (kxtest::CanConnect(m_port))
                return true;
            // WNOHANG reaps an sshd that already ended, so a broken configuration fails at once
            // instead of waiting out all polls; m_pid is cleared so the destructor does not stop a
            // reaped pid.
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                _error = QStringLiteral("sshd ended at start");
                return false;
            }
            ::usleep(10000);
        }
        _error = QStringLiteral("sshd does not listen");
        return false;
    }
    int Port() const { return m_port; }

private:
    // -1 until sshd is spawned and again once it has been reaped; the destructor hands it to
    // kxtest::Stop.
    pid_t m_pid = -1;
    int m_port = 0;
};

TEST(InteropSshd, SessionThroughOpenSshWithKey)
{
    if (!QFileInfo::exists(QString::fromLatin1(kSshd)))
        GTEST_SKIP() << "OpenSSH server not installed";
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("device"));
    // The same key is both the authorized key for sshd and the client's login key, which the
    // client gets as encrypted PEM with the passphrase set below.
    const tRsaKey key = tRsaKey::Generate(2048);
    SshdProcess sshd;
    QString error;
    // sshd runs this for every session whatever the client asks, so the login lands in kxdevice as
    // user admin with its data in the temporary folder.
    const QString force = QStringLiteral(KX_BIN_DIR "/kxdevice --stdio --user admin --data ") + data;
    ASSERT_TRUE(sshd.Start(dir.path(), force, key.PublicKeyOpenSSH(QStringLiteral("interop")), error))
        << error.toStdString();

    // sshd logs in a real account, so the client uses the name of the effective user, the one sshd
    // runs as.
    const passwd* pw = ::getpwuid(::geteuid());
    ASSERT_NE(pw, nullptr);
    tSSHFunc ssh;
    ssh.Local_Key = key.ToEncryptedPEM("interop", 1000);
    ssh.Local_KeyPassphrase = QStringLiteral("interop");
    // Host keys learned by this session are kept in the temporary folder.
    ssh.HostKeyFolder = dir.path();
    ASSERT_EQ(ssh.Connect(QString::fromLocal8Bit(pw->pw_name), QStringLiteral("key"),
                          QStringLiteral("127.0.0.1"), QString::number(sshd.Port())),
              cConnectOK)
        << ssh.LastConnectError.toStdString();
    EXPECT_EQ(ssh.ConnectedSerialnum, QStringLiteral("KX00000001"));
    EXPECT_TRUE(ssh.PresentedHostKey.startsWith(QLatin1String("SHA256:")));

    // Through a real pty: the line discipline must not echo or translate on top of the device.
    EXPECT_EQ(ssh.Rollback(), 1);
    ASSERT_EQ(ssh.Send(QStringLiteral("config")), 1);
    ssh.Receive();
    ASSERT_TRUE(ssh.LastReturnValid);
    // Each configuration line must come back valid with an empty response; an echo added by the
    // pty would show up in LastResponse.
    for (const char* line : {"syslog", " active on", "!"}) {
        ssh.Send(QString::fromLatin1(line));
        ssh.Receive();
        ASSERT_TRUE(ssh.LastReturnValid) << line;
        EXPECT_TRUE(ssh.LastResponse.isEmpty()) << line;
    }
    // The running configuration saved from the device must hold the line entered above, and the
    // prompt must be the device's own.
    EXPECT_TRUE(ssh.SaveRunningConfigToFile(dir.path(), QString()));
    EXPECT_TRUE(ssh.LastResponse.contains(QStringLiteral(" active on")));
    EXPECT_EQ(ssh.PromptLine, QStringLiteral("zqKORVEX# "));
    ssh.DisConnect();
}

} // namespace
