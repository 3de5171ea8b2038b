// The update-server client and the download against a local HTTPS server with its own CA
// (tests/e2e/support/update_server.py): both queries with their parameters, a redirect, an
// untrusted certificate, the check at connect, and downloads that finish, fail a checksum, meet a
// missing file or are cancelled.
#include "../support/kx_device_process.h"
#include "../support/kx_update_server.h"
#include "support/kx_fileserver_tools.h"
#include "updates/u_download.h"
#include "updates/u_fwversion.h"
#include "updates/u_updateserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

class UpdateServer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // QCoreApplication keeps references to argc and argv for its whole life, so both are
        // static; a second instance is never made because Qt allows only one per process.
        static int argc = 1;
        static char name[] = "e2e_test_update_server";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            s_app = new QCoreApplication(argc, argv);
        s_server = new UpdateServerProcess;
        ASSERT_TRUE(s_server->Start()) << "the update server did not start";
    }

    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override
    {
        // Every test needs a started server with a port. Clearing the request log here means
        // Requests() shows only what the current test sent.
        ASSERT_TRUE(s_server && s_server->Port() != 0);
        // The updates folder lies inside the per-test QTemporaryDir, so images written by one test
        // never reach the next.
        m_updates = m_root.filePath(QStringLiteral("updates"));
        ASSERT_TRUE(QDir().mkpath(m_updates));
        s_server->ClearRequests();
    }

    static QString Files(const QString& _name) { return s_server->FilePath(_name); }
    static QString Base(const QString& _path = QString()) { return s_server->Url(_path); }
    // The default base is evaluated at each call, so Config() points at the running server. The CA
    // file is the server's own CA, so without it the certificate is untrusted.
    static tUpdateServerConfig Config(const QString& _base = Base())
    {
        tUpdateServerConfig c;
        c.BaseURL = _base;
        c.CAFile = s_server->CAFile();
        c.TimeoutMs = 20000;
        return c;
    }
    static QStringList Requests() { return s_server->Requests(); }
    // The server serves this JSON when the query's version parameter equals _key. A failed ASSERT
    // here returns only from this helper, and the calling test carries on.
    static void Reply(const QString& _key, const QByteArray& _json)
    {
        ASSERT_TRUE(s_server->Reply(_key, _json));
    }
    QString Image(const char* _name) const { return m_updates + QLatin1Char('/') + QLatin1String(_name); }

    static QCoreApplication* s_app;
    static UpdateServerProcess* s_server;
    QTemporaryDir m_root;
    QString m_updates;
};

QCoreApplication* UpdateServer::s_app = nullptr;
UpdateServerProcess* UpdateServer::s_server = nullptr;

// Values are pasted into the JSON raw, with no escaping, so they must hold no quote or backslash.
// The default checksum "abc" is never used as a digest in these tests.
QByteArray Offer(const QString& _version, const QString& _url, const QByteArray& _checksum = "abc")
{
    return R"({"status":"1","newappversion":")" + _version.toLatin1() + R"(","dl_path":")" + _url.toLatin1() +
           R"(","changelog_link":"https://example.test/cl","checksum":")" + _checksum + R"("})";
}

} // namespace

