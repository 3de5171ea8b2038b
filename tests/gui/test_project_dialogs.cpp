// The project dialogs driven through their controls: new and duplicated projects, opening a
// project, the device password prompt and the new-password dialog. Key generation is slow, so the
// suite creates two projects once (through the dialog) and every test works with them.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_new_password.h"
#include "dialogs/u_dlg_open_project.h"
#include "dialogs/u_newcontainer.h"
#include "dialogs/u_pw_prompt.h"
#include "i18n/u_language.h"
#include "io/u_textfile.h"
#include "store/u_container.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Turns a UTF-8 literal into a QString, so names such as "Ł-plant" and the German texts reach the
// widgets with their non-ASCII characters intact.
QString S(const char* _utf8)
{
    return QString::fromUtf8(_utf8);
}

// Ctl finds the control by its object name, so the name given here must match the one the dialog
// gives its child. Every test drives the dialogs this way, without depending on their layout.
void SetText(QWidget* _dlg, const char* _name, const QString& _text)
{
    Ctl<QLineEdit>(_dlg, _name)->setText(_text);
}

// click() emits the button's clicked signal at once, so the dialog's OK handler has run by the
// time this returns, including any message box it raises.
void Click(QWidget* _dlg, const char* _name)
{
    Ctl<QPushButton>(_dlg, _name)->click();
}

// A pointer move over _w at _pos, as the window system delivers it.
void MoveOver(QWidget* _w, QPoint _pos)
{
    // The event carries the local position and the global one mapped from it, with no button held,
    // as an ordinary hover does. sendEvent delivers it at once instead of queuing it, so FCount
    // can be read right after the call.
    QMouseEvent ev(QEvent::MouseMove, QPointF(_pos), QPointF(_w->mapToGlobal(_pos)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(_w, &ev);
}

// Two projects made through the dialogs: "Plant" (admin password "adminpass1", made with the
// ignore box) and its copy "Plant1" (no admin password).
struct tSuite
{
    // The setup fills these fields once, in the order create, open, edit, duplicate, and the tests
    // only check them, so the slow key generation runs just twice for the whole suite.
    tTempDataFolder Data;
    TfrmContainer Store;
    QString Projects;
    // The name the new-project dialog offered before the callback typed over it.
    QString NewProposal;
    bool Created = false;
    // What the dialog hands back in Password after OK, checked against the admin password that was
    // typed.
    QString CreatedPassword;
    QStringList CreateMessages;
    // Name and description that the duplicate dialog proposed from the source project, read before
    // the callback changes anything.
    QString DupProposal;
    QString DupDescription;
    bool Duplicated = false;
    QStringList DupMessages;
};
// Shared by every test of the suite from SetUpTestSuite to TearDownTestSuite. A test that changes
// the stored projects therefore changes them for the tests that run after it.
tSuite* g = nullptr;

class ProjectDialogs : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        g = new tSuite;
        g->Projects = g->Data.Path() + S("/projects");
        QDir().mkpath(g->Projects);
        // The folder is still empty, so the store starts with no projects, and the name proposal
        // and the duplicate-name check start from nothing.
        g->Store.LoadContainers(g->Projects, nullptr);
        SetLanguage(S("EN"));
        // Up to ten message boxes during setup are answered with OK, so none can block the modal
        // loop. Whatever appears is still recorded and checked later as CreateMessages.
        QueueAnswers(mrOk, 10);

        // This one dialog object serves both the creation and the duplication below.
        TfrmNewContainer dlg(&g->Store);
        // The callback reads the proposal before typing anything. The ignore box lets OK work
        // without the mouse data the dialog otherwise waits for, as
        // OkWaitsForTheMouseDataUnlessIgnored shows.
        WhenShown(&dlg, [&dlg] {
            g->NewProposal = Ctl<QLineEdit>(&dlg, "edtName")->text();
            SetText(&dlg, "edtName", S("Plant"));
            SetText(&dlg, "edtDescription", S("Line 4"));
            SetText(&dlg, "edtPassword", S("adminpass1"));
            SetText(&dlg, "edtRepeatPassword", S("adminpass1"));
            Ctl<QCheckBox>(&dlg, "cbxIgnoreRandom")->setChecked(true);
            Click(&dlg, "btnOK");
        });
        // NewContainer returns true only when the project was made. The first test checks this
        // flag and the folders it left behind.
        g->Created = dlg.NewContainer(nullptr);
        g->CreatedPassword = dlg.Password;
        // The messages are read before ClearCalls wipes the record, so the first test can print
        // any message the creation raised.
        g->CreateMessages = Messages();
        TfrmMessage::ClearCalls();

        // The source's configuration as edited in the open project.
        const int plant = g->Store.GetContainerIdxByName(S("Plant"));
        // If Plant is missing or does not open as admin, setup stops here. Duplicated then stays
        // false, and the duplicate test fails on its ASSERT.
        if (plant < 0 || g->Store.OpenContainer(S("Plant"), S("adminpass1"), S("admin")) != 1)
            return;
        tSetSystem& s = g->Store.Container[plant]->Settings.System;
        // These values exist only in memory and were never saved. The duplicate test finds them in
        // the copy read back from disk, which shows that the copy takes the open project's edited
        // configuration.
        s.Network.WAN.IP.value = S("10.99.0.1");
        s.Mode.value = S("router");

        // No password (the fields' mismatch and length do not count then).
        WhenShown(&dlg, [&dlg] {
            g->DupProposal = Ctl<QLineEdit>(&dlg, "edtName")->text();
            g->DupDescription = Ctl<QLineEdit>(&dlg, "edtDescription")->text();
            Ctl<QCheckBox>(&dlg, "cbxNoPassword")->setChecked(true);
            SetText(&dlg, "edtPassword", S("short"));
            SetText(&dlg, "edtRepeatPassword", S("other"));
            Ctl<QCheckBox>(&dlg, "cbxIgnoreRandom")->setChecked(true);
            Click(&dlg, "btnOK");
        });
        // The name field keeps its proposal because the callback above never types a name, so the
        // copy is named "Plant1".
        g->Duplicated = dlg.DuplicateContainer(S("Plant"), nullptr);
        g->DupMessages = Messages();
        ForgetMessages();
    }
    static void TearDownTestSuite()
    {
        delete g;
        g = nullptr;
    }
    void SetUp() override
    {
        // Each test starts with no recorded messages, English texts and a settled event queue, so
        // a language switch or a leftover answer from an earlier test does not carry over.
        ForgetMessages();
        // Any message answers OK; a message nobody expected shows up in Calls().
        QueueAnswers(mrOk, 20);
        SetLanguage(S("EN"));
        Settle();
    }
    void TearDown() override { ForgetMessages(); }
};

} // namespace

