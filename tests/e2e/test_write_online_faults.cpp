// The online write against a misbehaving kxdevice: a rejected or unanswered line, the last one
// included, fails the write (-2) with the failing command and the device's reply kept, and the
// device's copy shows the area as different again. And the writes that send nothing (-1).
#include "settings/u_compare.h"
#include "settings/u_writeonline.h"
#include "support/kx_write_online.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace kxtest;

// The device's factory configuration as the program reads it, and a project with one more filter
// rule WAN to LAN (the area whose Cancel used to be ignored).
struct FactoryCase
{
    tSettings device;
    tSettings project;
    const tChangeArea* area = FindChangeArea(QStringLiteral("Packetfilter.WAN2LAN"));
    QStringList lines;

    bool Read(const DeviceProcess& _dev)
    {
        LoggedSession s;
        if (s.Login(_dev) != cConnectOK || !ReadDevice(s.ssh, device))
            return false;
        project.System = device.System;
        project.System.LiveSettings.user = QStringLiteral("admin");
        for (const AreaEdit& e : AreaEdits()) {
            if (area->Name == QLatin1String(e.Area))
                e.Edit(project.System);
        }
        lines = AreaLines(*area, project.System, device);
        return lines.size() >= 3;
    }
};

struct Fault
{
    const char* Name;
    bool Drop;       // the connection drops at the line; else the device rejects it
    int Failing;     // index of the failing line; -1 the last
    int DelayMs = 0; // every reply of the device comes this late
};

// One device per suite and its factory case, read once.
template <typename Base> class tFactoryDevice : public Base
{
protected:
    static void SetUpTestSuite()
    {
        s_dev = std::make_unique<DeviceProcess>();
        s_factory = std::make_unique<FactoryCase>();
        ASSERT_TRUE(s_dev->Start());
        ASSERT_TRUE(s_factory->Read(*s_dev));
    }
    static void TearDownTestSuite()
    {
        s_factory.reset();
        s_dev.reset();
    }

    inline static std::unique_ptr<DeviceProcess> s_dev;
    inline static std::unique_ptr<FactoryCase> s_factory;
};

class WriteOnlineFault : public tFactoryDevice<::testing::TestWithParam<Fault>>
{
protected:
    // The device again from its startup configuration, with one fault.
    static bool Restart(const QStringList& _fault) { return s_dev->Restart(_fault); }
};

TEST_P(WriteOnlineFault, StopsTheWriteAndPutsTheCopyBack)
{
    const Fault& f = GetParam();
    FactoryCase c = *s_factory;
    const int n = static_cast<int>(c.lines.size());
    const int failing = f.Failing < 0 ? n - 1 : f.Failing;
    // Lines in configuration mode count from 1; every line of the session counts for the drop,
    // and "config" is the first.
    QStringList fault = f.Drop ? QStringList{QStringLiteral("--drop-after"), QString::number(failing + 2)}
                               : QStringList{QStringLiteral("--reject-line"), QString::number(failing + 1)};
    if (f.DelayMs > 0)
        fault << QStringLiteral("--delay-ms") << QString::number(f.DelayMs);
    ASSERT_TRUE(Restart(fault));
    LoggedSession s;
    ASSERT_EQ(s.Login(*s_dev), cConnectOK);

    tSendReport report;
    EXPECT_EQ(WriteOnline(*c.area, c.project.System, &s.sender, &c.device, {}, &report), cWriteOnlineStopped);
    EXPECT_FALSE(report.Cancelled);
    EXPECT_EQ(report.FirstUnconfirmed, failing);
    EXPECT_EQ(report.FailedCommand, c.lines.at(failing));
    EXPECT_EQ(s.Sent(), QStringList{QStringLiteral("config")} + c.lines.mid(0, failing + 1));
    // The failing exchange stays on the session for the caller's message.
    EXPECT_EQ(s.ssh.LastCommand, c.lines.at(failing) + QLatin1Char('\r'));
    if (f.Drop) {
        EXPECT_TRUE(report.Error.isEmpty());
        EXPECT_TRUE(s.ssh.LastError.isEmpty());
        EXPECT_FALSE(s.ssh.Connected);
    } else {
        EXPECT_EQ(report.Error, QStringLiteral("line rejected"));
        EXPECT_EQ(s.ssh.LastError, QStringLiteral("line rejected"));
        EXPECT_TRUE(s.ssh.Connected);
    }
    EXPECT_FALSE(s.ssh.CommInProcess);
    // The device's copy is as before the write: the next comparison shows the area as different.
    EXPECT_FALSE(c.area->Differs(c.device.System, s_factory->device.System));
    EXPECT_FALSE(CompareSettings(c.project.System, c.device.System));
    EXPECT_TRUE(c.project.System.Packetfilter.WAN2LAN.Status.Differ);
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteOnlineFault,
                         ::testing::Values(Fault{"RejectFirst", false, 0}, Fault{"RejectSecond", false, 1},
                                           Fault{"RejectLast", false, -1},
                                           // Slower than Rollback's wait: a late Ctrl-C reply must
                                           // not shift every reply by one line.
                                           Fault{"RejectLastSlowDevice", false, -1, 1100},
                                           Fault{"DropFirst", true, 0}, Fault{"DropLast", true, -1}),
                         [](const ::testing::TestParamInfo<Fault>& _info) { return _info.param.Name; });