TEST_F(UpdateServer, QueriesCarryTheirParametersAndReadTheReply)
{
    // With empty device information, the client asks for version 1-4-2, the version named by this
    // local image (see the first expected request).
    ASSERT_TRUE(WriteFileAtomic(Image("1-4-2-fwkx.swu"), "x"));
    Reply(QStringLiteral("1-4-2"), Offer(QStringLiteral("1-5-0"), QStringLiteral("https://h/fw")));
    // The key 1.2.7 answers the application-software query, which sends appversion=1.2.7. Status
    // -1 is read as NewerThanAny.
    Reply(QStringLiteral("1.2.7"), R"({"status":"-1"})");
    // Status 3 with a msg field is read as ServerError, and msg is kept in offer.Message.
    Reply(QStringLiteral("9-9-9"), R"({"status":"3","msg":"Maintenance"})");

    tUpdateServerClient client(Config(), m_updates);
    tUpdateOffer offer;
    EXPECT_EQ(client.GetRemoteDeviceFirmwareVersion({}, offer), tUpdateQueryResult::NewerAvailable);
    EXPECT_EQ(offer.NewVersion, QStringLiteral("1-5-0"));
    EXPECT_EQ(offer.DownloadURL, QStringLiteral("https://h/fw"));
    // The second field of the device information adds channel=beta when true, and leaves it out
    // when false.
    EXPECT_EQ(client.GetRemoteDeviceFirmwareVersion({QStringLiteral("9-9-9"), true}, offer),
              tUpdateQueryResult::ServerError);
    EXPECT_EQ(offer.Message, QStringLiteral("Maintenance"));
    // No reply is registered for 1-0-0, and the client reads what the server then sends as
    // UpToDate.
    EXPECT_EQ(client.GetRemoteDeviceFirmwareVersion({QStringLiteral("1-0-0"), false}, offer),
              tUpdateQueryResult::UpToDate);
    EXPECT_EQ(client.GetRemoteApplicationSoftwareVersion(true, offer), tUpdateQueryResult::NewerThanAny);
    // Firmware queries use app=korvex with version; the application query uses app=korvexmanager
    // with appversion. The requests appear in the order they were made.
    EXPECT_EQ(Requests(),
              (QStringList{QStringLiteral("GET /api?app=korvex&version=1-4-2"),
                           QStringLiteral("GET /api?app=korvex&version=9-9-9&channel=beta"),
                           QStringLiteral("GET /api?app=korvex&version=1-0-0"),
                           QStringLiteral("GET /api?app=korvexmanager&appversion=1.2.7&channel=beta")}));

    // A redirect is followed.
    tUpdateServerClient moved(Config(Base(QStringLiteral("/moved"))), m_updates);
    // The server redirects /moved. LastRequest still gives the URL the client asked for, not the
    // one it was sent on to.
    EXPECT_EQ(moved.GetRemoteDeviceFirmwareVersion({}, offer), tUpdateQueryResult::NewerAvailable);
    EXPECT_EQ(moved.LastRequest().toString(), Base(QStringLiteral("/moved/api?app=korvex&version=1-4-2")));
}

// Each of the three configurations must give NoResponse and leave no download URL. The trusted
// client at the end shows the reply itself was good.
TEST_F(UpdateServer, NoTrustNoServerNoPlainHttp)
{
    Reply(QStringLiteral("0-0-0"), Offer(QStringLiteral("1-5-0"), QStringLiteral("https://h/fw")));
    tUpdateServerConfig untrusted = Config();
    // The client has no CA file, so it does not trust the server's self-issued certificate.
    untrusted.CAFile.clear();
    // FreePort yields a port with nothing listening on it.
    tUpdateServerConfig down = Config(QStringLiteral("https://127.0.0.1:%1").arg(FreePort()));
    // This is the HTTPS server's own port asked over plain http, so the client gets no usable
    // answer there.
    tUpdateServerConfig plain = Config(QStringLiteral("http://127.0.0.1:%1").arg(s_server->Port()));
    for (const tUpdateServerConfig& c : {untrusted, down, plain}) {
        tUpdateServerClient client(c, m_updates);
        tUpdateOffer offer;
        EXPECT_EQ(client.GetRemoteDeviceFirmwareVersion({}, offer), tUpdateQueryResult::NoResponse)
            << c.BaseURL.toStdString();
        EXPECT_TRUE(offer.DownloadURL.isEmpty());
    }
    tUpdateServerClient trusted(Config(), m_updates);
    tUpdateOffer offer;
    EXPECT_EQ(trusted.GetRemoteDeviceFirmwareVersion({}, offer), tUpdateQueryResult::NewerAvailable);
}

// A reply beyond the cap is no answer: it is not read whole, and its offer is not taken.
TEST_F(UpdateServer, AnOversizedReplyCountsAsNoResponse)
{
    const QByteArray offer = Offer(QStringLiteral("1-5-0"), QStringLiteral("https://h/fw"));
    struct tCase
    {
        const char* Version;
        qint64 Padding;
        tUpdateQueryResult Expected;
    };
    // 1000 bytes of padding stays under the cap. Padding of exactly MaxUpdateReplyBytes already
    // exceeds it once the JSON around it is counted. 8 MiB is far beyond.
    const std::vector<tCase> cases = {
        {"1-0-1", 1000, tUpdateQueryResult::NewerAvailable},
        {"1-0-2", MaxUpdateReplyBytes, tUpdateQueryResult::NoResponse},
        {"1-0-3", 8 * 1024 * 1024, tUpdateQueryResult::NoResponse},
    };
    for (const tCase& c : cases) {
        QByteArray padded = offer;
        // The closing brace is dropped so the padding field can be appended inside the same
        // object, keeping the reply valid JSON.
        padded.chop(1);
        padded += R"(,"padding":")" + QByteArray(c.Padding, 'p') + R"("})";
        // Each case has its own version key, so one case's reply never answers another.
        Reply(QLatin1String(c.Version), padded);
        tUpdateServerClient client(Config(), m_updates);
        tUpdateOffer got;
        EXPECT_EQ(client.GetRemoteDeviceFirmwareVersion({QLatin1String(c.Version), false}, got), c.Expected)
            << c.Version;
    }
}

