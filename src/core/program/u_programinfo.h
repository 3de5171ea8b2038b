#pragma once
// What the program is and what it is built on: its version and the libraries it uses, with the
// versions loaded at run time and their licences, for the About window and command-line tools.

#include <QList>
#include <QString>

struct tLibraryInfo
{
    QString Name;    // "Qt", "libssh", "OpenSSL", ...
    QString Version; // as the library reports it when running, e.g. "6.4.2"
    QString Licence; // the licence's short name, e.g. "LGPL-3.0"
};

// The version the build was made with (the CMake project version), e.g. "1.2.7".
QString ProgramVersion();
QString ProgramName();

// Qt, libssh, OpenSSL, libzip, zlib and libcurl in this order.
QList<tLibraryInfo> UsedLibraries();
