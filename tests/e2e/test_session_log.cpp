// The connection's event-log rows against kxdevice on 127.0.0.1: their language and their length.
#include "../support/kx_device_process.h"
#include "device/u_sshfunc.h"
#include "device/u_sshtexts.h"
#include "i18n/u_language.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using kxtest::DeviceProcess;

// Translators need an application object; it lives as long as the test program.
void EnsureApp()
{
    static int argc = 1;
    static char name[] = "e2e_test_session_log";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

struct LoggedSession
{
    LoggedSession()
    {
        ssh.DeviceMessage = [this](const QString&, const QString& _text) {
            log << _text;
        };
    }
    int Login(const DeviceProcess& _dev, const QString& _iface = QStringLiteral("usb"))
    {
        ssh.Local_PW = QStringLiteral("admin");
        return ssh.Connect(QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("127.0.0.1"),
                           _dev.PortText(_iface));
    }
    tSSHFunc ssh;
    QStringList log;
};

TEST(SessionLog, RowsFollowTheProgramLanguage)
{
    EnsureApp();
    DeviceProcess dev;
    dev.Seed(QStringLiteral("startup.cfg"), {"configlevel-lan off", "!", "auth admin", " active on", "!"});
    ASSERT_TRUE(dev.Start({QStringLiteral("usb"), QStringLiteral("lan")}));
    struct
    {
        const char* lang;
        QStringList rows; // expected in this order, each the start of a row
        const char* refused;
    } cases[] = {
        {"DE",
         {"Verbinden: Hergestellt mit Benutzer admin", "Senden: show cpu\r",
          "Empfangen: ", "Senden: nonsense\r", "Empfangen: Fehler = Syntax", "Getrennt"},
         "Sie dürfen sich nicht anmelden."},
        {"EN",
         {"Connect: Established with user admin", "Send: show cpu\r", "Receive: ", "Send: nonsense\r",
          "Receive: Error = Syntax", "Disconnected"},
         "You are not allowed to login."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetLanguage(QString::fromLatin1(c.lang)));
        LoggedSession s;
        ASSERT_EQ(s.Login(dev), cConnectOK) << c.lang;
        for (const char* cmd : {"show cpu", "nonsense"}) {
            ASSERT_EQ(s.ssh.Send(QString::fromLatin1(cmd)), 1);
            s.ssh.Receive();
        }
        s.ssh.DisConnect();
        qsizetype at = 0;
        for (const QString& row : c.rows) {
            while (at < s.log.size() && !s.log.at(at).startsWith(row))
                ++at;
            EXPECT_LT(at, s.log.size()) << c.lang << ": no row " << row.toStdString() << " in order in\n"
                                        << s.log.join(QLatin1Char('\n')).toStdString();
        }

        // A refused login: the message in the program's language, the key for callers that choose
        // their own text.
        LoggedSession refused;
        EXPECT_EQ(refused.Login(dev, QStringLiteral("lan")), cConnectRefused) << c.lang;
        EXPECT_TRUE(refused.ssh.GetTranslatedErrorMSG().startsWith(QString::fromUtf8(c.refused)))
            << refused.ssh.GetTranslatedErrorMSG().toStdString();
        EXPECT_EQ(refused.ssh.LastErrorKey(), QLatin1String(kMsgNotAllowedToLogin));
    }
}

TEST(SessionLog, AHugeReplyIsOneShortRowAndStillWholeInTheSession)
{
    // A running configuration of some 30 000 lines: the session keeps all of it, the log row
    // only its beginning and how much was left out.
    QStringList config = {"name \"lab\"", "!", "auth admin", " method pw", " active on", "!", "nat-simple"};
    for (int i = 0; i < 30000; ++i)
        config << QStringLiteral(" rule %1 10.0.%2.%3 10.1.%2.%3 \"line %1\" active ")
                      .arg(i)
                      .arg(i / 250)
                      .arg(i % 250);
    config << QStringLiteral(" commit") << QStringLiteral("!");
    DeviceProcess dev;
    dev.Seed(QStringLiteral("startup.cfg"), config);
    ASSERT_TRUE(dev.Start());
    LoggedSession s;
    ASSERT_EQ(s.Login(dev), cConnectOK);
    ASSERT_EQ(s.ssh.Send(QStringLiteral("show running-config")), 1);
    s.ssh.ReceiveTimeout = 60000;
    s.ssh.Receive();
    ASSERT_TRUE(s.ssh.LastReturnValid);
    EXPECT_EQ(s.ssh.LastResponse, config);

    const QStringList rows = s.log.filter(QRegularExpression(QStringLiteral("^Receive: name")));
    ASSERT_EQ(rows.size(), 1) << s.log.size();
    const QString& row = rows.first();
    EXPECT_LE(row.size(), kMaxLogRowChars + 100);
    const QString whole = QStringLiteral("Receive: ") +
                          (config + QStringList{QStringLiteral("lab# ")}).join(QStringLiteral("; "));
    ASSERT_GT(whole.size(), kMaxLogRowChars);
    // The beginning as it was, then the count of the bytes left out.
    EXPECT_TRUE(whole.startsWith(row.left(9 + kMaxLogRowChars))); // "Receive: " and the clip
    const QString note = QStringLiteral(" more bytes)");
    ASSERT_TRUE(row.endsWith(note)) << row.right(80).toStdString();
    const qsizetype open = row.lastIndexOf(QLatin1Char('('));
    const qint64 left = row.mid(open + 1, row.size() - open - 1 - note.size()).toLongLong();
    const QString shown = row.left(row.lastIndexOf(QStringLiteral("\u2026 (")));
    EXPECT_EQ(left, whole.toUtf8().size() - shown.toUtf8().size());
    s.ssh.DisConnect();
}

} // namespace
