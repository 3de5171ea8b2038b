// UpLoadSettingsToDevice against kxdevice: a whole configuration whose texts look like prompts and
// error lines is uploaded and read back whole; a stopped or cancelled upload leaves Differ set
// for every area the device may lack, and the device's copy claims nothing the device does not hold.
#include "io/u_textfile.h"
#include "project/u_upload.h"
#include "settings/u_compare.h"
#include "settings/u_writeonline.h"
#include "store/u_container.h"
#include "support/kx_write_online.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace kxtest;

// The whole configuration is treated as changed, so the upload sends every area rather than only
// the edited ones.
void MarkAllDiffer(tSetSystem& _s)
{
    for (const tChangeArea& a : ChangeAreas())
        a.Status(_s).Differ = true;
}

class UpLoad : public ::testing::Test
{
protected:
    // One device serves the suite. Its factory configuration is read once, through a session local
    // to this function, and each test copies it.
    static void SetUpTestSuite()
    {
        s_dev = std::make_unique<DeviceProcess>();
        s_factory = std::make_unique<tSettings>();
        ASSERT_TRUE(s_dev->Start());
        LoggedSession s;
        ASSERT_EQ(s.Login(*s_dev), cConnectOK);
        ASSERT_TRUE(ReadDevice(s.ssh, *s_factory));
    }
    static void TearDownTestSuite()
    {
        s_factory.reset();
        s_dev.reset();
    }

    // Each test gets a project folder p1 with its name file, loaded into store, so the upload can
    // find the project named p1. FileParamWrite is expected to return 2 here.
    void SetUp() override
    {
        ASSERT_TRUE(m_projects.isValid());
        ASSERT_TRUE(QDir().mkpath(m_projects.filePath(QStringLiteral("p1"))));
        ASSERT_EQ(FileParamWrite(m_projects.filePath(QStringLiteral("p1/name.cnt")), QStringLiteral("p1")),
                  2);
        store.LoadContainers(m_projects.path(), nullptr);
        idx = store.GetContainerIdxByName(QStringLiteral("p1"));
        ASSERT_GE(idx, 0);
        // The device's copy and the project both start at the factory configuration. The project's
        // user is admin, because a viewer may write nothing (see ResultsWithoutSending).
        device = *s_factory;
        project.System = device.System;
        project.System.LiveSettings.user = QStringLiteral("admin");
    }

    // The device again from its startup configuration, with _options; a session logged in.
    void Restart(const QStringList& _options)
    {
        // Restarting the device from its startup configuration undoes earlier tests' writes, so
        // the factory copy still matches the device.
        ASSERT_TRUE(s_dev->Restart(_options));
        ASSERT_EQ(session.Login(*s_dev), cConnectOK);
    }

    // Every area edited and marked; the number of upload lines.
    int EditAllAreas()
    {
        for (const AreaEdit& e : AreaEdits())
            e.Edit(project.System);
        // The result is ignored; the call brings the areas' status in line with the edits before
        // the lines are counted.
        CompareSettings(project.System, device.System);
        // PrepareUpload works on copies, so counting the lines leaves the project and the device's
        // copy untouched.
        tSettings p = project;
        tSettings d = device;
        tUploadLines up;
        PrepareUpload(p, d, up);
        return static_cast<int>(up.Lines.size());
    }

    // Every area the device's copy calls equal to the project is equal on the device.
    void ExpectNoFalseClaim()
    {
        tSettings now;
        ASSERT_TRUE(ReadDevice(session.ssh, now));
        int confirmed = 0;
        // Areas still marked Differ are skipped. Every other area must match the device as read
        // now, in both the project and the copy. At least one area must be confirmed, so the check
        // is never empty, yet the project as a whole must still differ from the copy.
        for (const tChangeArea& a : ChangeAreas()) {
            if (a.Status(project.System).Differ)
                continue;
            ++confirmed;
            EXPECT_FALSE(a.Differs(project.System, now.System)) << a.Name.toStdString();
            EXPECT_FALSE(a.Differs(device.System, now.System)) << a.Name.toStdString();
        }
        EXPECT_GT(confirmed, 0);
        EXPECT_FALSE(CompareSettings(project.System, device.System));
    }

    static std::unique_ptr<DeviceProcess> s_dev;
    static std::unique_ptr<tSettings> s_factory;
    QTemporaryDir m_projects;
    TfrmContainer store;
    int idx = -1;
    LoggedSession session;
    tSettings project;
    tSettings device;
};
std::unique_ptr<DeviceProcess> UpLoad::s_dev;
std::unique_ptr<tSettings> UpLoad::s_factory;

