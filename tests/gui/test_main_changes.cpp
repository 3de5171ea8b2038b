// The main window's change status against kxdevice on the loopback address: which commands each
// project user may use with and without a connection, the disabled and status-marked page nodes,
// and the change report (apply at once, save with and without writing the device's flash, exit).
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "project/u_projectsession.h"
#include "settings/u_compare.h"
#include "shell/u_changescontroller.h"
#include "shell/u_enablingcontroller.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "shell/u_treecontroller.h"
#include "store/u_container.h"
#include "support/kx_main_online.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

// Helpers on the online main window fixture for project p1; each enabling check is made after a
// panel-status report, which is what recomputes the commands and nodes.
class MainChanges : public tMainOnlineTest<TfrmMainOnline>
{
protected:
    // A command is found by object name, as an action or as a menu's action; a name that matches
    // neither fails the test and counts as disabled, so a renamed command cannot compare equal by
    // accident.
    bool On(const char* _name)
    {
        if (auto* a = w->findChild<QAction*>(QLatin1String(_name)))
            return a->isEnabled();
        if (auto* m = w->findChild<QMenu*>(QLatin1String(_name)))
            return m->menuAction()->isEnabled();
        ADD_FAILURE() << "no command " << _name;
        return false;
    }
    // Tree keys are the project name followed by the node's suffix, e.g. "p1" and "Rules" give
    // "p1Rules".
    QTreeWidgetItem* Node(const char* _suffix)
    {
        return w->Tree()->FindByKey(S("p1") + QLatin1String(_suffix));
    }
    // The callbacks take the store index of the project, not its name.
    int Idx() { return store.GetContainerIdxByName(S("p1")); }
    // Column 3 of each event-log row is the message; the apply test shows that column 0 holds the
    // time, column 1 the OS user and column 2 the project.
    QStringList LogMessages()
    {
        QStringList out;
        for (const QStringList& row : w->EventLogs().Logging.Rows())
            out << row.value(3);
        return out;
    }
    // An edit of the device area as a view makes it: value, flag, and the report.
    void EditDescription(const QString& _text)
    {
        // The value, the area's Changed flag and the report together are what a view produces;
        // without the flag, save would stay disabled.
        tSetSystem& s = Project().Settings.System;
        s.Device.Description.value = _text;
        s.Device.Status.Changed = true;
        w->CallBackSettingsChanged(Idx(), tActionChanges{cUpdatePanelStatus}, QString());
    }
};

// The test fills these from the user and the connection: A for admin, W for admin or operator, R
// for viewer, F for factoryreset, C when connected.
struct tRights
{
    bool A, W, R, F, C;
};

// All toolbar, main-menu and pop-up names of one command, with the rule that decides whether they
// are enabled.
struct tCommand
{
    std::vector<const char*> Names;
    std::function<bool(const tRights&)> Enabled;
};

// Toolbar buttons, main-menu and pop-up entries of one command follow the same rule.
const std::vector<tCommand>& Commands()
{
    // Built once and shared by both tests' passes over every user, mode and connection state.
    static const std::vector<tCommand> table = {
        {{"mITContainer_New", "pmITContainer_New", "tbtnNewContainer", "mITContainer_Open", "mnuImport",
          "pmnuImport", "mITImport_Project", "pmITImport_Project", "mITContainer_Close",
          "pmITContainer_Close", "tbtnDisConnect", "mITDevice_GoOffline", "pmITDevice_GoOffline"},
         [](const tRights&) {
             return true;
         }},
        {{"pmITContainer_Open"},
         [](const tRights& r) {
             // The pop-up open entry is disabled while connected; with nothing selected, the test
             // expects it enabled.
             return !r.C;
         }},
        {{"mITContainer_Expand", "mITContainer_Collapse", "pmITContainer_Expand", "pmITContainer_Collapse"},
         [](const tRights& r) {
             return r.W || r.R;
         }},
        {{"tbtnDeleteContainer", "mITContainer_Delete", "pmITContainer_Delete", "mITContainer_Duplicate",
          "pmITContainer_Duplicate", "mnuExport", "mITExport_Project", "pmITExport_Project",
          "mITExport_Configuration", "pmITExport_Configuration", "mITImport_Configuration",
          "pmITImport_Configuration", "tbtnUpload", "mITDevice_Upload", "pmITDevice_Upload"},
         [](const tRights& r) {
             return r.W;
         }},
        {{"tbtnDownload", "mITDevice_Download", "pmITDevice_Download"},
         [](const tRights& r) {
             return r.W || r.R;
         }},
        {{"tbtnConnect", "mITDevice_GoOnline", "pmITDevice_GoOnline"},
         [](const tRights& r) {
             // Going online is also open to factoryreset, which can do nothing else but reset.
             return r.W || r.R || r.F;
         }},
        {{"mITDevice_FactoryReset", "pmITDevice_FactoryReset"},
         [](const tRights& r) {
             // Factory reset is given to admin and factoryreset, not to operator.
             return r.A || r.F;
         }},
        {{"mITDevice_Reboot", "pmITDevice_Reboot"},
         [](const tRights& r) {
             return r.C;
         }},
        {{"mITDevice_FirmwareUpdate", "pmITDevice_FirmwareUpdate"},
         [](const tRights& r) {
             // A firmware update needs write rights and a connection.
             return r.W && r.C;
         }},
        // Nothing changed in any case of the table.
        {{"tbtnSaveDeviceSettings", "mITContainer_Save", "tbtnDeleteDeviceSettings"},
         [](const tRights&) {
             // No case changes anything, so save and discard are disabled throughout.
             return false;
         }},
    };
    return table;
}

} // namespace

