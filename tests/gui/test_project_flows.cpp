// Whole project flows through the real main window on temporary program data folders, with the
// dialogs answered by the tests: new project at start, opening from the tree, duplicate, export and
// import of projects and configurations, refused archives, delete. Key generation is slow, so the
// suite creates two projects once ("Plant" with the admin password "adminpass1" and its copy
// "Plant1") and every test works with them or with a copy of the data folder.
#include "../support/kx_files.h"
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_open_project.h"
#include "dialogs/u_newcontainer.h"
#include "i18n/u_language.h"
#include "io/u_textfile.h"
#include "settings/u_settings_io.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "shell/u_treecontroller.h"
#include "store/u_container.h"
#include "store/u_zip.h"
#include "widgets/u_filedialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

// UTF-8 literals to QString, so non-ASCII texts arrive intact.
QString S(const char* _utf8)
{
    return QString::fromUtf8(_utf8);
}

// Fills the new-project dialog and presses OK; the ignore box spares the mouse data.
void FillNewProject(TfrmNewContainer* _dlg, const QString& _name, const QString& _pw, bool _noPassword)
{
    // An empty name keeps the dialog's proposal; this is how the duplicate in setup ends up as
    // "Plant1".
    if (!_name.isEmpty())
        Ctl<QLineEdit>(_dlg, "edtName")->setText(_name);
    // The same text goes into both password fields, so a flow that uses this helper never fails on
    // a mismatch.
    Ctl<QCheckBox>(_dlg, "cbxNoPassword")->setChecked(_noPassword);
    Ctl<QLineEdit>(_dlg, "edtPassword")->setText(_pw);
    Ctl<QLineEdit>(_dlg, "edtRepeatPassword")->setText(_pw);
    Ctl<QCheckBox>(_dlg, "cbxIgnoreRandom")->setChecked(true);
    Ctl<QPushButton>(_dlg, "btnOK")->click();
}

// Chooses the user in the open-project dialog, types the password and presses OK.
void Login(Tfrm_OpenProject* _dlg, const QString& _user, const QString& _pw)
{
    auto* user = Ctl<QComboBox>(_dlg, "cbxUser");
    // findText gives -1 for a user that is not in the list, and setCurrentIndex(-1) leaves no user
    // chosen.
    user->setCurrentIndex(user->findText(_user));
    Ctl<QLineEdit>(_dlg, "edtPassword")->setText(_pw);
    Ctl<QPushButton>(_dlg, "btnOK")->click();
}

void ClickNode(TProjectTree* _tree, QTreeWidgetItem* _node)
{
    // Scrolling first keeps the item inside the viewport. visualItemRect is in viewport
    // coordinates, which is why the click goes to viewport() and not to the tree.
    _tree->scrollToItem(_node);
    QTest::mouseClick(_tree->viewport(), Qt::LeftButton, {}, _tree->visualItemRect(_node).center());
}

void Trigger(QWidget* _w, const char* _action)
{
    Ctl<QAction>(_w, _action)->trigger();
}

QString Description(QWidget* _w)
{
    return Ctl<QLabel>(_w, "lblDescription")->text();
}

// The placeholder's title, or the caption of the page's view where that view is built.
QString PageTitle(TfrmMain& _w)
{
    if (!_w.HostedView())
        return QString();
    // A page that has not been built shows a placeholder, and that placeholder's label carries the
    // title. findChild searches the view's children recursively.
    const QLabel* placeholder = _w.HostedView()->findChild<QLabel*>(S("lblPlaceholderTitle"));
    return placeholder ? placeholder->text() : _w.HostedView()->windowTitle();
}

// A main window whose login answers come from the test, bypassing the dialog's own check, so that
// the store's refusals reach the window.
class TfrmMainLogin : public TfrmMain
{
public:
    using TfrmMain::TfrmMain;
    QString User;
    QString Password;

protected:
    // Returns true with the test's user and password every time, so the window goes on to ask the
    // store, and the store's refusal messages are what the test then checks.
    bool GetUserAndPW(const QString&, QString& _user, QString& _password) override
    {
        _user = User;
        _password = Password;
        return true;
    }
};

