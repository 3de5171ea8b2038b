// The update server's replies as result codes, the message each result calls for, the query
// parameters, the server settings and the names downloads get.
#include "io/u_textfile.h"
#include "store/u_prgsettings.h"
#include "updates/u_download.h"
#include "updates/u_updateserver.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A status-1 reply holding all four offer fields; several cases below build their body from it by
// replacing one substring.
const QByteArray Full =
    R"({"newappversion":"1-5-0","dl_path":"https://h/fw.swu","changelog_link":"https://h/cl",)"
    R"("checksum":"abc","status":"1"})";

} // namespace

TEST(UpdateServerReply, EveryRowOfTheTable)
{
    using R = tUpdateQueryResult;
    using K = tUpdateQueryKind;
    // One reply as the server might send it, the result expected for each query kind, and the
    // message text expected after the firmware parse.
    struct tCase
    {
        const char* Name;
        // False stands for no reply at all; the body is then ignored and both kinds give
        // NoResponse.
        bool Replied;
        QByteArray Body;
        R Firmware;
        R Program;
        const char* Message;
    };
    // Firmware and program replies are read alike except for status -1: the program check takes it
    // as NewerThanAny, while firmware gives UnknownError, or ServerError when a msg is present.
    // Status 2 gives QuietError for an empty msg or the version-mismatch text, ServerError for
    // another msg and UnknownError without one. Status 1 lacking checksum or dl_path is
    // Incomplete, and an empty version or one holding a path is BadVersion.
    const std::vector<tCase> cases = {
        {"no reply", false, {}, R::NoResponse, R::NoResponse, ""},
        {"not JSON", true, "<html>oops</html>", R::NoResponse, R::NoResponse, ""},
        {"JSON array", true, "[1]", R::NoResponse, R::NoResponse, ""},
        {"no status", true, R"({"msg":"hello"})", R::NoStatus, R::NoStatus, ""},
        {"status 1, all four", true, Full, R::NewerAvailable, R::NewerAvailable, ""},
        {"status 1 as number", true, QByteArray(Full).replace("\"status\":\"1\"", "\"status\":1"),
         R::NewerAvailable, R::NewerAvailable, ""},
        {"status 1 without checksum", true, QByteArray(Full).replace("\"checksum\":\"abc\",", ""),
         R::Incomplete, R::Incomplete, ""},
        {"status 1 without dl_path", true, QByteArray(Full).replace("\"dl_path\":\"https://h/fw.swu\",", ""),
         R::Incomplete, R::Incomplete, ""},
        {"status 1 with a version that is a path", true, QByteArray(Full).replace("1-5-0", "../../../etc/x"),
         R::BadVersion, R::BadVersion, ""},
        {"status 1 with an empty version", true, QByteArray(Full).replace("1-5-0", ""), R::BadVersion,
         R::BadVersion, ""},
        {"status 0", true, R"({"status":"0"})", R::UpToDate, R::UpToDate, ""},
        {"status -1", true, R"({"status":"-1"})", R::UnknownError, R::NewerThanAny, ""},
        {"status -1 with msg", true, R"({"status":"-1","msg":"gone"})", R::ServerError, R::NewerThanAny,
         "gone"},
        {"status 2 without msg", true, R"({"status":"2"})", R::UnknownError, R::UnknownError, ""},
        {"status 2 with msg", true, R"({"status":"2","msg":"Maintenance"})", R::ServerError, R::ServerError,
         "Maintenance"},
        {"status 2 version mismatch", true, R"({"status":"2","msg":"Version mismatch error"})", R::QuietError,
         R::QuietError, "Version mismatch error"},
        {"status 2 empty msg", true, R"({"status":"2","msg":""})", R::QuietError, R::QuietError, ""},
    };
    for (const tCase& c : cases) {
        // A fresh offer per case, shared by both parses, so the field checks below see what the
        // program parse left in it.
        tUpdateOffer offer;
        EXPECT_EQ(ParseUpdateReply(K::Firmware, c.Replied, c.Body, offer), c.Firmware) << c.Name;
        // A msg in the reply comes back in Message even where the result shows nothing, as with
        // the version-mismatch QuietError.
        EXPECT_EQ(offer.Message, QLatin1String(c.Message)) << c.Name;
        EXPECT_EQ(ParseUpdateReply(K::Program, c.Replied, c.Body, offer), c.Program) << c.Name;
        // The four fields are expected only where the program result is NewerAvailable, which in
        // this table matches the firmware result.
        if (c.Program == R::NewerAvailable) {
            EXPECT_EQ(offer.NewVersion, QStringLiteral("1-5-0"));
            EXPECT_EQ(offer.DownloadURL, QStringLiteral("https://h/fw.swu"));
            EXPECT_EQ(offer.ChangelogURL, QStringLiteral("https://h/cl"));
            EXPECT_EQ(offer.Checksum, QStringLiteral("abc"));
        } else {
            // Every other result must leave the version and download address empty, including
            // Incomplete and BadVersion where the reply did carry some fields.
            EXPECT_TRUE(offer.NewVersion.isEmpty() && offer.DownloadURL.isEmpty()) << c.Name;
        }
    }
}