// Closing first leaves nothing selected; only the listed entries may be enabled then, and every
// other command in the table is checked as disabled.
TEST_F(MainChanges, CommandsAndNodesFollowUserConnectionAndMode)
{
    // Nothing selected: only new, open and importing a project.
    w->mITContainer_CloseClick();
    const QStringList always = {S("mITContainer_New"),  S("pmITContainer_New"),  S("tbtnNewContainer"),
                                S("mITContainer_Open"), S("pmITContainer_Open"), S("mnuImport"),
                                S("pmnuImport"),        S("mITImport_Project"),  S("pmITImport_Project")};
    for (const tCommand& c : Commands())
        for (const char* name : c.Names)
            EXPECT_EQ(On(name), always.contains(QLatin1String(name))) << "nothing selected: " << name;
    // Opens p1 as admin; every later check runs against this selected project.
    w->Projects()->OpenAndExpandContainer(S("p1"), S("admin"), 1, S("secret12"));
    ASSERT_EQ(w->vSelectedContainer, S("p1"));

    tSetSystem& s = Project().Settings.System;
    // Per the checks below, the NAT and route nodes are disabled in bridge mode and for
    // factoryreset; the nodes of the second list are disabled only for factoryreset.
    const char* const natNodes[] = {"NAT", "SNAT", "Simple-NAT ", "Network-NAT", "DNAT", "Routes"};
    const char* const resetNodes[] = {"Settings", "Start", "Diagnosis", "Loggings", "Operationmode"};
    // The offline pass runs first, so going online happens once, between the two passes.
    for (const bool connected : {false, true}) {
        if (connected) {
            // Back to the device's state, as the admin: the copies are equal when going online.
            s.LiveSettings.user = S("admin");
            s.Mode = s_base->Mode;
            GoOnline();
            ASSERT_TRUE(Session().IsConnected()) << Shown();
        }
        for (const char* user : {"admin", "operator", "viewer", "factoryreset"}) {
            for (const char* mode : {"gateway", "bridge"}) {
                SCOPED_TRACE(std::string(user) + " " + mode + (connected ? " connected" : " offline"));
                s.LiveSettings.user = S(user);
                s.Mode.value = S(mode);
                // The report recomputes enabling after the user and mode have been changed in
                // place.
                w->CallBackSettingsChanged(Idx(), tActionChanges{cUpdatePanelStatus}, QString());
                const QString u = S(user);
                const tRights r{u == S("admin"), u == S("admin") || u == S("operator"), u == S("viewer"),
                                u == S("factoryreset"), connected};
                for (const tCommand& c : Commands())
                    for (const char* name : c.Names)
                        EXPECT_EQ(On(name), c.Enabled(r)) << name;
                const bool bridge = S(mode) == S("bridge");
                for (const char* n : natNodes)
                    EXPECT_EQ(Node(n)->isDisabled(), bridge || r.F) << n;
                for (const char* n : resetNodes)
                    EXPECT_EQ(Node(n)->isDisabled(), r.F) << n;
                EXPECT_FALSE(Node("Interfaces")->isDisabled() && !r.F);
                if (r.F) {
                    // For factoryreset, the Settings branch is also kept collapsed.
                    EXPECT_FALSE(Node("Settings")->isExpanded());
                }
                auto* connect = Ctl<QAction>(w.get(), "tbtnConnect");
                EXPECT_EQ(connect->isChecked(), connected);
                EXPECT_EQ(Ctl<QAction>(w.get(), "tbtnDisConnect")->isChecked(), !connected);
                // The connect button's status color and the project's status color take the same
                // value, one when connected and another when offline.
                EXPECT_EQ(connect->property("statusColor").value<QColor>().rgba(),
                          connected ? 0xFF00FF7Fu : 0xFF808080u);
                EXPECT_EQ(w->Enabling()->ProjectStatusColor(S("p1")).rgba(),
                          connected ? 0xFF00FF7Fu : 0xFF808080u);
                EXPECT_EQ(TProjectTree::StatusIconName(Node("Rules")),
                          S(connected ? "bmpItem_watch" : "bmpItem_ok"));
            }
        }
    }

    // Connected, as admin: a changed area says "changed", before "differs from the device".
    s.LiveSettings.user = S("admin");
    s.Mode.value = S("gateway");
    // A Differ flag marks the area's node and its parent Settings as differing, while another
    // area's node, Routes, keeps the connected mark.
    s.Packetfilter.WAN2LAN.Status.Differ = true;
    w->CallBackSettingsChanged(Idx(), tActionChanges{cUpdatePanelStatus}, QString());
    EXPECT_EQ(TProjectTree::StatusIconName(Node("Rules")), S("bmpItem_differ"));
    EXPECT_EQ(TProjectTree::StatusIconName(Node("Settings")), S("bmpItem_differ"));
    EXPECT_EQ(TProjectTree::StatusIconName(Node("Routes")), S("bmpItem_watch"));
    // Changed outranks Differ: the area, its page nodes and Settings all show attention, while the
    // unrelated System node stays at the connected mark.
    s.Packetfilter.WAN2LAN.Status.Changed = true;
    // The undo command follows the page on display, so a page is shown before the report that
    // offers it.
    w->ShowContainerOnPanel(Idx(), 3, 1042);
    w->CallBackSettingsChanged(Idx(), tActionChanges{cUpdatePanelStatus}, QString());
    for (const char* n : {"Rules", "Filtermode", "Packetfilter", "Settings"})
        EXPECT_EQ(TProjectTree::StatusIconName(Node(n)), S("bmpItem_attention")) << n;
    EXPECT_EQ(TProjectTree::StatusIconName(Node("System")), S("bmpItem_watch"));
    // Unsaved now: save, discard all and the page's undo are offered; another page's undo is not.
    for (const char* name : {"tbtnSaveDeviceSettings", "mITContainer_Save", "tbtnDeleteDeviceSettings",
                             "tbtnDeleteLastDeviceSettings"})
        EXPECT_TRUE(On(name)) << name;
    // After another page is shown, the previous page's undo is no longer offered.
    w->ShowContainerOnPanel(Idx(), 2, 105);
    w->CallBackSettingsChanged(Idx(), tActionChanges{cUpdatePanelStatus}, QString());
    EXPECT_FALSE(On("tbtnDeleteLastDeviceSettings"));

    // Edits going to the device only: the connect button turns dark orange.
    s.LiveSettings.changemode = tChangemodes{conline};
    w->CallBackSettingsChanged(Idx(), tActionChanges{cUpdatePanelStatus}, QString());
    EXPECT_EQ(Ctl<QAction>(w.get(), "tbtnConnect")->property("statusColor").value<QColor>().rgba(),
              0xFFFF8C00u);
    // Restores both change modes and clears the Changed flag set above.
    s.LiveSettings.changemode = tChangemodes{coffline, conline};
    s.Packetfilter.WAN2LAN.Status.Changed = false;
}