TEST_F(UpdateServer, CheckAtConnectAsksOnlyForAnOlderDevice)
{
    ASSERT_TRUE(WriteFileAtomic(Image("1-10-0-fwkx.swu"), "x"));
    ASSERT_TRUE(WriteFileAtomic(Image("1-9-0-fwkx.swu"), "x"));
    // Only the 1.9.5 device is offered 1-10-0. The 1.4.2 device gets status 0, which is read as no
    // offer.
    Reply(QStringLiteral("1.9.5"), Offer(QStringLiteral("1-10-0"), QStringLiteral("https://h/fw")));
    Reply(QStringLiteral("1.4.2"), R"({"status":"0"})");
    struct tCase
    {
        const char* Device;
        bool Expected;
        const char* Request; // "" none
    };
    // The newest local image is 1-10-0, not 1-9-0, so versions are compared by number rather than
    // as text. Device 1.9.5 is older, so the client asks and gets an offer. 1.4.2 is older too but
    // is not offered one. 1.10.0 equals the newest and 2.0.0 is newer, so neither asks. An empty
    // version asks nothing.
    const std::vector<tCase> cases = {
        {"1.9.5", true, "GET /api?app=korvex&version=1.9.5&channel=beta"},
        {"1.4.2", false, "GET /api?app=korvex&version=1.4.2&channel=beta"},
        {"1.10.0", false, ""},
        {"2.0.0", false, ""},
        {"", false, ""},
    };
    for (const tCase& c : cases) {
        // The request log is cleared per case, because the fixture clears it only once per test.
        s_server->ClearRequests();
        tUpdateServerClient client(Config(), m_updates);
        tUpdateOffer offer;
        EXPECT_EQ(client.CheckFirmwareVersionOnlineAndLocal(QLatin1String(c.Device), offer), c.Expected)
            << c.Device;
        EXPECT_EQ(Requests(),
                  QByteArray(c.Request).isEmpty() ? QStringList() : QStringList{QLatin1String(c.Request)})
            << c.Device;
    }
}