TEST_F(ProjectDialogs, NewProjectWithIgnoreBoxIsCreatedOnDisk)
{
    // The first proposal for a folder that holds no projects. NameProposalSkipsExistingFolders
    // shows how the number at the end moves on.
    EXPECT_EQ(g->NewProposal, S("zqKORVEX1"));
    ASSERT_TRUE(g->Created);
    EXPECT_TRUE(g->CreateMessages.isEmpty()) << g->CreateMessages.join(S(" | ")).toStdString();
    EXPECT_EQ(g->CreatedPassword, S("adminpass1"));
    const QDir plant(g->Projects + S("/Plant"));
    // A created project has these three folders and three files. name.cnt holds the project name
    // exactly, with no line end.
    for (const char* sub : {"admin", "factoryreset", "settings"})
        EXPECT_TRUE(QDir(plant.filePath(S(sub))).exists()) << sub;
    for (const char* file : {"name.cnt", "settings.cfg", "diag.cfg"})
        EXPECT_TRUE(QFileInfo::exists(plant.filePath(S(file)))) << file;
    EXPECT_EQ(g->Data.ReadFile(S("projects/Plant/name.cnt")), QByteArray("Plant"));
    // A result of 1 means the typed admin password checks out against the stored keys.
    EXPECT_EQ(g->Store.CheckContainerUserPW(S("Plant"), S("admin"), S("adminpass1")), 1);
}

