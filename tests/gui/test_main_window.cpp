// The main window on a temporary program data folder: start-up, project tree, language switch,
// event-log panel, event-log files, program settings and the stop question.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "i18n/u_language.h"
#include "project/u_projectsession.h"
#include "shell/u_eventlogpanel.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "shell/u_treecontroller.h"
#include "shell/u_updatescontroller.h"
#include "store/u_container.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// Each test gets its own temporary program data folder, which is dropped together with the
// fixture.
class MainWindowTest : public tGuiTest
{
protected:
    tTempDataFolder data;
};

// One page node that every project is expected to hold: a suffix appended to the project name to
// form its key, the menu id, its depth in the tree, and its English caption.
struct tExpectedNode
{
    const char* Suffix;
    int MenuId;
    int Level;
    const char* English;
};
// The test counts the nodes below each project against this table's size, so adding or removing a
// page node requires a row here. The "Simple-NAT " suffix keeps its trailing blank, because keys
// are matched exactly.
const tExpectedNode kNodes[] = {
    {"Start", 1, 1, "Start"},
    {"Quick Setup", 2, 2, "Quick Setup"},
    {"Settings", 100, 1, "Settings"},
    {"Operationmode", 101, 2, "Operation mode"},
    {"Interfaces", 102, 2, "Interfaces"},
    {"NAT", 103, 2, "NAT"},
    {"SNAT", 1031, 3, "SNAT"},
    {"Simple-NAT ", 1032, 3, "Simple NAT"},
    {"Network-NAT", 1033, 3, "Network NAT"},
    {"DNAT", 1034, 3, "DNAT"},
    {"Packetfilter", 104, 2, "Packet filter"},
    {"Filtermode", 1041, 3, "Filter mode"},
    {"Rules", 1042, 3, "Rules"},
    {"Routes", 105, 2, "Routes"},
    {"System", 106, 2, "System"},
    {"Access", 1061, 3, "Access"},
    {"Time", 1062, 3, "Time"},
    {"Syslog", 1064, 3, "Syslog"},
    {"NetCap", 1065, 3, "NetCap"},
    {"Diagnosis", 200, 1, "Diagnosis"},
    {"Loggings", 201, 2, "Loggings"},
    {"History", 300, 1, "Device history"},
};

// A main window whose project store answers the login: every project opens for "admin".
class TfrmMainOpening : public TfrmMain
{
public:
    using TfrmMain::TfrmMain;
    // Opened counts the calls to OpenContainer; UnsavedChanges is what ProjectHasUnsavedChanges
    // returns for every project; Saved records, in order, the index of each project passed to
    // SaveProjectChanges.
    int Opened = 0;
    bool UnsavedChanges = false;
    QList<int> Saved;

protected:
    // Every login is answered at once with fixed credentials and succeeds, so no dialog comes up.
    bool GetUserAndPW(const QString&, QString& _user, QString& _password) override
    {
        _user = QStringLiteral("admin");
        _password = QStringLiteral("secret12");
        return true;
    }
    // The name must exist in the store, since its index is used without a check. Setting
    // Configured to "yes" makes the project open on its Start page.
    tOpenResult OpenContainer(const QString& _name, const QString&, const QString& _user) override
    {
        ++Opened;
        // As the store does: the project remembers who opened it. These projects are configured
        // already, so they open on their Start page.
        tSetSystem& s = Store()->Container[Store()->GetContainerIdxByName(_name)]->Settings.System;
        s.LiveSettings.user = _user;
        s.ExtraSets.Configured.value = QStringLiteral("yes");
        return tOpenResult::Opened;
    }
    bool ProjectHasUnsavedChanges(int) const override { return UnsavedChanges; }
    bool SaveProjectChanges(int _idx) override
    {
        Saved << _idx;
        return true;
    }
};

// A main window whose login is always cancelled.
class TfrmMainCancelling : public TfrmMain
{
public:
    using TfrmMain::TfrmMain;
    // Counts how often a login was asked for.
    int Asked = 0;

protected:
    // Returning false acts as a cancelled login.
    bool GetUserAndPW(const QString&, QString&, QString&) override
    {
        ++Asked;
        return false;
    }
};

// The node is scrolled into view first: for an item outside the viewport, visualItemRect gives a
// point off the viewport and the click would miss.
void ClickNode(TProjectTree* _tree, QTreeWidgetItem* _node)
{
    _tree->scrollToItem(_node);
    QTest::mouseClick(_tree->viewport(), Qt::LeftButton, {}, _tree->visualItemRect(_node).center());
}
} // namespace

