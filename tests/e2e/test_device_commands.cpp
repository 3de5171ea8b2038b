// Device commands against kxdevice: every command and the file it writes, the confirmations,
// the learned-traffic lists and their merging.
#include "../support/kx_device_process.h"
#include "device/u_sshfunc.h"
#include "device/u_sshtransport.h"
#include "io/u_textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kxtest::DeviceProcess;

class DeviceCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(m_main.path()).mkpath(QStringLiteral("P1")));
        m_dev.Seed(QStringLiteral("show-netlearn-list.txt"),
                   {"1|00-11-22-33-44-55|192.168.0.10|1024|00-11-22-33-44-66|10.0.0.1|80|6|1500|3", "0|a|b|c",
                    "1|1|2|3|4|5|6|7|8|9|10|11|12"});
        m_dev.Seed(QStringLiteral("show-netlearn-list-wan-in.txt"),
                   {"7,dir=1,src=10.0.0.1", "  8, dir = 0 ,\"src=10 .0\"  "});
        m_dev.Seed(QStringLiteral("show-netlearn-list-lan-in.txt"), {"9,dir=0,src=192.168.0.2"});
        m_dev.Seed(QStringLiteral("show-macs.txt"),
                   {"1|00:11:22:33:44:55|yes|extra", "", "2 00:11:22:33:44:66 yes"});
    }
    void Start(const QStringList& _extra = {})
    {
        ASSERT_TRUE(m_dev.Start({QStringLiteral("usb")}, _extra));
        m_ssh.Local_PW = QStringLiteral("admin");
        ASSERT_EQ(m_ssh.Connect(QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("127.0.0.1"),
                                m_dev.PortText()),
                  cConnectOK);
    }
    QStringList File(const QString& _name) const
    {
        QStringList lines;
        ReadTextFile(m_main.filePath(QStringLiteral("P1/") + _name), lines);
        return lines;
    }
    QString Main() const { return m_main.path(); }

    QTemporaryDir m_main;
    DeviceProcess m_dev;
    tSSHFunc m_ssh;
};

