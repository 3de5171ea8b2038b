#pragma once
// A project that leads to a kxdevice child process, for the end-to-end tests of the session: the
// device prepared so that such a project can log in, the project "p1" in a store of its own, and
// the answers of a person who logs in as the admin and declines everything else.

#include "io/u_textfile.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_writeonline.h"
#include "store/u_container.h"
#include "support/kx_write_online.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace kxtest {

// The device's USB address becomes the loopback address and the admin logs in with the password,
// so a project whose copy equals the device leads to it; with _flash in its startup configuration
// too. _base receives the device's running configuration afterwards. Use in ASSERT_NO_FATAL_FAILURE.
inline void LeadDeviceToLoopback(const DeviceProcess& _dev, tSettings& _base, bool _flash)
{
    LoggedSession s;
    ASSERT_EQ(s.Login(_dev), cConnectOK);
    tSettings device;
    ASSERT_TRUE(ReadDevice(s.ssh, device));
    tSetSystem wanted = device.System;
    wanted.Network.USB.IP.value = QStringLiteral("127.0.0.1");
    ASSERT_EQ(WriteOnline(QStringLiteral("Network"), wanted, &s.sender, &device), cWriteOnlineOK);
    if (wanted.Users.values.admin.authmethod.value != QLatin1String("pw")) {
        wanted.Users.values.admin.authmethod.value = QStringLiteral("pw");
        ASSERT_EQ(WriteOnline(QStringLiteral("Users"), wanted, &s.sender, &device), cWriteOnlineOK);
    }
    if (_flash)
        ASSERT_TRUE(s.ssh.CMDWrite());
    ASSERT_TRUE(ReadDevice(s.ssh, _base));
    ASSERT_EQ(_base.System.Network.USB.IP.value, QStringLiteral("127.0.0.1"));
}

// The project "p1" made in the projects folder _projects and read into _store; its copy (and the
// snapshot) is _system, and it connects to _dev over USB on the loopback address as the admin with
// the password. Null when the project could not be made or read.
inline std::shared_ptr<tContainer> AddDeviceProject(TfrmContainer& _store, const QString& _projects,
                                                    const TCB_deviceMessage& _log, const tSetSystem& _system,
                                                    const DeviceProcess& _dev)
{
    const QString folder = _projects + QStringLiteral("/p1");
    if (!QDir().mkpath(folder) ||
        FileParamWrite(folder + QStringLiteral("/name.cnt"), QStringLiteral("p1")) != 2)
        return nullptr;
    _store.LoadContainers(_projects, _log);
    std::shared_ptr<tContainer> c = FindContainer(_store, QStringLiteral("p1"));
    if (!c)
        return nullptr;
    tSetSystem& s = c->Settings.System;
    s = _system;
    s.Users.values.admin.authmethod.value = QStringLiteral("pw");
    s.LiveSettings.user = QStringLiteral("admin");
    tConnSettings& cs = s.LocalSettings.ConnectSets;
    cs.SetDefault();
    cs.IF2Connect.value = QStringLiteral("USB");
    cs.User2Connect.value = QStringLiteral("admin");
    cs.Serialized.value = QStringLiteral("no");
    cs.Port.value = _dev.PortText();
    c->Settings.Backup = s;
    return c;
}

// The admin's password given when asked; every other question declined (a download is kept when
// SaveDownload says so).
struct tAdminQuestions : IProjectQuestions
{
    bool SaveDownload = false;
    bool AskPassword(const QString&, QString& _password) override
    {
        _password = QStringLiteral("admin");
        return true;
    }
    bool AskUseDevicePassword(const QString&) override { return false; }
    bool AskTrustHostKey(const QString&, const QString&) override { return false; }
    tDifferChoice AskDifferChoice(const QStringList&, const QList<tDifferChoice>&) override
    {
        return tDifferChoice::Cancel;
    }
    bool AskSaveToFlash(tFlashQuestion) override { return false; }
    bool AskSaveDownload() override { return SaveDownload; }
};

} // namespace kxtest