// Two projects are listed as locked top-level nodes, each with every page node of kNodes below it;
// nothing is selected and no dialog is shown.
TEST_F(MainWindowTest, StartListsLockedProjectsWithAllPageNodes)
{
    data.AddProject(QStringLiteral("Plant A"));
    data.AddProject(QStringLiteral("Lab B"));
    TfrmContainer store;
    // The "/Beta" argument is what sets BetaFlag.
    TfrmMain w(&store, data.Args() << QStringLiteral("/Beta"));
    w.show();

    // The start creates all four subfolders of the data folder.
    for (const char* sub : {"projects", "updates", "events", "settings"})
        EXPECT_TRUE(QDir(data.Path() + QLatin1Char('/') + QLatin1String(sub)).exists()) << sub;
    EXPECT_TRUE(w.BetaFlag);
    EXPECT_EQ(w.MinPasswordLength, 8);
    // -1 and an empty name mean that no menu and no project are selected.
    EXPECT_EQ(w.vSelectedMenu, -1);
    EXPECT_TRUE(w.vSelectedContainer.isEmpty());
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());

    auto* tree = w.findChild<TProjectTree*>(QStringLiteral("tvContainer2"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->columnCount(), 2);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    for (const QString& name : {QStringLiteral("Plant A"), QStringLiteral("Lab B")}) {
        QTreeWidgetItem* project = tree->FindByKey(name);
        ASSERT_NE(project, nullptr) << name.toStdString();
        EXPECT_EQ(project->text(0), name);
        EXPECT_EQ(TProjectTree::MenuId(project), 0);
        EXPECT_EQ(TProjectTree::IconName(project), QStringLiteral("bmpItem_locked"));
        EXPECT_TRUE(project->isFirstColumnSpanned());
        int count = 0;
        // The iterator runs past the project into the nodes of the next project, so the loop stops
        // at the first node whose ProjectNode is another project. The count includes the project
        // itself: 1 + 22 = 23.
        for (QTreeWidgetItemIterator it(project); *it && TProjectTree::ProjectNode(*it) == project; ++it)
            ++count;
        EXPECT_EQ(count, 1 + int(std::size(kNodes)));
        for (const tExpectedNode& n : kNodes) {
            QTreeWidgetItem* node = tree->FindByKey(name + QLatin1String(n.Suffix));
            ASSERT_NE(node, nullptr) << n.Suffix;
            EXPECT_EQ(TProjectTree::MenuId(node), n.MenuId) << n.Suffix;
            EXPECT_EQ(TProjectTree::Level(node), n.Level) << n.Suffix;
            EXPECT_EQ(TProjectTree::ProjectName(node), name);
            EXPECT_EQ(node->text(0), QLatin1String(n.English)) << n.Suffix;
            EXPECT_TRUE(node->text(1).isEmpty());
            EXPECT_FALSE(node->icon(0).isNull()) << n.Suffix;
        }
        // The simple NAT key ends with a blank.
        EXPECT_EQ(tree->FindByKey(name + QStringLiteral("Simple-NAT")), nullptr);
    }
    // A project's key finds the top-level item itself, not a copy or a child.
    EXPECT_EQ(tree->FindByKey(QStringLiteral("Plant A")),
              tree->topLevelItem(tree->indexOfTopLevelItem(tree->FindByKey(QStringLiteral("Plant A")))));
    // The content panel stays hidden while no project is selected.
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("pnlContentPanel"))->isHidden());

    // Every project reports its connection's lines to the device log.
    ASSERT_TRUE(store.Container.at(0)->DeviceMessage);
    store.Container.at(0)->DeviceMessage(QStringLiteral("10.0.0.1"), QStringLiteral("connected"));
    ASSERT_EQ(w.EventLogs().Device.Rows().size(), 1);
    EXPECT_EQ(w.EventLogs().Device.Rows().at(0).at(2), QStringLiteral("connected"));
}

// With no projects in the data folder, the window still starts and shows an empty tree.
TEST_F(MainWindowTest, EmptyDataFolderStartsWithoutProjects)
{
    TfrmContainer store;
    TfrmMain w(&store, data.Args());
    w.show();
    EXPECT_EQ(w.Tree()->topLevelItemCount(), 0);
    EXPECT_EQ(store.ContainerCount, 0);
    EXPECT_TRUE(w.isVisible());
}