TEST_F(DeviceCommands, EveryCommandSucceedsAndWritesItsFile)
{
    Start();
    const QString P = QStringLiteral("P1");
    EXPECT_TRUE(m_ssh.CMDHello());
    EXPECT_TRUE(m_ssh.SaveRunningConfigToFile(Main(), P));
    EXPECT_TRUE(m_ssh.LastResponse.contains(QStringLiteral("configlevel-usb factoryreset")));
    EXPECT_TRUE(m_ssh.CMDWrite());

    EXPECT_TRUE(m_ssh.SaveDiagToFile(Main(), P));
    EXPECT_TRUE(File(QStringLiteral("diag.cfg")).contains(QStringLiteral("meminfo")));
    EXPECT_TRUE(m_ssh.SaveInfoToFile(Main(), P));
    const QStringList info = File(QStringLiteral("info.cfg"));
    EXPECT_TRUE(info.contains(QStringLiteral("serialnumber KX00000001")));
    EXPECT_TRUE(info.contains(QStringLiteral("cpuload 3")));
    EXPECT_TRUE(info.contains(QStringLiteral("logged_in_users")));
    EXPECT_TRUE(m_ssh.SaveMessagesToFile(Main(), P));
    EXPECT_FALSE(File(QStringLiteral("msg.txt")).isEmpty());
    EXPECT_FALSE(m_ssh.CommInProcess);

    ASSERT_TRUE(m_ssh.DownloadNetlists());
    EXPECT_EQ(*m_ssh.NetLists.Netlist,
              (QStringList{"1|00-11-22-33-44-55|192.168.0.10|1024|00-11-22-33-44-66|10.0.0.1|80|6|1500|3",
                           "0|a|b|c|", "1|1|2|3|4|5|6|7|8|9"}));
    EXPECT_EQ(*m_ssh.NetLists.WAN_IN, (QStringList{"dir=1,src=10.0.0.1,", "dir,=,0,src=10 .0,"}));
    EXPECT_TRUE(m_ssh.NetLists.WAN_OUT->isEmpty());
    EXPECT_EQ(*m_ssh.NetLists.MACs, (QStringList{"1|00:11:22:33:44:55|yes", "2|00:11:22:33:44:66|yes"}));
    EXPECT_TRUE(m_ssh.SaveNetlistToFile(Main(), P, false));
    EXPECT_TRUE(m_ssh.SaveNetlistWANInToFile(Main(), P, false));
    EXPECT_TRUE(m_ssh.SaveNetlistLANInToFile(Main(), P, false));
    EXPECT_TRUE(m_ssh.SaveNetlistMACsToFile(Main(), P, false));
    EXPECT_EQ(File(QStringLiteral("netlist_lanin.txt")), QStringList{"dir=0,src=192.168.0.2,"});
    EXPECT_TRUE(TestListFile(m_main.filePath(QStringLiteral("P1/netlist_macs.txt"))));

    // The firmware source and an update fetched through libcurl from a local file.
    QTemporaryDir images;
    ASSERT_TRUE(WriteFileAtomic(images.filePath(QStringLiteral("1-4-2-fwkx.swu")), QByteArray(4096, 'x')));
    QList<int> progress;
    m_ssh.Progress.Update = [&](int _p) {
        progress << _p;
    };
    EXPECT_TRUE(m_ssh.CMDFWUpdateSRC(QStringLiteral("file://") + images.path(), QStringLiteral("stable"),
                                     QStringLiteral("swu")));
    EXPECT_EQ(progress, (QList<int>{1, 2}));
    EXPECT_TRUE(m_ssh.CMDFWUpdate(QStringLiteral("1-4-2-fwkx"), QStringLiteral(".swu")));
    EXPECT_TRUE(m_ssh.LastResponse.join(QLatin1Char('\n')).contains(QLatin1String("[4/4]")));
    EXPECT_FALSE(m_ssh.CMDFWUpdate(QStringLiteral("missing"), QStringLiteral(".swu")));

    EXPECT_TRUE(m_ssh.CMDFactoryReset());
    EXPECT_TRUE(m_ssh.CMDReboot());
    EXPECT_FALSE(m_ssh.CMDHello()); // the device went down
    EXPECT_FALSE(m_ssh.Connected);
}

TEST_F(DeviceCommands, AFailedReadWritesNothing)
{
    Start({QStringLiteral("--drop-after"), QStringLiteral("2")});
    ASSERT_TRUE(WriteTextFile(m_main.filePath(QStringLiteral("P1/info.cfg")), {"old"}));
    EXPECT_FALSE(m_ssh.SaveInfoToFile(Main(), QStringLiteral("P1"))); // the second command gets no reply
    EXPECT_EQ(File(QStringLiteral("info.cfg")), QStringList{"old"});
    EXPECT_FALSE(m_ssh.CommInProcess);
    EXPECT_FALSE(m_ssh.SaveDiagToFile(Main(), QStringLiteral("P1")));
}

// A device slower than Rollback's one-second wait answers a Ctrl-C only after the next one went
// out: the late "^C" and prompt must not answer the commands that follow.
TEST_F(DeviceCommands, SlowDeviceRepliesStayWithTheirCommands)
{
    const QStringList diag = {"meminfo total 1024", "diskspace / 10"};
    const QStringList messages = {"Jan 1 boot", "Jan 2 link up"};
    m_dev.Seed(QStringLiteral("show-diag.txt"), diag);
    m_dev.Seed(QStringLiteral("show-messages.txt"), messages);
    Start({QStringLiteral("--delay-ms"), QStringLiteral("1100")});
    const QString P = QStringLiteral("P1");
    EXPECT_TRUE(m_ssh.SaveDiagToFile(Main(), P));
    EXPECT_EQ(File(QStringLiteral("diag.cfg")), diag);
    EXPECT_TRUE(m_ssh.SaveMessagesToFile(Main(), P));
    EXPECT_EQ(File(QStringLiteral("msg.txt")), messages);
    EXPECT_TRUE(m_ssh.SaveInfoToFile(Main(), P));
    const QStringList info = File(QStringLiteral("info.cfg"));
    EXPECT_TRUE(info.contains(QStringLiteral("serialnumber KX00000001")));
    EXPECT_TRUE(info.contains(QStringLiteral("cpuload 3")));
    EXPECT_TRUE(info.contains(QStringLiteral("logged_in_users")));
    EXPECT_FALSE(info.join(QLatin1Char('\n')).contains(QLatin1String("^C")));
    EXPECT_FALSE(info.join(QLatin1Char('\n')).contains(QLatin1String("# ")));
}

