// Projects that are not as they should be, through the real main window: a settings.cfg that
// cannot be read, a folder left half-made by a crash, a creation cancelled from the progress
// window, and a configuration import by a user who may not change the configuration. One project
// "Plant" (admin "adminpass1", factoryreset without password) is made once; every test works on its
// own copy of the data folder.
#include "../support/kx_files.h"
#include "../support/kx_gui_support.h"
#include "../support/kx_made_projects.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_open_project.h"
#include "dialogs/u_dlg_progress.h"
#include "dialogs/u_newcontainer.h"
#include "i18n/u_language.h"
#include "io/u_textfile.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "store/u_container.h"
#include "widgets/u_filedialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using kxtest::Garbage;

QStringList Snapshot(const QString& _dir)
{
    return kxtest::TreeListing(_dir);
}

QString S(const char* _utf8)
{
    return QString::fromUtf8(_utf8);
}

void ClickNode(TProjectTree* _tree, QTreeWidgetItem* _node)
{
    _tree->scrollToItem(_node);
    QTest::mouseClick(_tree->viewport(), Qt::LeftButton, {}, _tree->visualItemRect(_node).center());
}

bool Enabled(QWidget* _w, const char* _action)
{
    auto* a = Ctl<QAction>(_w, _action);
    return a && a->isEnabled();
}

// The login answers come from the test, so that the store's own refusals reach the window.
class TfrmMainLogin : public TfrmMain
{
public:
    using TfrmMain::TfrmMain;
    QString User = QStringLiteral("admin");
    QString Password = QStringLiteral("adminpass1");

protected:
    bool GetUserAndPW(const QString&, QString& _user, QString& _password) override
    {
        _user = User;
        _password = Password;
        return true;
    }
};

// Presses Cancel in the progress window as soon as it appears.
class CancelOnShow : public QObject
{
public:
    explicit CancelOnShow(TfrmProgress* _progress) : m_progress(_progress)
    {
        _progress->installEventFilter(this);
    }
    int Shown = 0;

protected:
    bool eventFilter(QObject* _watched, QEvent* _event) override
    {
        if (_watched == m_progress && _event->type() == QEvent::Show) {
            ++Shown;
            if (auto* cancel = m_progress->findChild<QPushButton*>(QStringLiteral("btnCancel")))
                cancel->click();
        }
        return false;
    }

private:
    TfrmProgress* m_progress;
};

class ProjectDamage : public tGuiTest
{
protected:
    void SetUp() override
    {
        tGuiTest::SetUp();
        TFileDialog::ClearQueue();
        TFileDialog::ClearCalls();
        projects = data.Path() + S("/projects");
        ASSERT_TRUE(kxtest::tMadeProjects::CopyInto(projects, {kxtest::tProjectRecipe()}));
        QueueAnswers(mrOk, 20);
    }
    void TearDown() override
    {
        TFileDialog::ClearQueue();
        tGuiTest::TearDown();
    }

    tTempDataFolder data;
    QString projects;
};

} // namespace

