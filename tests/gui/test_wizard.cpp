// The Quick Setup wizard of the main window on a project in memory (offline): who may open it, where
// Next and Back lead by page, operation mode, NAT mode and learning result, the buttons below the
// page, the page kept in local.cfg (also across a restart of the program), the wizard's own pages,
// and the screenshots of every wizard page.
#include "../support/kx_gui_support.h"
#include "../support/kx_made_projects.h"
#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_settings_io.h"
#include "shell/u_main.h"
#include "shell/u_onlinecontroller.h"
#include "shell/u_treecontroller.h"
#include "shell/u_updatescontroller.h"
#include "store/u_container.h"
#include "support/kx_main_pages.h"
#include "views/u_cv_wz_nat.h"
#include "views/u_cv_wz_setupmode.h"
#include "views/u_cv_wz_transfer.h"
#include "views/u_learnedstep.h"
#include "views/u_viewregistry.h"
#include "views/u_wizardhost.h"
#include "widgets/u_labeledpicture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

// Tests the Quick Setup wizard in the main window against a project held in memory, offline. The
// fixture builds a main window whose open step fills in a gateway's settings and opens project p1
// as admin. Each test then writes WizardPage into the local wizard settings, shows the Quick Setup
// menu and clicks Next or Back. Results are read from the stored page, the hosted view's name,
// local.cfg on disk, the message dialog's recorded calls and the event log. One restart test uses
// the plain main window on a copied project, and the last test saves screenshots in two languages.
// PrintTo lets gtest show QString values as quoted text in failure output.
inline void PrintTo(const QString& _s, std::ostream* _os)
{
    *_os << '"' << _s.toStdString() << '"';
}

namespace {

// Every literal in this file goes through S so that comparisons against the window's QStrings are
// QString to QString.
QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

// The full text is compared, so any change to the wording of this dialog breaks
// OnlyTheAdminMayRunIt.
const QString kNotAllowed =
    S("The Quick Setup Menu is only allowed for Administrators and in Online mode only "
      "through USB connection.");
// The question asked when Next is clicked on page 1 while OnlineConfigured is set.
const QString kAgain =
    S("The Device is already configured. Do you want to do it again and overwrite your previous settings?");

// The learning page of page 110 as far as the wizard sees it: its result, and whether it was asked
// to make the rules.
class TfrmLearnedStub : public TfrmViewBase, public tLearnedStep
{
public:
    // Tags the stub with the same view name it is registered under, the name the move tables
    // expect while page 110 is shown.
    TfrmLearnedStub(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
        : TfrmViewBase(_store, std::move(_sessions), _parent)
    {
        setProperty("view", S("Tfrm_OpenNetlist"));
    }
    // Static because the registry builds a new stub every time page 110 is shown. Tests set it
    // before showing the page, and SetUp resets it because it outlives each test.
    inline static int Result = 0;
    // Counts calls to MakeNetList2Rules, so a test can check that leaving page 110 asked for rules
    // at most once.
    inline static int RulesMade = 0;
    // With Result 0, Next from page 110 goes to 111. With 4 it goes straight to 112, as the Next
    // table shows.
    int LearnedResult() const override { return Result; }
    // Always reports success, so making rules never holds the wizard on page 110.
    bool MakeNetList2Rules() override
    {
        ++RulesMade;
        return true;
    }

protected:
    // The stub has no areas, no controls to fill and no discard text.
    QStringList Areas() const override { return {}; }
    void FillControls() override {}
    QString DiscardLine(const QString&) const override { return QString(); }
};

// A main window whose open step fills the project in memory: a gateway with valid addresses, not
// configured yet, opened by _user.
class TfrmMainWizard : public TfrmMain
{
public:
    using TfrmMain::TfrmMain;

protected:
    // The password is ignored. The record is looked up by name, so _name must belong to a project
    // already in the store.
    tOpenResult OpenContainer(const QString& _name, const QString&, const QString& _user) override
    {
        tProjectRecord& c = *Store()->Container[Store()->GetContainerIdxByName(_name)];
        tSetSystem& s = c.Settings.System;
        // Defaults come first so that the fields set below overwrite them.
        SetDefaultDeviceAreas(s);
        s.Mode.value = S("gateway");
        // Only one LAN interface counts, so only IntF[0] needs addresses.
        s.Network.LAN.IFCount = 1;
        s.Network.LAN.IntF[0].IP.value = S("192.168.0.1");
        s.Network.LAN.IntF[0].MASK.value = S("255.255.255.0");
        // The masks are valid. InvalidAddressesHoldTheInterfacesPage swaps the WAN mask for an
        // invalid one to trigger the error.
        s.Network.WAN.IP.value = S("10.10.0.10");
        s.Network.WAN.MASK.value = S("255.255.0.0");
        s.Network.Bridge.IP.value = S("172.16.0.2");
        s.Network.Bridge.MASK.value = S("255.255.0.0");
        // The live user is the one passed in, so opening as operator or viewer is what the admin
        // check sees.
        s.LiveSettings.user = _user;
        s.LocalSettings.ConnectSets.SetDefault();
        // The connection is USB, which the not-allowed message names as the only way in online
        // mode.
        s.LocalSettings.ConnectSets.IF2Connect.value = S("USB");
        s.LocalSettings.Wizard.SetDefault();
        // Backup and the online copy start equal to the filled System settings.
        c.Settings.Backup = s;
        c.OnlineSettings.System = s;
        return tOpenResult::Opened;
    }
};

// Every test starts with p1 open as admin in a 1180 by 740 main window. The learning page is
// replaced by TfrmLearnedStub.
class Wizard : public tGuiTest
{
protected:
    static void SetUpTestSuite()
    {
        // Registered for the whole suite, so every showing of page 110 builds a TfrmLearnedStub.
        // TearDownTestSuite passes nullptr to remove the maker again.
        TViewRegistry::SetTestMaker(S("Tfrm_OpenNetlist"),
                                    [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _s, QWidget* _p) {
                                        return new TfrmLearnedStub(_store, std::move(_s), _p);
                                    });
    }
    static void TearDownTestSuite() { TViewRegistry::SetTestMaker(S("Tfrm_OpenNetlist"), nullptr); }