// Control bytes, terminal sequences and characters beyond Latin-1 from the device reach no file.
TEST_F(DeviceCommands, DeviceTextIsStoredPrintable)
{
    const QStringList junk = {"\x01"
                              "cpu\x1b[1;31m 5 \xe2\x82\xac\x1b[0m\x02",
                              "\x1b]0;title\x1b\\gr\xc3\xbcn\ttab", "\x1b[?25hend\x7f"};
    const QByteArray stored = "cpu 5 ?\r\ngr\xfcn\ttab\r\nend\r\n";
    for (const char* show : {"show-diag.txt", "show-messages.txt", "show-cpu.txt"})
        m_dev.Seed(QString::fromLatin1(show), junk);
    m_dev.Seed(QStringLiteral("show-info.txt"), {});
    m_dev.Seed(QStringLiteral("show-users.txt"), {});
    Start();
    const QString P = QStringLiteral("P1");
    ASSERT_TRUE(m_ssh.SaveDiagToFile(Main(), P));
    ASSERT_TRUE(m_ssh.SaveMessagesToFile(Main(), P));
    ASSERT_TRUE(m_ssh.SaveInfoToFile(Main(), P));
    for (const char* file : {"P1/diag.cfg", "P1/msg.txt", "P1/info.cfg"}) {
        QByteArray raw;
        ASSERT_TRUE(ReadFileBytes(m_main.filePath(QString::fromLatin1(file)), raw));
        EXPECT_EQ(raw, stored) << file;
    }
}

// The learned-traffic lists are taken all or none: a download that breaks off leaves no lists,
// and saving afterwards leaves the files of the last good download as they were.
TEST_F(DeviceCommands, AnIncompleteListDownloadChangesNothing)
{
    Start({QStringLiteral("--drop-after"), QStringLiteral("3")}); // the third list never comes
    const QByteArray old = "old|1|2|\r\nkept\r\n";
    const QStringList files = {"netlist.txt", "netlist_wanin.txt", "netlist_lanin.txt", "netlist_macs.txt"};
    for (const QString& f : files)
        ASSERT_TRUE(WriteFileAtomic(m_main.filePath(QStringLiteral("P1/") + f), old));
    // Lists of an earlier download are no fallback either.
    m_ssh.NetLists.Netlist = std::make_unique<QStringList>(QStringList{"earlier|"});
    m_ssh.NetLists.MACs = std::make_unique<QStringList>(QStringList{"1|m|yes"});

    EXPECT_FALSE(m_ssh.DownloadNetlists());
    EXPECT_FALSE(m_ssh.CommInProcess);
    for (const auto* list : {&m_ssh.NetLists.Netlist, &m_ssh.NetLists.WAN_IN, &m_ssh.NetLists.WAN_OUT,
                             &m_ssh.NetLists.LAN_IN, &m_ssh.NetLists.LAN_OUT, &m_ssh.NetLists.MACs})
        EXPECT_FALSE(*list);
    const QString P = QStringLiteral("P1");
    for (bool add : {false, true}) {
        EXPECT_FALSE(m_ssh.SaveNetlistToFile(Main(), P, add));
        EXPECT_FALSE(m_ssh.SaveNetlistWANInToFile(Main(), P, add));
        EXPECT_FALSE(m_ssh.SaveNetlistLANInToFile(Main(), P, add));
        EXPECT_FALSE(m_ssh.SaveNetlistMACsToFile(Main(), P, add));
    }
    for (const QString& f : files) {
        QByteArray raw;
        ASSERT_TRUE(ReadFileBytes(m_main.filePath(QStringLiteral("P1/") + f), raw));
        EXPECT_EQ(raw, old) << f.toStdString();
    }
}

