// The main window's controllers, each alone: a host of the test's own stands in for the window, the
// store holds the projects the case needs, and the controller gets only the parts it works on.
#include "../support/kx_gui_support.h"
#include "../support/kx_loopback.h"
#include "dialogs/u_dlg_message.h"
#include "log/u_eventlog.h"
#include "project/u_projectsession.h"
#include "shell/u_changescontroller.h"
#include "shell/u_enablingcontroller.h"
#include "shell/u_filescontroller.h"
#include "shell/u_mainhost.h"
#include "shell/u_onlinecontroller.h"
#include "shell/u_projectsessions.h"
#include "shell/u_projecttree.h"
#include "shell/u_transfercontroller.h"
#include "shell/u_treecontroller.h"
#include "shell/u_updatescontroller.h"
#include "shell/u_wizardcontroller.h"
#include "store/u_container.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString S(const char* _utf8)
{
    return QString::fromUtf8(_utf8);
}

// The window as a controller sees it: the seams answer as the case says, and what the controller
// asks of the window is recorded.
class tTestHost : public tMainHost
{
public:
    explicit tTestHost(TfrmContainer& _store) : m_store(_store) {}

    bool Unsaved = false;
    bool PageValid = true;
    tOpenResult OpenAnswer = tOpenResult::Opened;
    QStringList Opened;
    QList<QList<int>> Shown; // {idx, level, menu} per ShowContainerOnPanel
    QList<tActionChanges> Reports;
    QList<bool> FormEnabled;
    int StartupChecks = 0;
    int PagesShown0 = 0;

    tOpenResult OpenContainer(const QString& _name, const QString&, const QString& _user) override
    {
        Opened << _name + QLatin1Char('/') + _user;
        if (OpenAnswer == tOpenResult::Opened)
            m_store.Container[m_store.GetContainerIdxByName(_name)]->Settings.System.LiveSettings.user =
                _user;
        return OpenAnswer;
    }
    bool ProjectHasUnsavedChanges(int) const override { return Unsaved; }
    bool PageInputValid(int) const override { return PageValid; }
    QString ProjectUser(int _idx) const override
    {
        return _idx >= 0 && _idx < m_store.Container.size()
                   ? m_store.Container.at(_idx)->Settings.System.LiveSettings.user
                   : QString();
    }
    void ShowContainerOnPanel(int _idx, int _level, int _menuidx) override
    {
        // As the window does: the selection names the project shown.
        Shown << QList<int>{_idx, _level, _menuidx};
        State->vSelectedContainer = m_store.Container.at(_idx)->Name;
        State->vSelectedMenu = _menuidx;
        State->vSelectedMenuLevel = _level;
    }
    void ShowPage(int _menuidx) override
    {
        if (_menuidx == 0)
            ++PagesShown0;
    }
    void CallBackSettingsChanged(int, tActionChanges _action, const QString&) override { Reports << _action; }
    void ControlForm(bool _enable) override { FormEnabled << _enable; }
    void RunStartupUpdateCheck() override { ++StartupChecks; }

    tMainState* State = nullptr;

private:
    TfrmContainer& m_store;
};

class MainControllers : public tGuiTest
{
protected:
    void SetUp() override
    {
        tGuiTest::SetUp();
        host.State = &state;
    }
    // A project in the store (not on disk), opened by _user.
    tProjectRecord& AddProject(const QString& _name, const QString& _user = S("admin"))
    {
        auto record = std::make_shared<tProjectRecord>();
        record->Name = _name;
        record->Settings.System.LiveSettings.user = _user;
        store.Container.append(record);
        return *record;
    }
    int Idx(const QString& _name) const { return store.GetContainerIdxByName(_name); }
    tMainContext Context() { return tMainContext{store, sessions, events, state}; }

    TfrmContainer store;
    TProjectSessions sessions{store, [](tProjectSession&) {
                                  return std::unique_ptr<IProjectQuestions>();
                              }};
    tEventLogs events;
    tMainState state;
    tTestHost host{store};
};

} // namespace

// ---- the tree ------------------------------------------------------------------------------------