    void SetUp() override
    {
        tGuiTest::SetUp();
        // Reset here because static members carry values from one test into the next.
        TfrmLearnedStub::Result = 0;
        TfrmLearnedStub::RulesMade = 0;
        data.AddBareProject(S("p1"));
        w = std::make_unique<TfrmMainWizard>(&store, data.Args());
        // A fixed size keeps layouts and the saved screenshots the same from run to run.
        w->resize(1180, 740);
        w->FormShow();
        Open(S("admin"));
    }
    void TearDown() override
    {
        w.reset();
        tGuiTest::TearDown();
    }
    void Open(const QString& _user)
    {
        // After the selection check, the recorded dialog calls are cleared so that Messages()
        // holds only what the wizard shows.
        w->Projects()->OpenAndExpandContainer(S("p1"), _user, 1, S("secret12"));
        ASSERT_EQ(w->vSelectedContainer, S("p1"));
        TfrmMessage::ClearCalls();
    }

    // Container[0] is p1, the only project this fixture adds.
    tSetSystem& System() { return store.Container[0]->Settings.System; }
    tWizardSettings& Wz() { return System().LocalSettings.Wizard; }
    // The wizard on _page, as selecting Quick Setup shows it.
    void ShowWizardOn(int _page)
    {
        // The page is written first, then the window shows container 0 with the arguments used for
        // Quick Setup here. A page out of range comes back as 1, as ButtonsShowOnWizardPagesOnly
        // checks.
        Wz().WizardPage = _page;
        w->ShowContainerOnPanel(0, 2, 2);
    }
    QPushButton* Next() { return Ctl<QPushButton>(w.get(), "btnWizardNext"); }
    QPushButton* Back() { return Ctl<QPushButton>(w.get(), "btnWizardBack"); }
    QString Hosted() const { return HostedName(*w); }
    // p1's local.cfg in the temporary folder, where the wizard writes its page.
    QByteArray LocalCfg() const { return data.ReadFile(S("projects/p1/local.cfg")); }