TEST_F(DeviceCommands, ListsMergeWhenAdding)
{
    const QString wanin = m_main.filePath(QStringLiteral("P1/netlist_wanin.txt"));
    const QString conn = m_main.filePath(QStringLiteral("P1/netlist.txt"));
    ASSERT_TRUE(WriteTextFile(wanin, {"b=2", "D=4", "a=1"}));
    ASSERT_TRUE(WriteTextFile(conn, {"old|1|", "same|"}));
    m_ssh.NetLists.WAN_IN = std::make_unique<QStringList>(QStringList{"c=3", "B=2", "a=1"});
    m_ssh.NetLists.Netlist = std::make_unique<QStringList>(QStringList{"same|", "new|"});
    EXPECT_TRUE(m_ssh.SaveNetlistWANInToFile(Main(), QStringLiteral("P1"), true));
    EXPECT_EQ(File(QStringLiteral("netlist_wanin.txt")), (QStringList{"a=1", "B=2", "c=3", "D=4"}));
    EXPECT_EQ(*m_ssh.NetLists.WAN_IN, File(QStringLiteral("netlist_wanin.txt")));
    EXPECT_TRUE(m_ssh.SaveNetlistToFile(Main(), QStringLiteral("P1"), true));
    EXPECT_EQ(File(QStringLiteral("netlist.txt")), (QStringList{"same|", "new|", "old|1|", "same|"}));
    // Without adding the file is replaced; a missing or empty list writes nothing.
    EXPECT_TRUE(m_ssh.SaveNetlistToFile(Main(), QStringLiteral("P1"), false));
    EXPECT_EQ(File(QStringLiteral("netlist.txt")), (QStringList{"same|", "new|", "old|1|", "same|"}));
    m_ssh.NetLists.Netlist->clear();
    EXPECT_FALSE(m_ssh.SaveNetlistToFile(Main(), QStringLiteral("P1"), false));
    EXPECT_FALSE(m_ssh.SaveNetlistMACsToFile(Main(), QStringLiteral("P1"), false));
    EXPECT_FALSE(QFileInfo::exists(m_main.filePath(QStringLiteral("P1/netlist_macs.txt"))));
}