TEST_F(MainControllers, TreeListsProjectsByNameAndOpensThemByName)
{
    AddProject(S("beta"));
    AddProject(S("Alpha"));
    AddProject(S("gamma")).State = tProjectState::Incomplete;
    TProjectTree tree;
    TTreeController ctl(Context(), host, &tree);
    ctl.LoadContainersToTreeView();
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    QStringList order;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        order << TProjectTree::ProjectName(tree.topLevelItem(i));
    EXPECT_EQ(order, (QStringList{S("Alpha"), S("beta"), S("gamma")}));
    EXPECT_TRUE(TProjectTree::IsIncomplete(tree.topLevelItem(2)));

    // Opened on the device overview: selected by name, its node unlocked, a session made.
    ctl.OpenAndExpandContainer(S("beta"), S("viewer"), 0, QString());
    EXPECT_EQ(host.Opened, QStringList{S("beta/viewer")});
    EXPECT_EQ(state.vSelectedContainer, S("beta"));
    ASSERT_EQ(host.Shown.size(), 1);
    EXPECT_EQ(host.Shown.first(), (QList<int>{Idx(S("beta")), 0, 0}));
    EXPECT_EQ(TProjectTree::IconName(tree.FindByKey(S("beta"))), S("bmpItem_unlocked"));
    EXPECT_EQ(ctl.OpenUsers().value(S("beta")), S("viewer"));
    EXPECT_NE(sessions.Find(S("beta")), nullptr);

    // A project put before it in the list moves its place, not the selection.
    AddProject(S("aardvark"));
    store.Container.move(store.Container.size() - 1, 0);
    ctl.RebuildTreeKeepingOpen();
    EXPECT_EQ(state.vSelectedContainer, S("beta"));
    EXPECT_EQ(Context().SelectedIdx(), 1);
    EXPECT_EQ(TProjectTree::IconName(tree.FindByKey(S("beta"))), S("bmpItem_unlocked"));
    EXPECT_EQ(TProjectTree::IconName(tree.FindByKey(S("aardvark"))), S("bmpItem_locked"));

    // A refused opening leaves the project closed and the selection where it was.
    host.OpenAnswer = tOpenResult::WrongPassword;
    ctl.OpenAndExpandContainer(S("Alpha"), S("admin"), 0, QString());
    EXPECT_FALSE(ctl.OpenUsers().contains(S("Alpha")));
    EXPECT_EQ(sessions.Find(S("Alpha")), nullptr);
    EXPECT_EQ(state.vSelectedContainer, S("beta"));
}

// The guard keeps a page whose checks refuse it, and selects that page's node again: the node of
// the page left, whichever page it is.
TEST_F(MainControllers, TreeGuardSelectsThePageLeftAgainByItsId)
{
    AddProject(S("p1"));
    TProjectTree tree;
    TTreeController ctl(Context(), host, &tree);
    ctl.LoadContainersToTreeView();
    const struct
    {
        int Menu;
        int Level;
        const char* Node;
    } cases[] = {{1062, 3, "Time"}, {102, 2, "Interfaces"}, {0, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Menu);
        ctl.OpenAndExpandContainer(S("p1"), S("admin"), c.Menu, QString());
        ASSERT_EQ(state.vSelectedMenu, c.Menu);
        QTreeWidgetItem* left = tree.FindByKey(S("p1") + S(c.Node));
        ASSERT_TRUE(left);
        EXPECT_EQ(ctl.PageNode(S("p1"), c.Menu), left);
        tree.setCurrentItem(nullptr);

        host.Unsaved = true;
        host.PageValid = false;
        bool can = true;
        ctl.tvContainer2BeforeExpandNode(tree.FindByKey(S("p1Routes")), can);
        EXPECT_FALSE(can);
        EXPECT_EQ(state.vSelectedMenu, c.Menu);
        EXPECT_EQ(tree.currentItem(), left);

        // Valid, the page may be left.
        host.PageValid = true;
        ctl.tvContainer2BeforeExpandNode(tree.FindByKey(S("p1Routes")), can);
        EXPECT_TRUE(can);
        EXPECT_EQ(state.vSelectedMenu, 105);
        host.Unsaved = false;
    }
}

// ---- change status and enabling ------------------------------------------------------------------