TEST_F(ProjectDialogs, DuplicateTakesTheConfigurationWithNewUsers)
{
    EXPECT_EQ(g->DupProposal, S("Plant1"));
    EXPECT_EQ(g->DupDescription, S("Copy of Line 4"));
    ASSERT_TRUE(g->Duplicated);
    EXPECT_TRUE(g->DupMessages.isEmpty()) << g->DupMessages.join(S(" | ")).toStdString();

    // Read back from disk as a later start would; no password box: admin opens with an empty one.
    TfrmContainer store;
    store.LoadContainers(g->Projects, nullptr);
    // A new store reads everything from disk, so nothing cached during setup can make this pass.
    // The copy's admin has no password, so an empty QString opens it.
    ASSERT_EQ(store.OpenContainer(S("Plant1"), QString(), S("admin")), 1);
    const tSetSystem& copy = store.Container[store.GetContainerIdxByName(S("Plant1"))]->Settings.System;
    EXPECT_EQ(copy.Network.WAN.IP.value, S("10.99.0.1"));
    EXPECT_EQ(copy.Mode.value, S("router"));
    // Name and description follow the copy's own values, while the WAN IP and the mode come from
    // the source's unsaved edit.
    EXPECT_EQ(copy.Device.Name.value, S("Plant1"));
    EXPECT_EQ(copy.Device.Description.value, S("Copy of Line 4"));
    // The copy was made with the no-password box, so its admin uses "pw", unlike the source's
    // "key" seen in OpenProjectWrongPasswordStaysOpen.
    EXPECT_EQ(copy.Users.values.admin.authmethod.value, S("pw"));
    // Different public keys show that the copy got users of its own instead of the source's key
    // files.
    EXPECT_NE(g->Data.ReadFile(S("projects/Plant1/admin/admin.pub")),
              g->Data.ReadFile(S("projects/Plant/admin/admin.pub")));
    EXPECT_TRUE(QFileInfo::exists(g->Projects + S("/Plant1/local.cfg")));
}

TEST_F(ProjectDialogs, NewProjectChecksInOrder)
{
    struct tCase
    {
        const char* name;
        const char* pw;
        const char* repeat;
        const char* message; // start of the expected message
    };
    // Each case fails only the check that its message names and passes every check before it, so
    // one message per click pins the order: match, length, empty name, existing name, folder name,
    // characters. The first case has two 8-character passwords that differ only in the last
    // letter; the second has 7.
    const tCase cases[] = {
        {"Fresh", "abcdefgh", "abcdefgX", "Your Password does not match."},
        {"Fresh", "abcdefg", "abcdefg", "Your Password is too short. At least 8 Alpha-Numeric Characters"},
        {"", "abcdefgh", "abcdefgh", "You must define a Name!"},
        {"Plant", "abcdefgh", "abcdefgh",
         "Your selected Name already exists. Please choose a different Name!"},
        {"a/b", "abcdefgh", "abcdefgh", "Your Name cannot be used as a folder name."},
        {"..", "abcdefgh", "abcdefgh", "Your Name cannot be used as a folder name."},
        {".", "abcdefgh", "abcdefgh", "Your Name cannot be used as a folder name."},
        {"tab\there", "abcdefgh", "abcdefgh", "Your Name cannot be used as a folder name."},
        {"Ł-plant", "abcdefgh", "abcdefgh", "Your Name contains characters that a project name cannot hold."},
    };
    TfrmNewContainer dlg(&g->Store);
    QStringList stayedOpen;
    WhenShown(&dlg, [&] {
        Ctl<QCheckBox>(&dlg, "cbxIgnoreRandom")->setChecked(true);
        // All cases run within one showing of the dialog. A failed check must leave it open, and
        // stayedOpen records that for each case.
        for (const tCase& c : cases) {
            // Cleared for each case, so Calls() holds only what this click raised.
            TfrmMessage::ClearCalls();
            SetText(&dlg, "edtName", S(c.name));
            SetText(&dlg, "edtPassword", S(c.pw));
            SetText(&dlg, "edtRepeatPassword", S(c.repeat));
            Click(&dlg, "btnOK");
            const QString seen =
                TfrmMessage::Calls().isEmpty() ? QString() : TfrmMessage::Calls().first().Message;
            EXPECT_TRUE(seen.startsWith(S(c.message))) << c.name << ": " << seen.toStdString();
            // Exactly one message per click: a failed check must stop before any later check
            // raises its own message.
            EXPECT_EQ(TfrmMessage::Calls().size(), 1) << c.name;
            if (!TfrmMessage::Calls().isEmpty()) {
                EXPECT_EQ(TfrmMessage::Calls().first().DlgType, mtError);
            }
            if (dlg.isVisible())
                stayedOpen << S(c.name);
        }
        Click(&dlg, "btnCancel");
    });
    // The Cancel pressed after the cases makes NewContainer return false.
    EXPECT_FALSE(dlg.NewContainer(nullptr));
    EXPECT_EQ(stayedOpen.size(), int(std::size(cases)));
    // For "a/b" the folder "a" is checked, because a partial creation would leave that folder. "."
    // and ".." are not checked, since they always exist as parts of a path.
    for (const char* folder : {"Fresh", "a", "tab\there", "Ł-plant"})
        EXPECT_FALSE(QFileInfo::exists(g->Projects + S("/") + S(folder))) << folder;
}