TEST(NetListLines, Normalisation)
{
    struct
    {
        const char* in;
        tNetListKind kind;
        const char* out;
    } cases[] = {
        {"1|2|3|4|5|6|7|8|9|10|11|12", tNetListKind::Connections, "1|2|3|4|5|6|7|8|9|10"},
        {"1|2|3|4", tNetListKind::Connections, "1|2|3|4|"},
        {"1|a b|3", tNetListKind::Connections, "1|a|b|3|"},        // a blank splits a field
        {"1|\"a b\"|3", tNetListKind::Connections, "1|a b|3|"},    // quotes group
        {"x,second,third", tNetListKind::WANLAN, "second,third,"}, // first field dropped
        {"0,1,2,3,4,5,6,7,8,9,10,11,12", tNetListKind::WANLAN, "1,2,3,4,5,6,7,8,9,10"},
        {"1|m|yes|x", tNetListKind::MACs, "1|m|yes"},
        {"  1||3|  ", tNetListKind::Connections, "1||3||"},
        {"1|2|", tNetListKind::Connections, "1|2||"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseNetListLine(QString::fromLatin1(c.in), c.kind), QString::fromLatin1(c.out))
            << c.in;
}

// A device that answers every command with fixed text: for confirmations a real device never
// leaves out.
class ScriptedTransport : public tSSHTransport
{
public:
    explicit ScriptedTransport(QByteArray _output) : m_output(std::move(_output)) {}
    int Connect(const QString&, int, const QString&, int, const std::function<void()>&, QString&) override
    {
        return 1;
    }
    QString ServerKeyFingerprint() const override { return QString(); }
    int AuthPassword(const QString&, QString&) override { return 1; }
    int AuthKey(const QByteArray&, const QString&, QString&) override { return 1; }
    bool OpenShell(const QString&, QString&) override
    {
        m_pending = "Welcome\r\nSerialnumber [S]\r\nVersion [V]\r\nkx# ";
        return true;
    }
    bool Write(const QByteArray& _data) override
    {
        m_pending += _data == "\x03" ? QByteArray("^C\r\nkx# ") : _data + "\n" + m_output;
        return true;
    }
    QByteArray Read(int, bool& _closed) override
    {
        _closed = false;
        QByteArray out;
        out.swap(m_pending);
        return out;
    }
    void Close() override {}

private:
    QByteArray m_output;
    QByteArray m_pending;
};

TEST(DeviceConfirmations, RebootAndResetNeedTheirConfirmationText)
{
    struct
    {
        const char* output;
        bool reboot;
        bool reset;
    } cases[] = {{"OK\r\nkx# ", false, false},
                 {"The system is going down for reboot NOW!\r\nkx# ", true, false},
                 {"Done - Please reboot\r\nkx# ", false, true},
                 {"Done - Please reboot\r\n[err] flash busy\r\nkx# ", false, false}};
    for (const auto& c : cases) {
        tSSHFunc ssh;
        ssh.SetTransport(std::make_unique<ScriptedTransport>(QByteArray(c.output)));
        ASSERT_EQ(ssh.Connect(QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("x"),
                              QStringLiteral("22")),
                  cConnectOK);
        EXPECT_EQ(ssh.CMDReboot(), c.reboot) << c.output;
        EXPECT_EQ(ssh.CMDFactoryReset(), c.reset) << c.output;
        EXPECT_FALSE(ssh.CommInProcess);
    }
}

// A session connected through a scripted transport, which stays reachable; the session's log lines
// go to Log.
template <typename Transport> struct ScriptedSession
{
    ScriptedSession()
    {
        auto owned = std::make_unique<Transport>();
        Device = owned.get();
        Ssh.SetTransport(std::move(owned));
        Ssh.DeviceMessage = [this](const QString&, const QString& _text) {
            Log << _text;
        };
        Connected = Ssh.Connect(QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("x"),
                                QStringLiteral("22")) == cConnectOK;
    }
    tSSHFunc Ssh;
    Transport* Device = nullptr;
    QStringList Log;
    bool Connected = false;
};

// A device whose every line gets its echo, one output line "out" and the prompt; what it sends
// late (LateText) waits until the test lets it come. Records the reads and writes asked of it.
class LateTextTransport : public ScriptedTransport
{
public:
    LateTextTransport() : ScriptedTransport("out\r\nkx# ") {}
    QByteArray Read(int _ms, bool& _closed) override
    {
        Calls << QStringLiteral("read");
        if (m_hold) {
            _closed = false;
            return QByteArray();
        }
        QByteArray out = ScriptedTransport::Read(_ms, _closed);
        out.prepend(m_late);
        m_late.clear();
        return out;
    }
    bool Write(const QByteArray& _data) override
    {
        Calls << QStringLiteral("write ") + QString::fromLatin1(_data).trimmed();
        return ScriptedTransport::Write(_data);
    }
    // Nothing comes until Release (a device slower than the wait).
    void Hold() { m_hold = true; }
    void Release() { m_hold = false; }
    void LateText(const QByteArray& _text) { m_late += _text; }

    QStringList Calls;

private:
    bool m_hold = false;
    QByteArray m_late;
};

// Before a line is sent, the channel is drained only when something may still be coming: after a
// reply that ended at its prompt the device waits, so the line goes out at once, and text that
// comes late all the same is set aside by the next reply, never taken into it.
TEST(DeviceDialogue, DrainsOnlyWhenAReplyMayStillBeComing)
{
    for (const bool timedOut : {false, true}) {
        SCOPED_TRACE(timedOut ? "after a reply that timed out" : "after a reply that ended at its prompt");
        ScriptedSession<LateTextTransport> session;
        ASSERT_TRUE(session.Connected);
        tSSHFunc& ssh = session.Ssh;
        LateTextTransport* t = session.Device;
        const QStringList& log = session.Log;
        if (timedOut)
            t->Hold();
        ASSERT_EQ(ssh.Send(QStringLiteral("show a")), 1);
        ssh.ReceiveTimeout = 50;
        ssh.Receive();
        EXPECT_EQ(ssh.LastReturnValid, !timedOut);
        t->Release();
        t->LateText("\r\n%LINK-UP: port 2\r\nkx# ");
        t->Calls.clear();
        ASSERT_EQ(ssh.Send(QStringLiteral("show b")), 1);
        // The late reply to "show a" is drained before the line goes out; a settled device is not
        // asked.
        EXPECT_EQ(t->Calls.first().toStdString(), timedOut ? "read" : "write show b");
        ssh.ReceiveTimeout = 5000;
        ssh.Receive();
        EXPECT_TRUE(ssh.LastReturnValid);
        EXPECT_EQ(ssh.LastResponse, QStringList{QStringLiteral("out")});
        EXPECT_EQ(ssh.PromptLine, QStringLiteral("kx# "));
        EXPECT_TRUE(log.filter(QStringLiteral("Discarded"))
                        .join(QLatin1Char('|'))
                        .contains(QStringLiteral("%LINK-UP")))
            << log.join(QLatin1Char('\n')).toStdString();
    }
}

// A device whose replies arrive in the chunks the test gives, all of them already waiting when the
// session reads; reads gather them as the libssh transport does. Counts the looks for more.
class ChunkedTransport : public ScriptedTransport
{
public:
    ChunkedTransport() : ScriptedTransport(QByteArray()) {}
    bool OpenShell(const QString&, QString&) override
    {
        m_waiting = {"Welcome\r\nkx# "};
        return true;
    }
    // The chunks of the reply to the next line, after its echo and line break.
    void NextReply(QList<QByteArray> _chunks) { m_next = std::move(_chunks); }
    bool Write(const QByteArray& _data) override
    {
        QByteArray echo = _data;
        echo.chop(1); // the CR
        if (m_next.isEmpty())
            m_next = {QByteArray()};
        m_next.first().prepend(echo + "\r\n");
        m_waiting += m_next;
        m_next.clear();
        return true;
    }
    QByteArray Read(int _ms, bool& _closed) override
    {
        _closed = false;
        const auto take = [this](char* _buf, int _size) {
            if (m_waiting.isEmpty())
                return 0;
            const QByteArray chunk = m_waiting.takeFirst();
            EXPECT_LT(chunk.size(), _size);
            std::copy(chunk.cbegin(), chunk.cend(), _buf);
            return int(chunk.size());
        };
        QByteArray out;
        GatherChunks(
            out, m_replyEnd, _ms, [&](char* _buf, int _size, int) { return take(_buf, _size); },
            [&](char* _buf, int _size) {
                ++Looks;
                return take(_buf, _size);
            });
        return out;
    }
    void SetReplyEnd(QByteArrayView _reply) override { m_replyEnd = _reply.toByteArray(); }

    int Looks = 0;

private:
    QList<QByteArray> m_waiting, m_next;
    QByteArray m_replyEnd;
};

// A reply ends at its prompt, not at an output line identical to the prompt that happens to end a
// chunk: the chunks the channel already holds are read before the reply is judged. Only a chunk
// that is the whole reply of a configuration line without output (echo, line break, configuration
// prompt) goes without that look, where the device prints nothing like its prompt.
TEST(DeviceDialogue, AnOutputLineLikeThePromptAtAChunkEndDoesNotEndTheReply)
{
    struct
    {
        const char* name;
        bool config; // at the configuration prompt, else at the top level
        QList<QByteArray> chunks;
        QStringList response;
    } cases[] = {
        {"a show command's output holds the prompt",
         false,
         {"out\r\nkx# ", "\r\nmore\r\nkx# "},
         {"out", "kx# ", "more"}},
        {"its output begins with the prompt", false, {"kx# ", "\r\nmore\r\nkx# "}, {"kx# ", "more"}},
        {"configuration mode, output and the prompt",
         true,
         {"[err] bad\r\nkx(config)# ", "\r\n[err] worse\r\nkx(config)# "},
         {"[err] bad", "kx(config)# ", "[err] worse"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSession<ChunkedTransport> session;
        ASSERT_TRUE(session.Connected);
        tSSHFunc& ssh = session.Ssh;
        ChunkedTransport* t = session.Device;
        const QStringList& log = session.Log;
        // A first line leaves the device waiting at the prompt of the case.
        const QString prompt = c.config ? QStringLiteral("kx(config)# ") : QStringLiteral("kx# ");
        t->NextReply({prompt.toLatin1()});
        ASSERT_EQ(ssh.Send(c.config ? QStringLiteral("config") : QStringLiteral("terminal")), 1);
        ssh.Receive();
        ASSERT_EQ(ssh.PromptLine, prompt);
        t->NextReply(c.chunks);
        ASSERT_EQ(ssh.Send(QStringLiteral("show a")), 1);
        ssh.Receive();
        EXPECT_EQ(ssh.LastResponse, c.response);
        EXPECT_EQ(ssh.PromptLine, prompt);
        // The next line gets its own reply; nothing of this one is left to be set aside.
        t->NextReply({"b\r\n" + prompt.toLatin1()});
        ASSERT_EQ(ssh.Send(QStringLiteral("show b")), 1);
        ssh.Receive();
        EXPECT_EQ(ssh.LastResponse, QStringList{QStringLiteral("b")});
        EXPECT_TRUE(log.filter(QStringLiteral("Discarded")).isEmpty())
            << log.join(QLatin1Char('\n')).toStdString();
    }

    // The common case keeps its saving: configuration lines without output take one read each.
    ScriptedSession<ChunkedTransport> session;
    ASSERT_TRUE(session.Connected);
    tSSHFunc& ssh = session.Ssh;
    ChunkedTransport* t = session.Device;
    t->NextReply({"kx(config)# "});
    ASSERT_EQ(ssh.Send(QStringLiteral("config")), 1);
    ssh.Receive();
    // A line that changes the prompt gives a reply other than the one expected: it gets its look.
    const struct
    {
        const char* line;
        const char* prompt;
        int looks;
    } lines[] = {{"syslog", "kx(config-syslog)# ", 1},
                 {"server 10.0.0.1", "kx(config-syslog)# ", 0},
                 {"port 514", "kx(config-syslog)# ", 0},
                 {"!", "kx(config)# ", 1},
                 {"name \"kx\"", "kx(config)# ", 0}};
    for (const auto& l : lines) {
        t->NextReply({l.prompt});
        t->Looks = 0;
        ASSERT_EQ(ssh.Send(QString::fromLatin1(l.line)), 1);
        ssh.Receive();
        EXPECT_TRUE(ssh.LastReturnValid) << l.line;
        EXPECT_EQ(ssh.PromptLine, QString::fromLatin1(l.prompt)) << l.line;
        EXPECT_EQ(t->Looks, l.looks) << l.line;
    }
}

TEST(DeviceHostKey, NoFingerprintNoLogin)
{
    // A project session pins the host key; a device whose key gives no fingerprint cannot be
    // pinned and is not logged in to.
    QTemporaryDir project;
    tSSHFunc ssh;
    ssh.SetTransport(std::make_unique<ScriptedTransport>(QByteArray("kx# ")));
    ssh.HostKeyFolder = project.path();
    ssh.Local_PW = QStringLiteral("admin");
    EXPECT_EQ(
        ssh.Connect(QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("x"), QStringLiteral("22")),
        cConnectHostKeyNotPinned);
    EXPECT_FALSE(ssh.Connected);
    EXPECT_TRUE(ssh.Local_PW.isEmpty());
    EXPECT_EQ(ssh.LastErrorKey(), QLatin1String(kMsgHostKeyNotPinned));
    EXPECT_TRUE(ssh.GetTranslatedErrorMSG().contains(QLatin1String("hostkey.txt")));
    EXPECT_FALSE(QFileInfo::exists(project.filePath(QStringLiteral("hostkey.txt"))));
}

} // namespace