struct tSuite
{
    tTempDataFolder Data;
    QString Projects;
    // Start on the empty data folder.
    bool DialogAtStart = false;
    QString NewProposal;
    QString NodeIcon;
    // Starts at -1, so a setup that stops early fails the menu check.
    int ShownMenu = -1;
    QString ShownTitle;
    QString ShownDescription;
    QString USBStatusName;
    bool USBStatusInStatusBar = false;
    bool ProgressIsSink = false;
    bool EnabledAfterCreate = false;
    // Duplicate of the open project.
    QString DupProposal;
    QString DupDescription;
    QString CopyIcon;
    QString SelectedAfterDup;
    QStringList SetupMessages;
};
tSuite* g = nullptr;

class ProjectFlows : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        g = new tSuite;
        g->Projects = g->Data.Path() + S("/projects");
        SetLanguage(S("EN"));
        TfrmMessage::ClearCalls();
        // Twenty OK answers cover any message box that the start, the creation and the duplication
        // might raise. SetupMessages records what appeared.
        QueueAnswers(mrOk, 20);

        TfrmContainer store;
        // Args points the window at the temporary data folder, which is still empty at this point.
        TfrmMain w(&store, g->Data.Args());
        w.resize(1100, 760);
        // This is the window's own dialog. The callback must be set before show(), because showing
        // the window on an empty folder raises the dialog.
        TfrmNewContainer* dlg = w.frmNewContainer;
        WhenShown(dlg, [dlg] {
            g->DialogAtStart = true;
            g->NewProposal = Ctl<QLineEdit>(dlg, "edtName")->text();
            Ctl<QLineEdit>(dlg, "edtDescription")->setText(S("Line 4"));
            FillNewProject(dlg, S("Plant"), S("adminpass1"), false);
        });
        w.show();
        // The creation runs as part of the start, so the test waits until the window has a project
        // selected, that is, until the new project is open.
        WaitFor([&] { return !w.vSelectedContainer.isEmpty(); });
        if (QTreeWidgetItem* node = w.Tree()->FindByKey(S("Plant")))
            g->NodeIcon = TProjectTree::IconName(node);
        g->ShownMenu = w.vSelectedMenu;
        g->ShownTitle = PageTitle(w);
        g->ShownDescription = Description(&w);
        if (auto* usb = w.findChild<QLabel*>(S("lblUSBStatus"))) {
            g->USBStatusName = usb->objectName();
            // The 3-second status timer may already have filled it in on a slow machine.
            g->USBStatusInStatusBar = w.statusBar()->isAncestorOf(usb);
        }
        g->ProgressIsSink = w.frmProgress != nullptr;
        // The window is disabled only while the keys are made.
        g->EnabledAfterCreate = w.Tree()->isEnabled() && w.tbMain->isEnabled();

        // The copy of the open project; no password for its admin.
        WhenShown(dlg, [dlg] {
            g->DupProposal = Ctl<QLineEdit>(dlg, "edtName")->text();
            g->DupDescription = Ctl<QLineEdit>(dlg, "edtDescription")->text();
            FillNewProject(dlg, QString(), QString(), true);
        });
        // Duplicates the open Plant through the window's action, with the same dialog now filled
        // by the second callback.
        Trigger(&w, "mITContainer_Duplicate");
        if (QTreeWidgetItem* copy = w.Tree()->FindByKey(S("Plant1")))
            g->CopyIcon = TProjectTree::IconName(copy);
        // The window keeps Plant selected; the copy is only added to the tree, and it stays
        // locked.
        g->SelectedAfterDup = w.vSelectedContainer;
        g->SetupMessages = Messages();
        ForgetMessages();
    }
    static void TearDownTestSuite()
    {
        delete g;
        g = nullptr;
    }
    void SetUp() override
    {
        ForgetMessages();
        // File dialog answers and calls are kept across tests. Clearing them here stops an answer
        // left over from a failed test from being taken by the next test's first dialog.
        TFileDialog::ClearQueue();
        TFileDialog::ClearCalls();
        SetLanguage(S("EN"));
        Settle();
    }
    void TearDown() override
    {
        ForgetMessages();
        TFileDialog::ClearQueue();
    }
    // Any message is answered with OK unless a test queues otherwise.
    static void AnswerOk(int _n = 20) { QueueAnswers(mrOk, _n); }
};

} // namespace

