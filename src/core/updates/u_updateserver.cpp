/*
 * Builds the update server's settings, sends its firmware and program queries and turns each JSON
 * reply into a result code, which MessageForResult maps to a window message. UpdateServerConfig
 * starts from the program settings and lets two environment variables replace the URL and the CA
 * file. tUpdateServerClient::Query appends "api" to the base path and sends the parameters built
 * by FirmwareQueryParameters or ProgramQueryParameters. It reads the reply under a size cap inside
 * a local event loop and hands the body to ParseUpdateReply. Between calls the client keeps only
 * the last request URL. CheckFirmwareVersionOnlineAndLocal asks the server only when the device is
 * behind the newest local image.
 */
#include "updates/u_updateserver.h"

#include "program/u_programinfo.h"
#include "store/u_prgsettings.h"
#include "updates/u_fwversion.h"
#include "updates/u_netrequest.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

tUpdateServerConfig UpdateServerConfig(const tPRGSettings& _settings)
{
    tUpdateServerConfig c;
    c.BaseURL = _settings.UpdateServerURL;
    c.CAFile = _settings.UpdateServerCA;
    // A variable that is set but empty counts as unset, so only a non-empty value replaces the
    // setting.
    const QString url = qEnvironmentVariable("KX_UPDATE_URL");
    if (!url.isEmpty())
        c.BaseURL = url;
    const QString ca = qEnvironmentVariable("KX_UPDATE_CA");
    if (!ca.isEmpty())
        c.CAFile = ca;
    return c;
}

namespace {

// A top-level value as text: strings as they are, numbers as the server wrote them ("status": 1
// and "status": "1" mean the same); anything else counts as missing.
bool TextValue(const QJsonObject& _o, const char* _name, QString& _out)
{
    const QJsonValue v = _o.value(QLatin1String(_name));
    if (v.isString()) {
        _out = v.toString();
        return true;
    }
    if (v.isDouble()) {
        // 'g' with 15 digits prints whole numbers without a fraction, so a JSON number 1 becomes
        // "1" and -1 becomes "-1", equal to their string forms.
        _out = QString::number(v.toDouble(), 'g', 15);
        return true;
    }
    return false;
}

} // namespace

tUpdateQueryResult ParseUpdateReply(tUpdateQueryKind _kind, bool _replied, const QByteArray& _body,
                                    tUpdateOffer& _offer)
{
    // The offer is reset first, so no field of an earlier query survives any return. Only
    // NewerAvailable leaves the four offer fields filled, and only the error paths fill Message.
    _offer = tUpdateOffer();
    if (!_replied)
        return tUpdateQueryResult::NoResponse;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(_body, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return tUpdateQueryResult::NoResponse;
    const QJsonObject o = doc.object();
    QString status;
    if (!TextValue(o, "status", status))
        return tUpdateQueryResult::NoStatus;
    if (status == QLatin1String("1")) {
        // The && chain stops at the first missing field and may leave earlier fields filled, which
        // is why the offer is reset again below.
        const bool all =
            TextValue(o, "newappversion", _offer.NewVersion) && TextValue(o, "dl_path", _offer.DownloadURL) &&
            TextValue(o, "changelog_link", _offer.ChangelogURL) && TextValue(o, "checksum", _offer.Checksum);
        if (!all) {
            _offer = tUpdateOffer();
            return tUpdateQueryResult::Incomplete;
        }
        // The version becomes part of a file name in the updates folder.
        if (!IsPlainVersionText(_offer.NewVersion)) {
            _offer = tUpdateOffer();
            return tUpdateQueryResult::BadVersion;
        }
        return tUpdateQueryResult::NewerAvailable;
    }
    if (status == QLatin1String("0"))
        return tUpdateQueryResult::UpToDate;
    // Status -1 means NewerThanAny only for the program query; for firmware it falls through to
    // the msg checks like any other status.
    if (status == QLatin1String("-1") && _kind == tUpdateQueryKind::Program)
        return tUpdateQueryResult::NewerThanAny;
    if (!TextValue(o, "msg", _offer.Message))
        return tUpdateQueryResult::UnknownError;
    // An empty msg or exactly this text gives QuietError, which MessageForResult never turns into
    // a message.
    if (_offer.Message.isEmpty() || _offer.Message == QLatin1String("Version mismatch error"))
        return tUpdateQueryResult::QuietError;
    return tUpdateQueryResult::ServerError;
}

tUpdateMessage MessageForResult(tUpdateQueryResult _result, bool _silent)
{
    switch (_result) {
    case tUpdateQueryResult::NewerAvailable:
    case tUpdateQueryResult::Incomplete:
    case tUpdateQueryResult::QuietError:
        return tUpdateMessage::None;
    case tUpdateQueryResult::UpToDate:
        return _silent ? tUpdateMessage::None : tUpdateMessage::LatestVersion;
    case tUpdateQueryResult::NewerThanAny:
        return _silent ? tUpdateMessage::None : tUpdateMessage::NonPublic;
    // A server that answers with an error is shown even in the quiet check.
    case tUpdateQueryResult::ServerError:
        return tUpdateMessage::ServerError;
    case tUpdateQueryResult::UnknownError:
    case tUpdateQueryResult::BadVersion:
        return tUpdateMessage::UnknownError;
    case tUpdateQueryResult::NoResponse:
        return _silent ? tUpdateMessage::None : tUpdateMessage::NoResponse;
    // The server was reached and its answer is wrong: no quiet network trouble, shown always.
    case tUpdateQueryResult::NoStatus:
        return tUpdateMessage::NoResponse;
    }
    // Reached only for a value outside the enumerators, since every case above returns.
    return tUpdateMessage::None;
}

QUrlQuery FirmwareQueryParameters(const tFirmwareQuery& _query, const QString& _updatesFolder)
{
    QString from = _query.FromVersion;
    // An empty FromVersion is replaced by the version of the newest local image in the updates
    // folder, written with dashes, such as 1-4-2.
    if (from.isEmpty()) {
        // Without an image the device is as good as new: "0-0-0", in the form a name would give.
        tLocalImage image;
        image.Version.Separator = QLatin1Char('-');
        GetLocalDeviceFirmwareVersion(_updatesFolder, image);
        from = image.Version.Text();
    }
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("app"), QStringLiteral("korvex"));
    q.addQueryItem(QStringLiteral("version"), from);
    if (_query.Beta)
        q.addQueryItem(QStringLiteral("channel"), QStringLiteral("beta"));
    return q;
}

