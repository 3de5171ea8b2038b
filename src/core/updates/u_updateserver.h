#pragma once
// The maker's update server: the firmware query and the program query (HTTPS GET "<base>/api",
// redirects followed, a JSON object back). Results are codes; the window picks the message.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

struct tPRGSettings;

// Where the server is and whom to trust. KX_UPDATE_URL and KX_UPDATE_CA override the program
// settings (tests point them at a local server with its own CA).
struct tUpdateServerConfig
{
    QString BaseURL;
    QString CAFile;        // PEM, may hold several certificates; empty: the system's only
    int TimeoutMs = 30000; // no answer within this: no response
};

// The largest reply to a query that is read; a larger one counts as no response (a reply holds a
// few short fields).
constexpr qint64 MaxUpdateReplyBytes = 64 * 1024;
tUpdateServerConfig UpdateServerConfig(const tPRGSettings& _settings);

enum class tUpdateQueryKind
{
    Firmware, // app "korvex"
    Program,  // app "korvexmanager"
};

enum class tUpdateQueryResult
{
    NewerAvailable, // status "1" with all four fields, and a plain version text
    Incomplete,     // status "1" but a field missing: no newer version, no message
    UpToDate,       // status "0"
    NewerThanAny,   // status "-1" of the program query (for firmware it is a server error)
    ServerError,    // another status with a message (Message holds it)
    UnknownError,   // another status without "msg"
    QuietError,     // another status with "Version mismatch error" or an empty message
    BadVersion,     // status "1" but the version text is not digits and separators: an error
    NoResponse,     // no reply, a failed request, a reply that is no JSON object or one larger
                    // than MaxUpdateReplyBytes
    NoStatus,       // a JSON object without "status": the server answered, but not as it should
};

struct tUpdateOffer
{
    QString NewVersion;   // "1-5-0" (firmware) or "1.3.0" (program)
    QString DownloadURL;  // dl_path
    QString ChangelogURL; // changelog_link
    QString Checksum;     // as the server sent it
    QString Message;      // "msg" of an error status
};

// The reply table alone: _replied false (or _body no JSON object) means there was no reply.
tUpdateQueryResult ParseUpdateReply(tUpdateQueryKind _kind, bool _replied, const QByteArray& _body,
                                    tUpdateOffer& _offer);

// Which message the window shows for a result (none when silent hides it).
enum class tUpdateMessage
{
    None,
    NoResponse,    // "There was no response from the Updateserver. …" (error)
    LatestVersion, // "You already have the latest version." (information)
    NonPublic,     // "Your version is newer than every available version. …" (information)
    UnknownError,  // "The Update server responded with an unrecognized Error." (error)
    ServerError,   // "The Update server responded with an Error: " + Message (error)
};
tUpdateMessage MessageForResult(tUpdateQueryResult _result, bool _silent);

struct tFirmwareQuery
{
    QString FromVersion; // empty: the newest local image's normalised name ("1-4-2"; "0-0-0" without one)
    bool Beta = false;   // the window's BETA box, the program-wide flag or the caller's wish
};

// The query parameters, in their order.
QUrlQuery FirmwareQueryParameters(const tFirmwareQuery& _query, const QString& _updatesFolder);
QUrlQuery ProgramQueryParameters(bool _beta);

// One client per caller (it holds no state between queries). The calls wait for the answer and
// keep processing events meanwhile, as the windows' waits do.
class tUpdateServerClient
{
public:
    tUpdateServerClient(tUpdateServerConfig _config, QString _updatesFolder);

    tUpdateQueryResult GetRemoteDeviceFirmwareVersion(const tFirmwareQuery& _query, tUpdateOffer& _offer);
    tUpdateQueryResult GetRemoteApplicationSoftwareVersion(bool _beta, tUpdateOffer& _offer);

    // True (with the offer) when the device runs a version older than the newest local image
    // and the server, asked silently on the beta channel with the device's version, confirms a
    // newer firmware. False without a device version. _result tells what the server said
    // (NoResponse when it was not asked).
    bool CheckFirmwareVersionOnlineAndLocal(const QString& _deviceVersion, tUpdateOffer& _offer,
                                            tUpdateQueryResult* _result = nullptr);

    // The request as sent last (tests and the log).
    QUrl LastRequest() const { return m_lastRequest; }

private:
    tUpdateQueryResult Query(tUpdateQueryKind _kind, const QUrlQuery& _params, tUpdateOffer& _offer);

    tUpdateServerConfig m_config;
    QString m_updates;
    QUrl m_lastRequest;
};