TEST_F(ProjectFlows, EmptyDataFolderCreatesTheFirstProjectAndOpensItAsAdmin)
{
    EXPECT_TRUE(g->DialogAtStart);
    EXPECT_EQ(g->NewProposal, S("zqKORVEX1"));
    EXPECT_TRUE(g->SetupMessages.isEmpty()) << g->SetupMessages.join(S(" | ")).toStdString();
    // bmpItem_unlocked marks a project that is open in this window; bmpItem_locked marks one that
    // is not.
    EXPECT_EQ(g->NodeIcon, S("bmpItem_unlocked"));
    // A new, unconfigured project opens for admin on menu 2, the setup wizard. Once configured it
    // opens on menu 1, as the last test shows.
    EXPECT_EQ(g->ShownMenu, 2);
    EXPECT_EQ(g->ShownTitle, S("Wizard Setupmode"));
    EXPECT_EQ(g->ShownDescription, S("Device: Plant, User: admin"));
    EXPECT_EQ(g->Data.ReadFile(S("projects/Plant/name.cnt")), QByteArray("Plant"));
    // The status bar keeps a place for the USB state.
    EXPECT_EQ(g->USBStatusName, S("lblUSBStatus"));
    EXPECT_TRUE(g->USBStatusInStatusBar);
    EXPECT_TRUE(g->ProgressIsSink);
    EXPECT_TRUE(g->EnabledAfterCreate);
}

TEST_F(ProjectFlows, DuplicateProposesNameAndDescriptionAndStaysLocked)
{
    EXPECT_EQ(g->DupProposal, S("Plant1"));
    EXPECT_EQ(g->DupDescription, S("Copy of Line 4"));
    EXPECT_EQ(g->CopyIcon, S("bmpItem_locked"));
    EXPECT_EQ(g->SelectedAfterDup, S("Plant"));
    EXPECT_TRUE(QFileInfo::exists(g->Projects + S("/Plant1/name.cnt")));
}

TEST_F(ProjectFlows, LockedProjectAsksForThePassword)
{
    AnswerOk();
    TfrmContainer store;
    TfrmMain w(&store, g->Data.Args());
    w.resize(1100, 760);
    w.show();
    TProjectTree* tree = w.Tree();
    QTreeWidgetItem* plant = tree->FindByKey(S("Plant"));
    ASSERT_NE(plant, nullptr);
    // This new window has not opened Plant, so its node is locked.
    EXPECT_EQ(TProjectTree::IconName(plant), S("bmpItem_locked"));

    // The dialog comes preselected and fixed; a wrong password is refused there, Cancel leaves
    // the project locked.
    bool fixed = false;
    QString preselected;
    // The callback tries a wrong password, which the dialog itself refuses, and then cancels. The
    // click on the node below is what shows the dialog.
    WhenShown(w.frm_OpenProject, [&] {
        auto* project = Ctl<QComboBox>(w.frm_OpenProject, "cbxProject");
        fixed = !project->isEnabled();
        preselected = project->currentText();
        Login(w.frm_OpenProject, S("admin"), S("wrongpass"));
        Ctl<QPushButton>(w.frm_OpenProject, "btnCancel")->click();
    });
    ClickNode(tree, plant);
    EXPECT_TRUE(fixed);
    EXPECT_EQ(preselected, S("Plant"));
    EXPECT_EQ(Messages(), QStringList{S("Your Password does not match.")});
    EXPECT_EQ(TProjectTree::IconName(plant), S("bmpItem_locked"));
    EXPECT_TRUE(w.vSelectedContainer.isEmpty());

    // The right one opens it.
    WhenShown(w.frm_OpenProject, [&] { Login(w.frm_OpenProject, S("admin"), S("adminpass1")); });
    ClickNode(tree, plant);
    EXPECT_EQ(TProjectTree::IconName(plant), S("bmpItem_unlocked"));
    EXPECT_EQ(w.vSelectedContainer, S("Plant"));
    EXPECT_TRUE(plant->isExpanded());
    EXPECT_EQ(Description(&w), S("Device: Plant, User: admin"));

    // Expanding a page node by its arrow shows that page and selects the node with it.
    QTreeWidgetItem* settings = w.Tree()->FindByKey(S("PlantSettings"));
    w.Tree()->scrollToItem(settings);
    const QRect r = w.Tree()->visualItemRect(settings);
    // Eight pixels left of the item's rect lies the branch arrow, so this click expands the node
    // instead of selecting its text. The window must still show the page, menu 100, and make the
    // node current.
    QTest::mouseClick(w.Tree()->viewport(), Qt::LeftButton, {}, QPoint(r.x() - 8, r.center().y()));
    EXPECT_TRUE(settings->isExpanded());
    EXPECT_EQ(w.vSelectedMenu, 100);
    EXPECT_EQ(PageTitle(w), S("Operation mode"));
    EXPECT_EQ(w.Tree()->currentItem(), settings);
}

