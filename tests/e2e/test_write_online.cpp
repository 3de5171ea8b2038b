// The online write of every area against kxdevice over SSH on 127.0.0.1: the project's edit
// reaches the device and the device's copy; Cancel stops after the current line in every area.
// One device and one session serve the whole suite: each case starts from what the device holds.
#include "settings/u_compare.h"
#include "settings/u_writeonline.h"
#include "support/kx_write_online.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace kxtest;

class WriteOnlineArea : public ::testing::TestWithParam<AreaEdit>
{
protected:
    static void SetUpTestSuite()
    {
        s_dev = std::make_unique<DeviceProcess>();
        s_session = std::make_unique<LoggedSession>();
        ASSERT_TRUE(s_dev->Start());
    }
    static void TearDownTestSuite()
    {
        s_session.reset();
        s_dev.reset();
    }

    void SetUp() override
    {
        tSSHFunc& ssh = s_session->ssh;
        ssh.Progress = tSSHProgress();
        if (!ssh.Connected) {
            ASSERT_EQ(s_session->Login(*s_dev), cConnectOK) << ssh.LastConnectError.toStdString();
        }
        area = FindChangeArea(QLatin1String(GetParam().Area));
        ASSERT_NE(area, nullptr);
        // The project: what the device holds, with this area's edit; the device's copy: a fresh read.
        ASSERT_TRUE(ReadDevice(ssh, device));
        project.System = device.System;
        project.System.LiveSettings.user = QStringLiteral("admin");
        GetParam().Edit(project.System);
        ASSERT_TRUE(area->Differs(project.System, device.System));
        lines = AreaLines(*area, project.System, device);
        ASSERT_GE(lines.size(), 2);
        s_session->log.clear();
    }

    static std::unique_ptr<DeviceProcess> s_dev;
    static std::unique_ptr<LoggedSession> s_session;
    const tChangeArea* area = nullptr;
    tSettings project;
    tSettings device;
    QStringList lines;
};
std::unique_ptr<DeviceProcess> WriteOnlineArea::s_dev;
std::unique_ptr<LoggedSession> WriteOnlineArea::s_session;

TEST_P(WriteOnlineArea, EditReachesTheDeviceAndItsCopy)
{
    tSSHFunc& ssh = s_session->ssh;
    int shown = -1, position = 0, hidden = 0;
    ssh.Progress.Show = [&](int _max, const QString& _title, const QString& _unit) {
        shown = _max;
        EXPECT_EQ(_title, QLatin1String(kTextUploading));
        EXPECT_EQ(_unit, QLatin1String(kTextDataSets));
    };
    ssh.Progress.Update = [&](int _pos) {
        position = _pos;
    };
    ssh.Progress.Hide = [&] {
        ++hidden;
    };

    tSendReport report;
    ASSERT_EQ(WriteOnline(*area, project.System, &s_session->sender, &device, {}, &report), cWriteOnlineOK)
        << report.FailedCommand.toStdString() << " -> " << report.Error.toStdString();
    EXPECT_EQ(shown, lines.size());
    EXPECT_EQ(position, lines.size());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(report.FirstUnconfirmed, lines.size());
    EXPECT_FALSE(ssh.CommInProcess);

    // One command per line, blanks left out, after "config".
    QStringList expected = {QStringLiteral("config")};
    for (const QString& l : lines) {
        if (l != QLatin1String(" "))
            expected << l;
    }
    EXPECT_EQ(s_session->Sent(), expected);

    // The copy says what the device holds now, and the device holds the project in every area.
    EXPECT_TRUE(CompareSettings(project.System, device.System)) << Differing(project.System, device.System);
    tSettings now;
    ASSERT_TRUE(ReadDevice(ssh, now));
    EXPECT_TRUE(CompareSettings(project.System, now.System)) << Differing(project.System, now.System);
}

TEST_P(WriteOnlineArea, CancelStopsAfterTheCurrentLine)
{
    // Cancel is pressed while the first line is under way: the write stops once it is answered.
    tSSHFunc& ssh = s_session->ssh;
    bool cancel = false;
    ssh.Progress.Update = [&](int _pos) {
        cancel = cancel || _pos >= 1;
    };
    const tSetSystem before = device.System;

    tSendReport report;
    EXPECT_EQ(WriteOnline(
                  *area, project.System, &s_session->sender, &device, [&] { return cancel; }, &report),
              cWriteOnlineStopped);
    EXPECT_TRUE(report.Cancelled);
    EXPECT_EQ(report.FirstUnconfirmed, 1);
    EXPECT_EQ(s_session->Sent(), (QStringList{QStringLiteral("config"), lines.first()}));
    // The device's copy has the area as before the write, so the area shows as different.
    EXPECT_FALSE(area->Differs(device.System, before));
    EXPECT_TRUE(area->Differs(project.System, device.System));
    EXPECT_FALSE(CompareSettings(project.System, device.System));
}

INSTANTIATE_TEST_SUITE_P(Areas, WriteOnlineArea, ::testing::ValuesIn(AreaEdits()),
                         [](const ::testing::TestParamInfo<AreaEdit>& _info) {
                             return AreaTestName(_info.param.Area);
                         });

TEST(WriteOnlineTable, EveryAreaHasAnEdit)
{
    QStringList names;
    for (const AreaEdit& e : AreaEdits())
        names << QLatin1String(e.Area);
    QStringList areas;
    for (const tChangeArea& a : ChangeAreas())
        areas << a.Name;
    EXPECT_EQ(names, areas);
}

} // namespace