TEST(UpdateServerReply, MessagesLoudAndSilent)
{
    using R = tUpdateQueryResult;
    using M = tUpdateMessage;
    // The message each result calls for, with the quiet flag false (Loud) or true (Silent).
    struct tCase
    {
        R Result;
        M Loud;
        M Silent;
    };
    // The quiet check keeps ServerError, UnknownError and NoStatus messages and drops UpToDate,
    // NewerThanAny and NoResponse; BadVersion is shown as UnknownError either way, and
    // NewerAvailable, Incomplete and QuietError show nothing.
    const std::vector<tCase> cases = {
        {R::NewerAvailable, M::None, M::None},
        {R::Incomplete, M::None, M::None},
        {R::UpToDate, M::LatestVersion, M::None},
        {R::NewerThanAny, M::NonPublic, M::None},
        {R::ServerError, M::ServerError, M::ServerError},
        {R::UnknownError, M::UnknownError, M::UnknownError},
        {R::QuietError, M::None, M::None},
        {R::BadVersion, M::UnknownError, M::UnknownError},
        {R::NoResponse, M::NoResponse, M::None},
        // The server answered without a status: shown by the quiet check too.
        {R::NoStatus, M::NoResponse, M::NoResponse},
    };
    for (const tCase& c : cases) {
        EXPECT_EQ(MessageForResult(c.Result, false), c.Loud) << int(c.Result);
        EXPECT_EQ(MessageForResult(c.Result, true), c.Silent) << int(c.Result);
    }
}

TEST(UpdateServerQuery, ParametersInOrder)
{
    QTemporaryDir updates;
    // The temporary QFile creates an empty file when opened and closes at the end of the
    // statement; only the name matters.
    QFile(updates.filePath(QStringLiteral("01-04-02-fwkx.swu"))).open(QIODevice::WriteOnly);
    QFile(updates.filePath(QStringLiteral("1-3-9-fwkx.swu"))).open(QIODevice::WriteOnly);
    struct tCase
    {
        const char* From;
        bool Beta;
        const char* Query;
    };
    // With no version given, the newest image in the folder is sent in dash form: 01-04-02 is
    // 1.4.2 and beats 1.3.9, giving version=1-4-2. A given version is sent as written, dots
    // included, and the beta channel comes last.
    const std::vector<tCase> cases = {
        {"", false, "app=korvex&version=1-4-2"},
        {"", true, "app=korvex&version=1-4-2&channel=beta"},
        {"1.3.0", true, "app=korvex&version=1.3.0&channel=beta"},
    };
    for (const tCase& c : cases)
        EXPECT_EQ(FirmwareQueryParameters({QLatin1String(c.From), c.Beta}, updates.path()).toString(),
                  QLatin1String(c.Query));
    // A folder that does not exist gives version 0-0-0 rather than dropping the parameter.
    EXPECT_EQ(FirmwareQueryParameters({}, updates.filePath(QStringLiteral("none"))).toString(),
              QStringLiteral("app=korvex&version=0-0-0"));
    EXPECT_EQ(ProgramQueryParameters(false).toString(), QStringLiteral("app=korvexmanager&appversion=1.2.7"));
    EXPECT_EQ(ProgramQueryParameters(true).toString(),
              QStringLiteral("app=korvexmanager&appversion=1.2.7&channel=beta"));
}

