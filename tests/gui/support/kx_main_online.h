#pragma once
// The main window against kxdevice on the loopback address, declared the device's USB adapter
// ("lo"), shared by the tests of going online: one device per test program, started again from
// the same startup configuration for every test, and a project "p1" opened as admin whose copy
// starts equal to the device's.
#include "../../support/kx_device_session.h"
#include "../../support/kx_gui_support.h"
#include "../../support/kx_settings.h"
#include "device/u_sshfunc.h"
#include "dialogs/u_dlg_connect.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_pw_prompt.h"
#include "net/u_adapterinfo.h"
#include "project/u_projectsession.h"
#include "project/u_sshsender.h"
#include "settings/u_settings_io.h"
#include "settings/u_writeonline.h"
#include "shell/u_main.h"
#include "shell/u_onlinecontroller.h"
#include "shell/u_projecttree.h"
#include "shell/u_treecontroller.h"
#include "store/u_container.h"
#include "support/kx_main_pages.h"
#include "views/u_viewbase.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace kxtest {

inline QString S(const char* _utf8)
{
    return QString::fromUtf8(_utf8);
}

// A main window whose open-project step fills the project as the store would after reading it:
// here with the device's configuration, so that the copies start equal.
class TfrmMainOnDevice : public TfrmMain
{
public:
    using TfrmMain::TfrmMain;
    const tSetSystem* Base = nullptr;
    QString DevicePort;
    int Opened = 0;

protected:
    tOpenResult OpenContainer(const QString& _name, const QString&, const QString& _user) override
    {
        ++Opened;
        tProjectRecord& c = *Store()->Container[Store()->GetContainerIdxByName(_name)];
        tSetSystem& s = c.Settings.System;
        s = *Base;
        s.Users.values.admin.authmethod.value = S("pw");
        s.LiveSettings.user = _user;
        tConnSettings& cs = s.LocalSettings.ConnectSets;
        cs.SetDefault();
        cs.IF2Connect.value = S("USB");
        cs.User2Connect.value = _user;
        cs.Serialized.value = S("no");
        cs.Port.value = DevicePort;
        c.Settings.Backup = s;
        return tOpenResult::Opened;
    }
};

// The same window whose difference question is answered by the test and recorded.
class TfrmMainOnline : public TfrmMainOnDevice
{
public:
    using TfrmMainOnDevice::TfrmMainOnDevice;
    tDifferChoice Answer = tDifferChoice::Cancel;
    int DifferAsked = 0;
    QStringList DifferAreas;
    QList<tDifferChoice> DifferAllowed;

    tDifferChoice AskDifferChoice(tProjectSession&, const QStringList& _areas,
                                  const QList<tDifferChoice>& _allowed) override
    {
        ++DifferAsked;
        DifferAreas = _areas;
        DifferAllowed = _allowed;
        return Answer;
    }
};

