// The Quick Setup wizard against kxdevice on the loopback address, seeded with learned traffic: a
// failed connect on the learning page, a refused upload on both final pages, both answers to "stay
// online?", the wizard refused over a LAN connection, unapplied interface values, and the whole
// online and offline paths from page 1 to the device configured as the project and saved.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_connect.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_pw_prompt.h"
#include "kx_netlist_gen.h"
#include "learning/u_netmap.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_compare.h"
#include "settings/u_settings_io.h"
#include "shell/u_main.h"
#include "store/u_container.h"
#include "support/kx_main_online.h"
#include "support/kx_main_pages.h"
#include "support/kx_rule_texts.h"
#include "views/netmap/u_netlistgrid.h"
#include "views/u_cv_network.h"
#include "views/u_cv_opennetlist.h"
#include "views/u_cv_wz_transfer.h"
#include "views/u_viewregistry.h"
#include "widgets/u_zqipedit.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kxtest;

inline void PrintTo(const QString& _s, std::ostream* _os)
{
    *_os << '"' << _s.toStdString() << '"';
}

namespace {

const QString kConnectFailed = S("Not able to connect to the device. Please check the IP Address and cable.");
const QString kStayOnline =
    S("Your Settings are successfully saved onto the FLASH!\r\nDo you want to stay Online?");

// NAT pages and the LAN interface exist in gateway mode.
class WizardOnline : public tGatewayOnlineTest<TfrmMainOnline>
{
protected:
    static void SetUpTestSuite()
    {
        tGatewayOnlineTest<TfrmMainOnline>::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(GenerateTraffic(TrafficSpec(5, 60, 30, 3, 3)).WriteDeviceFiles(s_dev->DataDir()));
    }
    void SetUp() override
    {
        tGatewayOnlineTest<TfrmMainOnline>::SetUp();
        w->resize(1180, 740);
        w->show();
        // A dialog nobody answers fails the test instead of waiting for a person (the answered ones
        // are gone within milliseconds).
        unexpected.setInterval(50);
        QObject::connect(&unexpected, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ticksOpen = d && d == lastModal ? ticksOpen + 1 : 0;
            lastModal = d;
            if (d && ticksOpen >= 20) {
                const QLabel* text = d->findChild<QLabel*>(S("lblMessage"));
                ADD_FAILURE() << "unanswered " << d->metaObject()->className() << ": "
                              << (text ? text->text().toStdString() : std::string());
                d->reject();
            }
        });
        unexpected.start();
    }
    void TearDown() override
    {
        unexpected.stop();
        tGatewayOnlineTest<TfrmMainOnline>::TearDown();
    }

    tWizardSettings& Wz() { return Project().Settings.System.LocalSettings.Wizard; }
    int Idx() { return store.GetContainerIdxByName(S("p1")); }
    void ShowWizardOn(int _page)
    {
        Wz().WizardPage = _page;
        w->ShowContainerOnPanel(Idx(), 2, 2);
    }
    QPushButton* Next() { return Ctl<QPushButton>(w.get(), "btnWizardNext"); }
    QPushButton* Action() { return Ctl<QPushButton>(w.get(), "tbtnUploadToDevice"); }
    QString Hosted() const { return HostedName(*w); }
    // The project's configuration equals the device's running and its startup configuration.
    void ExpectDeviceHoldsTheProject()
    {
        tSettings running;
        ASSERT_TRUE(ReadRunning(running));
        EXPECT_TRUE(CompareSettings(Project().Settings.System, running.System)) << "running";
        tSettings startup;
        ReadSettingsFromList(QString::fromUtf8(DeviceStartup()).split(QLatin1Char('\n')), startup.System);
        EXPECT_TRUE(CompareSettings(Project().Settings.System, startup.System)) << "startup";
        EXPECT_EQ(running.System.ExtraSets.Configured.value, S("yes"));
    }
    // Offline again, declining the flash should it be offered.
    void Leave()
    {
        TfrmMessage::ClearQueue();
        TfrmMessage::QueueAnswer(mrNo);
        w->DisConnectFromDevice(Idx());
        TfrmMessage::ClearQueue();
        ASSERT_FALSE(Session().IsConnected());
    }
    QTimer unexpected;
    QPointer<QDialog> lastModal;
    int ticksOpen = 0;
    QByteArray LocalCfg() const { return data.ReadFile(S("projects/p1/local.cfg")); }
};

} // namespace