TEST_F(ProjectDialogs, OkWaitsForTheMouseDataUnlessIgnored)
{
    TfrmNewContainer dlg(&g->Store);
    // Each value starts as -1 or as the opposite of what is expected, so a callback that never ran
    // fails every check.
    int before = -1, after = -1, extra = -1, bar = -1;
    bool okBefore = true, okAfter = false, okIgnored = false, okUnignored = true, okAgain = false;
    WhenShown(&dlg, [&] {
        auto* ok = Ctl<QPushButton>(&dlg, "btnOK");
        auto* ignore = Ctl<QCheckBox>(&dlg, "cbxIgnoreRandom");
        auto* label = Ctl<QLabel>(&dlg, "lblRandomText");
        // Switching the box on and off before any mouse data exists shows that OK follows the box
        // alone.
        ignore->setChecked(true);
        okIgnored = ok->isEnabled();
        ignore->setChecked(false);
        okUnignored = ok->isEnabled();
        // Moves over the dialog and over a child both count, each once.
        for (int i = 0; i < 255; ++i)
            MoveOver(i % 2 ? static_cast<QWidget*>(&dlg) : label, QPoint(1 + i % 50, 1 + i / 50));
        // The 255 moves are expected to give 510, two per move, one move short of the 512 the
        // dialog waits for, so OK is still off.
        before = dlg.FCount;
        okBefore = ok->isEnabled();
        // The 256th move brings the count to 510 + 2 = 512, which enables OK and fills the
        // progress bar to 512.
        MoveOver(&dlg, QPoint(200, 200));
        after = dlg.FCount;
        okAfter = ok->isEnabled();
        bar = Ctl<QProgressBar>(&dlg, "pbRandom")->value();
        // Once the count is full, a further move leaves it at 512.
        MoveOver(&dlg, QPoint(201, 200));
        extra = dlg.FCount;
        // With the data gathered, switching the ignore box back off keeps OK enabled.
        ignore->setChecked(true);
        ignore->setChecked(false);
        okAgain = ok->isEnabled();
        Click(&dlg, "btnCancel");
    });
    EXPECT_FALSE(dlg.NewContainer(nullptr));
    EXPECT_TRUE(okIgnored);
    EXPECT_FALSE(okUnignored);
    EXPECT_EQ(before, 510);
    EXPECT_FALSE(okBefore);
    EXPECT_EQ(after, 512);
    EXPECT_TRUE(okAfter);
    EXPECT_EQ(bar, 512);
    EXPECT_EQ(extra, 512);
    EXPECT_TRUE(okAgain);
    EXPECT_TRUE(dlg.FRandomized);
    // The gathered bytes are not all zero.
    EXPECT_NE(dlg.FData.count('\0'), 512);
}