template <typename Window> class tMainOnlineTest : public tGuiTest
{
protected:
    static void SetUpTestSuite()
    {
        SetUsbAdapterSetting(S("lo"));
        s_dev = std::make_unique<DeviceProcess>();
        s_base = std::make_unique<tSetSystem>();
        ASSERT_TRUE(s_dev->Start());
        // The device's USB address becomes the loopback address and the admin logs in with the
        // password, in its startup configuration too.
        tSettings device;
        ASSERT_NO_FATAL_FAILURE(LeadDeviceToLoopback(*s_dev, device, true));
        ASSERT_NO_FATAL_FAILURE(KeepAsStartup(device));
    }
    // The device starts in gateway mode from now on (the LAN interface, NAT and routes exist
    // there): for suites whose views need it, after this class's SetUpTestSuite.
    static void SwitchDeviceToGatewayMode()
    {
        LoggedSession s;
        ASSERT_EQ(s.Login(*s_dev), cConnectOK);
        tSettings device;
        ASSERT_TRUE(ReadDevice(s.ssh, device));
        tSetSystem wanted = device.System;
        wanted.Mode.value = S("gateway");
        ASSERT_EQ(WriteOnline(S("Mode"), wanted, &s.sender, &device), cWriteOnlineOK);
        ASSERT_TRUE(s.ssh.CMDWrite());
        ASSERT_TRUE(ReadDevice(s.ssh, device));
        s.ssh.DisConnect();
        ASSERT_NO_FATAL_FAILURE(KeepAsStartup(device));
    }
    // The device's configuration _device (written to its flash) is every test's start.
    static void KeepAsStartup(const tSettings& _device)
    {
        *s_base = _device.System;
        QFile startup(s_dev->DataDir() + S("/startup.cfg"));
        ASSERT_TRUE(startup.open(QIODevice::ReadOnly));
        s_startup = startup.readAll();
    }
    static void TearDownTestSuite()
    {
        s_base.reset();
        s_dev.reset();
        SetUsbAdapterSetting(QString());
    }

    void SetUp() override
    {
        tGuiTest::SetUp();
        ASSERT_TRUE(StartDevice(s_startup));
        data.AddBareProject(S("p1"));
        w = std::make_unique<Window>(&store, data.Args());
        w->Base = s_base.get();
        w->DevicePort = s_dev->PortText();
        w->Online()->ConnectPauseMs = 0;
        w->FormShow();
        w->Projects()->OpenAndExpandContainer(S("p1"), S("admin"), 1, S("secret12"));
        ASSERT_EQ(w->vSelectedContainer, S("p1"));
        TfrmMessage::ClearCalls();
    }
    void TearDown() override
    {
        w.reset();
        tGuiTest::TearDown();
    }

    // The device started afresh from _startup (some tests write the flash or seed another one).
    static bool StartDevice(const QByteArray& _startup) { return s_dev->RestartFrom(_startup); }
    static QByteArray DeviceStartup()
    {
        QFile f(s_dev->DataDir() + S("/startup.cfg"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The device's running configuration, read by a session of its own.
    static bool ReadRunning(tSettings& _out)
    {
        tSSHFunc ssh;
        if (Login(ssh, *s_dev) != cConnectOK)
            return false;
        const bool read = ReadDevice(ssh, _out);
        ssh.DisConnect();
        return read;
    }

    tProjectRecord& Project() { return *store.Container[store.GetContainerIdxByName(S("p1"))]; }
    tProjectSession& Session() { return *w->Session(S("p1")); }
    QString ProjectFolder() const { return data.Path() + S("/projects/p1"); }

    // The next log-in is answered: the connect dialog confirmed and the device password typed.
    void AnswerLogin(bool* _promptShown = nullptr, const QString& _password = S("admin"))
    {
        TfrmDLGConnect* connect = w->frmDLGConnect;
        WhenShown(connect, [connect] { Ctl<QPushButton>(connect, "btnOK")->click(); });
        AnswerPasswordPrompt(_promptShown, _password);
    }
    // The device password typed when the next log-in asks for it.
    void AnswerPasswordPrompt(bool* _promptShown = nullptr, const QString& _password = S("admin"))
    {
        Tfrm_Passwordprompt* prompt = w->frm_Passwordprompt;
        WhenShown(prompt, [prompt, _promptShown, _password] {
            if (_promptShown)
                *_promptShown = true;
            Ctl<QLineEdit>(prompt, "edtPassword")->setText(_password);
            Ctl<QPushButton>(prompt, "btnOK")->click();
        });
    }
    // Go Online from the toolbar, the log-in answered.
    void GoOnline(bool* _promptShown = nullptr, const QString& _password = S("admin"))
    {
        AnswerLogin(_promptShown, _password);
        Ctl<QAction>(w.get(), "tbtnConnect")->trigger();
    }
    void GoOffline() { Ctl<QAction>(w.get(), "tbtnDisConnect")->trigger(); }

    // The page of the project's tree node _node ("Interfaces", say) selected as a click does it;
    // the view it hosts as a View, null when it hosts none of that class.
    template <typename View = TfrmViewBase> View* SelectPage(const QString& _node)
    {
        return ::SelectPage<View>(*w, S("p1") + _node);
    }
    // The event log's rows, their columns joined by '|'.
    QStringList LogLines() const
    {
        QStringList out;
        for (const QStringList& row : w->EventLogs().Logging.Rows())
            out << row.join(S("|"));
        return out;
    }
    bool Logged(const QString& _part) const
    {
        for (const QString& l : LogLines())
            if (l.contains(_part))
                return true;
        return false;
    }

    inline static std::unique_ptr<DeviceProcess> s_dev;
    inline static std::unique_ptr<tSetSystem> s_base;
    inline static QByteArray s_startup;
    tTempDataFolder data;
    TfrmContainer store;
    std::unique_ptr<Window> w;
};

// The same for views that exist only in gateway mode (the LAN interface, NAT, routes): the device
// starts in it for the whole suite.
template <typename Window> class tGatewayOnlineTest : public tMainOnlineTest<Window>
{
protected:
    static void SetUpTestSuite()
    {
        tMainOnlineTest<Window>::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        tMainOnlineTest<Window>::SwitchDeviceToGatewayMode();
    }
};

} // namespace kxtest