    tTempDataFolder data;
    TfrmContainer store;
    std::unique_ptr<TfrmMainWizard> w;
};

// One row of a Next or Back table. Bridge picks mode bridge or gateway, Learned is the stub's
// result, and Expected is the page after the click.
struct tMove
{
    int Page;
    bool Bridge;
    int NATMode;
    int Learned;
    int Expected;
    const char* View; // shown on the new page
};

} // namespace

TEST_F(Wizard, NextLeadsByPageModeNATModeAndLearning)
{
    // For example, from page 112 a gateway goes on to the NAT page 120 while a bridge skips to
    // 130. On page 1010, NAT mode 3 leads nowhere, so the page stays.
    const tMove moves[] = {
        // page 1 by setup mode (0 online, other offline)
        {1, false, 0, 0, 100, "TfrmWZ_Transfer"},
        {5000, false, 0, 0, 100, "TfrmWZ_Transfer"}, // out of range: page 1
        {110, false, 0, 0, 111, "TfrmOperationmode"},
        {110, false, 0, 4, 112, "TfrmNetwork"},
        {111, false, 0, 0, 112, "TfrmNetwork"},
        {112, false, 0, 0, 120, "TfrmWZ_NAT"},
        {112, true, 0, 0, 130, "TfrmWZ_Transfer"},
        {120, false, 0, 0, 121, "TfrmNAT_SimpleNAT"},
        {120, false, 1, 0, 122, "TfrmNAT_DNAT"},
        {120, false, 2, 0, 130, "TfrmWZ_Transfer"},
        {120, false, 3, 0, 130, "TfrmWZ_Transfer"},
        {121, false, 0, 0, 130, "TfrmWZ_Transfer"},
        {122, false, 1, 0, 130, "TfrmWZ_Transfer"},
        {130, false, 0, 0, 1, "TfrmWZ_Setupmode"},
        {1000, false, 0, 0, 1001, "TfrmNetwork"},
        {1001, false, 0, 0, 1010, "TfrmWZ_NAT"},
        {1001, true, 0, 0, 1020, "TfrmPacketfilterMain"},
        {1010, false, 0, 0, 1011, "TfrmNAT_SimpleNAT"},
        {1010, false, 1, 0, 1012, "TfrmNAT_DNAT"},
        {1010, false, 2, 0, 1020, "TfrmPacketfilterMain"},
        {1010, false, 3, 0, 1010, "TfrmWZ_NAT"}, // no NAT page chosen: stays
        {1011, false, 0, 0, 1020, "TfrmPacketfilterMain"},
        {1012, false, 1, 0, 1020, "TfrmPacketfilterMain"},
        {1020, false, 0, 0, 1030, "TfrmPacketfilter"},
        {1030, false, 0, 0, 1040, "TfrmWZ_Transfer"},
        {1040, false, 0, 0, 1, "TfrmWZ_Setupmode"},
        {1005, false, 0, 0, 1, "TfrmWZ_Setupmode"}, // a page without a view
    };
    for (const tMove& m : moves) {
        SCOPED_TRACE(testing::Message() << "page " << m.Page << " bridge " << m.Bridge << " NAT " << m.NATMode
                                        << " learned " << m.Learned);
        // Each row resets the fields it checks. Source NAT starts inactive and unchanged so that a
        // switch can be seen, and setup mode 0 keeps page 1 on the online path to 100.
        System().Mode.value = m.Bridge ? S("bridge") : S("gateway");
        System().NAT.SNAT.WAN2LAN.value = S("inactive");
        System().NAT.SNAT.Status.Changed = false;
        Wz().NATMode = m.NATMode;
        Wz().SetupMode = 0;
        TfrmLearnedStub::Result = m.Learned;
        TfrmLearnedStub::RulesMade = 0;
        ShowWizardOn(m.Page);
        Next()->click();
        EXPECT_EQ(Wz().WizardPage, m.Expected);
        EXPECT_EQ(Hosted(), S(m.View));
        // Kept in local.cfg at once.
        if (m.Expected != m.Page) {
            // The line is matched as written: a leading space and a CRLF ending, for example "
            // WizardPage 111\r\n" after 110 to 111. It is checked only when the page moved.
            EXPECT_TRUE(
                LocalCfg().contains(QByteArray(" WizardPage " + QByteArray::number(m.Expected) + "\r\n")))
                << LocalCfg().data();
        }
        // Leaving a NAT page switches the WAN to LAN source NAT on.
        const bool natPage = m.Page == 121 || m.Page == 122 || m.Page == 1011 || m.Page == 1012;
        // Only pages 121, 122, 1011 and 1012 turn WAN to LAN source NAT on and mark it changed.
        // Every other row must leave it inactive.
        EXPECT_EQ(System().NAT.SNAT.WAN2LAN.value, natPage ? S("active") : S("inactive"));
        EXPECT_EQ(System().NAT.SNAT.Status.Changed, natPage);
        // The rules come from the learned list only when something was learned.
        EXPECT_EQ(TfrmLearnedStub::RulesMade, m.Page == 110 && m.Learned > 0 ? 1 : 0);
    }
    // No dialog appeared in any row, so the default addresses pass every interfaces page.
    EXPECT_TRUE(Messages().isEmpty()) << Shown();

    // The offline path from page 1.
    Wz().SetupMode = 1;
    ShowWizardOn(1);
    Next()->click();
    EXPECT_EQ(Wz().WizardPage, 1000);
    EXPECT_EQ(Hosted(), S("TfrmOperationmode"));
}

TEST_F(Wizard, BackLeadsByPageModeNATModeAndLearning)
{
    // Back mirrors Next. For example, from 112 with a learning result of 2 it skips 111 and
    // returns to 110. From 1020 with NAT mode 3 it stays where it is.
    const tMove moves[] = {
        {1, false, 0, 0, 1, "TfrmWZ_Setupmode"}, // nowhere further back
        {100, false, 0, 0, 1, "TfrmWZ_Setupmode"},
        {110, false, 0, 0, 100, "TfrmWZ_Transfer"},
        {111, false, 0, 0, 110, "Tfrm_OpenNetlist"},
        {112, false, 0, 0, 111, "TfrmOperationmode"},
        {112, false, 0, 2, 110, "Tfrm_OpenNetlist"},
        {120, false, 0, 0, 112, "TfrmNetwork"},
        {120, true, 0, 2, 110, "Tfrm_OpenNetlist"},
        {120, true, 0, 0, 111, "TfrmOperationmode"},
        {121, false, 0, 0, 120, "TfrmWZ_NAT"},
        {122, false, 1, 0, 120, "TfrmWZ_NAT"},
        {130, true, 0, 0, 112, "TfrmNetwork"},
        {130, false, 0, 0, 121, "TfrmNAT_SimpleNAT"},
        {130, false, 1, 0, 122, "TfrmNAT_DNAT"},
        {130, false, 2, 0, 120, "TfrmWZ_NAT"},
        {1000, false, 0, 0, 1, "TfrmWZ_Setupmode"},
        {1001, false, 0, 0, 1000, "TfrmOperationmode"},
        {1010, false, 0, 0, 1001, "TfrmNetwork"},
        {1011, false, 0, 0, 1010, "TfrmWZ_NAT"},
        {1012, false, 1, 0, 1010, "TfrmWZ_NAT"},
        {1020, true, 0, 0, 1001, "TfrmNetwork"},
        {1020, false, 0, 0, 1011, "TfrmNAT_SimpleNAT"},
        {1020, false, 1, 0, 1012, "TfrmNAT_DNAT"},
        {1020, false, 2, 0, 1010, "TfrmWZ_NAT"},
        {1020, false, 3, 0, 1020, "TfrmPacketfilterMain"}, // no NAT page to go back to
        {1030, false, 0, 0, 1020, "TfrmPacketfilterMain"},
        {1040, false, 0, 0, 1030, "TfrmPacketfilter"},
    };
    for (const tMove& m : moves) {
        SCOPED_TRACE(testing::Message() << "page " << m.Page << " bridge " << m.Bridge << " NAT " << m.NATMode
                                        << " learned " << m.Learned);
        System().Mode.value = m.Bridge ? S("bridge") : S("gateway");
        Wz().NATMode = m.NATMode;
        TfrmLearnedStub::Result = m.Learned;
        ShowWizardOn(m.Page);
        // Back is offered above page 1 only.
        EXPECT_EQ(Back()->isVisibleTo(w.get()), m.Page > 1);
        Back()->click();
        EXPECT_EQ(Wz().WizardPage, m.Expected);
        EXPECT_EQ(Hosted(), S(m.View));
    }
}

TEST_F(Wizard, ButtonsShowOnWizardPagesOnly)
{
    // Shown, because isVisible is false for every child of a hidden window.
    w->show();
    const struct
    {
        int Page;
        bool Back, Next;
    } pages[] = {{1, false, true},   {100, true, true},   {112, true, true},   {130, true, false},
                 {1000, true, true}, {1040, true, false}, {5000, false, true}, {0, false, true}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.Page);
        ShowWizardOn(p.Page);
        EXPECT_EQ(Back()->isVisible(), p.Back);
        EXPECT_EQ(Next()->isVisible(), p.Next);
    }
    // Out of range: page 1.
    EXPECT_EQ(Wz().WizardPage, 1);
    EXPECT_EQ(Hosted(), S("TfrmWZ_Setupmode"));
    // Every other page of the project: neither.
    for (int menu : {0, 1, 102}) {
        w->ShowContainerOnPanel(0, 1, menu);
        EXPECT_FALSE(Back()->isVisible()) << menu;
        EXPECT_FALSE(Next()->isVisible()) << menu;
    }
}