TEST_F(ProjectDamage, DamagedConfigurationIsToldAndNeverUploaded)
{
    struct tCase
    {
        const char* Language;
        const char* Message;
        const char* Log;
    };
    const tCase cases[] = {
        {"EN", "The Configuration of this Project could not be read.", "configuration could not be read"},
        {"DE", "Die Konfiguration dieses Projekts konnte nicht gelesen werden.",
         "Konfiguration nicht lesbar"},
    };
    const QByteArray junk = Garbage();
    const QString cfg = projects + S("/Plant/settings.cfg");
    for (const tCase& c : cases) {
        ASSERT_TRUE(WriteFileAtomic(cfg, junk));
        SetLanguage(S(c.Language));
        Settle();
        TfrmMessage::ClearCalls();
        {
            TfrmContainer store;
            TfrmMainLogin w(&store, data.Args());
            w.resize(1100, 760);
            w.show();
            SetLanguage(S(c.Language));
            Settle();
            ClickNode(w.Tree(), w.Tree()->FindByKey(S("Plant")));
            ASSERT_EQ(w.vSelectedContainer, S("Plant")) << c.Language;

            // Told once, with where the unreadable file lies.
            ASSERT_EQ(TfrmMessage::Calls().size(), 1) << Shown();
            const QString message = TfrmMessage::Calls().at(0).Message;
            EXPECT_TRUE(message.startsWith(S(c.Message))) << message.toStdString();
            EXPECT_TRUE(message.endsWith(QDir::toNativeSeparators(cfg + S(".damaged"))))
                << message.toStdString();
            EXPECT_EQ(TfrmMessage::Calls().at(0).DlgType, int(mtWarning));
            // ...and in the configuration-change log.
            ASSERT_FALSE(w.EventLogs().Logging.Rows().isEmpty());
            const QStringList row = w.EventLogs().Logging.Rows().last();
            EXPECT_EQ(row.at(2), S("Plant"));
            EXPECT_TRUE(row.at(3).startsWith(S(c.Log))) << row.at(3).toStdString();

            // No upload and no "discard all" is offered; the rest stays as it was.
            for (const char* a :
                 {"tbtnUpload", "mITDevice_Upload", "pmITDevice_Upload", "tbtnDeleteDeviceSettings"})
                EXPECT_FALSE(Enabled(&w, a)) << a << " " << c.Language;
            EXPECT_TRUE(Enabled(&w, "tbtnSaveDeviceSettings"));
            EXPECT_EQ(data.ReadFile(S("projects/Plant/settings.cfg.damaged")), junk);
            w.close();
        }
        // Neither opening nor closing wrote over the damaged file.
        EXPECT_EQ(data.ReadFile(S("projects/Plant/settings.cfg")), junk) << c.Language;
    }

    // The user's Save takes the defaults over deliberately; the upload is offered again.
    SetLanguage(S("EN"));
    Settle();
    TfrmContainer store;
    TfrmMainLogin w(&store, data.Args());
    w.show();
    ClickNode(w.Tree(), w.Tree()->FindByKey(S("Plant")));
    ASSERT_FALSE(Enabled(&w, "tbtnUpload"));
    Ctl<QAction>(&w, "tbtnSaveDeviceSettings")->trigger();
    EXPECT_NE(data.ReadFile(S("projects/Plant/settings.cfg")), junk);
    EXPECT_TRUE(Enabled(&w, "tbtnUpload"));
    // Saved, there is nothing to discard; the next edit can be discarded back to the saved files.
    EXPECT_FALSE(Enabled(&w, "tbtnDeleteDeviceSettings"));
    store.Container[store.GetContainerIdxByName(S("Plant"))]->Settings.System.Device.Status.Changed = true;
    w.CallBackSettingsChanged(store.GetContainerIdxByName(S("Plant")), tActionChanges{cUpdatePanelStatus},
                              QString());
    EXPECT_TRUE(Enabled(&w, "tbtnDeleteDeviceSettings"));
    EXPECT_EQ(w.EventLogs().Logging.Rows().last().at(3), S("all changes saved"));
}

TEST_F(ProjectDamage, HalfMadeProjectIsListedAsDamagedAndNotOpened)
{
    // A creation that crashed before the settings storage was made.
    ASSERT_TRUE(QDir(projects + S("/Plant/settings")).removeRecursively());
    const QStringList before = Snapshot(projects);
    const QString damaged =
        S("This Project is damaged: it was not created completely or parts of it are missing. It cannot "
          "be opened. Missing: settings/keystorage.kxs");

    TfrmContainer store;
    TfrmMainLogin w(&store, data.Args());
    w.resize(1100, 760);
    w.show();
    QTreeWidgetItem* plant = w.Tree()->FindByKey(S("Plant"));
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->text(0), S("Plant (damaged)"));
    SetLanguage(S("DE"));
    Settle();
    EXPECT_EQ(plant->text(0), S("Plant (beschädigt)"));
    SetLanguage(S("EN"));
    Settle();

    // From the tree...
    ClickNode(w.Tree(), plant);
    ASSERT_EQ(Messages(), QStringList{damaged});
    EXPECT_EQ(TfrmMessage::Calls().at(0).DlgType, int(mtError));
    EXPECT_EQ(TProjectTree::IconName(plant), S("bmpItem_locked"));
    EXPECT_TRUE(w.vSelectedContainer.isEmpty());

    // ...and from File › Open, whose dialog offers no user for it and says why.
    TfrmMessage::ClearCalls();
    TfrmContainer store2;
    TfrmMain w2(&store2, data.Args());
    w2.show();
    bool userChoice = true;
    bool ok = true;
    QString why;
    WhenShown(w2.frm_OpenProject, [&] {
        auto* project = Ctl<QComboBox>(w2.frm_OpenProject, "cbxProject");
        project->setCurrentIndex(project->findText(S("Plant")));
        auto* user = Ctl<QComboBox>(w2.frm_OpenProject, "cbxUser");
        userChoice = user->isEnabled() || user->count() > 0;
        why = user->placeholderText();
        ok = Ctl<QPushButton>(w2.frm_OpenProject, "btnOK")->isEnabled();
        Ctl<QPushButton>(w2.frm_OpenProject, "btnOK")->click();
    });
    Ctl<QAction>(&w2, "mITContainer_Open")->trigger();
    EXPECT_FALSE(userChoice);
    EXPECT_FALSE(ok);
    EXPECT_EQ(why, S("This Project is damaged and cannot be opened."));
    EXPECT_TRUE(w2.vSelectedContainer.isEmpty());
    EXPECT_EQ(Snapshot(projects), before);
}

