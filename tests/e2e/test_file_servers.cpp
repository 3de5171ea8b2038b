// The firmware file servers against real clients on loopback: curl over HTTP; curl, atftp and
// tftp-hpa over TFTP (block sizes, window size, a file beyond the 16-bit block numbers); names
// outside the updates folder and write requests refused; and kxdevice's update command fetching
// from both servers.
#include "../support/kx_device_process.h"
#include "support/kx_fileserver_tools.h"
#include "updates/u_httpfileserver.h"
#include "updates/u_tftpfileserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

const QHostAddress Loopback(QHostAddress::LocalHost);

class FileServers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_updates = m_root.filePath(QStringLiteral("updates"));
        ASSERT_TRUE(QDir().mkpath(m_updates));
        ASSERT_TRUE(MakeNumberedFile(Updates("1-4-2-fwkx.swu"), 300 * 1024 + 77));
        ASSERT_TRUE(MakeNumberedFile(Updates("exact.swu"), 512 * 8)); // ends with an empty block
        ASSERT_TRUE(MakeNumberedFile(Updates("empty.swu"), 0));
        ASSERT_TRUE(MakeNumberedFile(Updates(".hidden.swu"), 100));
        ASSERT_TRUE(MakeNumberedFile(m_root.filePath(QStringLiteral("secret.swu")), 100));
        ASSERT_TRUE(QFile::link(m_root.filePath(QStringLiteral("secret.swu")), Updates("link.swu")));
        ASSERT_TRUE(QDir().mkpath(Updates("sub.swu")));
        m_out = m_root.filePath(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(m_out));
    }

    QString Updates(const char* _name) const { return m_updates + QLatin1Char('/') + QLatin1String(_name); }
    QString Out(const QString& _name) const { return m_out + QLatin1Char('/') + _name; }

    QTemporaryDir m_root;
    QString m_updates;
    QString m_out;
};

QList<QByteArray> ManyTimes(const QList<QByteArray>& _words, int _times)
{
    QList<QByteArray> all;
    for (int i = 0; i < _times; ++i)
        all += _words;
    return all;
}

// A server counts a file once its side of the transfer ends, which may come just after the client
// has the last byte: the count once it has reached _want, or after five seconds.
template <typename Server> int ServedOnceSettled(const Server& _server, int _want)
{
    for (int i = 0; i < 500 && _server.FilesServed() < _want; ++i)
        QThread::msleep(10);
    return _server.FilesServed();
}

