// The access view on a real project folder (offline): who may edit what by logged-in user and the
// device's multi-user option, cancelled password dialogs, the key storages coming back with a
// discard (the page's Cancel, and the main window's Discard all and offline reload; byte for byte,
// opened by the old password), the device-password buttons offline and the texts of a refused
// device password, deleting and creating accounts, and the screenshots.
#include "../support/kx_files.h"
#include "../support/kx_gui_support.h"
#include "../support/kx_made_projects.h"
#include "dialogs/u_dlg_new_password.h"
#include "project/u_container_record.h"
#include "settings/u_compare.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "shell/u_treecontroller.h"
#include "store/u_container.h"
#include "support/kx_main_pages.h"
#include "support/kx_new_password.h"
#include "support/kx_offline_view.h"
#include "views/u_cv_access.h"

#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace kxtest;

namespace {

// Every literal in these tests goes through here, so comparisons with QString values are made on
// the UTF-8 text as written.
QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

// The file names, for a message that stays readable.
std::string Names(const QMap<QString, QByteArray>& _files)
{
    // QMap keys come out sorted, so two folders with the same files give the same string, and a
    // failure message shows which names were added or lost.
    return QStringList(_files.keys()).join(QLatin1Char(',')).toStdString();
}

// One project with admin, operator and factoryreset storages.
tProjectRecipe P1()
{
    // The operator password set here is the one the discard tests later use to open the operator
    // storage, for example after it was re-protected with newoper99.
    tProjectRecipe r;
    r.Name = S("p1");
    r.OperatorPW = S("operpass1");
    r.FactoryPW = S("factpass1");
    return r;
}

// Each test gets its own copy of the made project in a temporary folder, opened as admin. store,
// System(), Backup(), reports and the message helpers come from tOfflineViewTest.
class AccessView : public tOfflineViewTest
{
public:
    static void SetUpTestSuite() { InstallProjectRecords(); }
    // The project made once (the keys take time) and copied for every test.
    void SetUp() override
    {
        // The base set-up runs first because everything below uses the store and settings it
        // prepares.
        tOfflineViewTest::SetUp();
        projects = data.Path() + S("/projects");
        // An ASSERT in SetUp ends the test before its body runs, so no test works on a half-copied
        // project.
        ASSERT_TRUE(tMadeProjects::CopyInto(projects, {P1()}));
        store.SetProjectsPath(projects);
        store.LoadContainers(projects, nullptr);
        // OpenContainer reports success as 1, the same value the storage checks below expect.
        ASSERT_EQ(store.OpenContainer(S("p1"), S("adminpass1"), S("admin")), 1);
        // The operator starts enabled and the viewer disabled, so the operator's account can be
        // edited or deleted and enabling the viewer has to create a new storage.
        tSetUsers& u = System().Users.values;
        u.operator_.enabled.value = S("on");
        u.viewer.enabled.value = S("off");
        // With multi-access on, the admin may edit the other accounts (see the first table). It
        // must be set after OpenContainer because it writes into Container.at(0).
        SetMultiAccess(true);
        // Making the backup equal to the current settings means nothing counts as changed when the
        // test starts. A discard goes back to these values.
        Backup() = System();
        // The online copy is given the same values as the edited settings.
        store.Container.at(0)->OnlineSettings.System = System();
    }
    void TearDown() override
    {
        // The view holds a pointer to the store, so it is destroyed before the base fixture tears
        // down what it refers to.
        view.reset();
        tOfflineViewTest::TearDown();
    }

    void SetMultiAccess(bool _on)
    {
        // The option is a plain string: "multi-access" turns it on and an empty value turns it
        // off.
        store.Container.at(0)->Diag.System.Options.System.Value = _on ? S("multi-access") : QString();
    }
    // Each account's key storage lives in its own folder under the project, for example
    // projects/p1/operator.
    QString UserFolder(const char* _user) const { return projects + S("/p1/") + S(_user); }

    // The view shown as the main window shows it: an edit is applied at once.
    TfrmAccess* Show()
    {
        // The view is built once per test and reused across a loop's rows, so each Show() makes
        // the same view read the settings as they are now. The callback answers every lookup with
        // no object.
        if (!view)
            view = std::make_unique<TfrmAccess>(&store, [](const QString&) { return nullptr; });
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(ShowView(view.get()));
        return view.get();
    }
    template <typename T> T* C(const char* _name) { return Ctl<T>(view.get(), _name); }
    // isVisibleTo compares against the panel, so the answer does not depend on whether a window is
    // actually on screen.
    bool Shown(const char* _name) { return C<QWidget>(_name)->isVisibleTo(view->MainPanel()); }