// Switching the language relabels page nodes, menus, actions, tooltips and the event-log tab at
// once, while project names keep their text.
TEST_F(MainWindowTest, LanguageSwitchChangesTreeAndMenusAtOnce)
{
    data.AddProject(QStringLiteral("P1"));
    TfrmContainer store;
    TfrmMain w(&store, data.Args());
    w.show();
    TProjectTree* tree = w.Tree();
    auto* file = w.findChild<QMenu*>(QStringLiteral("mnuFile"));
    auto* expand = w.findChild<QAction*>(QStringLiteral("mITContainer_Expand"));
    auto* popupOnline = w.findChild<QAction*>(QStringLiteral("pmITDevice_GoOnline"));
    auto* connect = w.findChild<QAction*>(QStringLiteral("tbtnConnect"));
    // All four lookups must succeed before their texts are read.
    ASSERT_TRUE(file && expand && popupOnline && connect);
    EXPECT_EQ(file->title(), QStringLiteral("&File"));
    EXPECT_EQ(connect->toolTip(), QStringLiteral("Go Online to Device"));

    // The expected texts for one language, read as UTF-8 because the German ones contain non-ASCII
    // letters.
    struct tCase
    {
        const char* Lang;
        const char* Settings;
        const char* Interfaces;
        const char* File;
        const char* Expand;
        const char* Online;
        const char* Tip;
        const char* Tab;
    };
    const tCase cases[] = {
        {"DE", "Einstellungen", "Schnittstellen", "&Datei", "Alle aufklappen", "Online gehen",
         "Mit dem Gerät online gehen", "Protokoll"},
        {"EN", "Settings", "Interfaces", "&File", "Expand all", "Go Online", "Go Online to Device",
         "Logging"},
    };
    // German first and English last, so the loop also checks that switching back restores the
    // English texts. Settle lets pending events run before the checks.
    for (const tCase& c : cases) {
        ASSERT_TRUE(SetLanguage(QLatin1String(c.Lang)));
        Settle();
        EXPECT_EQ(CurrentLanguage(), QLatin1String(c.Lang));
        EXPECT_EQ(tree->FindByKey(QStringLiteral("P1Settings"))->text(0), QString::fromUtf8(c.Settings));
        EXPECT_EQ(tree->FindByKey(QStringLiteral("P1Interfaces"))->text(0), QString::fromUtf8(c.Interfaces));
        // The project node keeps its name in every language.
        EXPECT_EQ(tree->FindByKey(QStringLiteral("P1"))->text(0), QStringLiteral("P1"));
        EXPECT_EQ(file->title(), QString::fromUtf8(c.File));
        EXPECT_EQ(expand->text(), QString::fromUtf8(c.Expand));
        EXPECT_EQ(popupOnline->text(), QString::fromUtf8(c.Online));
        EXPECT_EQ(connect->toolTip(), QString::fromUtf8(c.Tip));
        auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("pcEventLog"));
        EXPECT_EQ(tabs->tabText(0), QString::fromUtf8(c.Tab));
    }
}

// The event-log panel starts folded at 25 pixels. The fold button toggles between 25 and the saved
// height, and its image follows the state.
TEST_F(MainWindowTest, EventLogPanelFoldsTo25AndBack)
{
    // A project, so that no new-project dialog comes up while events run.
    data.AddProject(QStringLiteral("P1"));
    TfrmContainer store;
    TfrmMain w(&store, data.Args());
    // A fixed window size gives room for an unfolded height above 25.
    w.resize(1100, 760);
    w.show();
    TfrmEventLogPanel* panel = w.EventLogPanel();
    auto* fold = w.findChild<QToolButton*>(QStringLiteral("btnPnlBottomPullDownUp"));
    ASSERT_NE(fold, nullptr);
    // The fold happens only after layout, so the height is polled rather than read once.
    ASSERT_TRUE(WaitFor([&] { return panel->height() == 25; }));
    EXPECT_EQ(panel->FoldImage(), QStringLiteral("menupullup"));
    // pnlBottomHeightSaved holds the height that unfolding returns to; it must exceed the folded
    // 25.
    const int saved = panel->pnlBottomHeightSaved;
    EXPECT_GT(saved, 25);

    fold->click();
    EXPECT_EQ(panel->height(), saved);
    EXPECT_EQ(panel->FoldImage(), QStringLiteral("menupulldown"));
    fold->click();
    EXPECT_EQ(panel->height(), 25);
    EXPECT_EQ(panel->FoldImage(), QStringLiteral("menupullup"));

    // Dragging the splitter up unfolds the panel and turns the image.
    auto* split = w.findChild<QSplitter*>(QStringLiteral("splMain"));
    // handle(1) is the splitter handle between the first and second widgets; dragging it 120
    // pixels up makes the bottom panel taller.
    QWidget* handle = split->handle(1);
    const QPoint start(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    QTest::mouseMove(handle, start - QPoint(0, 120));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start - QPoint(0, 120));
    EXPECT_GT(panel->height(), 25);
    EXPECT_EQ(panel->FoldImage(), QStringLiteral("menupulldown"));
    const int dragged = panel->height();
    fold->click();
    EXPECT_EQ(panel->height(), 25);
    // Folding after a drag stores the dragged height as the one to return to.
    EXPECT_EQ(panel->pnlBottomHeightSaved, dragged);
}