TEST_F(Wizard, OnlyTheAdminMayRunIt)
{
    for (const char* user : {"operator", "viewer"}) {
        SCOPED_TRACE(user);
        // The window is rebuilt for each user so that the project is opened by that user rather
        // than by the fixture's admin.
        w.reset();
        w = std::make_unique<TfrmMainWizard>(&store, data.Args());
        w->FormShow();
        Open(S(user));
        // Answers the not-allowed dialog.
        TfrmMessage::QueueAnswer(mrOk);
        ShowWizardOn(110);
        EXPECT_EQ(Messages(), QStringList{kNotAllowed});
        // The window stays on the device page and Next stays hidden. The stored page 110 is
        // untouched.
        EXPECT_EQ(Hosted(), S("TfrmDeviceMain"));
        EXPECT_FALSE(Ctl<QPushButton>(w.get(), "btnWizardNext")->isVisibleTo(w.get()));
        // Nothing moved.
        EXPECT_EQ(Wz().WizardPage, 110);
    }
}

TEST_F(Wizard, AConfiguredDeviceIsSetUpAgainOnlyWhenConfirmed)
{
    // Each pass sets OnlineConfigured and offline setup mode again before clicking Next on page 1.
    for (const int answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer);
        TfrmMessage::ClearCalls();
        Wz().OnlineConfigured = true;
        Wz().SetupMode = 1;
        ShowWizardOn(1);
        TfrmMessage::QueueAnswer(answer);
        Next()->click();
        EXPECT_EQ(Messages(), QStringList{kAgain});
        // No is the default button, so simply confirming the dialog keeps the earlier settings.
        EXPECT_EQ(TfrmMessage::Calls().value(0).DefaultButton, mbNo);
        // No keeps OnlineConfigured and stays on page 1. Yes clears it and moves on to 1000.
        EXPECT_EQ(Wz().OnlineConfigured, answer == mrNo);
        EXPECT_EQ(Wz().WizardPage, answer == mrYes ? 1000 : 1);
    }
    // After the Yes pass, the cleared flag is already in local.cfg.
    EXPECT_TRUE(LocalCfg().contains("OnlineConfigured 0")) << LocalCfg().data();
}