TEST_F(ProjectDamage, CancelledCreationLeavesNothingBehind)
{
    const QStringList before = Snapshot(projects);
    TfrmContainer store;
    TfrmMain w(&store, data.Args());
    w.show();
    CancelOnShow cancel(w.frmProgress);
    WhenShown(w.frmNewContainer, [&] {
        TfrmNewContainer* dlg = w.frmNewContainer;
        Ctl<QLineEdit>(dlg, "edtName")->setText(S("Halfway"));
        Ctl<QLineEdit>(dlg, "edtPassword")->setText(S("adminpass1"));
        Ctl<QLineEdit>(dlg, "edtRepeatPassword")->setText(S("adminpass1"));
        Ctl<QCheckBox>(dlg, "cbxIgnoreRandom")->setChecked(true);
        Ctl<QPushButton>(dlg, "btnOK")->click();
    });
    Ctl<QAction>(&w, "mITContainer_New")->trigger();
    EXPECT_EQ(cancel.Shown, 1);
    EXPECT_EQ(Snapshot(projects), before);
    EXPECT_EQ(w.Tree()->FindByKey(S("Halfway")), nullptr);
    EXPECT_EQ(store.GetContainerIdxByName(S("Halfway")), -1);
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty()) << Shown();
    EXPECT_TRUE(w.vSelectedContainer.isEmpty());
}

TEST_F(ProjectDamage, ConfigurationImportOnlyForUsersWhoMayChangeIt)
{
    const QString file = data.Path() + S("/other.cfg");
    ASSERT_TRUE(WriteFileAtomic(file, "device\r\n name \"Replaced\"\r\nend\r\n"));
    const QByteArray cfg = data.ReadFile(S("projects/Plant/settings.cfg"));

    TfrmContainer store;
    TfrmMainLogin w(&store, data.Args());
    w.User = S("factoryreset");
    w.Password.clear();
    w.show();
    ClickNode(w.Tree(), w.Tree()->FindByKey(S("Plant")));
    ASSERT_EQ(w.vSelectedContainer, S("Plant"));
    EXPECT_FALSE(Enabled(&w, "mITImport_Configuration"));
    EXPECT_FALSE(Enabled(&w, "pmITImport_Configuration"));

    // Reached anyway, the import is refused with a message and changes nothing.
    TfrmMessage::ClearCalls();
    TFileDialog::QueueAnswer(file);
    w.mITContainer_Import_ConfigClick();
    EXPECT_EQ(
        Messages(),
        QStringList{S("Your User may not change the Configuration of this Project. Import is aborted.")});
    EXPECT_EQ(data.ReadFile(S("projects/Plant/settings.cfg")), cfg);

    // The admin gets the entries.
    TfrmContainer store2;
    TfrmMainLogin admin(&store2, data.Args());
    admin.show();
    ClickNode(admin.Tree(), admin.Tree()->FindByKey(S("Plant")));
    EXPECT_TRUE(Enabled(&admin, "mITImport_Configuration"));
    EXPECT_TRUE(Enabled(&admin, "pmITImport_Configuration"));
}