TEST_F(MainControllers, EnablingFollowsTheUserAndTheProjectState)
{
    tProjectRecord& p = AddProject(S("p1"));
    TProjectTree tree;
    tree.LoadProjects({S("p1")});
    QWidget commands;
    const char* names[] = {"tbtnSaveDeviceSettings",
                           "tbtnDeleteDeviceSettings",
                           "mITContainer_Delete",
                           "mITContainer_Expand",
                           "tbtnConnect",
                           "tbtnDisConnect",
                           "tbtnUpload",
                           "mITDevice_Reboot",
                           "mITContainer_New"};
    for (const char* n : names)
        (new QAction(&commands))->setObjectName(S(n));
    QProgressBar activity(&commands);
    TEnablingController ctl(Context(), host, &commands, &tree, nullptr, &activity);
    const auto on = [&commands](const char* _name) {
        return commands.findChild<QAction*>(S(_name))->isEnabled();
    };

    const struct
    {
        const char* User; // nullptr: nothing selected
        bool Unsaved;
        bool Save, Discard, Delete, Expand, Connect, Upload, Reboot;
    } cases[] = {
        {nullptr, true, false, false, false, false, false, false, false},
        {"admin", false, false, false, true, true, true, true, false},
        {"admin", true, true, true, true, true, true, true, false},
        {"viewer", false, false, false, false, true, true, false, false},
        {"factoryreset", false, false, false, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.User ? c.User : "none");
        state.vSelectedContainer = c.User ? S("p1") : QString();
        p.Settings.System.LiveSettings.user = c.User ? S(c.User) : QString();
        host.Unsaved = c.Unsaved;
        ctl.StatusUpdateContainerButtonBar();
        EXPECT_TRUE(on("mITContainer_New"));
        EXPECT_EQ(on("tbtnSaveDeviceSettings"), c.Save);
        EXPECT_EQ(on("tbtnDeleteDeviceSettings"), c.Discard);
        EXPECT_EQ(on("mITContainer_Delete"), c.Delete);
        EXPECT_EQ(on("mITContainer_Expand"), c.Expand);
        EXPECT_EQ(on("tbtnConnect"), c.Connect);
        EXPECT_EQ(on("tbtnUpload"), c.Upload);
        EXPECT_EQ(on("mITDevice_Reboot"), c.Reboot); // offline: never
        EXPECT_EQ(on("tbtnDisConnect"), c.User != nullptr);
        EXPECT_TRUE(commands.findChild<QAction*>(S("tbtnDisConnect"))->isChecked());
        EXPECT_TRUE(activity.isHidden());
    }

    // The nodes: a changed area marks its page, a bridge disables the NAT pages.
    state.vSelectedContainer = S("p1");
    p.Settings.System.LiveSettings.user = S("admin");
    p.Settings.System.Network.Status.Changed = true;
    p.Settings.System.Mode.value = S("bridge");
    ctl.UpdateNodeStatus();
    EXPECT_EQ(TProjectTree::StatusIconName(tree.FindByKey(S("p1Interfaces"))), S("bmpItem_attention"));
    EXPECT_EQ(TProjectTree::StatusIconName(tree.FindByKey(S("p1Time"))), S("bmpItem_ok"));
    EXPECT_TRUE(tree.FindByKey(S("p1NAT"))->isDisabled());
    EXPECT_FALSE(tree.FindByKey(S("p1Time"))->isDisabled());
    EXPECT_EQ(ctl.ProjectStatusColor(S("p1")).rgba(), 0xFF808080u);
}

TEST_F(MainControllers, ChangeReportAppliesLogsAndSavesLocalSettingsInItsOrder)
{
    tTempDataFolder data;
    data.AddProject(S("p1"));
    state.Folders = tDataFolders::FromMain(data.Path());
    AddProject(S("p1"));
    TChangesController ctl(Context(), host);
    int applied = 0;
    state.cv_apply = [&applied] {
        ++applied;
    };

    ctl.CallBackSettingsChanged(Idx(S("p1")), tActionChanges{cchanged, capplyed}, S("Time applied"));
    EXPECT_EQ(applied, 1);
    ASSERT_FALSE(events.Logging.Rows().isEmpty());
    EXPECT_EQ(events.Logging.Rows().last().at(2), S("p1"));
    EXPECT_EQ(events.Logging.Rows().last().value(3), S("Time applied"));

    // The report bound for a view names its project; one for a project gone does nothing but apply.
    ctl.SettingsChangedCallback()(S("p1"), tActionChanges{clocalsaved}, QString());
    ASSERT_EQ(host.Reports.size(), 1);
    EXPECT_TRUE(host.Reports.first().Contains(clocalsaved));
    ctl.CallBackSettingsChanged(Idx(S("p1")), tActionChanges{clocalsaved}, QString());
    EXPECT_EQ(events.Logging.Rows().last().value(3), S("local settings saved"));
    EXPECT_TRUE(QFileInfo::exists(data.Path() + S("/projects/p1/local.cfg")));
    const int rows = events.Logging.Rows().size();
    ctl.CallBackSettingsChanged(-1, tActionChanges{cchanged, capplyed}, S("lost"));
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(events.Logging.Rows().size(), rows);
}

