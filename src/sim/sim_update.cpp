/*
 * Downloads a URL into memory with libcurl and returns libcurl's error text on failure.
 */
#include "sim_update.h"

#include <curl/curl.h>

namespace {
size_t Collect(char* _ptr, size_t _size, size_t _n, void* _user)
{
    // The data is appended, so whatever _data already holds stays in front of the download.
    static_cast<QByteArray*>(_user)->append(_ptr, static_cast<qsizetype>(_size * _n));
    // Returning the full count tells libcurl to go on; any other value would stop the transfer.
    return _size * _n;
}
} // namespace

bool SimFetch(const QString& _url, QByteArray& _data, QString& _error)
{
    CURL* curl = curl_easy_init();
    if (!curl) {
        _error = QStringLiteral("curl unavailable");
        return false;
    }
    const QByteArray url = _url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &_data);
    // Makes an HTTP status of 400 or above count as a failure instead of storing the error page as
    // an image.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    // The limit is 10 seconds to connect and 100 seconds for the whole transfer.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 100L);
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK) {
        _error = QString::fromUtf8(curl_easy_strerror(rc));
        return false;
    }
    return true;
}
