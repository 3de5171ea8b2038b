// The session's firmware update against kxdevice: the device fetches the image from our HTTP or
// TFTP server, reports its four steps, reboots into the new version; a taken port gives another
// one and the device is told that one; an update is refused while the connection is busy, without
// an image or without a connection, and then nothing reaches the device.
#include "io/u_textfile.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "support/kx_device_project.h"
#include "updates/u_fwversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using namespace kxtest;

namespace {

struct HookSink : IProgressSink
{
    std::function<void()> OnUpdate;
    void ProgressShown(const QString&, const QString&, int, int) override {}
    void ProgressUpdated(const QString&, int) override
    {
        if (OnUpdate)
            OnUpdate();
    }
    void ProgressHidden() override {}
};

class FirmwareUpdate : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "e2e_test_firmware_update";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_dev.Start());
        m_updates = m_root.filePath(QStringLiteral("updates"));
        ASSERT_TRUE(QDir().mkpath(m_updates));
        // The project holds the factory settings; its USB address leads to the device.
        tSetSystem project;
        SetDefaultDeviceAreas(project);
        project.Network.USB.IP.value = QStringLiteral("127.0.0.1");
        store.SetProgressSink(&sink);
        c = AddDeviceProject(
            store, m_root.filePath(QStringLiteral("projects")),
            [this](const QString&, const QString& _text) { log << _text; }, project, m_dev);
        ASSERT_TRUE(c);
        session = std::make_unique<tProjectSession>(store, QStringLiteral("p1"), &q);
    }

    void Image(const char* _name) const
    {
        ASSERT_TRUE(
            WriteFileAtomic(m_updates + QLatin1Char('/') + QLatin1String(_name), QByteArray(300000, 'f')));
    }
    void GoOnline() { ASSERT_EQ(session->GoOnline(QString(), true), tGoOnlineResult::Online); }
    tFirmwareUpdateRequest Request(tFirmwareTransfer _method = tFirmwareTransfer::Http) const
    {
        tFirmwareUpdateRequest r;
        r.UpdatesFolder = m_updates;
        r.LocalAddress = QStringLiteral("127.0.0.1");
        r.Method = _method;
        r.TftpPort = 0; // port 69 needs a privilege the tests do not have
        return r;
    }
    QStringList Sent() const { return kxtest::SentLines(log); }
    bool SentUpdateLine() const
    {
        for (const QString& l : Sent())
            if (l.startsWith(QLatin1String("update")))
                return true;
        return false;
    }
    // The device's version as a fresh login reports it.
    QString DeviceVersion()
    {
        tSSHFunc ssh;
        ssh.Local_PW = QStringLiteral("admin");
        if (ssh.Connect(QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("127.0.0.1"),
                        m_dev.PortText()) != cConnectOK)
            return QString();
        const QString v = ssh.ConnectedDeviceVersion;
        ssh.DisConnect();
        return v;
    }

    DeviceProcess m_dev;
    QTemporaryDir m_root;
    QString m_updates;
    TfrmContainer store;
    HookSink sink;
    tAdminQuestions q;
    QStringList log;
    std::shared_ptr<tContainer> c;
    std::unique_ptr<tProjectSession> session;
};

} // namespace