TEST_F(MainChanges, ChangedReportAppliesAtOnceAndChangeMenuShowsTheNamedPage)
{
    int applied = 0;
    // The hook stands in for the view's Apply and reports back through the same callback while the
    // first report is still running, as a real view does.
    w->cv_apply = [this, &applied] {
        ++applied;
        // The view's Apply reports back through the same callback while the first report runs.
        w->Changes()->SettingsChangedCallback()(S("p1"), tActionChanges{capplyed}, S("Time applied"));
    };
    // A changed report applies at once; the logged message is the one from the apply, not the
    // report's own text.
    w->Changes()->SettingsChangedCallback()(S("p1"), tActionChanges{cchanged}, S("ignored"));
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(LogMessages().last(), S("Time applied"));
    const QStringList row = w->EventLogs().Logging.Rows().last();
    EXPECT_EQ(row.at(2), S("p1"));
    EXPECT_EQ(row.at(1), tEventLog::OsUser());
    EXPECT_TRUE(row.at(0).contains(QLatin1Char('/')));
    // A local change applies at once too, so the counter reaches two.
    w->CallBackSettingsChanged(Idx(), tActionChanges{clocalchanged}, QString());
    EXPECT_EQ(applied, 2);

    Project().Settings.System.LocalSettings.TempSets.SetMenuByText = S("Operationmode");
    // The change-menu report selects the page named in the temporary settings, sets its menu
    // number and expands its parent node.
    w->CallBackSettingsChanged(Idx(), tActionChanges{cChangeMenu}, QString());
    EXPECT_EQ(w->vSelectedMenu, 101);
    EXPECT_EQ(w->Tree()->currentItem(), Node("Operationmode"));
    EXPECT_TRUE(Node("Settings")->isExpanded());
}