TEST_F(Wizard, InvalidAddressesHoldTheInterfacesPage)
{
    // An all-ones WAN mask is rejected on both interfaces pages: 112 online and 1001 offline.
    System().Network.WAN.MASK.value = S("255.255.255.255");
    for (int page : {112, 1001}) {
        TfrmMessage::ClearCalls();
        // One OK is queued per page, for the single error dialog each Next raises.
        TfrmMessage::QueueAnswer(mrOk);
        ShowWizardOn(page);
        Next()->click();
        EXPECT_EQ(Wz().WizardPage, page);
        EXPECT_EQ(Messages(), QStringList{S("The Subnet Mask for the WAN Interface is invalid. Typically is "
                                            "255.255.0.0")})
            << page;
    }
}

// ---- the wizard's own pages ------------------------------------------------------------------

TEST_F(Wizard, SetupModePageStoresTheChoiceAtOnce)
{
    const struct
    {
        // The stored setup mode and the radio states expected for it.
        int Stored;
        bool Online, Offline;
    } fills[] = {{0, true, false}, {1, false, true}};
    for (const auto& f : fills) {
        Wz().SetupMode = f.Stored;
        ShowWizardOn(1);
        EXPECT_EQ(Ctl<QRadioButton>(w.get(), "rbtnOnline")->isChecked(), f.Online);
        EXPECT_EQ(Ctl<QRadioButton>(w.get(), "rbtnOffline")->isChecked(), f.Offline);
    }
    // The click stores 0 straight away, marks the settings changed and adds a log row. Its column
    // 3 holds the text.
    Ctl<QRadioButton>(w.get(), "rbtnOnline")->click();
    EXPECT_EQ(Wz().SetupMode, 0);
    EXPECT_TRUE(Wz().Status.Changed);
    EXPECT_EQ(w->EventLogs().Logging.Rows().last().value(3), S("Wizard Setup mode changed."));
    // Undo of the page: back to the value the page was entered with.
    w->cv_cancel();
    EXPECT_EQ(Wz().SetupMode, 1);
    EXPECT_TRUE(Ctl<QRadioButton>(w.get(), "rbtnOffline")->isChecked());
    EXPECT_EQ(w->EventLogs().Logging.Rows().last().value(3), S("Discard settings from Wizard Setup mode"));
}