TEST_F(ProjectDialogs, NameProposalSkipsExistingFolders)
{
    tTempDataFolder data;
    TfrmContainer store;
    store.SetProjectsPath(data.Path());
    // This folder of its own holds only a folder named like the second proposal, so the first call
    // still gets the first number.
    QDir(data.Path()).mkdir(S("zqKORVEX2"));
    TfrmNewContainer dlg(&store);
    QStringList proposals;
    const auto note = [&] {
        proposals << Ctl<QLineEdit>(&dlg, "edtName")->text();
        Click(&dlg, "btnCancel");
    };
    WhenShown(&dlg, note);
    dlg.NewContainer(nullptr);
    // Now the first name is taken as well. The next proposal skips both existing folders and gets
    // the third number.
    QDir(data.Path()).mkdir(S("zqKORVEX1"));
    WhenShown(&dlg, note);
    dlg.NewContainer(nullptr);
    EXPECT_EQ(proposals, (QStringList{S("zqKORVEX1"), S("zqKORVEX3")}));
}

TEST_F(ProjectDialogs, OpenProjectWrongPasswordStaysOpen)
{
    // Given a project name, the dialog is fixed on that project. A wrong password raises one error
    // and keeps the dialog up for another try.
    Tfrm_OpenProject dlg(&g->Store);
    bool fixed = true, openAfterWrong = false;
    WhenShown(&dlg, [&] {
        fixed = !Ctl<QComboBox>(&dlg, "cbxProject")->isEnabled();
        EXPECT_EQ(Ctl<QComboBox>(&dlg, "cbxProject")->currentText(), S("Plant"));
        EXPECT_EQ(Ctl<QComboBox>(&dlg, "cbxUser")->currentText(), S("admin"));
        EXPECT_TRUE(Ctl<QLineEdit>(&dlg, "edtPassword")->isVisible());
        SetText(&dlg, "edtPassword", S("wrongpass"));
        Click(&dlg, "btnOK");
        openAfterWrong = dlg.isVisible();
        SetText(&dlg, "edtPassword", S("adminpass1"));
        Click(&dlg, "btnOK");
    });
    ASSERT_TRUE(dlg.GetUserAndPW(S("Plant")));
    EXPECT_TRUE(fixed);
    EXPECT_TRUE(openAfterWrong);
    EXPECT_EQ(Messages(), QStringList{S("Your Password does not match.")});
    EXPECT_EQ(TfrmMessage::Calls().first().DlgType, mtError);
    EXPECT_EQ(dlg.Containername, S("Plant"));
    EXPECT_EQ(dlg.User, S("admin"));
    EXPECT_EQ(dlg.PW, S("adminpass1"));
    // Plant's admin was made with a password, so its method is "key". The copy's admin and
    // factoryreset use "pw".
    EXPECT_EQ(dlg.PWMethod, S("key"));
}

// A damaged storage is named as such, with the right password too, and the dialog stays open.
TEST_F(ProjectDialogs, OpenProjectTellsADamagedStorageFromAWrongPassword)
{
    const QString kxs = g->Projects + S("/Plant/admin/keystorage.kxs");
    QByteArray good;
    ASSERT_TRUE(ReadFileBytes(kxs, good));
    QByteArray bad = good;
    // Flips the lowest bit of the middle byte, for example byte 500 of a 1000-byte file. The file
    // keeps its size, and the password typed below is the right one, so only the damage can cause
    // the refusal.
    bad[bad.size() / 2] = char(bad[bad.size() / 2] ^ 1);
    ASSERT_TRUE(WriteFileAtomic(kxs, bad));
    Tfrm_OpenProject dlg(&g->Store);
    bool openAfterDamage = false;
    WhenShown(&dlg, [&] {
        SetText(&dlg, "edtPassword", S("adminpass1"));
        Click(&dlg, "btnOK");
        openAfterDamage = dlg.isVisible();
        Click(&dlg, "btnCancel");
    });
    EXPECT_FALSE(dlg.GetUserAndPW(S("Plant")));
    // The good bytes go back before the remaining checks, so the tests after this one find Plant
    // intact.
    ASSERT_TRUE(WriteFileAtomic(kxs, good));
    EXPECT_TRUE(openAfterDamage);
    EXPECT_EQ(Messages(),
              QStringList{S("The key storage of this user is damaged; the password was not tested.")});
    EXPECT_EQ(TfrmMessage::Calls().first().DlgType, mtError);
    // A refused open leaves User empty, so a caller cannot take it for a login.
    EXPECT_TRUE(dlg.User.isEmpty());

    // In German too.
    ASSERT_TRUE(WriteFileAtomic(kxs, bad));
    // The same dialog is shown again after the switch, so its message must follow the current
    // language.
    TfrmMessage::ClearCalls();
    SetLanguage(S("DE"));
    WhenShown(&dlg, [&] {
        SetText(&dlg, "edtPassword", S("adminpass1"));
        Click(&dlg, "btnOK");
        Click(&dlg, "btnCancel");
    });
    // The result is not checked here; only the German text of the message matters.
    dlg.GetUserAndPW(S("Plant"));
    ASSERT_TRUE(WriteFileAtomic(kxs, good));
    EXPECT_EQ(
        Messages(),
        QStringList{
            S("Der Schlüsselspeicher dieses Benutzers ist beschädigt; das Passwort wurde nicht geprüft.")});
}