TEST(UpdateServerQuery, SettingsAndTheirOverrides)
{
    QTemporaryDir dir;
    tPRGSettings s;
    // An empty settings folder yields the default update server address and no CA file.
    LoadPRGSettings(dir.path(), s);
    EXPECT_EQ(s.UpdateServerURL, tPRGSettings::DefaultUpdateServerURL());
    EXPECT_TRUE(s.UpdateServerURL.startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(s.UpdateServerCA.isEmpty());
    // Each setting is read from its own one-value file in the settings folder, and a present file
    // overrides the default.
    FileParamWrite(dir.filePath(QStringLiteral("updateserver.cfg")),
                   QStringLiteral("https://updates.example.test/v2"));
    FileParamWrite(dir.filePath(QStringLiteral("updateca.cfg")), QStringLiteral("/etc/kx/ca.pem"));
    LoadPRGSettings(dir.path(), s);
    EXPECT_EQ(s.UpdateServerURL, QStringLiteral("https://updates.example.test/v2"));
    EXPECT_EQ(s.UpdateServerCA, QStringLiteral("/etc/kx/ca.pem"));

    // Cleared first so an outer environment cannot decide the result.
    qunsetenv("KX_UPDATE_URL");
    qunsetenv("KX_UPDATE_CA");
    tUpdateServerConfig c = UpdateServerConfig(s);
    EXPECT_EQ(c.BaseURL, s.UpdateServerURL);
    EXPECT_EQ(c.CAFile, s.UpdateServerCA);
    // Set environment variables take precedence over the loaded settings for both the address and
    // the CA file.
    qputenv("KX_UPDATE_URL", "https://127.0.0.1:9/");
    qputenv("KX_UPDATE_CA", "/tmp/test-ca.pem");
    c = UpdateServerConfig(s);
    EXPECT_EQ(c.BaseURL, QStringLiteral("https://127.0.0.1:9/"));
    EXPECT_EQ(c.CAFile, QStringLiteral("/tmp/test-ca.pem"));
    // Cleared again so later tests run without the overrides.
    qunsetenv("KX_UPDATE_URL");
    qunsetenv("KX_UPDATE_CA");

    // Saving the program settings leaves the update server's files alone.
    ASSERT_TRUE(SavePRGSettings(dir.path(), s));
    EXPECT_EQ(FileParamRead(dir.filePath(QStringLiteral("updateserver.cfg"))),
              QStringLiteral("https://updates.example.test/v2"));
}

TEST(UpdateDownload, TargetNamesAndChecksums)
{
    tUpdateOffer o;
    o.DownloadURL = QStringLiteral("https://h/x");
    // For each offered version, the path each download would write to.
    struct tCase
    {
        const char* Version;
        const char* Firmware; // "" no target: the download cannot start
        const char* Program;
    };
    // Firmware targets use the dash form without leading zeros and the -fwkx.swu ending, so
    // 01-05-00 and 1.3.0 both get dashes; program targets keep the version as written before
    // .kxmanager.exe. A version with .. or a slash gives an empty target for both.
    const std::vector<tCase> cases = {
        {"1-5-0", "/u/1-5-0-fwkx.swu", "/u/1-5-0.kxmanager.exe"},
        {"01-05-00", "/u/1-5-0-fwkx.swu", "/u/01-05-00.kxmanager.exe"},
        {"1.3.0", "/u/1-3-0-fwkx.swu", "/u/1.3.0.kxmanager.exe"},
        {"../../x", "", ""},
        {"1-5-0/..", "", ""},
    };
    for (const tCase& c : cases) {
        o.NewVersion = QLatin1String(c.Version);
        const tFileDownloadRequest fw = FirmwareDownloadRequest(o, QStringLiteral("/u"));
        EXPECT_EQ(fw.Target, QLatin1String(c.Firmware)) << c.Version;
        // Only the firmware download is marked to replace the firmware images.
        EXPECT_TRUE(fw.ReplaceFirmwareImages);
        const tFileDownloadRequest prg = ProgramDownloadRequest(o, QStringLiteral("/u"));
        EXPECT_EQ(prg.Target, QLatin1String(c.Program)) << c.Version;
        EXPECT_FALSE(prg.ReplaceFirmwareImages);
    }
    // The algorithm follows the hex digest length: 32 digits Md5, 40 Sha1, 64 Sha256, with digits
    // in either case.
    EXPECT_EQ(ChecksumAlgorithm(QString(32, QLatin1Char('a'))), int(QCryptographicHash::Md5));
    EXPECT_EQ(ChecksumAlgorithm(QString(40, QLatin1Char('B'))), int(QCryptographicHash::Sha1));
    EXPECT_EQ(ChecksumAlgorithm(QString(64, QLatin1Char('0'))), int(QCryptographicHash::Sha256));
    // Empty text, other lengths (3, 63, 128) and a non-hex digit in an otherwise valid length all
    // give -1.
    for (const QString& other : QStringList{QString(), QStringLiteral("abc"), QString(63, QLatin1Char('0')),
                                            QString(QString(31, QLatin1Char('a')) + QLatin1Char('g')),
                                            QString(128, QLatin1Char('0'))})
        EXPECT_EQ(ChecksumAlgorithm(other), -1) << other.toStdString();

    // Each expected value is one input divided by 1024 and truncated, a negative input giving 0:
    // 5000 gives 4, 2047 gives 1 and -1 gives 0.
    const tFileDownloadKB kb = DownloadKB({5000, -1, 2047});
    EXPECT_EQ(kb.Speed, 1);
    EXPECT_EQ(kb.Received, 4);
    EXPECT_EQ(kb.Total, 0);
}