TEST_F(Wizard, NATPageChoiceAndPictures)
{
    // An unknown NAT mode checks nothing; storing then takes Simple NAT.
    Wz().NATMode = 3;
    // Marked as changed before applying. With no button checked, applying stores 0.
    Wz().Status.Changed = true;
    ShowWizardOn(120);
    for (const char* b : {"rbtnSimplenat", "rbtnPortforwarding", "rbtnNothing"})
        EXPECT_FALSE(Ctl<QRadioButton>(w.get(), b)->isChecked()) << b;
    w->cv_apply();
    EXPECT_EQ(Wz().NATMode, 0);

    const struct
    {
        const char* Button;
        int Mode;
    } choices[] = {{"rbtnPortforwarding", 1}, {"rbtnNothing", 2}, {"rbtnSimplenat", 0}};
    for (const auto& c : choices) {
        Ctl<QRadioButton>(w.get(), c.Button)->click();
        EXPECT_EQ(Wz().NATMode, c.Mode) << c.Button;
        EXPECT_EQ(w->EventLogs().Logging.Rows().last().value(3), S("Wizard NAT mode changed."));
    }

    // The pictures: examples next to the device's addresses while the project has no rules, then
    // the project's first Simple NAT mapping and WAN to LAN forwarding.
    auto* simple = Ctl<TLabeledPicture>(w.get(), "imgSimplenat");
    auto* forward = Ctl<TLabeledPicture>(w.get(), "imgPortforwarding");
    EXPECT_EQ(simple->Text(S("lblWAN01")), S("10.10.0.10"));
    EXPECT_EQ(simple->Text(S("lblLAN01")), S("192.168.0.1"));
    EXPECT_EQ(simple->Text(S("lblWAN1")), S("10.10.0.11"));
    EXPECT_EQ(simple->Text(S("lblLAN3")), S("192.168.0.4"));
    EXPECT_EQ(forward->Text(S("lblWAN4")), S("10.10.0.10:22"));
    EXPECT_EQ(forward->Text(S("lblLAN6")), S("192.168.0.4:443"));

    tSimpleNATItem m;
    m.WANIP.value = S("10.10.0.50");
    m.LANIP.value = S("192.168.0.50");
    // One Simple NAT mapping and one WAN to LAN forwarding are added. Showing page 120 again
    // refills the pictures from them.
    System().NAT.SimpleNAT.AppendRule(m);
    tDNATItemWAN2LAN r;
    r.WANPort.value = S("8080");
    r.LANIP.value = S("192.168.0.60");
    r.LANPort.value = S("80");
    System().NAT.DNAT.WAN2LAN.AppendRule(r);
    ShowWizardOn(120);
    // The mapping takes slot 1. Slot 2 falls back to the next example address, 10.10.0.12.
    EXPECT_EQ(simple->Text(S("lblWAN1")) + S(" ") + simple->Text(S("lblLAN1")), S("10.10.0.50 192.168.0.50"));
    EXPECT_EQ(simple->Text(S("lblWAN2")), S("10.10.0.12")); // examples fill the rest
    EXPECT_EQ(forward->Text(S("lblWAN4")) + S(" ") + forward->Text(S("lblLAN4")),
              S("10.10.0.10:8080 192.168.0.60:80"));
    // Both lists write each rule with "->" between its two sides.
    EXPECT_TRUE(Ctl<QPlainTextEdit>(w.get(), "memMapList1")
                    ->toPlainText()
                    .startsWith(S("10.10.0.50 -> 192.168.0.50")));
    EXPECT_TRUE(Ctl<QPlainTextEdit>(w.get(), "memMapList2")
                    ->toPlainText()
                    .startsWith(S("10.10.0.10:8080 -> 192.168.0.60:80")));
}