TEST_F(FirmwareUpdate, DeviceFetchesInstallsAndRebootsIntoTheNewVersion)
{
    // A listening socket makes the first port of the list a taken one.
    const kxtest::tListeningPort taken(1);
    ASSERT_GE(taken.Fd, 0);
    const quint16 takenPort = quint16(taken.Port);

    struct tCase
    {
        const char* Name;
        tFirmwareTransfer Method;
        QList<quint16> HttpPorts;
        const char* Scheme;
    };
    const std::vector<tCase> cases = {
        // 443 when it can be had (as root), else the next port that can.
        {"http, default ports", tFirmwareTransfer::Http, {}, "http"},
        {"http, first port taken", tFirmwareTransfer::Http, {takenPort, 0}, "http"},
        {"tftp", tFirmwareTransfer::Tftp, {}, "tftp"},
    };
    int version = 5;
    for (const tCase& k : cases) {
        SCOPED_TRACE(k.Name);
        log.clear();
        const QString name = QStringLiteral("1-%1-0-fwkx.swu").arg(version);
        Image(name.toLatin1().constData());
        GoOnline();
        tFirmwareUpdateRequest r = Request(k.Method);
        r.HttpPorts = k.HttpPorts;
        int rebootAsked = 0;
        QStringList replyAtQuestion;
        r.AskReboot = [&] {
            ++rebootAsked;
            replyAtQuestion = session->FirmwareUpdateReply();
            return true;
        };
        ASSERT_EQ(session->UpdateFirmware(r), tFirmwareUpdateResult::Done);
        const tSessionReport& rep = session->Report();
        EXPECT_TRUE(rep.Rebooted);
        EXPECT_EQ(rebootAsked, 1);
        EXPECT_EQ(rep.UpdateImage, name);
        const QUrl source(rep.UpdateSource);
        EXPECT_EQ(source.scheme(), QLatin1String(k.Scheme));
        EXPECT_EQ(source.host(), QStringLiteral("127.0.0.1"));
        if (!k.HttpPorts.isEmpty()) {
            EXPECT_NE(source.port(), int(takenPort));
        }
        // The device was told exactly the source the server got, then asked for the image's name.
        const QStringList sent = Sent();
        const int src = int(sent.indexOf(QStringLiteral("update-src swu %1 stable").arg(rep.UpdateSource)));
        const int upd = int(sent.indexOf(QStringLiteral("update ") + name));
        ASSERT_GE(src, 1) << sent.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(sent.at(src - 1), QStringLiteral("config"));
        EXPECT_GT(upd, src);
        EXPECT_EQ(sent.last(), QStringLiteral("reboot"));

        // Every step the device reported shows as the reply grows, the flashing step included.
        QSet<int> steps;
        for (int n = 1; n <= replyAtQuestion.size(); ++n)
            steps << ParseUpdateProgress(replyAtQuestion.mid(0, n)).Step;
        steps.remove(0);
        EXPECT_EQ(steps, (QSet<int>{1, 2, 3, 4})) << replyAtQuestion.join(QLatin1Char('|')).toStdString();

        session->CloseConnection();
        EXPECT_EQ(DeviceVersion(), QStringLiteral("1.%1.0").arg(version));
        ++version;
    }
}

TEST_F(FirmwareUpdate, RefusedUpdatesSendNothing)
{
    // No connection, no image, a busy diagnostic page, a busy session.
    Image("1-5-0-fwkx.swu");
    EXPECT_EQ(session->UpdateFirmware(Request()), tFirmwareUpdateResult::NotConnected);

    GoOnline();
    log.clear();
    tFirmwareUpdateRequest diag = Request();
    diag.OtherActivity = [] {
        return true;
    };
    EXPECT_EQ(session->UpdateFirmware(diag), tFirmwareUpdateResult::OtherActivity);

    tFirmwareUpdateResult during = tFirmwareUpdateResult::Done;
    sink.OnUpdate = [&] {
        during = session->UpdateFirmware(Request());
    };
    session->Download();
    sink.OnUpdate = nullptr;
    EXPECT_EQ(during, tFirmwareUpdateResult::Busy);

    EXPECT_FALSE(SentUpdateLine()) << Sent().join(QLatin1Char('|')).toStdString();
    QDir(m_updates).removeRecursively();
    QDir().mkpath(m_updates);
    log.clear();
    EXPECT_EQ(session->UpdateFirmware(Request()), tFirmwareUpdateResult::NoImage);
    EXPECT_FALSE(SentUpdateLine()) << Sent().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(session->IsConnected());
}
