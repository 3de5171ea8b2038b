// The program's version and the libraries it names in the About window.
#include "program/u_programinfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <libssh/libssh.h>

TEST(ProgramInfo, VersionIsTheProjectVersion)
{
    QFile f(QStringLiteral(KX_SOURCE_DIR "/CMakeLists.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"(project\(kxmanager\s+VERSION\s+([0-9.]+))"))
            .match(QString::fromUtf8(f.readAll()));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(ProgramVersion(), m.captured(1));
}

TEST(ProgramInfo, LibrariesWithRunningVersionsAndLicences)
{
    const QList<tLibraryInfo> libs = UsedLibraries();
    QStringList names;
    for (const tLibraryInfo& l : libs) {
        names << l.Name;
        // A version of digits and dots only, so a feature suffix or a banner never shows as one.
        EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d+(\.\d+)+[a-z]?$)")).match(l.Version).hasMatch())
            << qPrintable(l.Name) << " " << qPrintable(l.Version);
        EXPECT_FALSE(l.Licence.isEmpty()) << qPrintable(l.Name);
    }
    EXPECT_EQ(names, (QStringList{"Qt", "libssh", "OpenSSL", "libzip", "zlib", "libcurl"}));
    EXPECT_EQ(libs.at(0).Version, QString::fromLatin1(qVersion()));
    EXPECT_TRUE(QString::fromLatin1(ssh_version(0)).startsWith(libs.at(1).Version + QLatin1Char('/')) ||
                QString::fromLatin1(ssh_version(0)) == libs.at(1).Version);
}