TEST_F(Wizard, TransferPageByDisplayMode)
{
    w->show();
    // Shown on the transfer page behind the prefixes "Serial # " and "FW: ".
    store.Container[0]->Diag.System.Serialnum.value = S("KX00004711");
    store.Container[0]->Diag.System.Version.value = S("1.4.2");
    // Page 1040 uploads on the offline path and page 130 saves on the online path. When the device
    // is configured, the button is hidden. Page 100 is the learning display and never has the
    // button.
    const struct
    {
        int Page;
        bool Configured;
        bool Button;
        const char* Caption;
        const char* Line;
    } modes[] = {
        {1040, false, true, "Upload", "Upload your Configuration to your Device"},
        {1040, true, false, "", "Your Device is already configured during this Quick setup"},
        {100, false, false, "", "Connect your Device to your USB Port on your Computer"},
        {130, false, true, "Save to Memory", "Save your Settings onto the Memory of the Device."},
        {130, true, false, "", "Your Device is already configured during this Quick setup"},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(testing::Message() << m.Page << " configured " << m.Configured);
        Wz().OnlineConfigured = m.Configured;
        ShowWizardOn(m.Page);
        auto* button = Ctl<QPushButton>(w.get(), "tbtnUploadToDevice");
        EXPECT_EQ(button->isVisible(), m.Button);
        if (m.Button) {
            EXPECT_EQ(button->text(), S(m.Caption));
        }
        EXPECT_EQ(Ctl<QLabel>(w.get(), "lblTextTop")->text(), S(m.Line));
        EXPECT_EQ(Ctl<QLabel>(w.get(), "lblSerialnum")->text(), S("Serial # KX00004711"));
        EXPECT_EQ(Ctl<QLabel>(w.get(), "lblFWVersion")->text(), S("FW: 1.4.2"));
        // Learning belongs to display mode 1 alone: elsewhere nothing is tried.
        if (m.Page != 100) {
            auto* transfer = qobject_cast<TfrmWZ_Transfer*>(w->HostedView());
            ASSERT_TRUE(transfer);
            EXPECT_FALSE(transfer->DoConnectAndLearn());
            EXPECT_TRUE(Messages().isEmpty());
            EXPECT_EQ(Wz().WizardPage, m.Page);
        }
    }
}

TEST_F(Wizard, TransferPageFollowsTheUSBStatus)
{
    w->show();
    // Keeps the window's status timer from starting an update check while the test runs it.
    w->Updates()->CheckSWUpdate = false; // no update check from the status timer
    ShowWizardOn(100);
    auto* transfer = qobject_cast<TfrmWZ_Transfer*>(w->HostedView());
    ASSERT_TRUE(transfer);
    // Showing page 100 starts the page's one second status timer.
    EXPECT_TRUE(transfer->TimerStatus.isActive());
    EXPECT_EQ(transfer->TimerStatus.interval(), 1000);
    const struct
    {
        bool Adapter;
        const char* Text;
        bool Driver;
    } states[] = {{false, "No Device connected to your USB Interface", true},
                  {true, "Device is connected to your USB Interface 192.168.100.2", false}};
    for (const auto& st : states) {
        // The lambda captures the row by reference and is used before the loop moves on. An empty
        // list means no device. With the adapter present, the label shows its address.
        w->Online()->AdapterSource = [&st](tNetworkInterfaceList& _list) {
            _list.clear();
            if (st.Adapter) {
                tNetworkInterface a;
                a.Description = S("USB KORVEX");
                a.AddrIP = S("192.168.100.2");
                _list.append(a);
            }
            return true;
        };
        // The window's status poll runs first and reads the new adapter list. The page's own tick
        // then updates the label and the driver button.
        w->Online()->TimerStatusTimer();
        transfer->TimerStatusTimer();
        EXPECT_EQ(Ctl<QLabel>(w.get(), "lblConnect")->text(), S(st.Text));
        EXPECT_EQ(Ctl<QPushButton>(w.get(), "tbtnInstallUSBDriver")->isVisible(), st.Driver);
    }
    // The page's timer runs only while it is shown.
    w->ShowContainerOnPanel(0, 1, 1);
    EXPECT_FALSE(transfer->TimerStatus.isActive());
}

// ---- across a restart --------------------------------------------------------------------------

