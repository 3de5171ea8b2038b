#pragma once
// A project that leads to a kxdevice child process, for the end-to-end tests of the session: the
// project "p1" in a store of its own, and the answers of a person who logs in as the admin and
// declines everything else. The device is prepared for it by LeadDeviceToLoopback.

#include "../../support/kx_device_session.h"
#include "../../support/kx_stored_project.h"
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

// The project "p1" made in the projects folder _projects and read into _store; its copy (and the
// snapshot) is _system, and it connects to _dev over USB on the loopback address as the admin with
// the password. Null when the project could not be made or read.
inline std::shared_ptr<tContainer> AddDeviceProject(TfrmContainer& _store, const QString& _projects,
                                                    const TCB_deviceMessage& _log, const tSetSystem& _system,
                                                    const DeviceProcess& _dev)
{
    if (!AddProjectFolder(_projects, QStringLiteral("p1")))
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