TEST_F(WizardOnline, AFailedConnectStaysOnTheLearningPageWithTheReason)
{
    s_dev->Kill();
    ShowWizardOn(100);
    AnswerLogin();
    TfrmMessage::QueueAnswer(mrOk);
    Next()->click();
    EXPECT_EQ(Messages(), QStringList{kConnectFailed});
    EXPECT_EQ(Wz().WizardPage, 100);
    EXPECT_EQ(Hosted(), S("TfrmWZ_Transfer"));
    EXPECT_FALSE(Session().IsConnected());
    ASSERT_TRUE(StartDevice(s_startup));
}

TEST_F(WizardOnline, AFailedTrafficDownloadStaysOnTheLearningPageWithTheReason)
{
    // Going online sends four commands and the configuration download a fifth; the connection drops
    // at the seventh line, the second list of the traffic.
    s_dev->Kill();
    const QString log = data.Path() + S("/commands.log");
    ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--drop-after"), S("7"), S("--command-log"), log}));
    ShowWizardOn(100);
    AnswerLogin();
    TfrmMessage::QueueAnswer(mrOk);
    Next()->click();
    QFile commands(log);
    ASSERT_TRUE(commands.open(QIODevice::ReadOnly));
    const QList<QByteArray> sent = commands.readAll().trimmed().split('\n');
    ASSERT_EQ(sent.value(sent.size() - 1), QByteArray("show netlearn-list"))
        << commands.fileName().toStdString();

    EXPECT_EQ(Messages(), QStringList{S("Could not read the Network traffic from the Device.")}) << Shown();
    EXPECT_EQ(Wz().WizardPage, 100);
    EXPECT_EQ(Hosted(), S("TfrmWZ_Transfer"));
    // Nothing half-downloaded is learned from.
    EXPECT_FALSE(QFile::exists(ProjectFolder() + S("/netlist.txt")));
    ASSERT_TRUE(StartDevice(s_startup));
}

TEST_F(WizardOnline, ARefusedUploadIsToldAndLeavesTheDeviceUnconfigured)
{
    s_dev->Kill();
    ASSERT_TRUE(s_dev->Start({S("usb")}, {S("--reject-line"), S("1")}));
    for (const int page : {130, 1040}) {
        SCOPED_TRACE(page);
        TfrmMessage::ClearCalls();
        if (page == 130) {
            // The online setup reaches its last page connected.
            GoOnline();
            ASSERT_TRUE(Session().IsConnected());
        }
        tSetSystem& s = Project().Settings.System;
        s.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.3")));
        const QString configured = s.ExtraSets.Configured.value;
        ShowWizardOn(page);
        if (page == 1040)
            AnswerLogin();
        TfrmMessage::QueueAnswer(mrOk);
        Action()->click();

        const tSessionReport& report = Session().Report();
        ASSERT_FALSE(report.FailedCommand.isEmpty());
        ASSERT_EQ(TfrmMessage::Calls().size(), 1) << Shown();
        const QString told = Messages().value(0);
        EXPECT_TRUE(told.startsWith(S("The Upload failed while sending the Command: "))) << Shown();
        EXPECT_TRUE(told.contains(S(">>") + report.FailedCommand)) << Shown();
        EXPECT_TRUE(told.contains(S("line rejected"))) << Shown();
        // Another try stays possible; nothing says the device is configured.
        EXPECT_EQ(Hosted(), S("TfrmWZ_Transfer"));
        EXPECT_TRUE(Action()->isVisible());
        EXPECT_EQ(s.ExtraSets.Configured.value, configured);
        EXPECT_FALSE(Wz().OnlineConfigured);
        EXPECT_EQ(Wz().WizardPage, page);
        Leave();
    }
    ASSERT_TRUE(StartDevice(s_startup));
}

TEST_F(WizardOnline, StayOnlineOrNot)
{
    for (const int answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer);
        ForgetMessages();
        GoOnline();
        ASSERT_TRUE(Session().IsConnected());
        // Something new for the device each time.
        Project().Settings.System.Packetfilter.WAN2LAN.AppendRule(FilterRule(S("10.1.2.%1").arg(answer)));
        Wz().OnlineConfigured = false;
        ShowWizardOn(130);
        TfrmMessage::QueueAnswer(answer);
        Action()->click();
        EXPECT_EQ(Messages(), QStringList{kStayOnline}) << Shown();
        EXPECT_EQ(Session().IsConnected(), answer == mrYes);
        // Done: the device overview, the device saved as the project, and the wizard knows it.
        EXPECT_EQ(Hosted(), S("TfrmDeviceMain"));
        EXPECT_EQ(w->vSelectedMenu, 0);
        EXPECT_TRUE(Wz().OnlineConfigured);
        EXPECT_TRUE(LocalCfg().contains("OnlineConfigured 1")) << LocalCfg().data();
        ExpectDeviceHoldsTheProject();
        if (answer == mrYes)
            Leave();
    }
    ASSERT_TRUE(StartDevice(s_startup));
}