TEST(WizardRestart, AReopenedProjectContinuesOnItsPage)
{
    // Outside the fixture, the test sets the language and clears queued answers itself.
    SetLanguage(S("EN"));
    TfrmMessage::ClearQueue();
    tTempDataFolder data;
    kxtest::tProjectRecipe plant;
    plant.Description = S("Line A");
    plant.ViewerPW = S("viewerpass1");
    plant.OperatorPW = S("operpass1");
    plant.FactoryPW = S("factpass1");
    ASSERT_TRUE(kxtest::tMadeProjects::CopyInto(data.Path() + S("/projects"), {plant}));
    // Each run builds a new store and window on the same data folder, so the second run sees only
    // what the first one saved.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        TfrmContainer store;
        TfrmMain w(&store, data.Args());
        w.FormShow();
        w.Projects()->OpenAndExpandContainer(S("Plant"), S("admin"), -1, S("adminpass1"));
        ASSERT_EQ(w.vSelectedContainer, S("Plant"));
        // A new project opens on Quick Setup; the second run where the first left it.
        EXPECT_EQ(w.vSelectedMenu, 2);
        const tWizardSettings& wz = store.Container.at(0)->Settings.System.LocalSettings.Wizard;
        if (run == 0) {
            EXPECT_EQ(wz.WizardPage, 1);
            // Offline, then Next twice: page 1 to 1000 to 1001.
            Ctl<QRadioButton>(&w, "rbtnOffline")->click();
            for (int i = 0; i < 2; ++i)
                Ctl<QPushButton>(&w, "btnWizardNext")->click();
            EXPECT_EQ(wz.WizardPage, 1001);
        } else {
            EXPECT_EQ(wz.WizardPage, 1001);
            EXPECT_EQ(wz.SetupMode, 1);
            EXPECT_STREQ(w.HostedView()->metaObject()->className(), "TfrmNetwork");
        }
        // Nothing is left pending in either run, because each wizard move is saved at once.
        EXPECT_FALSE(wz.Status.Changed);
    }
}

// ---- the pictures of docs/screenshots ------------------------------------------------------------

TEST_F(Wizard, ScreenshotsOfEveryWizardPage)
{
    const QString dir = ScreenshotDir();
    // Screenshots are taken only when a directory is given.
    if (dir.isEmpty())
        GTEST_SKIP() << "KX_SCREENSHOT_DIR is not set";
    store.Container[0]->Diag.System.Serialnum.value = S("KX00000001");
    store.Container[0]->Diag.System.Version.value = S("1.4.2");
    w->show();
    // The USB status as the status timer finds it without a device.
    w->Updates()->CheckSWUpdate = false;
    // An empty adapter list, so every page shows the state with no device.
    w->Online()->AdapterSource = [](tNetworkInterfaceList& _list) {
        _list.clear();
        return true;
    };
    auto* panel = w->findChild<QWidget*>(S("pnlContentPanel"));
    ASSERT_TRUE(panel);
    const struct
    {
        int Page;
        const char* Name;
        const char* English; // a text that must be translated
    } pages[] = {{1, "setupmode", "Select your Setup Mode"},
                 {120, "nat", "Select the NAT Mode"},
                 {100, "transfer-learn", "Connect your Device to your USB Port on your Computer"},
                 {130, "transfer-save", "Save your Settings onto the Memory of the Device."},
                 {1040, "transfer-upload", "Upload your Configuration to your Device"}};
    // The English text is expected only in the EN run, which shows that DE translates it.
    for (const char* lang : {"EN", "DE"}) {
        SetLanguage(S(lang));
        // Lets pending events, such as the relabelling after a language change, finish before the
        // pages are checked.
        Settle();
        w->Online()->TimerStatusTimer();
        for (const auto& p : pages) {
            ShowWizardOn(p.Page);
            Settle();
            bool found = false;
            for (QLabel* l : w->HostedView()->findChildren<QLabel*>())
                found = found || l->text() == S(p.English);
            EXPECT_EQ(found, S(lang) == S("EN")) << p.Name << " " << lang;
            // For example, dir/wizard-nat-de.png.
            const QString file = dir + S("/wizard-") + S(p.Name) + S("-") + S(lang).toLower() + S(".png");
            // Only the content panel is saved, not the whole window.
            EXPECT_TRUE(panel->grab().save(file)) << file.toStdString();
        }
    }
}