TEST_F(ProjectDialogs, OpenProjectHidesThePasswordFieldWhereNoneIsNeeded)
{
    Tfrm_OpenProject dlg(&g->Store);
    bool hiddenNoPw = false, hiddenFactory = false, shownAdmin = false;
    WhenShown(&dlg, [&] {
        auto* project = Ctl<QComboBox>(&dlg, "cbxProject");
        auto* user = Ctl<QComboBox>(&dlg, "cbxUser");
        auto* pw = Ctl<QLineEdit>(&dlg, "edtPassword");
        EXPECT_TRUE(project->isEnabled());
        // Choosing Plant shows the password label and field for its admin, which is the
        // preselected user.
        project->setCurrentIndex(project->findText(S("Plant")));
        shownAdmin = pw->isVisible() && Ctl<QLabel>(&dlg, "lblPassword")->isVisible();
        // Typed for Plant's admin; must not count for a user without a password.
        pw->setText(S("adminpass1"));
        // factoryreset needs no password, so both the label and the field are hidden.
        user->setCurrentIndex(user->findText(S("factoryreset")));
        hiddenFactory = !pw->isVisible() && !Ctl<QLabel>(&dlg, "lblPassword")->isVisible();
        // Switching to Plant1 resets the user to admin, whose account has no password. The field
        // stays hidden, and the adminpass1 typed earlier must not be returned in PW.
        project->setCurrentIndex(project->findText(S("Plant1")));
        EXPECT_EQ(user->currentText(), S("admin"));
        hiddenNoPw = !pw->isVisible();
        Click(&dlg, "btnOK");
    });
    // Called without a project name, the project list can be changed, as the callback did.
    ASSERT_TRUE(dlg.GetUserAndPW());
    EXPECT_TRUE(shownAdmin);
    EXPECT_TRUE(hiddenFactory);
    EXPECT_TRUE(hiddenNoPw);
    EXPECT_EQ(dlg.Containername, S("Plant1"));
    EXPECT_EQ(dlg.PW, QString());
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());

    // factoryreset opens without any check.
    WhenShown(&dlg, [&] {
        auto* user = Ctl<QComboBox>(&dlg, "cbxUser");
        user->setCurrentIndex(user->findText(S("factoryreset")));
        Click(&dlg, "btnOK");
    });
    // Only the user is changed; the project given as the argument is preselected.
    ASSERT_TRUE(dlg.GetUserAndPW(S("Plant")));
    EXPECT_EQ(dlg.User, S("factoryreset"));
    EXPECT_EQ(dlg.PWMethod, S("pw"));
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());
}