TEST_F(MainWindowTest, EventLogFilesSurviveARestart)
{
    // The message holds quotes and a semicolon, so the file must quote and escape it to read it
    // back as one field.
    const QString message = QStringLiteral("sent \"show info\"; got 3 lines");
    {
        TfrmContainer store;
        TfrmMain w(&store, data.Args());
        w.show();
        w.CallBackDeviceMessage(QStringLiteral("192.168.0.1"), message);
        w.EventLogs().AddLoggingRow(QStringLiteral("Plant A"), QStringLiteral("all changes saved"));
        auto* table = w.findChild<QTableView*>(QStringLiteral("tvDevice"));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->model()->rowCount(), 1);
        EXPECT_EQ(table->model()->index(0, 2).data().toString(), message);
        EXPECT_EQ(table->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Message"));
        EXPECT_TRUE(w.close());
    }
    const QByteArray onDisk = data.ReadFile(QStringLiteral("events/device.log"));
    // Inner quotes are doubled and the whole field is quoted: sent ""show info""; got 3 lines.
    EXPECT_TRUE(onDisk.contains("\"sent \"\"show info\"\"; got 3 lines\"")) << onDisk.constData();

    // A fresh window on the same folder loads both logs back: the address in column 1 and the
    // message in column 2 for the device log, and the text in column 3 for the logging log.
    TfrmContainer store;
    TfrmMain w(&store, data.Args());
    w.show();
    ASSERT_EQ(w.EventLogs().Device.Rows().size(), 1);
    EXPECT_EQ(w.EventLogs().Device.Rows().at(0).at(1), QStringLiteral("192.168.0.1"));
    EXPECT_EQ(w.EventLogs().Device.Rows().at(0).at(2), message);
    ASSERT_EQ(w.EventLogs().Logging.Rows().size(), 1);
    EXPECT_EQ(w.EventLogs().Logging.Rows().at(0).at(3), QStringLiteral("all changes saved"));
    auto* table = w.findChild<QTableView*>(QStringLiteral("tvLogging"));
    EXPECT_EQ(table->model()->rowCount(), 1);
}

// After a restart both pages of the event log open at their newest row, the Device page too,
// which is not shown at start; new rows are followed while the end is in sight.
TEST_F(MainWindowTest, EventLogPagesOpenAtTheNewestRow)
{
    // Writes 300 rows to each log in the format the window reads back: quoted fields separated by
    // semicolons, each row ending in CRLF. The second field runs i % 60, so i = 61 gives 1.
    QByteArray device, logging;
    for (int i = 1; i <= 300; ++i) {
        device += QStringLiteral("\"01.02.2026/10:00:%1\";\"192.168.0.1\";\"reply %2\"\r\n")
                      .arg(i % 60)
                      .arg(i)
                      .toUtf8();
        logging += QStringLiteral("\"01.02.2026/10:00:%1\";\"user\";\"Plant A\";\"saved %2\"\r\n")
                       .arg(i % 60)
                       .arg(i)
                       .toUtf8();
    }
    data.WriteFile(QStringLiteral("events/device.log"), device);
    data.WriteFile(QStringLiteral("events/logging.log"), logging);
    data.AddProject(QStringLiteral("P1"));
    TfrmContainer store;
    TfrmMain w(&store, data.Args());
    w.resize(1000, 700);
    w.show();
    Settle();
    // Unfolded by the person, as the panel starts folded.
    w.EventLogPanel()->SetPanelHeight(200);
    ASSERT_TRUE(WaitFor([&] { return w.EventLogPanel()->height() == 200; }));
    auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("pcEventLog"));
    ASSERT_NE(tabs, nullptr);
    for (const char* name : {"tvLogging", "tvDevice"}) {
        SCOPED_TRACE(name);
        auto* table = w.findChild<QTableView*>(QLatin1String(name));
        ASSERT_NE(table, nullptr);
        // Each tab is shown in turn; tvDevice comes second, as it is not the page shown at start.
        tabs->setCurrentWidget(table->parentWidget());
        Settle();
        // The start may log a row of its own.
        const int rows = table->model()->rowCount();
        // At least 300 rows, since the start may log a row of its own.
        ASSERT_GE(rows, 300);
        QScrollBar* bar = table->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        // The scroll bar is at its end, and the newest row lies at least partly inside the
        // viewport.
        EXPECT_EQ(bar->value(), bar->maximum());
        const QModelIndex newest = table->model()->index(rows - 1, 0);
        EXPECT_TRUE(table->viewport()->rect().intersects(table->visualRect(newest)));
    }
    // A new row is followed; scrolled up, the view stays where it is.
    QScrollBar* bar = w.findChild<QTableView*>(QStringLiteral("tvDevice"))->verticalScrollBar();
    // With the view at the end, a new row keeps it at the end.
    w.CallBackDeviceMessage(QStringLiteral("192.168.0.1"), QStringLiteral("newest"));
    Settle();
    EXPECT_EQ(bar->value(), bar->maximum());
    // Scrolled up to 10, the view stays there while a row is added.
    bar->setValue(10);
    w.CallBackDeviceMessage(QStringLiteral("192.168.0.1"), QStringLiteral("newer"));
    Settle();
    EXPECT_EQ(bar->value(), 10);
}