TEST_F(ProjectFlows, WrongPasswordFromTheStoreKeepsTheProjectLocked)
{
    AnswerOk();
    TfrmContainer store;
    // The overridden login passes these answers straight to the store, so the messages below come
    // from the store's check, not from the dialog's.
    TfrmMainLogin w(&store, g->Data.Args());
    w.resize(1100, 760);
    w.show();
    TProjectTree* tree = w.Tree();
    QTreeWidgetItem* plant = tree->FindByKey(S("Plant"));
    ASSERT_NE(plant, nullptr);
    struct tCase
    {
        const char* User;
        const char* Password;
        const char* Message;
    };
    // A wrong password and a user the project does not have each give their own message. Neither
    // opens the project or leaves a current item.
    const tCase cases[] = {
        {"admin", "wrongpass", "Your Password is wrong"},
        {"nobody", "x", "Could not load the Users from the Container"},
    };
    for (const tCase& c : cases) {
        TfrmMessage::ClearCalls();
        w.User = S(c.User);
        w.Password = S(c.Password);
        ClickNode(tree, plant);
        EXPECT_EQ(Messages(), QStringList{S(c.Message)}) << c.User;
        EXPECT_EQ(TProjectTree::IconName(plant), S("bmpItem_locked"));
        EXPECT_TRUE(w.vSelectedContainer.isEmpty());
        EXPECT_EQ(tree->currentItem(), nullptr);
    }

    // A damaged storage is no wrong password, whichever password was typed.
    const QString kxs = g->Projects + S("/Plant/admin/keystorage.kxs");
    QByteArray good;
    ASSERT_TRUE(ReadFileBytes(kxs, good));
    // Cutting the last 50 bytes damages the admin's storage. With the right password typed, the
    // message must still name the damage and not a wrong password.
    ASSERT_TRUE(WriteFileAtomic(kxs, good.left(good.size() - 50)));
    TfrmMessage::ClearCalls();
    w.User = S("admin");
    w.Password = S("adminpass1");
    ClickNode(tree, plant);
    // Restored before the checks, so the later tests find Plant intact.
    ASSERT_TRUE(WriteFileAtomic(kxs, good));
    EXPECT_EQ(
        Messages(),
        QStringList{S("The key storage of this project user is damaged; the password was not tested.")});
    EXPECT_EQ(TProjectTree::IconName(plant), S("bmpItem_locked"));
}

TEST_F(ProjectFlows, FactoryResetOpensWithoutPasswordOnTheOverview)
{
    AnswerOk();
    TfrmContainer store;
    TfrmMain w(&store, g->Data.Args());
    w.resize(1100, 760);
    w.show();
    bool pwHidden = false;
    WhenShown(w.frm_OpenProject, [&] {
        auto* project = Ctl<QComboBox>(w.frm_OpenProject, "cbxProject");
        project->setCurrentIndex(project->findText(S("Plant")));
        auto* user = Ctl<QComboBox>(w.frm_OpenProject, "cbxUser");
        user->setCurrentIndex(user->findText(S("factoryreset")));
        pwHidden = !Ctl<QLineEdit>(w.frm_OpenProject, "edtPassword")->isVisible();
        Ctl<QPushButton>(w.frm_OpenProject, "btnOK")->click();
    });
    // Opened from the menu, the dialog leaves the project list free, so the callback chooses Plant
    // and factoryreset itself.
    Trigger(&w, "mITContainer_Open");
    EXPECT_TRUE(pwHidden);
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
    EXPECT_EQ(TProjectTree::IconName(w.Tree()->FindByKey(S("Plant"))), S("bmpItem_unlocked"));
    // factoryreset lands on menu 0, Device Information, with PlantStart current, unlike the wizard
    // page that admin got on a new project.
    EXPECT_EQ(w.vSelectedMenu, 0);
    EXPECT_EQ(PageTitle(w), S("Device Information"));
    EXPECT_EQ(Description(&w), S("Device: Plant, User: factoryreset"));
    EXPECT_EQ(w.Tree()->currentItem(), w.Tree()->FindByKey(S("PlantStart")));
}