TEST_F(WizardOnline, ALANConnectionRefusesEvenTheAdmin)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    TfrmMessage::ClearCalls();
    const struct
    {
        const char* Interface;
        bool Allowed;
    } cases[] = {{"LAN", false}, {"USB", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Interface);
        TfrmMessage::ClearCalls();
        Project().Settings.System.LocalSettings.ConnectSets.IF2Connect.value = S(c.Interface);
        if (!c.Allowed)
            TfrmMessage::QueueAnswer(mrOk);
        ShowWizardOn(1);
        EXPECT_EQ(Messages().isEmpty(), c.Allowed);
        EXPECT_EQ(Hosted(), c.Allowed ? S("TfrmWZ_Setupmode") : S("TfrmDeviceMain"));
    }
}

TEST_F(WizardOnline, UnappliedInterfaceValuesHoldPage112)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected());
    ShowWizardOn(112);
    TfrmNetwork* view = w->Views()->Network();
    ASSERT_EQ(w->HostedView(), view);
    Ctl<TZQIPEdit>(view, "edtLANIP")->SetIPAddress(S("192.168.77.1"));
    ASSERT_TRUE(view->CheckApplyNeeded());
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    Next()->click();
    EXPECT_EQ(Messages(), QStringList{S("Apply your changes before going to the next page!")});
    EXPECT_EQ(Wz().WizardPage, 112);
}