// The first start writes "1" for the update check and "EN" for the language. A second start
// applies the values found, and does not rewrite the existing settings folder.
TEST_F(MainWindowTest, ProgramSettingsWrittenOnFirstStartAndAppliedOnNext)
{
    {
        TfrmContainer store;
        TfrmMain w(&store, data.Args());
        w.show();
        EXPECT_TRUE(w.Updates()->CheckSWUpdate);
    }
    EXPECT_EQ(data.ReadFile(QStringLiteral("settings/autoupdate.cfg")), QByteArray("1"));
    EXPECT_EQ(data.ReadFile(QStringLiteral("settings/language.cfg")), QByteArray("EN"));

    // German and no update check, with a project so the tree shows translated nodes.
    data.WriteFile(QStringLiteral("settings/language.cfg"), "DE");
    data.WriteFile(QStringLiteral("settings/autoupdate.cfg"), "0");
    data.AddProject(QStringLiteral("P1"));
    TfrmContainer store;
    TfrmMain w(&store, data.Args());
    w.show();
    EXPECT_EQ(CurrentLanguage(), QStringLiteral("DE"));
    EXPECT_FALSE(w.Updates()->CheckSWUpdate);
    EXPECT_EQ(w.Tree()->FindByKey(QStringLiteral("P1Diagnosis"))->text(0), QStringLiteral("Diagnose"));
    EXPECT_EQ(w.findChild<QMenu*>(QStringLiteral("mnuEdit"))->title(), QStringLiteral("&Bearbeiten"));
    // An existing settings folder is not rewritten.
    EXPECT_EQ(data.ReadFile(QStringLiteral("settings/autoupdate.cfg")), QByteArray("0"));
}