TEST_F(UpLoad, PromptAndErrorLookalikesAreUploadedAndReadWhole)
{
    // Replies in small pieces, so these texts also arrive split at every position.
    Restart({QStringLiteral("--chunk"), QStringLiteral("16")});
    for (const AreaEdit& e : AreaEdits())
        e.Edit(project.System);
    tSetSystem& s = project.System;
    // These texts imitate prompt endings, error markers and greeting words; each must be sent and
    // read back as plain data.
    s.Device.Description.value = QStringLiteral("Plant# 4)# [err] Syntax Welcome");
    s.Users.values.viewer.authmethod.value = QStringLiteral("key");
    s.Users.values.viewer.key.value = QStringLiteral("ssh-rsa AAAAB3NzaC1yc2E Welcome)# [err] x# ");
    s.NAT.SimpleNAT.List[0].Comment.value = QStringLiteral("[err] not an error");
    s.NAT.NetworkNAT.List[0].Comment.value = QStringLiteral("Welcome to cell 2");
    s.NAT.DNAT.WAN2LAN.List[0].Comment.value = QStringLiteral("zqKORVEX(config)# ");
    s.NAT.DNAT.LAN2WAN.List[0].Comment.value = QStringLiteral("# ");
    s.Packetfilter.WAN2LAN.List[0].Comment.value = QStringLiteral(")# ");
    s.Packetfilter.LAN2WAN.List[0].Comment.value = QStringLiteral("Syntax error: none");
    s.Staticroutes.List[0].Comment.value = QStringLiteral("[err]");
    MarkAllDiffer(s); // the whole configuration goes up

    int shown = -1, position = 0;
    session.ssh.Progress.Show = [&](int _max, const QString& _title, const QString&) {
        shown = _max;
        EXPECT_EQ(_title, QLatin1String(kTextUploading));
    };
    session.ssh.Progress.Update = [&](int _pos) {
        position = _pos;
    };
    tSendReport report;
    ASSERT_EQ(UpLoadSettingsToDevice(store, QStringLiteral("p1"), project, device, &session.sender, &report),
              cUploadDone)
        << report.FailedCommand.toStdString() << " -> " << report.Error.toStdString();
    // A whole-configuration upload has more than 30 lines, and progress must reach its maximum.
    EXPECT_GT(shown, 30);
    EXPECT_EQ(position, shown);
    for (const tChangeArea& a : ChangeAreas())
        EXPECT_FALSE(a.Status(project.System).Differ) << a.Name.toStdString();

    tSettings now;
    ASSERT_TRUE(ReadDevice(session.ssh, now));
    EXPECT_TRUE(CompareSettings(project.System, now.System)) << Differing(project.System, now.System);
    // After success, the device's copy equals the device too, not only the project.
    EXPECT_TRUE(CompareSettings(device.System, now.System)) << Differing(device.System, now.System);
    EXPECT_EQ(now.System.Device.Description.value, s.Device.Description.value);
    EXPECT_EQ(now.System.Users.values.viewer.key.value, s.Users.values.viewer.key.value);
    EXPECT_EQ(now.System.NAT.DNAT.WAN2LAN.List.value(0).Comment.value, QStringLiteral("zqKORVEX(config)# "));
    EXPECT_EQ(now.System.NAT.NetworkNAT.List.value(0).Comment.value, QStringLiteral("Welcome to cell 2"));
}

TEST_F(UpLoad, RejectedLineLeavesDifferWhereTheDeviceMayLack)
{
    const int n = EditAllAreas();
    ASSERT_GT(n, 10);
    // k is a 1-based line number. With n = 40, k = 20 rejects the 20th configuration line, and the
    // first unconfirmed index is 19.
    const int k = n / 2; // 1-based line in configuration mode
    Restart({QStringLiteral("--reject-line"), QString::number(k)});
    tSendReport report;
    EXPECT_EQ(UpLoadSettingsToDevice(store, QStringLiteral("p1"), project, device, &session.sender, &report),
              cUploadStopped);
    EXPECT_EQ(report.FirstUnconfirmed, k - 1);
    EXPECT_EQ(report.Error, QStringLiteral("line rejected"));
    // The rejected exchange stays on the session: the last command sent is the failed line plus a
    // carriage return.
    EXPECT_EQ(session.ssh.LastCommand, report.FailedCommand + QLatin1Char('\r'));
    ExpectNoFalseClaim();
}

TEST_F(UpLoad, CancelLeavesDifferWhereTheDeviceMayLack)
{
    const int n = EditAllAreas();
    const int k = n / 2;
    Restart({});
    // The flag is already set before the upload starts; since the upload runs on to line k, a
    // stale Cancel must be cleared when a new upload begins.
    store.CancelCreating = true; // an old Cancel does not stop a new upload
    session.ssh.Progress.Update = [&](int _pos) {
        if (_pos == k)
            store.CancelCreating = true;
    };
    tSendReport report;
    EXPECT_EQ(UpLoadSettingsToDevice(store, QStringLiteral("p1"), project, device, &session.sender, &report),
              cUploadStopped);
    EXPECT_TRUE(report.Cancelled);
    // Cancel takes effect after the line at position k is answered, so k lines are confirmed. With
    // n = 40, that is 20.
    EXPECT_EQ(report.FirstUnconfirmed, k);
    ExpectNoFalseClaim();
}

TEST_F(UpLoad, ResultsWithoutSending)
{
    tSSHFunc offlineSession;
    tSSHSender offline(&offlineSession);
    // Nothing differs.
    EXPECT_EQ(UpLoadSettingsToDevice(store, QStringLiteral("p1"), project, device, &offline), cUploadDone);
    EXPECT_EQ(UpLoadSettingsToDevice(store, QStringLiteral("no such project"), project, device, &offline),
              cUploadNothingSent);
    // A viewer may write nothing: areas differ that the upload cannot send.
    EditAllAreas();
    // As a viewer the upload can send none of the edited areas, which gives NothingPartial.
    project.System.LiveSettings.user = QStringLiteral("viewer");
    EXPECT_EQ(UpLoadSettingsToDevice(store, QStringLiteral("p1"), project, device, &offline),
              cUploadNothingPartial);
    // Not connected: nothing sent, the copy stays as it was and every area differs again.
    project.System.LiveSettings.user = QStringLiteral("admin");
    // The status is compared again so every area differs before the unconnected attempt.
    CompareSettings(project.System, device.System);
    EXPECT_EQ(UpLoadSettingsToDevice(store, QStringLiteral("p1"), project, device, &offline),
              cUploadNothingSent);
    // Nothing was sent, so the device's copy still equals the factory configuration.
    EXPECT_TRUE(CompareSettings(device.System, s_factory->System));
    for (const tChangeArea& a : ChangeAreas())
        EXPECT_TRUE(a.Status(project.System).Differ) << a.Name.toStdString();
}

} // namespace