QByteArray ReadAll(const QString& _path)
{
    QFile f(_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST_F(FileServers, HttpAnswersEachDocument)
{
    tHttpFileServer http(m_updates);
    ASSERT_EQ(http.Start(Loopback, {quint16(FreePort())}), tFileServerStart::Started);
    const QByteArray notFound = "<html><body><b>FILE NOT FOUND</b></body></html>";
    const QByteArray error404 = "<html><body><b>404 NOT FOUND</b></body></html>";
    struct tCase
    {
        const char* Path;
        int Status;
        QByteArray Body; // empty: the file of that name in the updates folder
    };
    const std::vector<tCase> cases = {
        {"/1-4-2-fwkx.swu", 200, {}},
        {"/exact.swu", 200, {}},
        {"/exact.swu?x=1", 200, {}},
        {"/empty.swu", 200, {}},
        {"/1-9-0-fwkx.swu", 200, notFound},      // the device relies on the 200
        {"/1-4-2-fwkx.swu.html", 404, error404}, // only names that end in ".swu"
        {"/1-4-2-fwkx.swu/", 404, error404},
        {"/index.html", 404, error404},
        {"/", 404, error404},
        {"/../secret.swu", 404, error404},
        {"/%2e%2e%2fsecret.swu", 404, error404},
        {"/sub.swu/..%2f..%2fsecret.swu", 404, error404},
        {"/..%5csecret.swu", 404, error404},
        {"/.hidden.swu", 404, error404},
        {"/link.swu", 404, error404},
        {"/sub.swu", 404, error404},
    };
    int i = 0;
    for (const tCase& c : cases) {
        const QString out = Out(QStringLiteral("http%1").arg(i++));
        QByteArray status;
        const int rc =
            Shell(QStringLiteral("curl -s --path-as-is -o '%1' -w '%{http_code}' 'http://127.0.0.1:%2%3'")
                      .arg(out)
                      .arg(http.Port())
                      .arg(QLatin1String(c.Path)),
                  &status);
        EXPECT_EQ(rc, 0) << c.Path;
        EXPECT_EQ(status.toInt(), c.Status) << c.Path;
        const QByteArray expected =
            c.Body.isEmpty()
                ? ReadAll(m_updates + QString::fromLatin1(c.Path).section(QLatin1Char('?'), 0, 0))
                : c.Body;
        EXPECT_EQ(ReadAll(out), expected) << c.Path;
    }
    EXPECT_EQ(ServedOnceSettled(http, 4), 4);
}

TEST_F(FileServers, HttpTakesTheFirstPortItCanHave)
{
    tListeningPort first, second;
    const int free = FreePort();
    tHttpFileServer http(m_updates);
    EXPECT_EQ(http.Start(Loopback, {quint16(first.Port), quint16(second.Port)}), tFileServerStart::PortInUse);
    EXPECT_FALSE(http.IsRunning());
    ASSERT_EQ(http.Start(Loopback, {quint16(first.Port), quint16(second.Port), quint16(free)}),
              tFileServerStart::Started);
    EXPECT_EQ(http.Port(), free);
    EXPECT_EQ(http.SourceURL(), QStringLiteral("http://127.0.0.1:%1").arg(free));
    EXPECT_EQ(http.Start(Loopback, {quint16(FreePort())}), tFileServerStart::AlreadyRunning);
    http.Stop();
    EXPECT_FALSE(CanConnect(free));

    // Port 0 lets the system choose; the caller learns which.
    ASSERT_EQ(http.Start(Loopback, {quint16(first.Port), 0}), tFileServerStart::Started);
    EXPECT_NE(http.Port(), 0);
    EXPECT_TRUE(CanConnect(http.Port()));
    EXPECT_EQ(http.Start(QHostAddress(QStringLiteral("::1")), {0}), tFileServerStart::AlreadyRunning);
    http.Stop();
    EXPECT_EQ(http.Start(QHostAddress(QStringLiteral("192.0.2.1")), {0}), tFileServerStart::BadAddress);
}

TEST_F(FileServers, TftpClientsFetchWholeFiles)
{
    tTftpFileServer tftp(m_updates);
    ASSERT_EQ(tftp.Start(Loopback, quint16(FreeUdpPort())), tFileServerStart::Started);
    const QString port = QString::number(tftp.Port());
    struct tClient
    {
        const char* Name;
        const char* Command; // %1 remote name, %2 local file, %3 port
    };
    std::vector<tClient> clients = {
        {"curl", "curl -s -o '%2' tftp://127.0.0.1:%3/%1"},
        {"curl blksize 8192", "curl -s --tftp-blksize 8192 -o '%2' tftp://127.0.0.1:%3/%1"},
        {"curl without options", "curl -s --tftp-no-options -o '%2' tftp://127.0.0.1:%3/%1"},
        {"atftp", "atftp --get -r '%1' -l '%2' 127.0.0.1 %3"},
        {"atftp blksize 1428", "atftp --option 'blksize 1428' --get -r '%1' -l '%2' 127.0.0.1 %3"},
        {"atftp windowsize 16", "atftp --option 'windowsize 16' --get -r '%1' -l '%2' 127.0.0.1 %3"},
        {"atftp blksize 65464 windowsize 8",
         "atftp --option 'blksize 65464' --option 'windowsize 8' --get -r '%1' -l '%2' 127.0.0.1 %3"},
        {"tftp-hpa", "tftp -m binary 127.0.0.1 %3 -c get '%1' '%2'"},
    };
    ASSERT_TRUE(HaveProgram("curl") && HaveProgram("atftp") && HaveProgram("tftp"))
        << "scripts/setup installs curl, atftp and tftp-hpa";
    int i = 0;
    for (const tClient& c : clients)
        for (const char* file : {"1-4-2-fwkx.swu", "exact.swu", "empty.swu"}) {
            const QString out = Out(QStringLiteral("tftp%1").arg(i++));
            QByteArray log;
            const int rc = Shell(QString::fromLatin1(c.Command).arg(QLatin1String(file), out, port) +
                                     QStringLiteral(" 2>&1"),
                                 &log);
            EXPECT_EQ(rc, 0) << c.Name << " " << file << ": " << log.toStdString();
            EXPECT_EQ(Sha256OfFile(out), Sha256OfFile(Updates(file))) << c.Name << " " << file;
        }
    // A name with folders in front (either slash) is the file of that name in the updates folder.
    for (const char* name : {"/srv/fw/1-4-2-fwkx.swu", "C:\\\\fw\\\\1-4-2-fwkx.swu"}) {
        const QString out = Out(QStringLiteral("tftp%1").arg(i++));
        EXPECT_EQ(Shell(QStringLiteral("atftp --get -r '%1' -l '%2' 127.0.0.1 %3 2>&1")
                            .arg(QLatin1String(name), out, port)),
                  0)
            << name;
        EXPECT_EQ(Sha256OfFile(out), Sha256OfFile(Updates("1-4-2-fwkx.swu"))) << name;
    }
    EXPECT_EQ(ServedOnceSettled(tftp, int(clients.size()) * 3 + 2), int(clients.size()) * 3 + 2);
}

TEST_F(FileServers, TftpImageBeyondSixteenBitBlockNumbers)
{
    // 512-byte blocks number 65535 at 32 MB; this one needs the roll-over.
    const qint64 size = 40LL * 1024 * 1024 + 123;
    ASSERT_TRUE(MakeNumberedFile(Updates("2-0-0-fwkx.swu"), size));
    const QByteArray sha = Sha256OfFile(Updates("2-0-0-fwkx.swu"));
    tTftpFileServer tftp(m_updates);
    ASSERT_EQ(tftp.Start(Loopback, quint16(FreeUdpPort())), tFileServerStart::Started);
    const QString port = QString::number(tftp.Port());
    const QStringList commands = {
        QStringLiteral("curl -s --tftp-blksize 512 -o '%1' tftp://127.0.0.1:%2/2-0-0-fwkx.swu"),
        QStringLiteral(
            "atftp --option 'blksize 512' --option 'windowsize 16' --get -r 2-0-0-fwkx.swu -l '%1' "
            "127.0.0.1 %2"),
    };
    int i = 0;
    for (const QString& cmd : commands) {
        const QString out = Out(QStringLiteral("big%1").arg(i++));
        QByteArray log;
        EXPECT_EQ(Shell(cmd.arg(out, port) + QStringLiteral(" 2>&1"), &log), 0)
            << cmd.toStdString() << log.toStdString();
        EXPECT_EQ(QFileInfo(out).size(), size) << cmd.toStdString();
        EXPECT_EQ(Sha256OfFile(out), sha) << cmd.toStdString();
    }
}

TEST_F(FileServers, TftpRefusesWithErrorPackets)
{
    tTftpFileServer tftp(m_updates);
    ASSERT_EQ(tftp.Start(Loopback, quint16(FreeUdpPort())), tFileServerStart::Started);
    struct tCase
    {
        QByteArray Packet;
        int Code; // the error code expected
    };
    const std::vector<tCase> cases = {
        {TftpRequest(1, "1-9-0-fwkx.swu"), 1},
        {TftpRequest(1, "../secret.swu"), 1}, // the folders go: secret.swu is not in the updates folder
        {TftpRequest(1, ".."), 2},
        {TftpRequest(1, "../.."), 2},
        {TftpRequest(1, "fw/"), 2},
        {TftpRequest(1, ".hidden.swu"), 2},
        {TftpRequest(1, "link.swu"), 2},
        {TftpRequest(1, "sub.swu"), 2},
        {TftpRequest(1, "/dev/zero"), 1},
        {TftpRequest(2, "new-fwkx.swu"), 2},
        {TftpRequest(2, "1-4-2-fwkx.swu"), 2},
        {TftpRequest(1, "1-4-2-fwkx.swu", "mail"), 4},
        {QByteArray("\0\x01no-terminator", 16), 4},
        {QByteArray("\0\x09x\0octet\0", 10), 4},
        // An option named twice is refused (RFC 2347), also when the reply would not fit 512 bytes.
        {TftpRequest(1, "1-4-2-fwkx.swu", "octet", {"blksize", "1024", "BLKSIZE", "512"}), 8},
        {TftpRequest(1, "1-4-2-fwkx.swu", "octet", {"colour", "blue", "colour", "red"}), 8},
        {TftpRequest(1, "1-4-2-fwkx.swu", "octet", ManyTimes({"timeout", "1"}, 60)), 8},
    };
    for (const tCase& c : cases) {
        const QByteArray answer = TftpExchange(tftp.Port(), c.Packet);
        ASSERT_GE(answer.size(), 4) << c.Packet.toStdString();
        EXPECT_EQ(int(answer[1]), 5) << c.Packet.toStdString();
        EXPECT_EQ(int(answer[3]), c.Code) << c.Packet.toStdString();
    }
    // Real clients: a write ends with an error and writes nothing; a refused name arrives empty.
    const QString port = QString::number(tftp.Port());
    EXPECT_NE(
        Shell(QStringLiteral("curl -s -T '%1' tftp://127.0.0.1:%2/up.swu").arg(Updates("exact.swu"), port)),
        0);
    EXPECT_EQ(
        Shell(QStringLiteral(
                  "cd '%1' && tftp -m binary 127.0.0.1 %2 -c put empty.swu up2.swu 2>&1 | grep -qi error")
                  .arg(m_updates, port)),
        0);
    EXPECT_FALSE(QFileInfo::exists(Updates("up.swu")));
    EXPECT_FALSE(QFileInfo::exists(Updates("up2.swu")));
    EXPECT_NE(Shell(QStringLiteral("curl -s -o '%1' tftp://127.0.0.1:%2/link.swu")
                        .arg(Out(QStringLiteral("l")), port)),
              0);
    EXPECT_NE(ReadAll(Out(QStringLiteral("l"))), ReadAll(m_root.filePath(QStringLiteral("secret.swu"))));
    EXPECT_EQ(tftp.FilesServed(), 0);
}

TEST_F(FileServers, TftpNegotiatesOptions)
{
    tTftpFileServer tftp(m_updates);
    ASSERT_EQ(tftp.Start(Loopback, quint16(FreeUdpPort())), tFileServerStart::Started);
    const QByteArray size = QByteArray::number(QFileInfo(Updates("1-4-2-fwkx.swu")).size());
    struct tCase
    {
        QList<QByteArray> Options;
        QByteArray Oack; // empty: the first data block comes at once
    };
    const std::vector<tCase> cases = {
        {{}, {}},
        {{"blksize", "1024"}, QByteArray("blksize\0001024\0", 13)},
        {{"BLKSIZE", "70000"}, QByteArray("blksize\00065464\0", 14)},
        {{"blksize", "4"}, {}},
        {{"tsize", "0"}, QByteArray("tsize\0", 6) + size + '\0'},
        {{"tsize", "0", "blksize", "600"},
         QByteArray("tsize\0", 6) + size +
             QByteArray("\0blksize\0"
                        "600\0",
                        13)},
        {{"timeout", "3"}, QByteArray("timeout\0003\0", 10)},
        {{"timeout", "0"}, {}},
        {{"windowsize", "500"}, QByteArray("windowsize\00064\0", 14)},
        {{"colour", "blue", "windowsize", "4"}, QByteArray("windowsize\0004\0", 13)},
        // A window of the largest blocks is lowered to what one transfer may hold.
        {{"blksize", "65464", "windowsize", "64"}, QByteArray("blksize\00065464\0windowsize\00016\0", 28)},
        {{"windowsize", "64", "blksize", "32768"}, QByteArray("windowsize\00032\0blksize\00032768\0", 28)},
    };
    for (const tCase& c : cases) {
        const QByteArray answer =
            TftpExchange(tftp.Port(), TftpRequest(1, "1-4-2-fwkx.swu", "octet", c.Options));
        ASSERT_GE(answer.size(), 4) << c.Options.join(' ').toStdString();
        if (c.Oack.isEmpty()) {
            EXPECT_EQ(answer.left(4), QByteArray("\0\3\0\1", 4)) << c.Options.join(' ').toStdString();
            EXPECT_EQ(answer.size(), 4 + 512);
        } else {
            EXPECT_EQ(answer, QByteArray("\0\6", 2) + c.Oack) << c.Options.join(' ').toStdString();
        }
    }
}

TEST_F(FileServers, DeviceUpdateFetchesFromBothServers)
{
    tHttpFileServer http(m_updates);
    ASSERT_EQ(http.Start(Loopback, {quint16(FreePort())}), tFileServerStart::Started);
    tTftpFileServer tftp(m_updates);
    ASSERT_EQ(tftp.Start(Loopback, quint16(FreeUdpPort())), tFileServerStart::Started);
    QTemporaryDir device;
    const QString size = QString::number(QFileInfo(Updates("1-4-2-fwkx.swu")).size());
    for (const QString& source : {http.SourceURL(), tftp.SourceURL()}) {
        const QString input =
            QStringLiteral("config\rupdate-src swu %1 stable\rexit\rupdate 1-4-2-fwkx.swu\rexit\r")
                .arg(source);
        QByteArray out;
        Shell(QStringLiteral("printf '%1' | timeout 60 '%2/kxdevice' --data '%3' --stdio --user admin")
                  .arg(input, QStringLiteral(KX_BIN_DIR), device.path()),
              &out);
        const QString text = QString::fromUtf8(out);
        EXPECT_TRUE(
            text.contains(QStringLiteral("[1/4] Downloading ") + source + QStringLiteral("/1-4-2-fwkx.swu")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(
            QStringLiteral("[2/4] Gathering information from 1-4-2-fwkx.swu (%1 bytes)").arg(size)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("[4/4] Update successful"))) << text.toStdString();
    }
    EXPECT_EQ(ServedOnceSettled(http, 1), 1);
    EXPECT_EQ(ServedOnceSettled(tftp, 1), 1);
}

// About a thousand connections that never send a request: the server keeps a bounded number (the
// oldest waiting one makes room for a newer), never runs out of descriptors, and the device's
// fetch still arrives whole.
TEST_F(FileServers, HttpServesTheDeviceWhileIdleConnectionsFlood)
{
    ASSERT_TRUE(HaveProgram("curl"));
    // A desktop session's limit or lower, so the flood would use up this process's descriptors.
    const tDescriptorLimit limit(256);
    tHttpFileServer http(m_updates);
    ASSERT_EQ(http.Start(Loopback, {quint16(FreePort())}), tFileServerStart::Started);
    const tIdleConnectionFlood flood(http.Port(), 1100);
    ASSERT_TRUE(flood.Started());
    const QString out = Out(QStringLiteral("flooded"));
    QByteArray log;
    EXPECT_EQ(Shell(QStringLiteral("curl -s -S --max-time 20 -o '%1' http://127.0.0.1:%2/1-4-2-fwkx.swu 2>&1")
                        .arg(out)
                        .arg(http.Port()),
                    &log),
              0)
        << log.toStdString();
    EXPECT_EQ(Sha256OfFile(out), Sha256OfFile(Updates("1-4-2-fwkx.swu")));
    EXPECT_EQ(ServedOnceSettled(http, 1), 1);
    EXPECT_LE(http.PeakConnections(), tHttpFileServer::MaxConnections);
    EXPECT_GT(http.ConnectionsDropped(), 0);
}

// A client that connects and says nothing is closed after the head time-out.
TEST_F(FileServers, HttpClosesAClientThatSendsNoRequest)
{
    tHttpFileServer http(m_updates);
    http.SetTimeouts(200, 200);
    ASSERT_EQ(http.Start(Loopback, {quint16(FreePort())}), tFileServerStart::Started);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(http.Port());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    // The server's close shows as the end of the stream (generous wait: no timing is judged).
    EXPECT_EQ(::poll(&p, 1, 30000), 1);
    EXPECT_EQ(::recv(fd, &c, 1, 0), 0);
    ::close(fd);
    // The count follows the close within the server's turn.
    for (int i = 0; i < 500 && http.Connections() != 0; ++i)
        QThread::msleep(10);
    EXPECT_EQ(http.Connections(), 0);
}

// 150 clients that ask for the largest blocks and windows and then fall silent: what the server
// holds stays within its bound (its own accounting), and a real client's fetch arrives whole.
TEST_F(FileServers, TftpServesTheDeviceWhileStalledClientsFlood)
{
    ASSERT_TRUE(HaveProgram("atftp"));
    ASSERT_TRUE(MakeNumberedFile(Updates("3-0-0-fwkx.swu"), 8 * 1024 * 1024 + 5));
    tTftpFileServer tftp(m_updates);
    ASSERT_EQ(tftp.Start(Loopback, quint16(FreeUdpPort())), tFileServerStart::Started);
    const tStalledTftpClients stalled(tftp.Port(), "3-0-0-fwkx.swu", 150);
    EXPECT_GT(stalled.Acknowledged(), 0);
    const QString out = Out(QStringLiteral("tftp-flooded"));
    QByteArray log;
    EXPECT_EQ(Shell(QStringLiteral("atftp --option 'blksize 1428' --option 'windowsize 16' --get -r "
                                   "3-0-0-fwkx.swu -l '%1' 127.0.0.1 %2 2>&1")
                        .arg(out)
                        .arg(tftp.Port()),
                    &log),
              0)
        << log.toStdString();
    EXPECT_EQ(Sha256OfFile(out), Sha256OfFile(Updates("3-0-0-fwkx.swu")));
    EXPECT_EQ(ServedOnceSettled(tftp, 1), 1);
    EXPECT_LE(tftp.ActiveTransfers(), tTftpFileServer::MaxTransfers);
    EXPECT_LE(tftp.PeakBufferedBytes(), tTftpFileServer::MaxBufferedBytes);
    EXPECT_GT(tftp.TransfersDropped(), 0);
}

// A peer that never acknowledges gets the first block and a bounded number of resends, then an
// error packet: the server does not keep sending to it for the whole give-up time.
TEST_F(FileServers, TftpResendsToASilentPeerOnlyABoundedNumberOfTimes)
{
    tTftpFileServer tftp(m_updates);
    tftp.SetTimeouts(50, 600000);
    ASSERT_EQ(tftp.Start(Loopback, quint16(FreeUdpPort())), tFileServerStart::Started);
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(tftp.Port());
    const QByteArray rrq = TftpRequest(1, "1-4-2-fwkx.swu");
    ::sendto(fd, rrq.constData(), size_t(rrq.size()), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    int blocks = 0;
    bool error = false;
    pollfd p{fd, POLLIN, 0};
    while (!error && blocks <= 100 && ::poll(&p, 1, 30000) == 1) {
        char buf[1024];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n >= 4 && buf[1] == 3)
            ++blocks;
        error = n >= 4 && buf[1] == 5;
    }
    ::close(fd);
    EXPECT_TRUE(error);
    EXPECT_EQ(blocks, 1 + tTftpFileServer::MaxRetransmissions);
}