// A plain file stands where the data folder's parent should be, so creating the data folder fails;
// one error message comes for the data folder and one for each subfolder.
TEST_F(MainWindowTest, FolderThatCannotBeCreatedIsReported)
{
    // A plain file where the data folder should go: no folder below it can be made.
    data.WriteFile(QStringLiteral("blocker"), "x");
    const QString main = data.Path() + QStringLiteral("/blocker/data");
    // Six OK answers cover at least the five error messages; any spare answers do no harm here.
    QueueAnswers(mrOk, 6);
    TfrmContainer store;
    TfrmMain w(&store, {QStringLiteral("kxmanager"), QStringLiteral("--data-dir"), main});
    w.show();
    const auto& calls = TfrmMessage::Calls();
    ASSERT_GE(calls.size(), 5);
    // The failures are reported in this order: the data folder first, then updates, events,
    // projects and settings.
    const QStringList order = {main, main + QStringLiteral("/updates"), main + QStringLiteral("/events"),
                               main + QStringLiteral("/projects"), main + QStringLiteral("/settings")};
    for (int i = 0; i < order.size(); ++i) {
        EXPECT_EQ(calls.at(i).Message, QStringLiteral("Failed to create Directory : ") + order.at(i));
        // Each message offers only an OK button.
        EXPECT_EQ(calls.at(i).DlgButtons, int(mbOK));
    }
    // The window starts anyway, with no projects.
    EXPECT_EQ(w.Tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindowTest, WideRightsOfAnOlderDataFolderAreCutAtStartAndLogged)
{
    // As an older version left it: folders 0755, files 0644.
    const mode_t oldMask = ::umask(022);
    data.AddBareProject(QStringLiteral("P1"));
    data.WriteFile(QStringLiteral("projects/P1/settings.cfg"), "x");
    ::chmod(QFile::encodeName(data.Path()).constData(), 0755);
    // Returns only the permission bits, or 0 when stat fails, so a missing path fails the rights
    // checks instead of passing them.
    auto mode = [this](const char* _relative) {
        struct stat st;
        const QString path = data.Path() + QLatin1Char('/') + QLatin1String(_relative);
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
    };
    ASSERT_EQ(mode("projects/P1"), 0755u);
    ASSERT_EQ(mode("projects/P1/settings.cfg"), 0644u);
    {
        TfrmContainer store;
        TfrmMain w(&store, data.Args());
        w.show();
        // The data folder, projects, P1, name.cnt and settings.cfg.
        const QString expected = QStringLiteral("Access to 5 files and folders in the data folder ") +
                                 QDir::cleanPath(data.Path()) +
                                 QStringLiteral(" was restricted to the owner.");
        ASSERT_EQ(w.EventLogs().Logging.Rows().size(), 1);
        EXPECT_EQ(w.EventLogs().Logging.Rows().at(0).at(3), expected);
        EXPECT_TRUE(w.close());
    }
    ::umask(oldMask);
    // The empty path stands for the data folder itself.
    for (const char* d : {"", "projects", "projects/P1", "events", "settings"})
        EXPECT_EQ(mode(d), 0700u) << d;
    for (const char* f :
         {"projects/P1/settings.cfg", "projects/P1/name.cnt", "events/logging.log", "settings/language.cfg"})
        EXPECT_EQ(mode(f), 0600u) << f;

    // Nothing left to cut: no second row.
    TfrmContainer store;
    TfrmMain w(&store, data.Args());
    w.show();
    // The second start finds nothing to cut and logs nothing new; the single row is the one loaded
    // from the log file.
    EXPECT_EQ(w.EventLogs().Logging.Rows().size(), 1);
}

// Without unsaved changes, closing asks nothing. With them, Cancel keeps the window open and Yes
// saves every project before it closes.
TEST_F(MainWindowTest, StopAsksOnlyWithUnsavedChanges)
{
    data.AddProject(QStringLiteral("P1"));
    data.AddProject(QStringLiteral("P2"));
    TfrmContainer store;
    TfrmMainOpening w(&store, data.Args());
    w.show();

    // FormCloseQuery allows the stop and shows no dialog.
    EXPECT_TRUE(w.FormCloseQuery());
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());

    w.UnsavedChanges = true;
    TfrmMessage::QueueAnswer(mrCancel);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    const auto& q = TfrmMessage::Calls().at(0);
    EXPECT_EQ(
        q.Message,
        QStringLiteral("There are unsaved changes. Would you like to save all changes of every Project?"));
    // The question offers Yes, No and Cancel, with Yes as the default.
    EXPECT_EQ(q.DlgButtons, int(mbYesNoCancel));
    EXPECT_EQ(q.DefaultButton, int(mbYes));
    EXPECT_TRUE(w.Saved.isEmpty());

    TfrmMessage::QueueAnswer(mrYes);
    EXPECT_TRUE(w.close());
    // Both projects are saved, in index order, and the device log file exists after the stop.
    EXPECT_EQ(w.Saved, (QList<int>{0, 1}));
    EXPECT_TRUE(QFile::exists(data.Path() + QStringLiteral("/events/device.log")));
}

// Because the login is cancelled, clicking or keyboard input leaves the project locked, collapsed
// and unselected.
TEST_F(MainWindowTest, LockedProjectStaysLockedWithoutLogin)
{
    data.AddProject(QStringLiteral("P1"));
    TfrmContainer store;
    TfrmMainCancelling w(&store, data.Args());
    w.show();
    TProjectTree* tree = w.Tree();
    QTreeWidgetItem* p1 = tree->FindByKey(QStringLiteral("P1"));
    // Getting the focus alone asks nothing.
    tree->setFocus(Qt::OtherFocusReason);
    Settle();
    EXPECT_EQ(w.Asked, 0);
    EXPECT_EQ(tree->currentItem(), nullptr);
    // One click asks once. After the cancel, nothing is current, the project stays collapsed and
    // locked, and no view is hosted.
    ClickNode(tree, p1);
    EXPECT_EQ(w.Asked, 1);
    EXPECT_EQ(tree->currentItem(), nullptr);
    EXPECT_FALSE(p1->isExpanded());
    EXPECT_EQ(TProjectTree::IconName(p1), QStringLiteral("bmpItem_locked"));
    EXPECT_TRUE(w.vSelectedContainer.isEmpty());
    EXPECT_EQ(w.HostedView(), nullptr);

    // The keyboard asks the same question.
    tree->setFocus();
    // Down and Right do not select or expand the locked project either.
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Right);
    EXPECT_EQ(tree->currentItem(), nullptr);
    EXPECT_FALSE(p1->isExpanded());
}