TEST_F(ProjectDialogs, OnlineProjectCannotBeChosen)
{
    Tfrm_OpenProject dlg(&g->Store);
    // Plant is reported as connected. The dialog lists it as "Plant ONLINE!" and does not let it
    // be chosen.
    dlg.IsConnected = [](const QString& _name) {
        return _name == QLatin1String("Plant");
    };
    QStringList entries;
    bool okEnabled = true, userEnabled = true;
    WhenShown(&dlg, [&] {
        auto* project = Ctl<QComboBox>(&dlg, "cbxProject");
        for (int i = 0; i < project->count(); ++i)
            entries << project->itemText(i);
        project->setCurrentIndex(project->findText(S("Plant ONLINE!")));
        okEnabled = Ctl<QPushButton>(&dlg, "btnOK")->isEnabled();
        userEnabled = Ctl<QComboBox>(&dlg, "cbxUser")->isEnabled();
        EXPECT_FALSE(Ctl<QLineEdit>(&dlg, "edtPassword")->isVisible());
        // OK is disabled, so this click does nothing, and only Cancel ends the dialog, making
        // GetUserAndPW return false.
        Click(&dlg, "btnOK");
        Click(&dlg, "btnCancel");
    });
    EXPECT_FALSE(dlg.GetUserAndPW());
    // Sorted before the comparison, so the order of the list does not matter.
    entries.sort();
    EXPECT_EQ(entries, (QStringList{S("Plant ONLINE!"), S("Plant1")}));
    EXPECT_FALSE(okEnabled);
    EXPECT_FALSE(userEnabled);
}

TEST_F(ProjectDialogs, DevicePasswordPrompt)
{
    Tfrm_Passwordprompt dlg;
    QString text;
    WhenShown(&dlg, [&] {
        text = Ctl<QLabel>(&dlg, "lblText")->text();
        SetText(&dlg, "edtPassword", S("devpass"));
        Click(&dlg, "btnOK");
    });
    // After OK, GetPW returns true and leaves the typed text in PW.
    ASSERT_TRUE(dlg.GetPW(S("admin")));
    EXPECT_EQ(dlg.PW, S("devpass"));
    EXPECT_EQ(text,
              S("Please type in the Password of your Device. You will find the password on the Label at the "
                "Device or your self declared Password."));

    // Starts non-empty, so the check shows that the field was cleared on the second showing and
    // not simply left unread.
    QString shown = S("x");
    WhenShown(&dlg, [&] {
        shown = Ctl<QLineEdit>(&dlg, "edtPassword")->text();
        Click(&dlg, "btnCancel");
    });
    // Cancel returns false and empties PW, even though the previous call had stored "devpass".
    EXPECT_FALSE(dlg.GetPW(S("admin")));
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(dlg.PW, QString());
}

TEST_F(ProjectDialogs, NewPasswordChecks)
{
    TfrmDLGNewPassword dlg(&g->Store);
    QStringList seen;
    bool oldHidden = false;
    WhenShown(&dlg, [&] {
        // Called through GetNewPassword there is no old password to ask for, so its field is
        // hidden.
        oldHidden = !Ctl<QLineEdit>(&dlg, "edtOldPassword")->isVisible();
        // Seven characters in both fields: only the length check fails.
        SetText(&dlg, "edtNewPassword", S("abcdefg"));
        SetText(&dlg, "edtRepeatPassword", S("abcdefg"));
        Click(&dlg, "btnOK");
        // The repeat field is set first and both texts are eight long, so pressing OK fails only
        // the match check.
        SetText(&dlg, "edtRepeatPassword", S("abcdefgh"));
        SetText(&dlg, "edtNewPassword", S("abcdefgX"));
        Click(&dlg, "btnOK");
        // Read before the last click, which must add no message; the count of 2 checked afterwards
        // confirms this.
        seen = Messages();
        SetText(&dlg, "edtNewPassword", S("abcdefgh"));
        Click(&dlg, "btnOK");
    });
    QString newpw;
    ASSERT_TRUE(dlg.GetNewPassword(newpw));
    EXPECT_TRUE(oldHidden);
    EXPECT_EQ(newpw, S("abcdefgh"));
    EXPECT_EQ(seen,
              (QStringList{S("Your New Password ist not long enough.\r\nYou need at least 8 characters"),
                           S("Your New Password and the Repeat Password does not match.")}));
    EXPECT_EQ(TfrmMessage::Calls().size(), 2);
}

