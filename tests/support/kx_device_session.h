#pragma once
// A session with a kxdevice child process over SSH on the loopback address: logged in with the
// factory password, what it sent recorded, the device's running configuration read through it,
// and the device prepared so that a project on the loopback address leads to it.

#include "device/u_sshfunc.h"
#include "kx_device_process.h"
#include "project/u_sshsender.h"
#include "settings/u_settings.h"

#include <QString>
#include <QStringList>

namespace kxtest {

// Logs _ssh in to _dev as _user, whose factory password is its name; the connect result.
int Login(tSSHFunc& _ssh, const DeviceProcess& _dev, const QString& _user = QStringLiteral("admin"));

// "show running-config" through the session into a fresh tSettings.
bool ReadDevice(tSSHFunc& _ssh, tSettings& _out);

// The command lines a session sent, from its device messages _log ("Send: <line>\r"), without
// their CR.
QStringList SentLines(const QStringList& _log);

struct LoggedSession
{
    LoggedSession();
    int Login(const DeviceProcess& _dev, const QString& _user = QStringLiteral("admin"));
    // The command lines sent since the log was cleared, without their CR.
    QStringList Sent() const { return SentLines(log); }

    tSSHFunc ssh;
    tSSHSender sender{&ssh}; // what the sending loop talks to
    QStringList log;
};

// The device's USB address becomes the loopback address and the admin logs in with the password,
// so a project whose copy equals the device leads to it; with _flash in its startup configuration
// too. _base receives the device's running configuration afterwards. Use in ASSERT_NO_FATAL_FAILURE.
void LeadDeviceToLoopback(const DeviceProcess& _dev, tSettings& _base, bool _flash);

} // namespace kxtest