// A click opens P2 once and shows its Start page. Page nodes and ShowContainerOnPanel then switch
// pages by menu id without opening the project again.
TEST_F(MainWindowTest, OpeningFromTreeShowsPagesByMenuId)
{
    data.AddProject(QStringLiteral("P1"));
    data.AddProject(QStringLiteral("P2"));
    TfrmContainer store;
    TfrmMainOpening w(&store, data.Args());
    w.show();
    TProjectTree* tree = w.Tree();
    QTreeWidgetItem* p2 = tree->FindByKey(QStringLiteral("P2"));
    ClickNode(tree, p2);
    EXPECT_EQ(w.Opened, 1);
    EXPECT_EQ(TProjectTree::IconName(p2), QStringLiteral("bmpItem_unlocked"));
    EXPECT_TRUE(p2->isExpanded());
    EXPECT_EQ(tree->currentItem(), p2);
    EXPECT_EQ(w.vSelectedContainer, QStringLiteral("P2"));
    // vSelectedGlobalIndex is the row the tree reports for the project node.
    EXPECT_EQ(w.vSelectedGlobalIndex, tree->NodeRow(p2));
    EXPECT_EQ(w.SelectedProjectIndex(), store.GetContainerIdxByName(QStringLiteral("P2")));
    EXPECT_EQ(w.vSelectedMenu, 1);
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("pnlContentPanel"))->isHidden());
    // The description shows the user that OpenContainer stored in the project.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblDescription"))->text(),
              QStringLiteral("Device: P2, User: admin"));
    auto* title = w.findChild<QLabel*>(QStringLiteral("lblPlaceholderTitle"));
    ASSERT_NE(title, nullptr);
    // The start page and the operation mode have their views: the view's caption is the title.
    ASSERT_NE(w.HostedView(), nullptr);
    EXPECT_EQ(w.HostedView()->windowTitle(), QStringLiteral("Start"));

    // A page node of the open project shows its page; the project is not opened again.
    ClickNode(tree, tree->FindByKey(QStringLiteral("P2Settings")));
    EXPECT_EQ(w.vSelectedMenu, 100);
    EXPECT_EQ(w.vSelectedMenuLevel, 1);
    EXPECT_EQ(w.HostedView()->windowTitle(), QStringLiteral("Operation mode"));
    EXPECT_EQ(w.Opened, 1);

    struct tCase
    {
        int Menu;
        const char* Title; // nullptr: no page
    };
    // Each menu id with the expected title; 0 and 106 both show "Device Information", and 7 shows
    // no page, so no view is hosted.
    const tCase cases[] = {
        {0, "Device Information"}, {2, "Wizard Setupmode"}, {102, "Interfaces"},         {103, "SNAT"},
        {1032, "Simple NAT"},      {104, "Packet filter"},  {106, "Device Information"}, {200, "Diagnosis"},
        {201, "Loggings"},         {1065, "Networklist"},   {1042, "Packet Filter"},     {7, nullptr}};
    const int idx = store.GetContainerIdxByName(QStringLiteral("P2"));
    for (const tCase& c : cases) {
        // vSelectedMenu takes the given id even when no page exists for it.
        w.ShowContainerOnPanel(idx, 2, c.Menu);
        EXPECT_EQ(w.vSelectedMenu, c.Menu);
        if (c.Title) {
            ASSERT_NE(w.HostedView(), nullptr) << c.Menu;
            EXPECT_EQ(w.HostedView()->parentWidget(), w.ContentArea());
            // A page whose view is built shows that view (its caption), the others the placeholder.
            const QString shown = w.HostedView()->objectName() == QLatin1String("frmPlaceholder")
                                      ? title->text()
                                      : w.HostedView()->windowTitle();
            EXPECT_EQ(shown, QLatin1String(c.Title)) << c.Menu;
        } else {
            EXPECT_EQ(w.HostedView(), nullptr) << c.Menu;
        }
    }

    // The keyboard moves to the next page node and shows its page.
    tree->setCurrentItem(p2);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentItem(), tree->FindByKey(QStringLiteral("P2Start")));
    EXPECT_EQ(w.vSelectedMenu, 1);

    // Long operations disable menus, tree, toolbar and content together.
    w.ControlForm(false);
    EXPECT_FALSE(w.findChild<QMenu*>(QStringLiteral("mnuFile"))->menuAction()->isEnabled());
    EXPECT_FALSE(w.findChild<QMenu*>(QStringLiteral("mnuEdit"))->menuAction()->isEnabled());
    EXPECT_TRUE(w.findChild<QMenu*>(QStringLiteral("mnuDevice"))->menuAction()->isEnabled());
    EXPECT_FALSE(tree->isEnabled());
    EXPECT_FALSE(w.tbMain->isEnabled());
    w.ControlForm(true);
    EXPECT_TRUE(tree->isEnabled());
    EXPECT_TRUE(w.findChild<QMenu*>(QStringLiteral("mnuFile"))->menuAction()->isEnabled());

    // Expand all and Collapse all work on the focused node and everything below it.
    tree->setCurrentItem(p2);
    // Expand all works from the current node: every node below P2 that has children ends up
    // expanded.
    w.mITContainer_ExpandClick();
    for (QTreeWidgetItemIterator it(p2); *it && TProjectTree::ProjectNode(*it) == p2; ++it) {
        if ((*it)->childCount() > 0) {
            EXPECT_TRUE((*it)->isExpanded()) << TProjectTree::Key(*it).toStdString();
        }
    }
    // Collapse all closes P2 and the nodes below it, such as NAT.
    w.mITContainer_CollapseClick();
    EXPECT_FALSE(p2->isExpanded());
    EXPECT_FALSE(tree->FindByKey(QStringLiteral("P2NAT"))->isExpanded());

    // Close locks the project again and clears the selection.
    w.mITContainer_CloseClick();
    EXPECT_EQ(TProjectTree::IconName(p2), QStringLiteral("bmpItem_locked"));
    EXPECT_TRUE(w.vSelectedContainer.isEmpty());
    EXPECT_EQ(w.vSelectedMenu, -1);
    EXPECT_EQ(w.vSelectedGlobalIndex, -1);
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("pnlContentPanel"))->isHidden());
    EXPECT_EQ(w.HostedView(), nullptr);
}

