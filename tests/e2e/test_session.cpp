// The SSH command-line session against kxdevice on 127.0.0.1.
#include "../support/kx_device_process.h"
#include "crypto/u_rsakey.h"
#include "device/u_sshfunc.h"
#include "project/u_logincredentials.h"
#include "store/u_keystorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>

namespace {

using kxtest::DeviceProcess;

struct Session
{
    Session()
    {
        ssh.DeviceMessage = [this](const QString& _device, const QString& _text) {
            log << _device + QLatin1Char('|') + _text;
        };
    }
    // With the defaults this is a password login as admin over the device's usb port; other tests
    // pass another password, user or interface to reach the refusal cases.
    int Login(const DeviceProcess& _dev, const QString& _pw = QStringLiteral("admin"),
              const QString& _user = QStringLiteral("admin"), const QString& _iface = QStringLiteral("usb"))
    {
        ssh.Local_PW = _pw;
        return ssh.Connect(_user, QStringLiteral("pw"), QStringLiteral("127.0.0.1"), _dev.PortText(_iface));
    }
    // Returns false as soon as Send does not report 1, and then Receive is not called; otherwise
    // the result is whether the reply ended validly, which an unknown command such as "nonsense"
    // does not.
    bool Command(const QString& _cmd)
    {
        if (ssh.Send(_cmd) != 1)
            return false;
        ssh.Receive();
        return ssh.LastReturnValid;
    }
    tSSHFunc ssh;
    QStringList log;
};

TEST(Session, PasswordLoginReadsTheBanner)
{
    DeviceProcess dev;
    // The seeded serial.txt and version.txt come back through the login banner as
    // ConnectedSerialnum and ConnectedDeviceVersion.
    dev.Seed(QStringLiteral("serial.txt"), {"A1"});
    dev.Seed(QStringLiteral("version.txt"), {"2.1"});
    ASSERT_TRUE(dev.Start());
    Session s;
    ASSERT_EQ(s.Login(dev), cConnectOK) << s.ssh.LastConnectError.toStdString();
    EXPECT_TRUE(s.ssh.Connected);
    EXPECT_EQ(s.ssh.ConnectedSerialnum, QStringLiteral("A1"));
    EXPECT_EQ(s.ssh.ConnectedDeviceVersion, QStringLiteral("2.1"));
    EXPECT_EQ(s.ssh.User, QStringLiteral("admin"));
    EXPECT_TRUE(s.ssh.Local_PW.isEmpty());
    EXPECT_TRUE(s.log.contains(QStringLiteral("127.0.0.1|Connect: Established with user admin")));
    EXPECT_FALSE(s.log.join(QLatin1Char('\n')).contains(QLatin1String("admin|"))); // no password in the log

    ASSERT_TRUE(s.Command(QStringLiteral("show cpu")));
    // LastReturn holds the prompt line that ended the reply, not part of LastResponse.
    EXPECT_EQ(s.ssh.LastReturn, QStringLiteral("zqKORVEX# "));
    EXPECT_FALSE(s.ssh.LastResponse.isEmpty());
    EXPECT_FALSE(s.Command(QStringLiteral("nonsense")));
    EXPECT_TRUE(s.ssh.LastError.startsWith(QLatin1String("Syntax")));
    // Once disconnected, Send and Rollback both return -1 rather than touching the closed session.
    EXPECT_EQ(s.ssh.DisConnect(), 1);
    EXPECT_FALSE(s.ssh.Connected);
    EXPECT_EQ(s.ssh.Send(QStringLiteral("show cpu")), -1);
    EXPECT_EQ(s.ssh.Rollback(), -1);
}

TEST(Session, ConnectFailures)
{
    DeviceProcess dev;
    // This startup.cfg limits usb logins to the factoryreset level and switches lan logins off, so
    // admin can log in over neither interface.
    dev.Seed(QStringLiteral("startup.cfg"), {"configlevel-usb factoryreset", "!", "configlevel-lan off", "!",
                                             "auth admin", " active on", "!"});
    ASSERT_TRUE(dev.Start({QStringLiteral("usb"), QStringLiteral("lan")}));
    Session s;
    // A wrong password gives cConnectAuthFailed, and the reason is kept in LastConnectError.
    EXPECT_EQ(s.Login(dev, QStringLiteral("wrong")), cConnectAuthFailed);
    EXPECT_TRUE(s.ssh.LastConnectError.contains(QLatin1String("Authentication failed")));
    EXPECT_FALSE(s.ssh.Connected);

    // Over lan, admin's credentials are good but the device refuses the login, which shows as
    // cConnectRefused with the device's text in LastError.
    EXPECT_EQ(s.Login(dev, QStringLiteral("admin"), QStringLiteral("admin"), QStringLiteral("lan")),
              cConnectRefused);
    EXPECT_TRUE(s.ssh.LastError.contains(QLatin1String("not allowed to login")));
    // LastErrorKey gives the untranslated message key, while GetTranslatedErrorMSG gives the text
    // in the program's language.
    EXPECT_EQ(s.ssh.LastErrorKey(), QString::fromLatin1(kMsgNotAllowedToLogin));
    EXPECT_TRUE(s.ssh.GetTranslatedErrorMSG().startsWith(QLatin1String("You are not allowed to login.")));
    EXPECT_FALSE(s.ssh.Connected);

    // The test expects no listener on this port, so the TCP connect itself fails and the result is
    // cConnectFailed rather than an SSH-level error.
    const int closed = kxtest::FreePort();
    // Connect is called directly here, not through Login, so the password is set by hand.
    s.ssh.Local_PW = QStringLiteral("admin");
    EXPECT_EQ(s.ssh.Connect(QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("127.0.0.1"),
                            QString::number(closed)),
              cConnectFailed);
    // The last log row is the connect error, so nothing is logged after the failure.
    EXPECT_TRUE(s.log.last().contains(QLatin1String("Connect: Error connecting to Host (")));
}

TEST(Session, KeyLoginWithAnEncryptedPem)
{
    const tRsaKey key = tRsaKey::Generate(2048);
    const tRsaKey other = tRsaKey::Generate(2048);
    ASSERT_FALSE(key.IsNull());
    DeviceProcess dev;
    dev.Seed(QStringLiteral("startup.cfg"),
             {"auth admin", " method key", " active on",
              QStringLiteral(" key \"%1\"").arg(key.PublicKeyOpenSSH(QStringLiteral("engineer# laptop"))),
              "!"});
    ASSERT_TRUE(dev.Start());
    Session s;
    // The private key is handed over as an encrypted PEM, and Local_KeyPassphrase must match the
    // passphrase it was encrypted with.
    s.ssh.Local_Key = key.ToEncryptedPEM("secret", 1000);
    s.ssh.Local_KeyPassphrase = QStringLiteral("secret");
    ASSERT_EQ(s.ssh.Connect(QStringLiteral("admin"), QStringLiteral("key"), QStringLiteral("127.0.0.1"),
                            dev.PortText()),
              cConnectOK)
        << s.ssh.LastConnectError.toStdString();
    EXPECT_EQ(s.ssh.AuthenticationMethod, QStringLiteral("key"));
    s.ssh.DisConnect();

    // The key storage's hook is asked when no key was handed over; a plain PEM works too.
    s.ssh.Local_Key.clear();
    const tRsaKey* offered = &key;
    // Filling _pem and returning true supplies the key; _pass is cleared because the plain PEM
    // needs no passphrase.
    s.ssh.StoredKey = [&](const QString& _user, QByteArray& _pem, QString& _pass) {
        EXPECT_EQ(_user, QStringLiteral("admin"));
        _pem = offered->ToPlainPEM();
        _pass.clear();
        return true;
    };
    EXPECT_EQ(s.ssh.Connect(QStringLiteral("admin"), QStringLiteral("key"), QStringLiteral("127.0.0.1"),
                            dev.PortText()),
              cConnectOK);
    s.ssh.DisConnect();
    offered = &other;
    EXPECT_EQ(s.ssh.Connect(QStringLiteral("admin"), QStringLiteral("key"), QStringLiteral("127.0.0.1"),
                            dev.PortText()),
              cConnectAuthFailed);
}

TEST(Session, CredentialsFromTheProjectKeyStorage)
{
    QTemporaryDir folder;
    // The storage lives in a temporary folder and is opened with its own password, separate from
    // any device credentials.
    tKeyStorage storage(folder.filePath(QStringLiteral("keys")), QStringLiteral("storage-pw"));
    ASSERT_EQ(storage.Create(), tKeyStorage::Ok);
    ASSERT_EQ(storage.GenerateKey(QStringLiteral("admin")), tKeyStorage::Ok);
    ASSERT_EQ(
        storage.AddUser({QStringLiteral("operator"), QStringLiteral("operator"), {"password"}, QString()}),
        tKeyStorage::Ok);
    DeviceProcess dev;
    dev.Seed(QStringLiteral("startup.cfg"),
             {"auth admin", " active on",
              QStringLiteral(" key \"%1\"").arg(storage.PublicKeyOpenSSH(QStringLiteral("admin"))), "!",
              "auth operator", " active on", "!"});
    ASSERT_TRUE(dev.Start());
    Session s;
    // After this no Local_PW or Local_Key is set by the test, so both logins below depend on the
    // storage supplying the credentials: a key for admin, a password for operator.
    UseStorageForLogin(s.ssh, storage);
    EXPECT_EQ(s.ssh.Connect(QStringLiteral("admin"), QStringLiteral("key"), QStringLiteral("127.0.0.1"),
                            dev.PortText()),
              cConnectOK)
        << s.ssh.LastConnectError.toStdString();
    s.ssh.DisConnect();
    EXPECT_EQ(s.ssh.Connect(QStringLiteral("operator"), QStringLiteral("pw"), QStringLiteral("127.0.0.1"),
                            dev.PortText()),
              cConnectOK)
        << s.ssh.LastConnectError.toStdString();
    // User reflects the latest login, not the earlier admin session.
    EXPECT_EQ(s.ssh.User, QStringLiteral("operator"));
}

TEST(Session, RollbackLeavesConfigurationSubModes)
{
    // Also on a device slower than the one-second wait for Ctrl-C: the late replies to Ctrl-C and
    // "exit" must not pass for the prompt of the next step.
    for (const char* delay : {"0", "1100"}) {
        SCOPED_TRACE(delay);
        DeviceProcess dev;
        // --delay-ms holds back the device's replies; the 1100 ms run outlasts the one-second wait
        // after Ctrl-C.
        ASSERT_TRUE(
            dev.Start({QStringLiteral("usb")}, {QStringLiteral("--delay-ms"), QString::fromLatin1(delay)}));
        Session s;
        ASSERT_EQ(s.Login(dev), cConnectOK);
        ASSERT_TRUE(s.Command(QStringLiteral("config")));
        ASSERT_TRUE(s.Command(QStringLiteral("interface ethernet 1")));
        EXPECT_EQ(s.ssh.PromptLine, QStringLiteral("zqKORVEX(config-interface-ethernet-1)# "));
        // Two levels deep, Rollback must walk back to the top prompt and report 1.
        EXPECT_EQ(s.ssh.Rollback(), 1);
        EXPECT_EQ(s.ssh.PromptLine, QStringLiteral("zqKORVEX# "));
        // Only the slow device outlasts the wait for Ctrl-C.
        EXPECT_EQ(s.ssh.WaitsTimedOut > 0, qstrcmp(delay, "0") != 0);
        // If a late reply had been taken for this step's prompt, the command would read the wrong
        // reply; the log is printed to show the dialogue.
        EXPECT_TRUE(s.Command(QStringLiteral("show cpu"))) << s.log.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(s.ssh.PromptLine, QStringLiteral("zqKORVEX# "));
    }
}

// Writing the flash from deep in the configuration: Ctrl-C, each "exit" and "write" end their
// waits with the prompt, never by the wait's time, also when the reply comes a byte at a time.
TEST(Session, FlashWriteFromASubModeEndsEveryWaitOnThePrompt)
{
    for (const QStringList& args :
         {QStringList{}, QStringList{QStringLiteral("--chunk"), QStringLiteral("1")}}) {
        // The empty argument list gives whole replies, and --chunk 1 sends them a byte at a time.
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        DeviceProcess dev;
        ASSERT_TRUE(dev.Start({QStringLiteral("usb")}, args));
        Session s;
        ASSERT_EQ(s.Login(dev), cConnectOK);
        ASSERT_TRUE(s.Command(QStringLiteral("config")));
        ASSERT_TRUE(s.Command(QStringLiteral("interface ethernet 1")));
        // CMDWrite starts two levels below the top prompt, so it has to leave the sub-modes before
        // writing; it must still report success and end at the top prompt.
        EXPECT_TRUE(s.ssh.CMDWrite()) << s.log.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(s.ssh.LastResponse.contains(QStringLiteral("Configuration saved")));
        EXPECT_EQ(s.ssh.PromptLine, QStringLiteral("zqKORVEX# "));
        // Zero timed-out waits shows that every step ended on a prompt and none on its timer.
        EXPECT_EQ(s.ssh.WaitsTimedOut, 0) << s.log.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(Session, RollbackStaysAtTheResetPrompt)
{
    DeviceProcess dev;
    ASSERT_TRUE(dev.Start());
    Session s;
    // Logging in as factoryreset lands at the reset prompt, which Rollback must not leave even
    // though it reports 1.
    ASSERT_EQ(s.Login(dev, QStringLiteral("factoryreset"), QStringLiteral("factoryreset")), cConnectOK);
    EXPECT_EQ(s.ssh.Rollback(), 1);
    EXPECT_EQ(s.ssh.PromptLine, QStringLiteral("zqKORVEX(reset)# "));
}

TEST(Session, ADroppedConnectionEndsTheWaitAtOnce)
{
    DeviceProcess dev;
    // --drop-after makes the device drop the connection partway through the session; the first
    // command still gets its reply.
    ASSERT_TRUE(dev.Start({QStringLiteral("usb")}, {QStringLiteral("--drop-after"), QStringLiteral("2")}));
    Session s;
    ASSERT_EQ(s.Login(dev), cConnectOK);
    EXPECT_TRUE(s.Command(QStringLiteral("show cpu")));
    // Set by hand so the test can see that Receive clears it when the connection ends.
    s.ssh.CommInProcess = true;
    ASSERT_EQ(s.ssh.Send(QStringLiteral("show running-config")), 1);
    s.ssh.ReceiveTimeout = 60000; // would hang the test if the end went unnoticed
    // A dropped connection gives an empty reply with Connected false and TimeOutReceive false, so
    // the end was noticed and did not wait out the 60 s timeout.
    EXPECT_TRUE(s.ssh.Receive().isEmpty());
    EXPECT_FALSE(s.ssh.Connected);
    EXPECT_FALSE(s.ssh.TimeOutReceive);
    EXPECT_FALSE(s.ssh.CommInProcess);
    EXPECT_FALSE(s.ssh.LastReturnValid);
}

TEST(Session, RebootDropsTheConnectionAndBringsTheStartupConfiguration)
{
    DeviceProcess dev;
    ASSERT_TRUE(dev.Start());
    Session s;
    ASSERT_EQ(s.Login(dev), cConnectOK);
    // "mode gateway" is written to flash, but the later description change is never saved.
    for (const char* line : {"config", "mode gateway", "exit", "write", "config", "description \"unsaved\""})
        ASSERT_TRUE(s.Command(QString::fromLatin1(line))) << line;
    ASSERT_TRUE(s.ssh.CMDReboot());
    // After the reboot the old session is gone, so CMDHello fails and Connected is false.
    EXPECT_FALSE(s.ssh.CMDHello());
    EXPECT_FALSE(s.ssh.Connected);
    ASSERT_EQ(s.Login(dev), cConnectOK);
    ASSERT_TRUE(s.Command(QStringLiteral("show running-config")));
    // After the new login, the saved mode is kept and the description is back to the startup
    // value, so the unsaved change was lost.
    EXPECT_TRUE(s.ssh.LastResponse.contains(QStringLiteral("mode gateway")));
    EXPECT_TRUE(s.ssh.LastResponse.contains(QStringLiteral("description \"Automation Firewall\"")));
}

TEST(Session, WaitsCallThePumpAndEndWithTheReply)
{
    DeviceProcess dev;
    // The 150 ms delay keeps the wait open long enough for the pump to be called.
    ASSERT_TRUE(dev.Start({QStringLiteral("usb")}, {QStringLiteral("--delay-ms"), QStringLiteral("150")}));
    Session s;
    ASSERT_EQ(s.Login(dev), cConnectOK);
    int pumped = 0;
    s.ssh.Pump = [&] {
        ++pumped;
    };
    EXPECT_TRUE(s.Command(QStringLiteral("show cpu")));
    EXPECT_GT(pumped, 0);
    EXPECT_FALSE(s.ssh.TimeOutReceive);
}

TEST(Session, TrickyConfigurationReadsWholeInTinyChunks)
{
    // The quoted texts hold pieces that look like prompts, errors or login questions; the reply
    // must still come back whole, line for line.
    const QStringList config = {"name \"lab\"",
                                "!",
                                "description \"Hall # 3 )# [err] Syntax Welcome password: \"",
                                "!",
                                "auth admin",
                                " method pw",
                                " active on",
                                " key \"ssh-rsa AAAAB3Nza x# y)# \"",
                                "!",
                                "nat-simple",
                                " rule 0 1.1.1.1 2.2.2.2 \"# \" active ",
                                " rule 1 1.1.1.3 2.2.2.3 \"Syntax\" active ",
                                " commit",
                                "!"};
    // Chunk sizes of 1, 3 and 16 bytes split the reply at different places, including inside those
    // look-alike pieces.
    for (const char* chunk : {"1", "3", "16"}) {
        DeviceProcess dev;
        dev.Seed(QStringLiteral("startup.cfg"), config);
        ASSERT_TRUE(
            dev.Start({QStringLiteral("usb")}, {QStringLiteral("--chunk"), QString::fromLatin1(chunk)}));
        Session s;
        ASSERT_EQ(s.Login(dev), cConnectOK) << chunk;
        EXPECT_FALSE(s.ssh.ConnectedSerialnum.isEmpty());
        ASSERT_TRUE(s.Command(QStringLiteral("show running-config"))) << chunk;
        // The response equals the seeded lines exactly, so the closing prompt is not part of it
        // and no line is cut or merged.
        EXPECT_EQ(s.ssh.LastResponse, config) << chunk;
        // The prompt takes its name from the configured "lab".
        EXPECT_EQ(s.ssh.LastReturn, QStringLiteral("lab# "));
    }
}

TEST(Session, DevicesWithoutBannerOrWithGarbage)
{
    {
        DeviceProcess dev;
        // Without a banner the serial stays empty, yet the login must end on the prompt.
        ASSERT_TRUE(dev.Start({QStringLiteral("usb")}, {QStringLiteral("--no-banner")}));
        Session s;
        ASSERT_EQ(s.Login(dev), cConnectOK);
        EXPECT_TRUE(s.ssh.ConnectedSerialnum.isEmpty());
        EXPECT_FALSE(s.ssh.TimeOutReceive); // the prompt ended the wait, not the timer
        EXPECT_TRUE(s.Command(QStringLiteral("show cpu")));
    }
    {
        DeviceProcess dev;
        // With --garbage the device sends extra output, and the serial must still be read
        // correctly from the banner.
        ASSERT_TRUE(dev.Start({QStringLiteral("usb")}, {QStringLiteral("--garbage"),
                                                        QStringLiteral("--delay-ms"), QStringLiteral("30")}));
        Session s;
        ASSERT_EQ(s.Login(dev), cConnectOK);
        EXPECT_EQ(s.ssh.ConnectedSerialnum, QStringLiteral("KX00000001"));
        ASSERT_TRUE(s.Command(QStringLiteral("show cpu")));
        EXPECT_TRUE(s.ssh.LastResponse.join(QLatin1Char(' ')).contains(QLatin1String("cpuload")));
    }
}

TEST(Session, HostKeyIsRememberedAndAChangeRefused)
{
    QTemporaryDir project;
    DeviceProcess first;
    ASSERT_TRUE(first.Start());
    Session s;
    // Setting HostKeyFolder makes the session remember the host key there; the first login stores
    // it.
    s.ssh.HostKeyFolder = project.path();
    ASSERT_EQ(s.Login(first), cConnectOK);
    const QString known = s.ssh.PresentedHostKey;
    EXPECT_TRUE(known.startsWith(QLatin1String("SHA256:")));
    s.ssh.DisConnect();
    ASSERT_EQ(s.Login(first), cConnectOK); // the same key again

    // A second device process with its own data folder presents a different host key to the same
    // session.
    DeviceProcess replaced; // another data folder: another host key
    ASSERT_TRUE(replaced.Start());
    s.ssh.DisConnect();
    // The changed key is refused: KnownHostKey keeps the stored fingerprint and PresentedHostKey
    // shows the new one.
    EXPECT_EQ(s.Login(replaced), cConnectHostKeyChanged);
    EXPECT_FALSE(s.ssh.Connected);
    EXPECT_EQ(s.ssh.KnownHostKey, known);
    EXPECT_NE(s.ssh.PresentedHostKey, known);
    // Trusting the presented key replaces the stored one, so the very next login succeeds.
    ASSERT_TRUE(s.ssh.TrustPresentedHostKey());
    EXPECT_EQ(s.Login(replaced), cConnectOK);
}

// No remembered host key and no way to remember one: the login fails closed, before any password
// is sent, and says why.
TEST(Session, HostKeyThatCannotBeRememberedRefusesTheLogin)
{
    DeviceProcess dev;
    ASSERT_TRUE(dev.Start());
    QTemporaryDir root;
    const QString readOnly = root.filePath(QStringLiteral("readonly"));
    const QString dirInTheWay = root.filePath(QStringLiteral("dir"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // This creates a folder named hostkey.txt, so the file cannot be written there.
    ASSERT_TRUE(QDir().mkpath(dirInTheWay + QStringLiteral("/hostkey.txt/x")));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    // chmod does not stop root; then the file system of /proc stands in for a read-only folder.
    const bool chmodHolds = !QFile(readOnly + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
    struct
    {
        const char* name;
        QString folder;
    } cases[] = {
        {"read-only project folder", chmodHolds ? readOnly : QStringLiteral("/proc/self")},
        {"folder that takes no files", QStringLiteral("/proc/self")},
        {"hostkey.txt is a folder", dirInTheWay},
        {"folder missing", root.filePath(QStringLiteral("gone"))},
    };
    for (const auto& c : cases) {
        Session s;
        s.ssh.HostKeyFolder = c.folder;
        // Every case must fail with cConnectHostKeyNotPinned, with the reason and the file name in
        // the error.
        EXPECT_EQ(s.Login(dev), cConnectHostKeyNotPinned) << c.name;
        EXPECT_FALSE(s.ssh.Connected) << c.name;
        EXPECT_TRUE(s.ssh.KnownHostKey.isEmpty()) << c.name;
        EXPECT_EQ(s.ssh.LastErrorKey(), QLatin1String(kMsgHostKeyNotPinned)) << c.name;
        EXPECT_TRUE(s.ssh.GetTranslatedErrorMSG().startsWith(QLatin1String("The login was refused")))
            << c.name;
        EXPECT_TRUE(s.ssh.LastConnectError.contains(QLatin1String("hostkey.txt"))) << c.name;
        EXPECT_FALSE(s.log.filter(QStringLiteral("Connect: Host key cannot be remembered")).isEmpty())
            << c.name;
        // No "Established" row shows the login never got that far.
        EXPECT_TRUE(s.log.filter(QStringLiteral("Established")).isEmpty()) << c.name;
    }
    // Write permission is given back so the temporary folder can be removed.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Session, StdioModeSpeaksTheSameDialogue)
{
    QTemporaryDir data;
    int in[2], out[2];
    // The parent writes to in[1], which the child reads as stdin, and reads out[0], which gets the
    // child's stdout.
    ASSERT_EQ(::pipe(in), 0);
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    // In the child, stdin and stdout are redirected before kxdevice starts in --stdio mode;
    // _exit(127) runs only if execl fails.
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::execl(KX_BIN_DIR "/kxdevice", "kxdevice", "--stdio", "--user", "admin", "--data",
                data.path().toLocal8Bit().constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // The same reply parser the session uses is driven by hand here, so both modes are checked
    // with the same rules.
    tReplyAssembler reply;
    const auto exchange = [&](const QByteArray& _line) {
        // An empty line means no command is sent and the wait is for the banner.
        reply.SetBannerWait(_line.isEmpty());
        reply.Begin(QString::fromUtf8(_line));
        if (!_line.isEmpty()) {
            EXPECT_EQ(::write(in[1], _line.constData(), _line.size()), _line.size());
        }
        char buf[4096];
        pollfd p{out[0], POLLIN, 0};
        // Reading stops at a prompt as the last line, after 5 s with no data, or at end of input
        // or a read error.
        while (!tReplyAssembler::IsPromptLine(tReplyAssembler::LastLineOf(reply.Collected())) &&
               ::poll(&p, 1, 5000) > 0) {
            const ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n <= 0)
                break;
            reply.Feed(QString::fromUtf8(buf, static_cast<int>(n)));
        }
    };
    exchange(QByteArray());
    EXPECT_TRUE(reply.Collected().contains(QLatin1String("Serialnumber [KX00000001]")));
    exchange("show cpu\r");
    EXPECT_TRUE(reply.LastReturnValid);
    EXPECT_EQ(reply.LastResponse, (QStringList{"uptime 3600.25 0d1h0m", "cpuload 3"}));
    // After "exit" both pipe ends are closed so the child sees end of input, then its exit status
    // is collected.
    exchange("exit\r");
    ::close(in[1]);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The child must have exited normally with status 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
