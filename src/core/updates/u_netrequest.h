#pragma once
// The one place that shapes an HTTPS request to the maker's servers: the extra CA, redirects that
// never fall back from HTTPS to HTTP, a transfer timeout, and no credentials.

#include "updates/u_updateserver.h"

#include <QNetworkRequest>

QNetworkRequest MakeUpdateRequest(const QUrl& _url, const tUpdateServerConfig& _config);