    tTempDataFolder data;
    QString projects;
    std::unique_ptr<TfrmAccess> view;
};

} // namespace

TEST_F(AccessView, WhatMayBeEditedFollowsTheUserAndTheMultiAccessOption)
{
    // The operator is enabled, the viewer not; the admin logs in with the device password.
    System().Users.values.admin.authmethod.value = S("pw");
    // Each row is one logged-in user with the option on or off, followed by the expected enabled
    // or shown state of each control. For example, admin with the option off keeps the admin,
    // operator and factoryreset groups enabled but disables both enable boxes and shows the
    // upgrade label.
    const struct
    {
        const char* User;
        bool Multi;
        bool Admin, EnableOperator, EnableViewer, Operator, Viewer, Factoryreset;
        bool DevicePWAdmin, Upgrade;
    } cases[] = {
        {"admin", true, true, true, true, true, false, true, true, false},
        {"admin", false, true, false, false, true, false, true, false, true},
        {"operator", true, false, false, false, true, false, false, false, false},
        {"operator", false, false, false, false, false, false, false, false, true},
        {"viewer", true, false, false, false, false, true, false, false, false},
        {"viewer", false, false, false, false, false, false, false, false, true},
        {"factoryreset", true, false, false, false, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        // Changing the logged-in user and the option, and then showing again, is what makes the
        // view recompute which controls it enables.
        System().LiveSettings.user = S(c.User);
        SetMultiAccess(c.Multi);
        Show();
        // This label goes into every failure so the failing row can be identified.
        const std::string at = std::string(c.User) + (c.Multi ? " multi" : " single");
        EXPECT_EQ(C<QGroupBox>("gbxAdmin")->isEnabled(), c.Admin) << at;
        EXPECT_EQ(C<QCheckBox>("cbxEnableOperator")->isEnabled(), c.EnableOperator) << at;
        EXPECT_EQ(C<QCheckBox>("cbxEnableViewer")->isEnabled(), c.EnableViewer) << at;
        EXPECT_EQ(C<QGroupBox>("gbxOperator")->isEnabled(), c.Operator) << at;
        EXPECT_EQ(C<QGroupBox>("gbxViewer")->isEnabled(), c.Viewer) << at;
        EXPECT_EQ(C<QGroupBox>("gbxFactoryreset")->isEnabled(), c.Factoryreset) << at;
        // The factoryreset group is enabled for some users but never shown.
        EXPECT_FALSE(Shown("gbxFactoryreset")) << at;
        EXPECT_EQ(Shown("btnSetDevicePWAdmin"), c.DevicePWAdmin) << at;
        EXPECT_EQ(Shown("lblUpgradeFirmware"), c.Upgrade) << at;
        // The method of an account is chosen by the admin only, and only for an enabled account.
        EXPECT_EQ(C<QGroupBox>("cbxOperatorAuthMethod")->isEnabled(), S(c.User) == S("admin")) << at;
        EXPECT_FALSE(C<QGroupBox>("cbxViewerAuthMethod")->isEnabled()) << at;
        // isEnabledTo looks at the button's own state below its group, so the operator's edit
        // button counts as enabled even when the whole group is disabled.
        EXPECT_TRUE(C<QPushButton>("btnEditOperator")->isEnabledTo(C<QGroupBox>("gbxOperator"))) << at;
        EXPECT_FALSE(C<QPushButton>("btnEditViewer")->isEnabledTo(C<QGroupBox>("gbxViewer"))) << at;
        // Device password: no project password controls.
        EXPECT_FALSE(Shown("btnEditAdmin")) << at;
        EXPECT_TRUE(Shown("btnEditOperator")) << at;
    }
}

TEST_F(AccessView, CancellingThePasswordAfterChoosingTheKeyPutsTheRadioGroupBack)
{
    const struct
    {
        const char* User;
        const char* KeyRadio;
        const char* PWRadio;
        const char* Edit;
    } cases[] = {{"admin", "rbtnAdminKey", "rbtnAdminPW", "btnEditAdmin"},
                 {"operator", "rbtnOperatorKey", "rbtnOperatorPW", "btnEditOperator"}};
    for (const auto& c : cases) {
        // Starting from "pw", choosing the key radio has to ask for a new project password, which
        // is the dialog this test cancels.
        System().Users.values.Find(S(c.User))->authmethod.value = S("pw");
        // The new method becomes the unchanged state, so any leftover change would show up as an
        // applied report.
        Backup() = System();
        const QMap<QString, QByteArray> before = FolderFiles(UserFolder(c.User));
        // Reports are cleared for each row, so the capplyed check only sees what this row's click
        // produced.
        reports.clear();
        Show();
        // The dialog is rejected as soon as it appears. This stands for the user pressing Cancel
        // in the password dialog.
        WhenShown(view->frmDLGNewPassword, [this] { view->frmDLGNewPassword->reject(); });
        C<QRadioButton>(c.KeyRadio)->click();
        EXPECT_TRUE(C<QRadioButton>(c.PWRadio)->isChecked()) << c.User;
        EXPECT_FALSE(Shown(c.Edit)) << c.User;
        // Cancelling must leave the setting, the applied reports and the storage files exactly as
        // they were, not just put the radio back.
        EXPECT_EQ(System().Users.values.Find(S(c.User))->authmethod.value, S("pw")) << c.User;
        EXPECT_TRUE(Lines(capplyed).isEmpty()) << c.User;
        EXPECT_TRUE(FolderFiles(UserFolder(c.User)) == before) << c.User;
    }
}

TEST_F(AccessView, DiscardBringsTheOperatorsStorageAndPasswordBack)
{
    const QMap<QString, QByteArray> before = FolderFiles(UserFolder("operator"));
    // An empty snapshot would make the later byte-for-byte comparison prove nothing.
    ASSERT_FALSE(before.isEmpty());
    const struct
    {
        const char* Edit;
        std::function<void(AccessView*)> Do;
    } cases[] = {
        {"unchecking the operator",
         [](AccessView* _t) {
             // Yes answers the "delete this user?" confirmation that unchecking an existing
             // account asks for.
             TfrmMessage::QueueAnswer(mrYes);
             _t->C<QCheckBox>("cbxEnableOperator")->setChecked(false);
         }},
        {"the operator to the device password (storage made anew)",
         [](AccessView* _t) {
             _t->C<QRadioButton>("rbtnOperatorPW")->click();
         }},
        {"a new operator project password",
         [](AccessView* _t) {
             // The dialog is answered with the new password and the old one, which the
             // re-protection needs to open the storage.
             AnswerNewPassword(_t->view->frmDLGNewPassword, S("newoper99"), S("operpass1"));
             _t->C<QPushButton>("btnEditOperator")->click();
         }},
    };
    for (const auto& c : cases) {
        reports.clear();
        TfrmMessage::ClearCalls();
        Show();
        c.Do(this);
        // If an edit left the folder unchanged, the restore check after cancel would pass
        // trivially, so the row stops here.
        ASSERT_FALSE(FolderFiles(UserFolder("operator")) == before) << c.Edit << " changed nothing";
        EXPECT_EQ(Lines(capplyed), QStringList{S("User Access changed for operator")}) << c.Edit;

        // cancel() is the page's Cancel, and the view must restore the storage it kept when the
        // edit began.
        cancel();
        EXPECT_TRUE(FolderFiles(UserFolder("operator")) == before)
            << c.Edit << ": " << Names(FolderFiles(UserFolder("operator"))) << " instead of "
            << Names(before);
        // The storage opens with the old password again, not with newoper99.
        EXPECT_EQ(store.CheckContainerUserPW(S("p1"), S("operator"), S("operpass1")), 1) << c.Edit;
        EXPECT_EQ(System().Users.values.operator_.enabled.value, S("on")) << c.Edit;
        // "key" is the method the copied project starts with, so the settings are back to the
        // backup.
        EXPECT_EQ(System().Users.values.operator_.authmethod.value, S("key")) << c.Edit;
        EXPECT_TRUE(C<QCheckBox>("cbxEnableOperator")->isChecked()) << c.Edit;
        EXPECT_TRUE(C<QRadioButton>("rbtnOperatorKey")->isChecked()) << c.Edit;
        EXPECT_EQ(Lines(cunchanged), QStringList{S("Discard settings from User Access")}) << c.Edit;
        // ::Shown is the helper outside the fixture, not the fixture's Shown(const char*) above;
        // the scope operator picks it.
        EXPECT_TRUE(Messages().filter(S("could not")).isEmpty()) << ::Shown();
    }

    // Once saved, the change is the project's: a discard no longer goes behind it.
    Show();
    TfrmMessage::QueueAnswer(mrYes);
    C<QCheckBox>("cbxEnableOperator")->setChecked(false);
    // Saving makes the deletion part of the project files, so the following cancel has no kept
    // storage to return to.
    ASSERT_EQ(store.SaveProject(0), TfrmContainer::tSaveProjectResult::Saved);
    cancel();
    EXPECT_FALSE(QDir(UserFolder("operator")).exists());
}

// The opened user's own storage: it loses its password at once and gets it back with the discard,
// on disk and in the storage the connection logs in with.
TEST_F(AccessView, DiscardGivesTheOpenedAdminStorageItsPasswordBack)
{
    const QMap<QString, QByteArray> before = FolderFiles(UserFolder("admin"));
    Show();
    // Switching the opened admin to the device password removes the storage's password at once, so
    // an empty password opens it in the check below.
    C<QRadioButton>("rbtnAdminPW")->click();
    ASSERT_EQ(store.CheckContainerUserPW(S("p1"), S("admin"), QString()), 1);
    EXPECT_EQ(System().Users.values.admin.authmethod.value, S("pw"));
    cancel();
    EXPECT_TRUE(FolderFiles(UserFolder("admin")) == before) << Names(FolderFiles(UserFolder("admin")));
    EXPECT_EQ(store.CheckContainerUserPW(S("p1"), S("admin"), S("adminpass1")), 1);
    // The local check uses the copy the store opened (container 0), not only the files on disk.
    EXPECT_TRUE(store.CheckContainerUserPWLocal(0, S("adminpass1")));
    tKeyStorage& open = store.Container.at(0)->UserStorage;
    // After the discard, the in-memory storage still holds the admin's unlocked private key, so
    // the opened connection can keep using it.
    EXPECT_TRUE(open.IsKeyUnlocked(S("admin")));
    EXPECT_FALSE(open.ExportPrivateKeyPEM(S("admin")).isEmpty());
    EXPECT_EQ(System().Users.values.admin.authmethod.value, S("key"));
}

namespace {

// The access page in the main window on the project's own files: the discards the window offers
// besides the page's Cancel bring the storages back too.
class AccessInMainWindow : public AccessView
{
protected:
    void SetUp() override
    {
        // This skips AccessView::SetUp and calls the base directly, because here the main window
        // opens the project through its tree instead of the store opening it.
        tOfflineViewTest::SetUp();
        projects = data.Path() + S("/projects");
        ASSERT_TRUE(tMadeProjects::CopyInto(projects, {P1()}));
        // The window works on the fixture's store, so store.Container and the storage checks see
        // what the window did.
        w = std::make_unique<TfrmMain>(&store, data.Args());
        w->FormShow();
        w->Projects()->OpenAndExpandContainer(S("p1"), S("admin"), -1, S("adminpass1"));
        ASSERT_EQ(w->vSelectedContainer, S("p1"));
        // The operator's account editable on the page, nothing counted as changed.
        SetMultiAccess(true);
        System().Users.values.operator_.enabled.value = S("on");
        Backup() = System();
        // Messages from opening the project are cleared so that only messages from the test are
        // compared.
        TfrmMessage::ClearCalls();
    }
    void TearDown() override
    {
        // The window goes first. AccessView::TearDown then resets the view, which is empty here,
        // and tears down the base.
        w.reset();
        AccessView::TearDown();
    }

    // The operator's storage re-protected with a new password on the page, then _discard: the
    // storage is back byte for byte, opens with its old password and is no longer held, the
    // project counts as unchanged, and the window said _told.
    void ExpectDiscardRestoresTheOperator(const std::function<void()>& _discard, const QStringList& _told)
    {
        const QMap<QString, QByteArray> before = FolderFiles(UserFolder("operator"));
        ASSERT_FALSE(before.isEmpty());
        // The page is reached through the tree node with key p1Access, as a user would select it.
        TfrmAccess* page = SelectPage<TfrmAccess>(*w, S("p1Access"));
        ASSERT_TRUE(page);
        AnswerNewPassword(page->frmDLGNewPassword, S("newoper99"), S("operpass1"));
        Ctl<QPushButton>(page, "btnEditOperator")->click();
        ASSERT_FALSE(FolderFiles(UserFolder("operator")) == before) << "the edit changed nothing";
        // Checking that the new password opens the storage confirms the edit really reached the
        // storage before the discard is tried.
        ASSERT_EQ(store.CheckContainerUserPW(S("p1"), S("operator"), S("newoper99")), 1);
        // Clearing here makes _told compare only the messages the discard itself shows.
        TfrmMessage::ClearCalls();

        _discard();
        EXPECT_EQ(Messages(), _told);
        EXPECT_TRUE(FolderFiles(UserFolder("operator")) == before)
            << Names(FolderFiles(UserFolder("operator"))) << " instead of " << Names(before);
        EXPECT_EQ(store.CheckContainerUserPW(S("p1"), S("operator"), S("operpass1")), 1);
        // Once restored, the storage kept for undoing must be released, otherwise a later edit
        // could return to this old copy.
        EXPECT_FALSE(store.IsUserStorageHeld(0, S("operator")));
        EXPECT_FALSE(GetSettingsChanged(store.Container.at(0)->Settings));
    }

    std::unique_ptr<TfrmMain> w;
};

} // namespace

TEST_F(AccessInMainWindow, DiscardAllBringsTheOperatorsStorageAndPasswordBack)
{
    ExpectDiscardRestoresTheOperator(
        [this] {
            // Yes confirms the discard-all question, which is the single message expected.
            TfrmMessage::QueueAnswer(mrYes);
            Ctl<QAction>(w.get(), "tbtnDeleteDeviceSettings")->trigger();
        },
        {S("Do you really want to discard all your changes? Your Project Settings are read back from the "
           "Project files.")});
}

// A session that stayed online only reads the project from its files when it goes offline.
TEST_F(AccessInMainWindow, TheOfflineReloadBringsTheOperatorsStorageAndPasswordBack)
{
    ExpectDiscardRestoresTheOperator(
        [this] {
            // Marking the session as online only makes the disconnect reload the project from its
            // files. OK acknowledges the notice.
            System().LiveSettings.changemode = tChangemodes{conline};
            TfrmMessage::QueueAnswer(mrOk);
            Ctl<QAction>(w.get(), "tbtnDisConnect")->trigger();
        },
        {S("Your Session was only Online. Your Project settings will be restored from file")});
}

TEST_F(AccessView, AnsweringNoToDeletingTheOperatorKeepsIt)
{
    const QMap<QString, QByteArray> before = FolderFiles(UserFolder("operator"));
    Show();
    // No to the delete question: the checkbox, the group, the files and the setting must all stay,
    // and nothing may be reported as changed.
    TfrmMessage::QueueAnswer(mrNo);
    C<QCheckBox>("cbxEnableOperator")->setChecked(false);
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_EQ(TfrmMessage::Calls().first().Message,
              S("This User exists. Do really want to delete this user?"));
    EXPECT_EQ(TfrmMessage::Calls().first().DlgType, int(mtConfirmation));
    EXPECT_TRUE(C<QCheckBox>("cbxEnableOperator")->isChecked());
    EXPECT_TRUE(C<QGroupBox>("gbxOperator")->isEnabled());
    EXPECT_TRUE(FolderFiles(UserFolder("operator")) == before);
    EXPECT_EQ(System().Users.values.operator_.enabled.value, S("on"));
    EXPECT_TRUE(Lines(cchanged).isEmpty());
}

TEST_F(AccessView, EnablingTheViewerCreatesItsStorage)
{
    const struct
    {
        const char* Method;
        // Only the "key" row queues a dialog answer; the "pw" row shows a notice instead, which
        // gets the OK queued below.
        const char* Password; // typed into the new-password dialog; none is asked for "pw"
        const char* Notice;
    } cases[] = {
        {"key", "viewpass1", nullptr},
        {"pw", nullptr,
         "You enabled the user viewer. Please reset the password for this user when you are Online!"},
    };
    for (const auto& c : cases) {
        // The folder is removed, and the account disabled again in settings and backup, so each
        // row starts with a viewer that does not exist.
        QDir(UserFolder("viewer")).removeRecursively();
        System().Users.values.viewer.authmethod.value = S(c.Method);
        System().Users.values.viewer.enabled.value = S("off");
        System().Users.Status = tStatusSettings();
        Backup() = System();
        // Storages kept by the previous row are released, so this row's edit keeps its own.
        store.DropHeldUserStorages(0);
        TfrmMessage::ClearCalls();
        reports.clear();
        Show();
        // Yes answers "create it?". Answers are queued in the order the view will ask.
        TfrmMessage::QueueAnswer(mrYes);
        if (c.Password)
            AnswerNewPassword(view->frmDLGNewPassword, S(c.Password));
        if (c.Notice)
            TfrmMessage::QueueAnswer(mrOk);
        C<QCheckBox>("cbxEnableViewer")->setChecked(true);
        EXPECT_EQ(Messages().first(), S("This User does not exists yet. Would you like to create it?"))
            << c.Method;
        EXPECT_EQ(Messages().size(), c.Notice ? 2 : 1) << c.Method;
        if (c.Notice) {
            EXPECT_EQ(Messages().last(), S(c.Notice));
        }
        // For "pw" the expected password is the empty string: the storage is created without a
        // password until it is reset online.
        EXPECT_EQ(store.CheckContainerUserPW(S("p1"), S("viewer"), S(c.Password ? c.Password : "")), 1)
            << c.Method;
        EXPECT_TRUE(QFile::exists(UserFolder("viewer") + S("/viewer.pub"))) << c.Method;
        EXPECT_EQ(System().Users.values.viewer.enabled.value, S("on")) << c.Method;
        // A public key in OpenSSH RSA form is written into the settings along with the viewer.pub
        // file on disk.
        EXPECT_TRUE(System().Users.values.viewer.key.value.startsWith(S("ssh-rsa "))) << c.Method;
        EXPECT_EQ(Lines(capplyed), QStringList{S("User Access changed for viewer")}) << c.Method;
        EXPECT_TRUE(C<QGroupBox>("gbxViewer")->isEnabled()) << c.Method;
    }
    // A discard takes the viewer away again: it did not exist when the edits began.
    cancel();
    EXPECT_FALSE(QDir(UserFolder("viewer")).exists());
    EXPECT_FALSE(C<QCheckBox>("cbxEnableViewer")->isChecked());
}

// A storage that cannot be read cannot be held for a discard: the change is not made, the person
// is told and the control goes back. The unreadable file is a link to nowhere (chmod would not stop
// root).
TEST_F(AccessView, AStorageThatCannotBeHeldIsNotChanged)
{
    const QMap<QString, QByteArray> before = FolderFiles(UserFolder("operator"));
    // A symbolic link to a missing file cannot be read even by root, unlike a file with its
    // permissions removed.
    ASSERT_TRUE(QFile::link(projects + S("/nowhere"), UserFolder("operator") + S("/unreadable")));
    const struct
    {
        const char* Edit;
        std::function<void(AccessView*)> Do;
        const char* BackOn; // the control checked again afterwards
    } cases[] = {
        {"unchecking the operator",
         [](AccessView* _t) {
             // The first answer confirms the deletion and the second acknowledges the error
             // message, in the order the two are shown.
             TfrmMessage::QueueAnswer(mrYes); // delete the operator? Yes
             TfrmMessage::QueueAnswer(mrOk);
             _t->C<QCheckBox>("cbxEnableOperator")->setChecked(false);
         },
         "cbxEnableOperator"},
        {"the operator to the device password",
         [](AccessView* _t) {
             TfrmMessage::QueueAnswer(mrOk);
             _t->C<QRadioButton>("rbtnOperatorPW")->click();
         },
         "rbtnOperatorKey"},
    };
    for (const auto& c : cases) {
        reports.clear();
        TfrmMessage::ClearCalls();
        Show();
        c.Do(this);
        // Only messages containing the phrase are compared, so other messages around the error do
        // not break the check. The full list goes into the failure text.
        EXPECT_EQ(Messages().filter(S("could not be kept")),
                  QStringList{S("The key storage of the user could not be kept for undoing the change, so "
                                "it was not changed.")})
            << c.Edit << ": " << Messages().join(S(" | ")).toStdString();
        EXPECT_EQ(TfrmMessage::Calls().last().DlgType, int(mtError)) << c.Edit;
        // The control the user just changed has to be switched back on, because the change was
        // refused.
        EXPECT_TRUE(C<QAbstractButton>(c.BackOn)->isChecked()) << c.Edit;
        EXPECT_TRUE(FolderFiles(UserFolder("operator")) == before) << c.Edit;
        EXPECT_FALSE(store.IsUserStorageHeld(0, S("operator"))) << c.Edit;
        EXPECT_EQ(System().Users.values.operator_.enabled.value, S("on")) << c.Edit;
        EXPECT_EQ(System().Users.values.operator_.authmethod.value, S("key")) << c.Edit;
        EXPECT_TRUE(Lines(capplyed).isEmpty()) << c.Edit;
    }
}

// The program closed with "No" to saving after the operator was enabled: the next start finds the
// operator's storage gone again, as the saved settings (operator disabled) describe it, and tells.
TEST_F(AccessView, ClosingWithoutSavingTakesTheCreatedOperatorAwayAgain)
{
    // A separate temporary folder holds a project used by three containers in turn, one after
    // another, so the fixture's store takes no part.
    tTempDataFolder other;
    const QString folder = other.Path() + S("/projects");
    ASSERT_TRUE(tMadeProjects::CopyInto(folder, {P1()}));
    const QString operatorFolder = folder + S("/p1/operator");
    {
        TfrmContainer saved;
        saved.LoadContainers(folder, nullptr);
        ASSERT_EQ(saved.OpenContainer(S("p1"), S("adminpass1"), S("admin")), 1);
        tSetUsers& u = saved.Container.at(0)->Settings.System.Users.values;
        u.operator_.enabled.value = S("off");
        u.operator_.authmethod.value = S("key");
        // This saved state, operator disabled with no storage, is what the next start should find
        // again.
        ASSERT_EQ(saved.DeleteUserStorage(folder, S("p1"), S("operator")), 1);
        ASSERT_EQ(saved.SaveProject(0), TfrmContainer::tSaveProjectResult::Saved);
    }
    ASSERT_FALSE(QDir(operatorFolder).exists());
    {
        TfrmContainer running;
        TfrmMain w(&running, other.Args());
        w.resize(1100, 760);
        w.show();
        w.Projects()->OpenAndExpandContainer(S("p1"), S("admin"), -1, S("adminpass1"));
        ASSERT_EQ(w.vSelectedContainer, S("p1"));
        // Multi-access is set after the project is open so the admin may tick the operator box.
        running.Container.at(0)->Diag.System.Options.System.Value = S("multi-access");
        QTreeWidgetItem* node = w.Tree()->FindByKey(S("p1Access"));
        ASSERT_NE(node, nullptr);
        // The tree has to accept leaving the current node before the selection is changed; only
        // then does the hosted view become the access page.
        ASSERT_TRUE(w.Tree()->OnBeforeSelect(node));
        w.Tree()->setCurrentItem(node);
        auto* access = qobject_cast<TfrmAccess*>(w.HostedView());
        ASSERT_NE(access, nullptr);
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrYes);
        // The answers are queued for the create question and the new storage's password, in that
        // order.
        AnswerNewPassword(access->frmDLGNewPassword, S("operpass1"));
        Ctl<QCheckBox>(access, "cbxEnableOperator")->setChecked(true);
        // The operator storage exists on disk at this point, before closing, so it is the next
        // start that has to remove it.
        ASSERT_TRUE(QDir(operatorFolder).exists()) << Messages().join(S(" | ")).toStdString();

        // No to saving means the settings on disk still say operator disabled while the folder
        // exists.
        TfrmMessage::QueueAnswer(mrNo); // save the changes? No
        EXPECT_TRUE(w.close());
    }
    // The next start puts the storage back and says so.
    TfrmContainer next;
    TfrmMain w(&next, other.Args());
    w.show();
    TfrmMessage::ClearCalls();
    // OK acknowledges the notice that the next start shows when it puts the users back.
    TfrmMessage::QueueAnswer(mrOk);
    w.Projects()->OpenAndExpandContainer(S("p1"), S("admin"), -1, S("adminpass1"));
    ASSERT_EQ(w.vSelectedContainer, S("p1"));
    EXPECT_EQ(Messages(),
              QStringList{S("The program ended last time without saving changes to the Users of this "
                            "Project. Their key storages (passwords and keys) are back as the Project "
                            "was last saved.")});
    EXPECT_FALSE(QDir(operatorFolder).exists());
    EXPECT_EQ(next.Container.at(0)->Settings.System.Users.values.operator_.enabled.value, S("off"));
    // Only admin and factoryreset storages remain, matching the saved settings.
    EXPECT_EQ(next.GetContainerUserList(S("p1")), (QStringList{S("admin"), S("factoryreset")}));
    // No held-storage marker may be left once the project has been put back.
    EXPECT_FALSE(QFileInfo::exists(folder + S("/p1/.held")));
}