TEST_F(MainChanges, SaveOnlineWritesTheFlashFirstThenTheFilesOfflineOnlyTheFiles)
{
    // Offline: only the files.
    const QByteArray flashBefore = DeviceStartup();
    EditDescription(S("Offline edit"));
    // A changed local setting adds the second log line, so both saves are logged in order.
    Project().Settings.System.LocalSettings.Wizard.Status.Changed = true;
    Ctl<QAction>(w.get(), "tbtnSaveDeviceSettings")->trigger();
    EXPECT_EQ(LogMessages().mid(LogMessages().size() - 2),
              (QStringList{S("all changes saved"), S("local settings saved")}));
    EXPECT_TRUE(data.ReadFile(S("projects/p1/settings.cfg")).contains("Offline edit"));
    EXPECT_FALSE(GetSettingsChanged(Project().Settings));
    EXPECT_FALSE(GetLocalSettingsChanged(Project().Settings));
    // Saving also makes the backup match, so nothing counts as changed afterwards.
    EXPECT_EQ(Project().Settings.Backup.Device.Description.value, S("Offline edit"));
    EXPECT_EQ(DeviceStartup(), flashBefore);
    EXPECT_FALSE(On("tbtnSaveDeviceSettings"));

    // Online with both copies: the edit goes to the running configuration, Save puts it into the
    // flash and then into the files.
    w->Answer = tDifferChoice::Upload;
    TfrmMessage::QueueAnswer(mrNo); // flash after the upload of the choice
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    ASSERT_TRUE(Project().Settings.System.LiveSettings.changemode.Contains(conline));
    EditDescription(S("Online edit"));
    // Applying writes only the running configuration, which the next check shows is not yet in
    // flash.
    ASSERT_EQ(Session().ApplyArea(S("Device")), tApplyResult::Written);
    ASSERT_FALSE(DeviceStartup().contains("Online edit"));
    const int rows = LogMessages().size();
    // Old calls are cleared, so the last check sees only what this save asked: nothing.
    TfrmMessage::ClearCalls();
    Ctl<QAction>(w.get(), "tbtnSaveDeviceSettings")->trigger();
    // Online, the device's flash is written first, then the files.
    EXPECT_EQ(LogMessages().mid(rows),
              (QStringList{S("all changes saved on Device"), S("all changes saved")}));
    EXPECT_TRUE(DeviceStartup().contains("Online edit"));
    EXPECT_TRUE(data.ReadFile(S("projects/p1/settings.cfg")).contains("Online edit"));
    EXPECT_TRUE(Messages().isEmpty()) << Shown();
}

TEST_F(MainChanges, ExitSavesThroughTheChangeReport)
{
    EditDescription(S("Saved at exit"));
    TfrmMessage::QueueAnswer(mrYes);
    // With unsaved changes, closing asks once for all projects; the queued Yes saves them and lets
    // the window close.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(Messages(),
              QStringList{S("There are unsaved changes. Would you like to save all changes of every "
                            "Project?")});
    EXPECT_TRUE(data.ReadFile(S("projects/p1/settings.cfg")).contains("Saved at exit"));
    EXPECT_TRUE(LogMessages().contains(S("all changes saved")));
}