TEST_F(UpdateServer, DownloadsPlaceTheImageOnlyWhenWhole)
{
    // 3 MiB plus 17 bytes makes 3145745 bytes, which is also the expected final Received and
    // Total.
    const qint64 size = 3 * 1024 * 1024 + 17;
    ASSERT_TRUE(MakeNumberedFile(Files(QStringLiteral("fw.bin")), size));
    const QByteArray sha256 = Sha256OfFile(Files(QStringLiteral("fw.bin")));
    QFile f(Files(QStringLiteral("fw.bin")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An MD5 digest has 32 hex characters and a SHA-256 digest has 64. Both are accepted, but a
    // 50-character checksum is refused. The uppercase SHA-256 case shows that hex case does not
    // matter.
    const QByteArray md5 = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
    struct tCase
    {
        const char* Name;
        QString Url;
        QByteArray Checksum;
        tFileDownloadResult Expected;
        qint64 MaxBytes = DefaultMaxDownloadBytes;
    };
    const QString url = Base(QStringLiteral("/files/fw.bin"));
    // The limit is inclusive: MaxBytes equal to the size finishes, and size minus one gives
    // TooLarge. The unsized path sends no length in advance, so its 1 MiB limit can only trip
    // while the data arrives.
    const std::vector<tCase> cases = {
        {"sha-256", url, sha256.toUpper(), tFileDownloadResult::Finished},
        {"md5", url, md5, tFileDownloadResult::Finished},
        {"exactly the limit", url, sha256, tFileDownloadResult::Finished, size},
        {"wrong sha-256", url, QByteArray(64, 'a'), tFileDownloadResult::ChecksumMismatch},
        {"missing", Base(QStringLiteral("/files/none.bin")), sha256, tFileDownloadResult::Failed},
        {"no server", QStringLiteral("https://127.0.0.1:%1/x").arg(FreePort()), sha256,
         tFileDownloadResult::Failed},
        // Refused before anything is fetched: no digest to check against, or no HTTPS.
        {"no checksum", url, "", tFileDownloadResult::NoChecksum},
        {"checksum not a digest", url, "n/a", tFileDownloadResult::NoChecksum},
        {"checksum of another length", url, sha256.left(50), tFileDownloadResult::NoChecksum},
        {"plain http", QStringLiteral("http://127.0.0.1:%1/files/fw.bin").arg(s_server->Port()), sha256,
         tFileDownloadResult::NotSecure},
        {"larger than allowed", url, sha256, tFileDownloadResult::TooLarge, size - 1},
        // Without a length told in advance the limit holds while the data streams in.
        {"unsized", Base(QStringLiteral("/unsized/fw.bin")), sha256, tFileDownloadResult::Finished},
        {"unsized, larger than allowed", Base(QStringLiteral("/unsized/fw.bin")), sha256,
         tFileDownloadResult::TooLarge, 1024 * 1024},
    };
    for (const tCase& c : cases) {
        // Each case starts from a fresh folder holding an older firmware image and an installer.
        // The installer must survive every case.
        QDir(m_updates).removeRecursively();
        QDir().mkpath(m_updates);
        ASSERT_TRUE(WriteFileAtomic(Image("1-4-2-fwkx.swu"), "old"));
        ASSERT_TRUE(WriteFileAtomic(Image("1.3.0.kxmanager.exe"), "installer"));
        s_server->ClearRequests();
        tUpdateOffer offer;
        offer.NewVersion = QStringLiteral("1-5-0");
        offer.DownloadURL = c.Url;
        offer.Checksum = QString::fromLatin1(c.Checksum);
        tFileDownload download(Config());
        QList<tFileDownloadProgress> seen;
        download.OnProgress = [&seen](const tFileDownloadProgress& _p) {
            seen << _p;
        };
        // The request is built from the offer. A finished download is named after the new version,
        // 1-5-0-fwkx.swu.
        tFileDownloadRequest request = FirmwareDownloadRequest(offer, m_updates);
        request.MaxBytes = c.MaxBytes;
        // Start returns Running once fetching has begun; otherwise it returns the final result at
        // once, which is why Wait() is called only for Running.
        const tFileDownloadResult started = download.Start(request);
        EXPECT_EQ(started == tFileDownloadResult::Running ? download.Wait() : started, c.Expected) << c.Name;
        // A refused checksum or plain http must be decided before any request reaches the server.
        if (c.Expected == tFileDownloadResult::NoChecksum || c.Expected == tFileDownloadResult::NotSecure) {
            EXPECT_EQ(Requests(), QStringList()) << c.Name;
        }
        // What waited between the network and the disk stayed within the read buffer, well below the
        // image: Qt's network thread may hold one buffer more beside the reply's and one read of its
        // socket when the downloading thread is slow to run (seen on a loaded machine).
        EXPECT_LE(download.PeakBufferedBytes(), 2 * tFileDownload::ReadBufferBytes + 256 * 1024) << c.Name;
        // On success, the new image replaces the old 1-4-2 image and the installer stays. On every
        // other result, the folder is exactly as it was.
        QStringList expected = {QStringLiteral("1.3.0.kxmanager.exe")};
        if (c.Expected == tFileDownloadResult::Finished) {
            expected << QStringLiteral("1-5-0-fwkx.swu");
            EXPECT_EQ(Sha256OfFile(Image("1-5-0-fwkx.swu")), sha256) << c.Name;
            ASSERT_FALSE(seen.isEmpty()) << c.Name;
            // The last progress report gives the full size as both received and total, in the
            // unsized case too.
            EXPECT_EQ(seen.last().Received, size);
            EXPECT_EQ(seen.last().Total, size);
            for (const tFileDownloadProgress& p : seen)
                EXPECT_GE(p.BytesPerSecond, 0);
        } else {
            expected << QStringLiteral("1-4-2-fwkx.swu"); // the older image stays
        }
        expected.sort();
        // QDir::Hidden is included, so a leftover hidden part file would also fail this
        // comparison.
        EXPECT_EQ(QDir(m_updates).entryList(QDir::Files | QDir::Hidden), expected) << c.Name;
    }
}

TEST_F(UpdateServer, CancelledDownloadLeavesNothing)
{
    ASSERT_TRUE(MakeNumberedFile(Files(QStringLiteral("big.bin")), 8 * 1024 * 1024));
    ASSERT_TRUE(WriteFileAtomic(Image("1-4-2-fwkx.swu"), "old"));
    tUpdateOffer offer;
    offer.NewVersion = QStringLiteral("1-5-0");
    // The /slow path streams slowly, so Cancel can arrive while data is still coming in.
    offer.DownloadURL = Base(QStringLiteral("/slow/big.bin"));
    offer.Checksum = QString::fromLatin1(Sha256OfFile(Files(QStringLiteral("big.bin"))));
    tFileDownload download(Config());
    bool cancelled = false;
    // The handler cancels only once, on the first report with data. The flag keeps later reports
    // from calling Cancel again.
    download.OnProgress = [&](const tFileDownloadProgress& _p) {
        if (_p.Received > 0 && !cancelled) {
            cancelled = true;
            download.Cancel();
        }
    };
    ASSERT_EQ(download.Start(FirmwareDownloadRequest(offer, m_updates)), tFileDownloadResult::Running);
    // A second Start while one is running is refused with BadRequest, and the running download
    // goes on.
    EXPECT_EQ(download.Start(FirmwareDownloadRequest(offer, m_updates)), tFileDownloadResult::BadRequest);
    EXPECT_EQ(download.Wait(), tFileDownloadResult::Cancelled);
    EXPECT_TRUE(cancelled);
    // After Cancel, only the old image is left: no new image and no hidden part file.
    EXPECT_EQ(QDir(m_updates).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("1-4-2-fwkx.swu")});

    // Each download is its own: two at once, into different names.
    ASSERT_TRUE(MakeNumberedFile(Files(QStringLiteral("a.bin")), 100000));
    // Two download objects run at once against the same server, writing into different targets.
    // Each must finish with its own file's digest.
    tFileDownload a(Config()), b(Config());
    const QString bigSha = QString::fromLatin1(Sha256OfFile(Files(QStringLiteral("big.bin"))));
    tFileDownloadRequest ra{QUrl(Base(QStringLiteral("/files/a.bin"))), Image("a.swu"),
                            QString::fromLatin1(Sha256OfFile(Files(QStringLiteral("a.bin")))), false};
    tFileDownloadRequest rb{QUrl(Base(QStringLiteral("/files/big.bin"))), Image("b.swu"), bigSha, false};
    ASSERT_EQ(a.Start(ra), tFileDownloadResult::Running);
    ASSERT_EQ(b.Start(rb), tFileDownloadResult::Running);
    EXPECT_EQ(a.Wait(), tFileDownloadResult::Finished);
    EXPECT_EQ(b.Wait(), tFileDownloadResult::Finished);
    EXPECT_EQ(Sha256OfFile(Image("a.swu")), Sha256OfFile(Files(QStringLiteral("a.bin"))));
    EXPECT_EQ(Sha256OfFile(Image("b.swu")), Sha256OfFile(Files(QStringLiteral("big.bin"))));
    // A download whose owner goes while it runs leaves no part behind.
    {
        // gone is destroyed at the closing brace while it is still receiving.
        tFileDownload gone(Config());
        bool receiving = false;
        gone.OnProgress = [&receiving](const tFileDownloadProgress& _p) {
            receiving = _p.Received > 0;
        };
        ASSERT_EQ(gone.Start({QUrl(Base(QStringLiteral("/slow/big.bin"))), Image("c.swu"), bigSha, false}),
                  tFileDownloadResult::Running);
        // The loop waits at most 2000 × 10 ms, that is 20 s. It processes events so progress
        // callbacks are delivered.
        for (int i = 0; i < 2000 && !receiving; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        ASSERT_TRUE(receiving);
    }
    // Destroying a running download removes both its target and its hidden .part file.
    EXPECT_FALSE(QFileInfo::exists(Image("c.swu")));
    EXPECT_FALSE(QFileInfo::exists(Image(".c.swu.part")));
    // Nothing to download into: refused at once.
    EXPECT_EQ(a.Start({QUrl(Base()), m_root.filePath(QStringLiteral("no/such/folder/x")), bigSha, false}),
              tFileDownloadResult::BadRequest);
}