TEST_F(ProjectFlows, ExportImportDeleteOnAnotherDataFolder)
{
    AnswerOk();
    // Given without an extension; the export adds .kxp, as the checks below show.
    const QString archive = g->Data.Path() + S("/out/plant");
    QDir().mkpath(g->Data.Path() + S("/out"));
    {
        TfrmContainer store;
        TfrmMain w(&store, g->Data.Args());
        w.show();
        w.Projects()->OpenAndExpandContainer(S("Plant"), S("admin"), -1, S("adminpass1"));
        ASSERT_EQ(w.vSelectedContainer, S("Plant"));

        TFileDialog::QueueAnswer(archive); // the default extension is added
        Trigger(&w, "mITExport_Project");
        ASSERT_EQ(TFileDialog::Calls().size(), 1);
        EXPECT_TRUE(TFileDialog::Calls().at(0).Save);
        // The save dialog starts at a path that ends in the project's name plus .kxp.
        EXPECT_TRUE(TFileDialog::Calls().at(0).Dir.endsWith(S("/Plant.kxp")));
        EXPECT_EQ(TFileDialog::Calls().at(0).Filter, S("Project file (*.kxp)"));
        ASSERT_TRUE(QFileInfo::exists(archive + S(".kxp")));
        EXPECT_TRUE(TfrmMessage::Calls().isEmpty());

        // An existing file is only replaced after the question; No keeps it.
        QFile::resize(archive + S(".kxp"), 10);
        TfrmMessage::ClearQueue();
        // No to the overwrite question must stop the export and leave the 10-byte file alone.
        TfrmMessage::QueueAnswer(mrNo);
        TFileDialog::QueueAnswer(archive + S(".kxp"));
        // The popup menu action leads to the same export and the same question as the main menu
        // action.
        Trigger(&w, "pmITExport_Project");
        ASSERT_EQ(TfrmMessage::Calls().size(), 1);
        EXPECT_EQ(TfrmMessage::Calls().at(0).Message,
                  S("This Project file already exists. Do you want to overwrite?"));
        EXPECT_EQ(TfrmMessage::Calls().at(0).DefaultButton, int(mbYes));
        EXPECT_EQ(QFileInfo(archive + S(".kxp")).size(), 10);
        TfrmMessage::QueueAnswer(mrYes);
        TFileDialog::QueueAnswer(archive + S(".kxp"));
        Trigger(&w, "mITExport_Project");
        EXPECT_GT(QFileInfo(archive + S(".kxp")).size(), 10);
    }

    // Another computer: an empty data folder; the new-project dialog at start is cancelled.
    tTempDataFolder other;
    TfrmContainer store;
    // A second window on a new empty data folder raises the new-project dialog at start. The
    // callback only notes this, and the test waits until the dialog has closed again with no
    // project made.
    TfrmMain w(&store, other.Args());
    w.resize(1100, 760);
    bool asked = false;
    WhenShown(w.frmNewContainer, [&] { asked = true; });
    w.show();
    ASSERT_TRUE(WaitFor([&] { return asked && !w.frmNewContainer->isVisible(); }));
    EXPECT_EQ(w.Tree()->topLevelItemCount(), 0);

    ForgetMessages();
    AnswerOk();
    TFileDialog::QueueAnswer(archive + S(".kxp"));
    Trigger(&w, "mITImport_Project");
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
    EXPECT_EQ(TFileDialog::Calls().last().Filter, S("Project file (*.kxp)"));
    QTreeWidgetItem* plant = w.Tree()->FindByKey(S("Plant"));
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(TProjectTree::IconName(plant), S("bmpItem_locked"));
    // The imported project folder lists the same as the source folder in the first data folder.
    EXPECT_EQ(kxtest::TreeListing(other.Path() + S("/projects/Plant")),
              kxtest::TreeListing(g->Projects + S("/Plant")));

    // The same password opens it, with the same configuration.
    WhenShown(w.frm_OpenProject, [&] { Login(w.frm_OpenProject, S("admin"), S("adminpass1")); });
    ClickNode(w.Tree(), plant);
    ASSERT_EQ(w.vSelectedContainer, S("Plant"));
    const int idx = store.GetContainerIdxByName(S("Plant"));
    EXPECT_EQ(store.Container.at(idx)->Settings.System.Device.Description.value, S("Line 4"));

    // Another import reloads the list; the open project keeps its unsaved edit, its unlocked node
    // and its page.
    store.Container.at(idx)->Settings.System.Device.Description.value = S("edited, not saved");
    const QString extra = g->Data.Path() + S("/out/extra.kxp");
    {
        // The archive holds only name.cnt, naming the project "Extra". The file written here is
        // just the source of that entry.
        QFile cnt(g->Data.Path() + S("/out/extra-name"));
        ASSERT_TRUE(cnt.open(QIODevice::WriteOnly));
        cnt.write("Extra");
        cnt.close();
        QByteArray bytes;
        ASSERT_TRUE(ZipFilesToBuffer({{S("name.cnt"), cnt.fileName()}}, bytes));
        QFile f(extra);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const int menuBefore = w.vSelectedMenu;
    TFileDialog::QueueAnswer(extra);
    Trigger(&w, "mITImport_Project");
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
    ASSERT_NE(w.Tree()->FindByKey(S("Extra")), nullptr);
    EXPECT_EQ(TProjectTree::IconName(w.Tree()->FindByKey(S("Extra"))), S("bmpItem_locked"));
    plant = w.Tree()->FindByKey(S("Plant"));
    EXPECT_EQ(TProjectTree::IconName(plant), S("bmpItem_unlocked"));
    const int after = store.GetContainerIdxByName(S("Plant"));
    EXPECT_EQ(store.Container.at(after)->Settings.System.Device.Description.value, S("edited, not saved"));
    EXPECT_EQ(w.vSelectedContainer, S("Plant"));
    // The reload may move Plant within the list, and the window's index must follow it.
    EXPECT_EQ(w.SelectedProjectIndex(), after);
    EXPECT_EQ(w.vSelectedMenu, menuBefore);
    EXPECT_EQ(TProjectTree::ProjectNode(w.Tree()->currentItem()), plant);

    // A second import of the same file is refused.
    TfrmMessage::ClearCalls();
    // The first archive again: Plant already exists, so the import is refused with an error.
    TFileDialog::QueueAnswer(archive + S(".kxp"));
    Trigger(&w, "mITImport_Project");
    EXPECT_EQ(Messages(), QStringList{S("This Project Plant already exists. If you want to Import it, delete "
                                        "the current one.")});
    EXPECT_EQ(TfrmMessage::Calls().at(0).DlgType, int(mtError));
    // The open project stayed open through the import's reload.
    EXPECT_EQ(TProjectTree::IconName(w.Tree()->FindByKey(S("Plant"))), S("bmpItem_unlocked"));

    // Delete: No keeps everything, Yes removes the folder and rebuilds the tree.
    ForgetMessages();
    // No to the first delete question must leave the project folder in place.
    TfrmMessage::QueueAnswer(mrNo);
    Trigger(&w, "tbtnDeleteContainer");
    EXPECT_EQ(Messages(), QStringList{S("Do you really want to delete this Device?")});
    EXPECT_EQ(TfrmMessage::Calls().at(0).DefaultButton, int(mbNo));
    EXPECT_TRUE(QFileInfo::exists(other.Path() + S("/projects/Plant")));
    TfrmMessage::QueueAnswer(mrYes);
    // Yes deletes the folder and leaves only Extra in the tree and the store. The selection, the
    // description and the content panel are cleared as well.
    Trigger(&w, "mITContainer_Delete");
    EXPECT_FALSE(QFileInfo::exists(other.Path() + S("/projects/Plant")));
    ASSERT_EQ(w.Tree()->topLevelItemCount(), 1);
    EXPECT_EQ(TProjectTree::ProjectName(w.Tree()->topLevelItem(0)), S("Extra"));
    EXPECT_EQ(store.ContainerCount, 1);
    EXPECT_TRUE(w.vSelectedContainer.isEmpty());
    EXPECT_EQ(w.SelectedProjectIndex(), -1);
    EXPECT_TRUE(Description(&w).isEmpty());
    EXPECT_TRUE(w.findChild<QWidget*>(S("pnlContentPanel"))->isHidden());
}

TEST_F(ProjectFlows, RefusedArchivesShowTheirMessageAndLeaveNothing)
{
    AnswerOk();
    tTempDataFolder other;
    // Keep gives the tree one project, and that count must be the same after all refused imports.
    other.AddProject(S("Keep"));
    const QString outside = other.Path() + S("/out");
    QDir().mkpath(outside);
    // Archives made from files below a source folder, with names as given.
    const auto make = [&](const QString& _file, const QList<QPair<QString, QByteArray>>& _entries) {
        QList<tZipSource> sources;
        for (int i = 0; i < _entries.size(); ++i) {
            // Each entry's content goes into its own source file, src0, src1 and so on, under out.
            // The name inside the archive is given separately, which is how an entry named
            // "../evil" gets in.
            const QString src = outside + S("/src") + QString::number(i);
            QFile f(src);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(_entries.at(i).second);
            f.close();
            sources.append({_entries.at(i).first, src});
        }
        QByteArray bytes;
        EXPECT_TRUE(ZipFilesToBuffer(sources, bytes));
        QFile f(_file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QString corrupted = S("This Project file seems to be corrupted or not a Project file for this "
                                "application. Import is aborted.");
    struct tCase
    {
        const char* What;
        QList<QPair<QString, QByteArray>> Entries;
        QByteArray Raw; // used when Entries is empty
    };
    // Each archive fails a different check: no name.cnt, an entry path that leaves its folder,
    // bytes that are no archive, and a name.cnt whose name cannot be a folder. All must give the
    // same corrupted message.
    const tCase cases[] = {
        {"no name.cnt", {{S("settings.cfg"), "x"}}, {}},
        {"escaping entry", {{S("name.cnt"), "Evil"}, {S("../evil"), "boom"}}, {}},
        {"not a zip", {}, "PK\x03\x04 this is no archive"},
        {"invalid name", {{S("name.cnt"), ".."}}, {}},
    };
    TfrmContainer store;
    TfrmMain w(&store, other.Args());
    w.show();
    // Taken after out was made and before any case file exists. The loop deletes its files again,
    // so the final listing can match this one.
    const QStringList before = kxtest::TreeListing(other.Path());
    for (const tCase& c : cases) {
        const QString file = outside + S("/case.kxp");
        if (c.Entries.isEmpty()) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.Raw);
        } else {
            make(file, c.Entries);
        }
        // The case file lies inside the data folder, so each case compares against a listing taken
        // with that file present.
        const QStringList ready = kxtest::TreeListing(other.Path());
        TfrmMessage::ClearCalls();
        TFileDialog::QueueAnswer(file);
        Trigger(&w, "mITImport_Project");
        EXPECT_EQ(Messages(), QStringList{corrupted}) << c.What;
        EXPECT_EQ(kxtest::TreeListing(other.Path()), ready) << c.What;
        // Neither the folder above projects nor projects itself may gain the file from the
        // escaping entry.
        EXPECT_FALSE(QFileInfo::exists(other.Path() + S("/evil"))) << c.What;
        EXPECT_FALSE(QFileInfo::exists(other.Path() + S("/projects/evil"))) << c.What;
        for (const QString& f : QDir(outside).entryList(QDir::Files))
            QFile::remove(outside + S("/") + f);
    }
    EXPECT_EQ(kxtest::TreeListing(other.Path()), before);
    EXPECT_EQ(w.Tree()->topLevelItemCount(), 1);

    // A file that does not exist ends silently; Cancel too.
    TfrmMessage::ClearCalls();
    // A missing file and an empty answer, which stands for Cancel, both end the import without any
    // message.
    TFileDialog::QueueAnswer(outside + S("/missing.kxp"));
    Trigger(&w, "mITImport_Project");
    TFileDialog::QueueAnswer(QString());
    Trigger(&w, "mITImport_Project");
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());
}