QUrlQuery ProgramQueryParameters(bool _beta)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("app"), QStringLiteral("korvexmanager"));
    q.addQueryItem(QStringLiteral("appversion"), ProgramVersion());
    if (_beta)
        q.addQueryItem(QStringLiteral("channel"), QStringLiteral("beta"));
    return q;
}

tUpdateServerClient::tUpdateServerClient(tUpdateServerConfig _config, QString _updatesFolder)
    : m_config(std::move(_config)), m_updates(std::move(_updatesFolder))
{}

tUpdateQueryResult tUpdateServerClient::Query(tUpdateQueryKind _kind, const QUrlQuery& _params,
                                              tUpdateOffer& _offer)
{
    QUrl url(m_config.BaseURL);
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + QStringLiteral("api"));
    url.setQuery(_params);
    // Recorded before the scheme check, so LastRequest shows the URL even when it was never sent.
    m_lastRequest = url;

    bool replied = false;
    QByteArray body;
    // An invalid URL or any scheme other than https is not sent: replied stays false and the parse
    // reports NoResponse.
    if (url.isValid() && url.scheme() == QLatin1String("https")) {
        QNetworkAccessManager nam;
        QNetworkRequest req = MakeUpdateRequest(url, m_config);
        QNetworkReply* reply = nam.get(req);
        // Read as it arrives and stop at the cap: a huge reply never sits in memory whole.
        reply->setReadBufferSize(MaxUpdateReplyBytes);
        bool tooLarge = false;
        // Runs on headers, on each chunk and once after the finish. It aborts when the announced
        // Content-Length, or the bytes held plus those waiting, pass MaxUpdateReplyBytes. Example:
        // 60000 held plus 6000 waiting is 66000 > 65536, so the reply is aborted and counts as no
        // response.
        const auto take = [&] {
            // After an abort, later signals must not read again.
            if (tooLarge)
                return;
            if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > MaxUpdateReplyBytes ||
                body.size() + reply->bytesAvailable() > MaxUpdateReplyBytes) {
                tooLarge = true;
                reply->abort();
                return;
            }
            body += reply->readAll();
        };
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, take);
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Waits here until finished, which also follows an abort; the nested loop keeps other
        // events running meanwhile.
        loop.exec();
        // Collects data that arrived after the last readyRead, once the reply has finished.
        if (!tooLarge && reply->error() == QNetworkReply::NoError)
            take();
        // A network error or an oversized reply discards whatever was read, so a partial body
        // never reaches the parser.
        replied = !tooLarge && reply->error() == QNetworkReply::NoError;
        if (!replied)
            body.clear();
        reply->deleteLater();
    }
    return ParseUpdateReply(_kind, replied, body, _offer);
}

tUpdateQueryResult tUpdateServerClient::GetRemoteDeviceFirmwareVersion(const tFirmwareQuery& _query,
                                                                       tUpdateOffer& _offer)
{
    return Query(tUpdateQueryKind::Firmware, FirmwareQueryParameters(_query, m_updates), _offer);
}

tUpdateQueryResult tUpdateServerClient::GetRemoteApplicationSoftwareVersion(bool _beta, tUpdateOffer& _offer)
{
    return Query(tUpdateQueryKind::Program, ProgramQueryParameters(_beta), _offer);
}

bool tUpdateServerClient::CheckFirmwareVersionOnlineAndLocal(const QString& _deviceVersion,
                                                             tUpdateOffer& _offer,
                                                             tUpdateQueryResult* _result)
{
    // NoResponse is the result for every early return where the server is not asked.
    if (_result)
        *_result = tUpdateQueryResult::NoResponse;
    tLocalImage local;
    // Without a device version, or without a local image in the updates folder, the check ends
    // with no query.
    if (_deviceVersion.trimmed().isEmpty() || !GetLocalDeviceFirmwareVersion(m_updates, local))
        return false;
    const tFWVersion device = GetVersionFromName(_deviceVersion.trimmed());
    // Only a device strictly older than the local image leads to the query; an equal or newer
    // device returns false.
    if (!(device < local.Version))
        return false;
    tFirmwareQuery q;
    // The trimmed device version takes the place of the local lookup in FirmwareQueryParameters,
    // and the beta channel is always asked.
    q.FromVersion = _deviceVersion.trimmed();
    q.Beta = true;
    const tUpdateQueryResult r = GetRemoteDeviceFirmwareVersion(q, _offer);
    if (_result)
        *_result = r;
    return r == tUpdateQueryResult::NewerAvailable;
}