// OpenAndExpandContainer always makes the Start node current. A menu of -1 shows menu 0, and 102
// shows 102. Opening the second project leaves the first one open.
TEST_F(MainWindowTest, OpenAndExpandContainerSelectsStartNode)
{
    data.AddProject(QStringLiteral("P1"));
    data.AddProject(QStringLiteral("P2"));
    TfrmContainer store;
    TfrmMainOpening w(&store, data.Args());
    w.show();
    TProjectTree* tree = w.Tree();
    struct tCase
    {
        const char* Project;
        int Menu;
        int Shown;
    };
    for (const tCase& c : {tCase{"P1", -1, 0}, tCase{"P2", 102, 102}}) {
        const QString name = QLatin1String(c.Project);
        w.Projects()->OpenAndExpandContainer(name, QStringLiteral("operator"), c.Menu,
                                             QStringLiteral("secret12"));
        QTreeWidgetItem* node = tree->FindByKey(name);
        EXPECT_EQ(TProjectTree::IconName(node), QStringLiteral("bmpItem_unlocked"));
        EXPECT_TRUE(node->isExpanded());
        EXPECT_EQ(tree->currentItem(), tree->FindByKey(name + QStringLiteral("Start")));
        EXPECT_EQ(w.vSelectedContainer, name);
        EXPECT_EQ(w.vSelectedMenu, c.Shown);
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblDescription"))->text(),
                  QStringLiteral("Device: ") + name + QStringLiteral(", User: operator"));
    }
    // Both stay open; only the selection moved.
    EXPECT_EQ(TProjectTree::IconName(tree->FindByKey(QStringLiteral("P1"))),
              QStringLiteral("bmpItem_unlocked"));
}

// Delete is disabled without a selected project. Calling the handler anyway shows one information
// message and deletes nothing.
TEST_F(MainWindowTest, DeleteWithoutSelectionExplains)
{
    data.AddProject(QStringLiteral("P1"));
    TfrmContainer store;
    TfrmMain w(&store, data.Args());
    w.show();
    // The button is off without a selected project; reached anyway, the handler explains.
    EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("tbtnDeleteContainer"))->isEnabled());
    TfrmMessage::QueueAnswer(mrOk);
    w.tbtnDeleteContainerClick();
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_EQ(TfrmMessage::Calls().at(0).Message,
              QStringLiteral("You must select a Device before deleting it."));
    EXPECT_EQ(TfrmMessage::Calls().at(0).DlgType, int(mtInformation));
}