TEST_F(ProjectDialogs, NewPasswordVerifiesTheOldOne)
{
    const QString plant = S("Plant");
    TfrmDLGNewPassword dlg(&g->Store);
    // The opened user's old password is checked against the open storage, another user's on disk.
    for (const char* openedAs : {"admin", "factoryreset"}) {
        // factoryreset opens Plant with an empty password; admin needs its own.
        const QString pw = S(openedAs) == S("admin") ? S("adminpass1") : QString();
        ASSERT_EQ(g->Store.OpenContainer(S("Plant"), pw, S(openedAs)), 1);
        TfrmMessage::ClearCalls();
        bool openAfterWrong = false;
        WhenShown(&dlg, [&] {
            SetText(&dlg, "edtOldPassword", S("adminpass2"));
            SetText(&dlg, "edtNewPassword", S("newpass123"));
            SetText(&dlg, "edtRepeatPassword", S("newpass123"));
            Click(&dlg, "btnOK");
            openAfterWrong = dlg.isVisible();
            SetText(&dlg, "edtOldPassword", S("adminpass1"));
            Click(&dlg, "btnOK");
        });
        QString newpw, oldpw;
        // Shows the dialog for Plant's admin. A wrong old password is refused once, with the
        // dialog kept open; after the right one it returns true and hands back the new and old
        // passwords.
        ASSERT_TRUE(dlg.SetNewContainerPassword(plant, S("admin"), newpw, oldpw)) << openedAs;
        EXPECT_TRUE(openAfterWrong) << openedAs;
        EXPECT_EQ(Messages(), QStringList{S("Your old Password does not match.")}) << openedAs;
        EXPECT_EQ(oldpw, S("adminpass1"));
        EXPECT_EQ(newpw, S("newpass123"));
    }
    // The storage itself is left alone: changing it is the caller's business.
    EXPECT_EQ(g->Store.CheckContainerUserPW(S("Plant"), S("admin"), S("adminpass1")), 1);

    // Without a project the old password is only asked for.
    TfrmMessage::ClearCalls();
    WhenShown(&dlg, [&] {
        EXPECT_TRUE(Ctl<QLineEdit>(&dlg, "edtOldPassword")->isVisible());
        SetText(&dlg, "edtOldPassword", S("anything"));
        SetText(&dlg, "edtNewPassword", S("newpass123"));
        SetText(&dlg, "edtRepeatPassword", S("newpass123"));
        Click(&dlg, "btnOK");
    });
    QString oldpw, newpw;
    // Without a project there is nothing to check against, so any old text is accepted as typed
    // and no message appears.
    ASSERT_TRUE(dlg.GetOldNewPassword(oldpw, newpw));
    EXPECT_EQ(oldpw, S("anything"));
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());
}

TEST_F(ProjectDialogs, TextsFollowTheLanguage)
{
    Tfrm_OpenProject open(&g->Store);
    TfrmNewContainer create(&g->Store);
    TfrmDLGNewPassword newpw(&g->Store);
    Tfrm_Passwordprompt prompt;
    // The dialogs are built while the language is English. After the switch and Settle their texts
    // must be German, so each one retranslates itself when the language changes.
    SetLanguage(S("DE"));
    Settle();
    EXPECT_EQ(Ctl<QLabel>(&open, "lblProject")->text(), S("Projekt:"));
    EXPECT_EQ(create.windowTitle(), S("Neues Projekt"));
    EXPECT_TRUE(Ctl<QCheckBox>(&create, "cbxIgnoreRandom")->text().startsWith(S("Zufallsdaten")));
    EXPECT_EQ(Ctl<QLabel>(&newpw, "lblOldPassword")->text(), S("Altes Passwort:"));
    EXPECT_EQ(Ctl<QPushButton>(&prompt, "btnCancel")->text(), S("Abbrechen"));
}

TEST_F(ProjectDialogs, ProjectWithoutUsersCannotBeOpened)
{
    tTempDataFolder data;
    // The store loads this project from a data folder of its own. The dialog finds no user for it,
    // so OK stays disabled, the click is refused, and GetUserAndPW returns false.
    data.AddBareProject(S("Bare"));
    TfrmContainer store;
    store.LoadContainers(data.Path() + S("/projects"), nullptr);
    Tfrm_OpenProject dlg(&store);
    bool okEnabled = true;
    WhenShown(&dlg, [&] {
        okEnabled = Ctl<QPushButton>(&dlg, "btnOK")->isEnabled();
        Click(&dlg, "btnOK");
    });
    EXPECT_FALSE(dlg.GetUserAndPW(S("Bare")));
    EXPECT_FALSE(okEnabled);
}
