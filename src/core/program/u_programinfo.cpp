/*
 * Reports the program's name, its build version and, for each linked library, the version the
 * running library reports along with a licence name. Each version comes from that library's own
 * runtime query and is reduced to the bare number where the library adds more text. Compilation
 * stops unless the build defines the version macro.
 */
#include "program/u_programinfo.h"

#include <QtGlobal>
#include <curl/curl.h>
#include <libssh/libssh.h>
#include <openssl/crypto.h>
#include <openssl/opensslv.h>
#include <zip.h>
#include <zlib.h>

#ifndef KX_VERSION
#error "KX_VERSION comes from the CMake project version"
#endif

namespace {
// libssh reports "0.10.6/openssl/zlib": the features after the version are not part of it.
QString VersionOnly(const char* _text)
{
    // A null text gives an empty string, and a text without '/' is kept whole.
    return QString::fromLatin1(_text ? _text : "").section(QLatin1Char('/'), 0, 0).trimmed();
}

QString OpenSSLVersion()
{
#if OPENSSL_VERSION_MAJOR >= 3
    // From 3.x on, this query already gives the bare version number, so nothing is cut off.
    return QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION_STRING));
#else
    // "OpenSSL 1.1.1w  11 Sep 2023"
    return QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)).section(QLatin1Char(' '), 1, 1);
#endif
}
} // namespace

QString ProgramVersion()
{
    return QStringLiteral(KX_VERSION);
}

QString ProgramName()
{
    return QStringLiteral("zqKORVEX Manager");
}

QList<tLibraryInfo> UsedLibraries()
{
    // The curl entry shows an empty version when this query returns null or has no version text.
    const curl_version_info_data* curl = curl_version_info(CURLVERSION_NOW);
    return {
        {QStringLiteral("Qt"), QString::fromLatin1(qVersion()), QStringLiteral("LGPL-3.0")},
        {QStringLiteral("libssh"), VersionOnly(ssh_version(0)), QStringLiteral("LGPL-2.1")},
        // OpenSSL changed its licence with version 3.
        {QStringLiteral("OpenSSL"), OpenSSLVersion(),
#if OPENSSL_VERSION_MAJOR >= 3
         QStringLiteral("Apache-2.0")
#else
         QStringLiteral("OpenSSL")
#endif
        },
        {QStringLiteral("libzip"), QString::fromLatin1(zip_libzip_version()), QStringLiteral("BSD-3-Clause")},
        {QStringLiteral("zlib"), QString::fromLatin1(zlibVersion()), QStringLiteral("Zlib")},
        {QStringLiteral("libcurl"), QString::fromLatin1(curl && curl->version ? curl->version : ""),
         QStringLiteral("curl")},
    };
}