TEST_F(WizardOnline, TheWholeOnlinePathLeavesTheDeviceConfiguredAsTheProject)
{
    ShowWizardOn(1);
    Ctl<QRadioButton>(w.get(), "rbtnOnline")->click();
    Next()->click();
    ASSERT_EQ(Wz().WizardPage, 100);

    // Connect and learn: the device's configuration and its traffic come into the project, and the
    // map page learns from them; its proposal (gateway, two networks) is kept.
    AnswerLogin();
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrYes);
    Next()->click();
    ASSERT_EQ(Wz().WizardPage, 110) << Shown();
    ASSERT_EQ(Messages().size(), 1) << Shown();
    EXPECT_TRUE(Messages().first().startsWith(S("The Device recognized Gateway mode"))) << Shown();
    EXPECT_TRUE(Session().IsConnected());
    EXPECT_TRUE(QFile::exists(ProjectFolder() + S("/netlist.txt")));
    const tChangemodes mode = Project().Settings.System.LiveSettings.changemode;
    EXPECT_TRUE(mode.Contains(coffline) && mode.Contains(conline));
    auto* page = qobject_cast<Tfrm_OpenNetlist*>(w->HostedView());
    ASSERT_TRUE(page);
    ASSERT_EQ(page->LearnedResult(), 2);
    const tSetSystem& s = Project().Settings.System;
    ASSERT_EQ(s.Mode.value, S("gateway"));
    EXPECT_EQ(s.Packetfilter.LAN2WAN.Mode.value, S("white"));

    // On the map every LAN host's connections to the WAN are accepted with its host button (learned
    // connections start dropped: the button shows the stop mark).
    const tNetlistModel& m = page->Model();
    page->ShowDeviceView();
    int pressed = 0;
    for (int i = 0; i < m.LANIPs.size(); ++i) {
        page->SelectHost({false, i});
        if (page->HostButton(1)->isHidden())
            continue;
        page->HostButton(1)->click();
        ++pressed;
    }
    ASSERT_GT(pressed, 0);
    for (const tNetlist& e : m.NetList)
        if (e.Direction == S("LAN > WAN") && e.Action != S("Ignore")) {
            EXPECT_EQ(e.Action, S("ACCEPT")) << e.SrcIP.toStdString() << " > " << e.DestIP.toStdString();
        }
    // Then one connection into the LAN is accepted on the list tab, and Next follows from there.
    int inbound = -1;
    for (int i = 0; i < m.NetList.size() && inbound < 0; ++i)
        if (m.NetList.at(i).Direction == S("WAN > LAN") && m.NetList.at(i).Action == S("DROP"))
            inbound = i;
    ASSERT_GE(inbound, 0);
    Ctl<QTabWidget>(page, "pgcMain")->setCurrentIndex(1);
    page->Grid()->SetAction(inbound, S("ACCEPT"));
    const tNetlist accepted = m.NetList.at(inbound);

    // The learned mode is written to the device at once, the rules follow the decisions.
    TfrmMessage::ClearCalls();
    Next()->click();
    ASSERT_EQ(Wz().WizardPage, 112) << Shown();
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    EXPECT_EQ(running.System.Mode.value, S("gateway"));
    const QStringList lanWan = RuleTexts(s.Packetfilter.LAN2WAN);
    const QStringList wanLan = RuleTexts(s.Packetfilter.WAN2LAN);
    ASSERT_FALSE(lanWan.isEmpty());
    for (const QString& r : lanWan)
        EXPECT_TRUE(r.endsWith(S(" ACCEPT"))) << r.toStdString();
    EXPECT_TRUE(wanLan.contains(accepted.SrcIP + S(">") + accepted.DestIP + S(":") + accepted.DestPort +
                                S(" ACCEPT")))
        << wanLan.join(S(", ")).toStdString();
    EXPECT_EQ(RuleTexts(running.System.Packetfilter.LAN2WAN), lanWan);
    EXPECT_EQ(RuleTexts(running.System.Packetfilter.WAN2LAN), wanLan);

    Next()->click();
    ASSERT_EQ(Wz().WizardPage, 120) << Shown();
    Ctl<QRadioButton>(w.get(), "rbtnSimplenat")->click();
    Next()->click();
    ASSERT_EQ(Wz().WizardPage, 121);
    Next()->click();
    ASSERT_EQ(Wz().WizardPage, 130);
    EXPECT_EQ(Project().Settings.System.NAT.SNAT.WAN2LAN.value, S("active"));
    EXPECT_FALSE(Next()->isVisible());

    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrNo); // stay online?
    EXPECT_EQ(Action()->text(), S("Save to Memory"));
    Action()->click();
    EXPECT_EQ(Messages(), QStringList{kStayOnline}) << Shown();
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_TRUE(Wz().OnlineConfigured);
    EXPECT_EQ(Project().Settings.System.ExtraSets.Configured.value, S("yes"));
    ExpectDeviceHoldsTheProject();
    ASSERT_TRUE(ReadRunning(running));
    EXPECT_EQ(RuleTexts(running.System.Packetfilter.LAN2WAN), lanWan);
    EXPECT_EQ(RuleTexts(running.System.Packetfilter.WAN2LAN), wanLan);
    EXPECT_EQ(running.System.Packetfilter.LAN2WAN.Mode.value, S("white"));
    // The project's files hold it too.
    tSettings saved;
    ASSERT_EQ(store.LoadSettingsFromFile(data.Path() + S("/projects"), S("p1"), saved, S("settings.cfg")), 1);
    EXPECT_EQ(saved.System.ExtraSets.Configured.value, S("yes"));
    EXPECT_TRUE(CompareSettings(Project().Settings.System, saved.System));
}

// The learning page's own questions: the other mode than proposed is learned and written to the
// device on Next, its address with the final save; declining to reconfigure a configured device
// learns nothing and leads to the operation-mode page.
TEST_F(WizardOnline, TheLearningPagesQuestionsDecideTheMode)
{
    const struct
    {
        const char* Name;
        bool Configured;
        const char* Asked;
        int Learned, NextPage;
        const char* Mode;
    } cases[] = {
        {"bridge instead of the proposed gateway", false, "The Device recognized Gateway mode", 1, 112,
         "bridge"},
        {"reconfiguring declined", true, "The Device is already configured.", 0, 111, "gateway"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(StartDevice(s_startup));
        Wz().OnlineConfigured = c.Configured;
        ShowWizardOn(100);
        AnswerLogin();
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrNo);
        Next()->click();
        ASSERT_EQ(Wz().WizardPage, 110) << Shown();
        ASSERT_EQ(Messages().size(), 1) << Shown();
        EXPECT_TRUE(Messages().first().startsWith(S(c.Asked))) << Shown();
        auto* page = qobject_cast<Tfrm_OpenNetlist*>(w->HostedView());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->LearnedResult(), c.Learned);
        const tSetSystem& s = Project().Settings.System;
        EXPECT_EQ(s.Mode.value, S(c.Mode));
        const QString bridgeIP = s.Network.Bridge.IP.value;

        TfrmMessage::ClearCalls();
        Next()->click();
        ASSERT_EQ(Wz().WizardPage, c.NextPage) << Shown();
        EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
        tSettings running;
        ASSERT_TRUE(ReadRunning(running));
        EXPECT_EQ(running.System.Mode.value, S(c.Mode));
        if (c.NextPage == 112) {
            // In bridge mode the interfaces page leads to the last page, whose save leaves the device
            // with the learned address.
            EXPECT_NE(bridgeIP, S("0.0.0.0"));
            Next()->click();
            ASSERT_EQ(Wz().WizardPage, 130) << Shown();
            TfrmMessage::QueueAnswer(mrNo); // stay online?
            Action()->click();
            EXPECT_TRUE(Wz().OnlineConfigured);
            ExpectDeviceHoldsTheProject();
            ASSERT_TRUE(ReadRunning(running));
            EXPECT_EQ(running.System.Network.Bridge.IP.value, bridgeIP);
        } else {
            EXPECT_EQ(Hosted(), S("TfrmOperationmode"));
            Leave();
        }
    }
    ASSERT_TRUE(StartDevice(s_startup));
}

