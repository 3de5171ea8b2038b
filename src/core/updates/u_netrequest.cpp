/*
 * Builds every update-server request the same way: at most 10 redirects and none to a less secure
 * scheme, a transfer timeout and user agent from the config, and extra PEM CAs when a CA file is
 * set.
 */
#include "updates/u_netrequest.h"

#include "program/u_programinfo.h"

#include <QSslCertificate>
#include <QSslConfiguration>

QNetworkRequest MakeUpdateRequest(const QUrl& _url, const tUpdateServerConfig& _config)
{
    QNetworkRequest req(_url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setMaximumRedirectsAllowed(10);
    req.setTransferTimeout(_config.TimeoutMs);
    req.setHeader(QNetworkRequest::UserAgentHeader, QString(QStringLiteral("kxmanager/") + ProgramVersion()));
    if (!_config.CAFile.isEmpty()) {
        // Starts from the default configuration, so the file's certificates are added to the
        // system CAs rather than replacing them.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(QSslCertificate::fromPath(_config.CAFile, QSsl::Pem));
        req.setSslConfiguration(ssl);
    }
    return req;
}