TEST_F(ProjectFlows, ConfigurationExportAndImportKeepTheUsers)
{
    AnswerOk();
    const QString file = g->Data.Path() + S("/out/plant-config");
    QDir().mkpath(g->Data.Path() + S("/out"));
    {
        TfrmContainer store;
        TfrmMain w(&store, g->Data.Args());
        w.show();
        w.Projects()->OpenAndExpandContainer(S("Plant"), S("admin"), -1, S("adminpass1"));
        ASSERT_EQ(w.vSelectedContainer, S("Plant"));
        tSetSystem& s = store.Container.at(w.SelectedProjectIndex())->Settings.System;
        const QString wan = s.Network.WAN.IP.value;
        // Plant's admin has a password, so its method is "key". The project is not yet marked as
        // configured.
        ASSERT_EQ(s.Users.values.admin.authmethod.value, S("key"));
        EXPECT_FALSE(tExtraSetsYesNo::GetFromString(s.ExtraSets.Configured.value));

        TFileDialog::QueueAnswer(file);
        Trigger(&w, "mITExport_Configuration");
        ASSERT_EQ(TFileDialog::Calls().size(), 1);
        EXPECT_EQ(TFileDialog::Calls().at(0).Filter, S("Configuration file (*.cfg)"));
        EXPECT_TRUE(TFileDialog::Calls().at(0).Dir.endsWith(S("/Plant.cfg")));
        QFile f(file + S(".cfg"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray text = f.readAll();
        f.close();
        // The exported text names each user's method. The check makes sure the replacement below
        // really changes something.
        ASSERT_TRUE(text.contains(" method key"));

        // The file's users never count: it says "pw" for every user, the project keeps "key".
        text.replace(" method key", " method pw");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        // Changed in memory after the export, so the import must bring back the exported WAN
        // address.
        s.Network.WAN.IP.value = S("10.77.0.1");

        TFileDialog::QueueAnswer(file + S(".cfg"));
        Trigger(&w, "pmITImport_Configuration");
        EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
        EXPECT_EQ(TFileDialog::Calls().last().Filter, S("Configuration file (*.cfg)"));
        EXPECT_EQ(s.Network.WAN.IP.value, wan);
        EXPECT_EQ(s.Users.values.admin.authmethod.value, S("key"));
        // Importing a configuration marks the project as configured.
        EXPECT_TRUE(tExtraSetsYesNo::GetFromString(s.ExtraSets.Configured.value));

        // A binary file is refused and changes nothing.
        QFile bin(file + S(".bin"));
        ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
        // Five bytes, one of them zero. The import must refuse the file before it changes
        // anything.
        bin.write(QByteArray("\x01\x02\x03\x00\x04", 5));
        bin.close();
        TFileDialog::QueueAnswer(file + S(".bin"));
        Trigger(&w, "mITImport_Configuration");
        EXPECT_EQ(
            Messages(),
            QStringList{S("This file is not a Configuration file of this Project. Import is aborted.")});
    }
    // Saved: a later start reads the imported configuration, configured, with the users kept.
    TfrmContainer store;
    // A new store reads Plant from disk, which shows that the import was saved, with the
    // configured mark set and admin still on "key".
    store.LoadContainers(g->Projects, nullptr);
    ASSERT_EQ(store.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    const tSetSystem& s = store.Container.at(store.GetContainerIdxByName(S("Plant")))->Settings.System;
    EXPECT_TRUE(tExtraSetsYesNo::GetFromString(s.ExtraSets.Configured.value));
    EXPECT_EQ(s.Users.values.admin.authmethod.value, S("key"));

    // Configured now: the project opens on its Start page.
    AnswerOk();
    // This window uses the store loaded just above.
    TfrmMain w(&store, g->Data.Args());
    w.show();
    WhenShown(w.frm_OpenProject, [&] { Login(w.frm_OpenProject, S("admin"), S("adminpass1")); });
    ClickNode(w.Tree(), w.Tree()->FindByKey(S("Plant")));
    // Now configured, Plant opens for admin on menu 1, not on the wizard's menu 2 seen when it was
    // created.
    EXPECT_EQ(w.vSelectedMenu, 1);
}