class WriteOnlineNothingSent : public tFactoryDevice<::testing::Test>
{
};

TEST_F(WriteOnlineNothingSent, NoChangeSendsNothing)
{
    FactoryCase c = *s_factory;
    LoggedSession s;
    ASSERT_EQ(s.Login(*s_dev), cConnectOK);
    s.log.clear();
    bool shown = false;
    s.ssh.Progress.Show = [&](int, const QString&, const QString&) {
        shown = true;
    };
    for (const tChangeArea& a : ChangeAreas()) {
        if (a.Name == QLatin1String("Users"))
            continue; // no changes writer: the users' blocks are always sent whole
        tSetSystem same = c.device.System;
        EXPECT_EQ(WriteOnline(a, same, &s.sender, &c.device), cWriteOnlineNothingSent)
            << a.Name.toStdString();
    }
    EXPECT_TRUE(s.Sent().isEmpty());
    EXPECT_FALSE(shown);
}

TEST_F(WriteOnlineNothingSent, OfflineOnlyBringsTheCopyUpToDate)
{
    FactoryCase c = *s_factory;
    tSSHFunc offlineSession;
    tSSHSender offline(&offlineSession);
    EXPECT_EQ(WriteOnline(*c.area, c.project.System, &offline, &c.device), cWriteOnlineNothingSent);
    EXPECT_FALSE(c.area->Differs(c.project.System, c.device.System));
    EXPECT_EQ(WriteOnline(c.area->Name, c.project.System, nullptr, nullptr), cWriteOnlineNothingSent);
    EXPECT_EQ(WriteOnline(QStringLiteral("NoSuchArea"), c.project.System, &offline, &c.device),
              cWriteOnlineNothingSent);
}

TEST_F(WriteOnlineNothingSent, RefusedConfigModePutsTheCopyBack)
{
    // The factory-reset account may not enter configuration mode.
    FactoryCase c = *s_factory;
    LoggedSession s;
    ASSERT_EQ(s.Login(*s_dev, QStringLiteral("factoryreset")), cConnectOK);
    s.log.clear();
    tSendReport report;
    EXPECT_EQ(WriteOnline(*c.area, c.project.System, &s.sender, &c.device, {}, &report),
              cWriteOnlineNothingSent);
    EXPECT_EQ(report.FailedCommand, QStringLiteral("config"));
    EXPECT_EQ(report.Error, QStringLiteral("permission denied"));
    EXPECT_EQ(s.Sent(), QStringList{QStringLiteral("config")});
    EXPECT_FALSE(c.area->Differs(c.device.System, s_factory->device.System));
}

TEST_F(WriteOnlineNothingSent, UnansweredConfigPutsTheCopyBack)
{
    // The connection drops on "config", the session's first line.
    DeviceProcess dev;
    ASSERT_TRUE(dev.Start({QStringLiteral("usb")}, {QStringLiteral("--drop-after"), QStringLiteral("1")}));
    FactoryCase c = *s_factory;
    LoggedSession s;
    ASSERT_EQ(s.Login(dev), cConnectOK);
    tSendReport report;
    EXPECT_EQ(WriteOnline(*c.area, c.project.System, &s.sender, &c.device, {}, &report),
              cWriteOnlineNothingSent);
    EXPECT_EQ(report.FailedCommand, QStringLiteral("config"));
    EXPECT_TRUE(report.Error.isEmpty());
    EXPECT_FALSE(s.ssh.Connected);
    EXPECT_FALSE(c.area->Differs(c.device.System, s_factory->device.System));
}

} // namespace