TEST_F(ProjectDamage, SaveWithoutAUsableSettingsKeyIsRefusedAndSaid)
{
    // The settings key storage altered: the configuration cannot be read, and Save must neither
    // write it unprotected nor claim success.
    const QString kxs = projects + S("/Plant/settings/keystorage.kxs");
    QByteArray storage = data.ReadFile(S("projects/Plant/settings/keystorage.kxs"));
    ASSERT_FALSE(storage.isEmpty());
    storage[storage.size() / 2] = char(storage.at(storage.size() / 2) ^ 0x20);
    ASSERT_TRUE(WriteFileAtomic(kxs, storage));
    const QByteArray cfgBefore = data.ReadFile(S("projects/Plant/settings.cfg"));
    const QByteArray localBefore = data.ReadFile(S("projects/Plant/local.cfg"));

    TfrmContainer store;
    TfrmMainLogin w(&store, data.Args());
    w.show();
    ClickNode(w.Tree(), w.Tree()->FindByKey(S("Plant")));
    ASSERT_EQ(w.vSelectedContainer, S("Plant"));
    TfrmMessage::ClearCalls();
    Ctl<QAction>(&w, "tbtnSaveDeviceSettings")->trigger();

    ASSERT_EQ(TfrmMessage::Calls().size(), 1) << Shown();
    EXPECT_TRUE(TfrmMessage::Calls().at(0).Message.startsWith(
        S("The Project Plant was not saved: its settings key storage is missing or damaged")))
        << TfrmMessage::Calls().at(0).Message.toStdString();
    EXPECT_EQ(TfrmMessage::Calls().at(0).DlgType, int(mtError));
    EXPECT_EQ(w.EventLogs().Logging.Rows().last().at(3), S("failed to save changes"));
    EXPECT_FALSE(Enabled(&w, "tbtnUpload"));
    EXPECT_EQ(data.ReadFile(S("projects/Plant/settings.cfg")), cfgBefore);
    EXPECT_EQ(data.ReadFile(S("projects/Plant/local.cfg")), localBefore);
}

TEST_F(ProjectDamage, DiscardAllReturnsToTheFilesAndKeepsEditsWhenTheyCannotBeRead)
{
    TfrmContainer store;
    TfrmMainLogin w(&store, data.Args());
    w.show();
    ClickNode(w.Tree(), w.Tree()->FindByKey(S("Plant")));
    ASSERT_EQ(w.vSelectedContainer, S("Plant"));
    tProjectRecord& c = *store.Container[store.GetContainerIdxByName(S("Plant"))];
    tSetSystem& s = c.Settings.System;
    const QString saved = s.Device.Description.value;
    // An edit as a view makes it: the value, its flag, and the report.
    auto edit = [&s, &w, &store] {
        s.Device.Description.value = S("edited");
        s.Device.Status.Changed = true;
        w.CallBackSettingsChanged(store.GetContainerIdxByName(S("Plant")), tActionChanges{cUpdatePanelStatus},
                                  QString());
    };

    // Asked first: No keeps the edit.
    edit();
    TfrmMessage::ClearCalls();
    TfrmMessage::ClearQueue();
    TfrmMessage::QueueAnswer(mrNo);
    Ctl<QAction>(&w, "tbtnDeleteDeviceSettings")->trigger();
    EXPECT_EQ(s.Device.Description.value, S("edited"));
    EXPECT_TRUE(s.Device.Status.Changed);
    ASSERT_EQ(TfrmMessage::Calls().size(), 1) << Shown();
    EXPECT_EQ(TfrmMessage::Calls().at(0).DlgType, int(mtConfirmation));

    // Yes reads back from the files: the edit is gone and the change is logged.
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrYes);
    Ctl<QAction>(&w, "tbtnDeleteDeviceSettings")->trigger();
    EXPECT_EQ(s.Device.Description.value, saved);
    EXPECT_FALSE(s.Device.Status.Changed);
    EXPECT_EQ(s.LiveSettings.user, S("admin"));
    ASSERT_EQ(TfrmMessage::Calls().size(), 1) << Shown();
    EXPECT_EQ(TfrmMessage::Calls().at(0).DlgType, int(mtConfirmation));
    EXPECT_EQ(w.EventLogs().Logging.Rows().last().at(3), S("Discard all changes"));

    // A file that cannot be read: told, and the edit stays instead of defaults.
    edit();
    const QByteArray junk = Garbage();
    ASSERT_TRUE(WriteFileAtomic(projects + S("/Plant/settings.cfg"), junk));
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrYes);
    TfrmMessage::QueueAnswer(mrOk);
    Ctl<QAction>(&w, "tbtnDeleteDeviceSettings")->trigger();
    EXPECT_EQ(s.Device.Description.value, S("edited"));
    EXPECT_TRUE(s.Device.Status.Changed);
    ASSERT_EQ(TfrmMessage::Calls().size(), 2) << Shown();
    EXPECT_EQ(TfrmMessage::Calls().at(1).DlgType, int(mtError));
    EXPECT_EQ(w.EventLogs().Logging.Rows().last().at(3), S("failed to load settings"));
    EXPECT_EQ(data.ReadFile(S("projects/Plant/settings.cfg")), junk);
}