// The learning page asks and learns as it is entered; the toolbar's upload shows the page again
// without asking again or learning anew, whatever the answer was.
TEST_F(WizardOnline, AnUploadOnTheLearningPageAsksNothingAgain)
{
    const struct
    {
        const char* Name;
        int Reconfigure; // the answer on entering the page
        int Learned;
    } cases[] = {
        {"reconfiguring declined", mrNo, 0},
        {"learned again", mrYes, 2},
    };
    const QString reconfigure = S("The Device is already configured.");
    const QString proposal = S("The Device recognized");
    const auto learningQuestions = [&] {
        int n = 0;
        for (const QString& m : Messages())
            n += m.startsWith(reconfigure) || m.startsWith(proposal);
        return n;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(StartDevice(s_startup));
        Wz().OnlineConfigured = true;
        ShowWizardOn(100);
        AnswerLogin();
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(c.Reconfigure);
        TfrmMessage::QueueAnswer(mrYes); // keep the proposed mode
        Next()->click();
        TfrmMessage::ClearQueue();
        ASSERT_EQ(Wz().WizardPage, 110) << Shown();
        ASSERT_TRUE(Messages().first().startsWith(reconfigure)) << Shown();
        auto* page = qobject_cast<Tfrm_OpenNetlist*>(w->HostedView());
        ASSERT_TRUE(page);
        ASSERT_EQ(page->LearnedResult(), c.Learned);

        // Upload? yes; every later question no (the flash among them).
        TfrmMessage::ClearCalls();
        for (int a : {mrYes, mrNo, mrNo, mrNo, mrOk})
            TfrmMessage::QueueAnswer(a);
        Ctl<QAction>(w.get(), "tbtnUpload")->trigger();
        TfrmMessage::ClearQueue();
        ASSERT_FALSE(Messages().isEmpty());
        EXPECT_EQ(learningQuestions(), 0) << Shown();
        EXPECT_EQ(w->HostedView(), page);
        EXPECT_EQ(page->LearnedResult(), c.Learned);
        Leave();
    }
    ASSERT_TRUE(StartDevice(s_startup));
}

TEST_F(WizardOnline, TheWholeOfflinePathUploadsAtTheEnd)
{
    const QByteArray before = DeviceStartup();
    ShowWizardOn(1);
    Ctl<QRadioButton>(w.get(), "rbtnOffline")->click();
    const struct
    {
        int Page;
        const char* Choice; // clicked on the page before Next
    } steps[] = {{1000, "rbtnGatewaymode"}, {1001, nullptr}, {1010, "rbtnPortforwarding"},
                 {1012, nullptr},           {1020, nullptr}, {1030, nullptr}};
    Next()->click();
    for (const auto& st : steps) {
        ASSERT_EQ(Wz().WizardPage, st.Page) << Shown();
        if (st.Choice)
            Ctl<QRadioButton>(w.get(), st.Choice)->click();
        Next()->click();
    }
    ASSERT_EQ(Wz().WizardPage, 1040);
    EXPECT_EQ(Project().Settings.System.NAT.SNAT.WAN2LAN.value, S("active"));
    // Nothing reached the device on the way.
    EXPECT_EQ(DeviceStartup(), before);
    EXPECT_FALSE(Session().IsConnected());

    AnswerLogin();
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrNo);
    EXPECT_EQ(Action()->text(), S("Upload"));
    Action()->click();
    EXPECT_EQ(Messages(), QStringList{kStayOnline}) << Shown();
    EXPECT_FALSE(Session().IsConnected());
    EXPECT_TRUE(Wz().OnlineConfigured);
    ExpectDeviceHoldsTheProject();
}