// ---- online and transfer -------------------------------------------------------------------------

TEST_F(MainControllers, OnlineStatusTimersShowTheUsbAdapterAndTheSelectedConnection)
{
    QLabel usb;
    QProgressBar activity;
    activity.setRange(0, 10);
    TOnlineController ctl(Context(), host, &usb, &activity);
    const struct
    {
        const char* Name;
        const char* Address;
        bool Read;
        const char* Text;
        bool OfferDriver;
    } cases[] = {
        {"eth0", "192.168.1.5", true, "No Device connected to your USB Interface", true},
        {"USB KORVEX", "192.168.0.10", true, "Device is connected to your USB Interface 192.168.0.10", false},
        {"USB KORVEX", "0.0.0.0", true,
         "Device is connected to your USB Interface, but no IP Address submitted yet.", false},
        {"", "", false, "No Device connected to your USB Interface", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        ctl.AdapterSource = [&c](tNetworkInterfaceList& _list) {
            tNetworkInterface a;
            a.Adaptername = S(c.Name);
            a.Description = S(c.Name);
            a.AddrIP = S(c.Address);
            _list.append(a);
            return c.Read;
        };
        ctl.TimerStatusTimer();
        EXPECT_EQ(usb.text(), S(c.Text));
        EXPECT_EQ(ctl.DisplayInstallUSBDriverButton, c.OfferDriver);
    }
    // Each tick runs the start's update check (which runs once itself).
    EXPECT_EQ(host.StartupChecks, 4);

    // Nothing selected (or not connected): the activity bar rests hidden.
    activity.setValue(4);
    ctl.TimerStatusOnlineTimer();
    EXPECT_EQ(activity.value(), 0);
    EXPECT_TRUE(activity.isHidden());
}

TEST_F(MainControllers, OnlineAndTransferRefuseProjectsThatAreNotOpen)
{
    QLabel usb;
    QProgressBar activity;
    AddProject(S("p1"));
    TOnlineController online(Context(), host, &usb, &activity);
    TTransferController transfers(Context(), host, online);
    const int idx = Idx(S("p1"));
    EXPECT_EQ(online.ConnectAndGetOnline(idx), tGoOnlineResult::NoProject);
    EXPECT_EQ(online.ConnectAndGetOnline(7), tGoOnlineResult::NoProject);
    EXPECT_EQ(online.DisConnectFromDevice(idx), tGoOfflineResult::NoProject);
    bool ran = false;
    EXPECT_FALSE(online.WithConnection(idx, [&ran] { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(transfers.UploadToDevice(idx), tUploadResult::NoProject);
    EXPECT_EQ(transfers.DownloadFromDevice(idx, true, false, false), tDownloadResult::NoProject);
    EXPECT_EQ(transfers.WriteToFlash(-1), tMaintenanceResult::NoProject);
    EXPECT_TRUE(host.FormEnabled.isEmpty());
    EXPECT_TRUE(Messages().isEmpty()) << Shown();

    // Open: going online asks for the interface first; without a choice nothing is tried or told,
    // and the window is held only meanwhile.
    sessions.Open(S("p1"));
    EXPECT_EQ(online.ConnectAndGetOnline(idx), tGoOnlineResult::Cancelled);
    EXPECT_FALSE(sessions.IsConnected(S("p1")));
    EXPECT_TRUE(Messages().isEmpty()) << Shown();
    EXPECT_EQ(host.FormEnabled, (QList<bool>{false, true}));
}

// ---- the wizard ----------------------------------------------------------------------------------

TEST_F(MainControllers, WizardBackAndNextMoveThePageKeptInLocalSettings)
{
    tProjectRecord& p = AddProject(S("p1"));
    tWizardSettings& wz = p.Settings.System.LocalSettings.Wizard;
    QWidget panel;
    QPushButton back(&panel);
    QPushButton next(&panel);
    TWizardController ctl(Context(), host, &panel, &back, &next);
    state.vSelectedContainer = S("p1");
    state.vSelectedMenu = 2;
    state.vSelectedMenuLevel = 2;

    // Back and Next where the page offers them, on the wizard's pages only.
    const struct
    {
        int Page;
        bool Back;
        bool Next;
    } shown[] = {{1, false, true}, {1020, true, true}, {1040, true, false}};
    for (const auto& c : shown) {
        wz.WizardPage = c.Page;
        ctl.UpdateWizardButtons();
        EXPECT_FALSE(panel.isHidden()) << c.Page;
        EXPECT_EQ(!back.isHidden(), c.Back) << c.Page;
        EXPECT_EQ(!next.isHidden(), c.Next) << c.Page;
    }

    // Back from the packet filter page of the offline path, simple NAT: the simple NAT page, shown
    // and kept (the local settings' save is reported).
    wz.WizardPage = 1020;
    wz.NATMode = 0;
    back.click();
    EXPECT_EQ(wz.WizardPage, 1011);
    EXPECT_TRUE(wz.Status.Changed);
    ASSERT_EQ(host.Shown.size(), 1);
    EXPECT_EQ(host.Shown.first(), (QList<int>{Idx(S("p1")), 2, 2}));
    ASSERT_EQ(host.Reports.size(), 1);
    EXPECT_TRUE(host.Reports.first().Contains(clocalsaved));
    // Next from the NAT pages turns SNAT on for the answers of the LAN hosts.
    next.click();
    EXPECT_EQ(wz.WizardPage, 1020);
    EXPECT_EQ(p.Settings.System.NAT.SNAT.WAN2LAN.value, S("active"));

    // Another page: neither moves, and the buttons go.
    state.vSelectedMenu = 0;
    back.click();
    EXPECT_EQ(wz.WizardPage, 1020);
    ctl.UpdateWizardButtons();
    EXPECT_TRUE(panel.isHidden());

    // A viewer is told and gets the device overview.
    state.vSelectedMenu = 2;
    p.Settings.System.LiveSettings.user = S("viewer");
    TfrmMessage::QueueAnswer(mrOk);
    ctl.ShowWizard();
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(state.vSelectedMenu, 0);
    EXPECT_EQ(host.PagesShown0, 1);
}

// ---- project files in and out --------------------------------------------------------------------

// Nothing selected, nothing exported or imported; a configuration goes only into a project whose
// user may change it, refused before any file is asked for.
TEST_F(MainControllers, FilesRefuseAConfigurationImportForWhoMayNotChangeIt)
{
    AddProject(S("p1"), S("viewer"));
    TFilesController ctl(Context(), host);
    ctl.ExportProject();
    ctl.ExportConfig();
    ctl.ImportConfig();
    EXPECT_TRUE(Messages().isEmpty()) << Shown();

    state.vSelectedContainer = S("p1");
    TfrmMessage::QueueAnswer(mrOk);
    ctl.ImportConfig();
    EXPECT_EQ(Messages(),
              QStringList{S("Your User may not change the Configuration of this Project. Import is "
                            "aborted.")});
}

// ---- updates -------------------------------------------------------------------------------------

TEST_F(MainControllers, UpdateCheckTellsAnUnreachableServerOnceAndTheStartCheckRunsOnceQuietly)
{
    tTempDataFolder data;
    state.Folders = tDataFolders::FromMain(data.Path());
    const QByteArray url = qgetenv("KX_UPDATE_URL");
    qputenv("KX_UPDATE_URL", S("https://127.0.0.1:%1").arg(kxtest::FreePort()).toUtf8());
    TUpdatesController ctl(Context(), host);

    ctl.CheckSWUpdate = true;
    ctl.RunStartupUpdateCheck();
    EXPECT_FALSE(ctl.CheckSWUpdate);
    EXPECT_TRUE(Messages().isEmpty()) << Shown();

    TfrmMessage::QueueAnswer(mrOk);
    TfrmMessage::QueueAnswer(mrOk);
    ctl.CheckUpdatesClick();
    EXPECT_EQ(Messages(), QStringList{S("There was no response from the Updateserver. Please check your "
                                        "Internet connectivity or local Firewall!")});
    TfrmMessage::ClearQueue();
    // Without a project there is no device to update.
    bool rebooted = true;
    EXPECT_FALSE(ctl.UpdateDevice(0, &rebooted));
    EXPECT_FALSE(rebooted);
    qputenv("KX_UPDATE_URL", url);
}