TEST_F(AccessView, DevicePasswordButtonsOfflineOnlyInform)
{
    // Both accounts use the device password, so the buttons for setting it are shown and enabled.
    System().Users.values.admin.authmethod.value = S("pw");
    System().Users.values.operator_.authmethod.value = S("pw");
    Show();
    const struct
    {
        const char* Button;
        const char* Message;
    } cases[] = {{"btnSetDevicePWOperator", "To reset the Device-Password, go Online!"},
                 {"btnSetDevicePWAdmin", "Go Online first to change the Device-Password!"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Shown(c.Button)) << c.Button;
        ASSERT_TRUE(C<QPushButton>(c.Button)->isEnabled()) << c.Button;
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrOk);
        C<QPushButton>(c.Button)->click();
        // Exactly one information message and no reports: offline, the buttons only tell the user
        // and send nothing.
        ASSERT_EQ(TfrmMessage::Calls().size(), 1) << c.Button;
        EXPECT_EQ(TfrmMessage::Calls().first().Message, S(c.Message));
        EXPECT_EQ(TfrmMessage::Calls().first().DlgType, int(mtInformation));
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(AccessView, ARefusedDevicePasswordIsExplained)
{
    const QString head = S("Error during changing the Device-Password!");
    const struct
    {
        // For Rejected, the detail is chosen from the device's reply text. For the other results
        // it depends on the result alone.
        tDevicePasswordResult Result;
        const char* Reply;
        const char* Detail; // after CR LF; none: the head alone
    } cases[] = {
        {tDevicePasswordResult::Rejected, "Bad password: it is WAY too short",
         "The new password is not strong enough."},
        {tDevicePasswordResult::Rejected, "Bad password: rotated",
         "The password is similar to a previous password. Please try again with a new password."},
        {tDevicePasswordResult::Rejected, "Bad password: no change",
         "The new password has not changed from old to new. Please use a different new password."},
        {tDevicePasswordResult::Rejected, "Bad password: it is based on your username", nullptr},
        {tDevicePasswordResult::NoPasswordMode, "", "Not able to change to password changing mode."},
        {tDevicePasswordResult::OldPasswordNotAsked, "", "Not allowed to change password."},
        {tDevicePasswordResult::NotAllowed, "",
         "Your User is not allowed to change this Device-Password. Nothing was sent to the Device."},
        {tDevicePasswordResult::OldPasswordWrong, "", "The old password is not correct."},
        {tDevicePasswordResult::NotStrongEnough, "", "The new password is not strong enough."},
        {tDevicePasswordResult::RepeatNotConfirmed, "", "The repeated new password is not correct."},
        {tDevicePasswordResult::Busy, "", nullptr},
    };
    // For example, Rejected with "Bad password: rotated" gives the head, CR LF, then the line
    // about a previous password. Busy, or a rejection based on the username, gives the head alone.
    for (const auto& c : cases)
        EXPECT_EQ(TfrmAccess::DevicePasswordError(c.Result, S(c.Reply)),
                  c.Detail ? head + S("\r\n") + S(c.Detail) : head)
            << c.Reply << " " << int(c.Result);
}

// The pictures of docs/screenshots, English and German.
TEST_F(AccessView, ScreenshotsInBothLanguages)
{
    // Screenshots are written only when a target folder is configured; otherwise the test is
    // skipped, not failed.
    if (ScreenshotDir().isEmpty())
        GTEST_SKIP() << "KX_SCREENSHOT_DIR is not set";
    // The viewer is set to the device password so the picture shows that variant of its group.
    System().Users.values.viewer.authmethod.value = S("pw");
    host.show();
    QString english;
    for (const char* lang : {"EN", "DE"}) {
        SetLanguage(S(lang));
        TfrmAccess* shown = Show();
        shown->resize(1000, 600);
        Settle();
        // The admin edit button's text is compared between the two languages: if the German text
        // equals the English one, the page was not translated.
        const QString probe = C<QPushButton>("btnEditAdmin")->text();
        if (english.isEmpty())
            english = probe;
        else
            EXPECT_NE(probe, english) << "not translated";
        const QString file = ScreenshotDir() + S("/access-") + S(lang).toLower() + S(".png");
        // grab() renders the widget itself, so the picture does not depend on what else is on
        // screen.
        EXPECT_TRUE(shown->grab().save(file)) << file.toStdString();
    }
    // English is set back after the loop, which ends on German.
    SetLanguage(S("EN"));
}
