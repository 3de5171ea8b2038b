// The password dialogues against kxdevice.
#include "../support/kx_device_process.h"
#include "device/u_sshfunc.h"
#include "project/u_sshsender.h"
#include "settings/u_pwdialogs.h"

#include <gtest/gtest.h>

namespace {

using kxtest::DeviceProcess;

// Each test gets a freshly started device process, and every device message's text lands in m_log,
// where the tests look for masked sends and leaked passwords.
class PasswordDialogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dev.Start());
        m_ssh.DeviceMessage = [this](const QString&, const QString& _text) {
            m_log << _text;
        };
    }
    // Disconnects first so each call opens a new session, passes the password through Local_PW,
    // and returns the code from Connect, such as cConnectOK or cConnectAuthFailed.
    int Login(const QString& _pw, const QString& _user = QStringLiteral("admin"))
    {
        m_ssh.DisConnect();
        m_ssh.Local_PW = _pw;
        return m_ssh.Connect(_user, QStringLiteral("pw"), QStringLiteral("127.0.0.1"), m_dev.PortText());
    }

    DeviceProcess m_dev;
    tSSHFunc m_ssh;
    // Declared after m_ssh because members are built in declaration order, so m_ssh already exists
    // when its address is taken here.
    tSSHSender m_sender{&m_ssh};
    QStringList m_log;
};

TEST_F(PasswordDialogue, ChangeSucceedsAndNeverLogsThePasswords)
{
    ASSERT_EQ(Login(QStringLiteral("admin")), cConnectOK);
    QList<int> steps;
    m_ssh.Progress.Update = [&](int _p) {
        steps << _p;
    };
    EXPECT_EQ(DeviceChangePassword(&m_sender, QStringLiteral("admin"), QStringLiteral("Lab-Secret-42")), 1);
    // The dialogue reports progress as exactly the steps 1 to 5, in order.
    EXPECT_EQ(steps, (QList<int>{1, 2, 3, 4, 5}));
    const QString log = m_log.join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(QLatin1String("Lab-Secret-42")));
    // The log holds three masked sends and no plain password.
    EXPECT_EQ(log.count(QLatin1String("Send: *****")), 3);
    EXPECT_FALSE(m_ssh.LastCommand.contains(QLatin1String("Lab-Secret-42")));

    // The old password is now refused, which shows the change really reached the device.
    EXPECT_EQ(Login(QStringLiteral("admin")), cConnectAuthFailed);
    ASSERT_EQ(Login(QStringLiteral("Lab-Secret-42")), cConnectOK);
    // Back to the default password.
    EXPECT_EQ(DeviceRemovePasswordHash(&m_sender, QStringLiteral("admin")), 1);
    EXPECT_EQ(Login(QStringLiteral("admin")), cConnectOK);
}

TEST_F(PasswordDialogue, RejectedNewPasswordGivesMinusSixAfterFourEmptyLines)
{
    ASSERT_EQ(Login(QStringLiteral("admin")), cConnectOK);
    // A new password the device turns down gives -6, and the device's reason ends up in UserMSG.
    EXPECT_EQ(DeviceChangePassword(&m_sender, QStringLiteral("admin"), QStringLiteral("short")), -6);
    EXPECT_TRUE(m_ssh.UserMSG.contains(QLatin1String("Bad password:")));
    int empties = 0;
    for (const QString& line : m_log)
        empties += line == QLatin1String("Send: *****") ? 1 : 0;
    EXPECT_EQ(empties, 6); // old, new and the four empty lines
    // The device is back at a prompt and the old password still holds.
    EXPECT_EQ(m_ssh.Rollback(), 1);
    // The session still answers after the rollback.
    EXPECT_TRUE(m_ssh.CMDHello());
    EXPECT_EQ(Login(QStringLiteral("admin")), cConnectOK);
}

TEST_F(PasswordDialogue, OtherOutcomes)
{
    // Without a session, the change gives -1 before anything is sent.
    EXPECT_EQ(DeviceChangePassword(&m_sender, QStringLiteral("a"), QStringLiteral("b")), -1); // not connected
    ASSERT_EQ(Login(QStringLiteral("admin")), cConnectOK);
    // An empty old password gives -1, while a wrong one gives -3.
    EXPECT_EQ(DeviceChangePassword(&m_sender, QString(), QStringLiteral("Lab-Secret-42")), -1);
    EXPECT_EQ(DeviceChangePassword(&m_sender, QStringLiteral("wrong"), QStringLiteral("Lab-Secret-42")), -3);
    EXPECT_EQ(DeviceRemovePasswordHash(&m_sender, QString()), -1);

    // Logged in as factoryreset, the change is refused with -1.
    ASSERT_EQ(Login(QStringLiteral("factoryreset"), QStringLiteral("factoryreset")), cConnectOK);
    EXPECT_EQ(
        DeviceChangePassword(&m_sender, QStringLiteral("factoryreset"), QStringLiteral("Lab-Secret-42")), -1);
}

} // namespace
