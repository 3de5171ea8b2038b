/*
 * Test helpers around tSSHFunc. They log in to a DeviceProcess, read its running configuration
 * into tSettings, and record a session's device messages. LeadDeviceToLoopback combines these with
 * WriteOnline to set the device's USB address to 127.0.0.1.
 */
#include "kx_device_session.h"

#include "settings/u_settings_io.h"
#include "settings/u_writeonline.h"

#include <gtest/gtest.h>

namespace kxtest {

int Login(tSSHFunc& _ssh, const DeviceProcess& _dev, const QString& _user)
{
    _ssh.Local_PW = _user;
    return _ssh.Connect(_user, QStringLiteral("pw"), QStringLiteral("127.0.0.1"), _dev.PortText());
}

bool ReadDevice(tSSHFunc& _ssh, tSettings& _out)
{
    // With empty file names, the configuration is taken from LastResponse.
    if (!_ssh.SaveRunningConfigToFile(QString(), QString()))
        return false;
    _out = tSettings();
    ReadSettingsFromList(_ssh.LastResponse, _out.System);
    return true;
}

QStringList SentLines(const QStringList& _log)
{
    QStringList out;
    for (const QString& l : _log) {
        // "Send: " is six characters long, and chopped(1) drops the trailing CR. Other device
        // messages are ignored.
        if (l.startsWith(QLatin1String("Send: ")))
            out << l.mid(6).chopped(1);
    }
    return out;
}

LoggedSession::LoggedSession()
{
    // Every device message is logged, not only sent lines. Sent picks out the sent lines later.
    ssh.DeviceMessage = [this](const QString&, const QString& _text) {
        log << _text;
    };
}

int LoggedSession::Login(const DeviceProcess& _dev, const QString& _user)
{
    return kxtest::Login(ssh, _dev, _user);
}

void LeadDeviceToLoopback(const DeviceProcess& _dev, tSettings& _base, bool _flash)
{
    LoggedSession s;
    // ASSERT_* failures return from this void function, so callers must check with
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(s.Login(_dev), cConnectOK);
    tSettings device;
    ASSERT_TRUE(ReadDevice(s.ssh, device));
    tSetSystem wanted = device.System;
    wanted.Network.USB.IP.value = QStringLiteral("127.0.0.1");
    ASSERT_EQ(WriteOnline(QStringLiteral("Network"), wanted, &s.sender, &device), cWriteOnlineOK);
    // Users is written only when admin does not already use "pw", so no extra commands are sent
    // when it does.
    if (wanted.Users.values.admin.authmethod.value != QLatin1String("pw")) {
        wanted.Users.values.admin.authmethod.value = QStringLiteral("pw");
        ASSERT_EQ(WriteOnline(QStringLiteral("Users"), wanted, &s.sender, &device), cWriteOnlineOK);
    }
    if (_flash) {
        ASSERT_TRUE(s.ssh.CMDWrite());
    }
    // Read back after writing, so _base holds what the device actually keeps, which the next line
    // confirms.
    ASSERT_TRUE(ReadDevice(s.ssh, _base));
    ASSERT_EQ(_base.System.Network.USB.IP.value, QStringLiteral("127.0.0.1"));
}

} // namespace kxtest
