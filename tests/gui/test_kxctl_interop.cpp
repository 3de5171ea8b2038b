// kxctl and kxmanager on one program data folder: a project made and changed by kxctl opens in the
// main window with the same password and shows the change; a change saved in the main window shows
// in "kxctl show"; while kxctl holds the project's write lock (a diff against a slow kxdevice), the
// main window's save is refused with its message and the files stay as they were, and the save
// goes through once kxctl has finished.
#include "../support/kx_device_process.h"
#include "../support/kx_gui_support.h"
#include "../support/kx_kxctl.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_open_project.h"
#include "io/u_textfile.h"
#include "settings/u_settings_io.h"
#include "shell/u_main.h"
#include "shell/u_projecttree.h"
#include "store/u_container.h"
#include "store/u_projectlock.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

using kxtest::RunKxctl;
using kxtest::Show;
using kxtest::StartKxctl;
using kxtest::tKxctlRun;

namespace {

QString S(const char* _utf8)
{
    return QString::fromUtf8(_utf8);
}

const QString kProject = S("Plant");
const QString kPassword = S("secret123");

using tRun = tKxctlRun;

class KxctlInterop : public tGuiTest
{
protected:
    // One project made by kxctl, its description changed by kxctl (a configuration imported), its
    // USB address the loopback address for the device of the lock test.
    static void SetUpTestSuite()
    {
        s_data = std::make_unique<tTempDataFolder>();
        s_data->WriteFile(S("pw"), kPassword.toLatin1() + '\n');
        tRun r = Kxctl({S("new"), kProject, S("--description"), S("Line 4")});
        ASSERT_EQ(r.Code, 0) << Show(r);
        const QString cfg = s_data->Path() + S("/p.cfg");
        r = Kxctl({S("export-config"), kProject, cfg});
        ASSERT_EQ(r.Code, 0) << Show(r);
        QStringList lines;
        ASSERT_TRUE(ReadTextFile(cfg, lines));
        tSetSystem s;
        ReadSettingsFromList(lines, s);
        s.Device.Description.value = S("set by kxctl");
        s.Network.USB.IP.value = S("127.0.0.1");
        lines.clear();
        WriteSettingsToList(s, lines);
        ASSERT_TRUE(WriteTextFile(cfg, lines));
        r = Kxctl({S("import-config"), kProject, cfg});
        ASSERT_EQ(r.Code, 0) << Show(r);
    }
    static void TearDownTestSuite() { s_data.reset(); }

    void SetUp() override
    {
        tGuiTest::SetUp();
        w = std::make_unique<TfrmMain>(&store, s_data->Args());
        w->resize(1100, 760);
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        tGuiTest::TearDown();
    }

    // kxctl on the suite's data folder with the project's password file; _args after the command's.
    static tRun Kxctl(const QStringList& _args) { return RunKxctl(s_data->Path(), WithPassword(_args)); }
    static void Start(QProcess& _p, const QStringList& _args)
    {
        StartKxctl(_p, s_data->Path(), WithPassword(_args));
    }
    // "connection" reads no password; the others read it from the file.
    static QStringList WithPassword(const QStringList& _args)
    {
        return _args.value(0) == QLatin1String("connection")
                   ? _args
                   : _args + QStringList{S("--password-file"), s_data->Path() + S("/pw")};
    }

    // The project opened from the tree through the open-project dialog, as a person does it.
    void OpenProject()
    {
        QTreeWidgetItem* node = w->Tree()->FindByKey(kProject);
        ASSERT_TRUE(node);
        ASSERT_EQ(TProjectTree::IconName(node), S("bmpItem_locked"));
        Tfrm_OpenProject* dlg = w->frm_OpenProject;
        WhenShown(dlg, [dlg] {
            auto* user = Ctl<QComboBox>(dlg, "cbxUser");
            user->setCurrentIndex(user->findText(S("admin")));
            Ctl<QLineEdit>(dlg, "edtPassword")->setText(kPassword);
            Ctl<QPushButton>(dlg, "btnOK")->click();
        });
        ASSERT_TRUE(w->Tree()->OnBeforeSelect(node));
        w->Tree()->setCurrentItem(node);
        ASSERT_EQ(TProjectTree::IconName(node), S("bmpItem_unlocked"))
            << Messages().join(S(" | ")).toStdString();
        ASSERT_EQ(w->vSelectedContainer, kProject);
    }
    // The device information page's description field.
    QLineEdit* Description()
    {
        QTreeWidgetItem* node = w->Tree()->FindByKey(kProject + S("System"));
        EXPECT_TRUE(node);
        if (!node)
            return nullptr;
        EXPECT_TRUE(w->Tree()->OnBeforeSelect(node));
        w->Tree()->setCurrentItem(node);
        return w->HostedView() ? w->HostedView()->findChild<QLineEdit*>(S("edtDescription")) : nullptr;
    }
    void Save() { Ctl<QAction>(w.get(), "tbtnSaveDeviceSettings")->trigger(); }
    QString Shown()
    {
        const tRun r = Kxctl({S("show"), kProject});
        EXPECT_EQ(r.Code, 0) << Show(r);
        return r.Out;
    }

    inline static std::unique_ptr<tTempDataFolder> s_data;
    TfrmContainer store;
    std::unique_ptr<TfrmMain> w;
};

} // namespace

TEST_F(KxctlInterop, AProjectChangedByKxctlOpensInKxmanagerAndTheOtherWayRound)
{
    OpenProject();
    QLineEdit* description = Description();
    ASSERT_TRUE(description);
    EXPECT_EQ(description->text(), S("set by kxctl"));

    description->setText(S("set in kxmanager"));
    QueueAnswers(mrNo, 5); // no question is expected; none may write the device
    Save();
    TfrmMessage::ClearQueue();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(S(" | ")).toStdString();
    EXPECT_TRUE(Shown().contains(S("description \"set in kxmanager\"")));
    // Back for the other tests.
    description->setText(S("set by kxctl"));
    Save();
    EXPECT_TRUE(Shown().contains(S("description \"set by kxctl\"")));
}

TEST_F(KxctlInterop, KxmanagersSaveIsRefusedWhileKxctlHoldsTheLock)
{
    // A device whose every reply is slow keeps kxctl's diff, and with it the lock, going.
    kxtest::DeviceProcess device;
    ASSERT_TRUE(device.Start({S("usb")}, {S("--delay-ms"), S("400")}));
    tRun r = Kxctl({S("connection"), kProject, S("--port"), device.PortText()});
    ASSERT_EQ(r.Code, 0) << Show(r);
    s_data->WriteFile(S("devpw"), "admin\n"); // the factory password of the device's admin

    OpenProject();
    QLineEdit* description = Description();
    ASSERT_TRUE(description);
    description->setText(S("saved after kxctl"));
    const QString settings = s_data->Path() + S("/projects/") + kProject + S("/settings.cfg");
    const QByteArray before = s_data->ReadFile(S("projects/") + kProject + S("/settings.cfg"));
    ASSERT_FALSE(before.isEmpty());

    QProcess diff;
    Start(diff, {S("diff"), kProject, S("--device-password-file"), s_data->Path() + S("/devpw")});
    const QString lockFile = ProjectLockPath(s_data->Path() + S("/projects"), kProject);
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(lockFile); }));
    TfrmMessage::QueueAnswer(mrOk);
    Save();
    TfrmMessage::ClearQueue();
    EXPECT_EQ(Messages(), QStringList{S("The Project Plant was not saved: another program (kxctl or a second "
                                        "kxmanager) is writing it right now. The files on disk are "
                                        "unchanged; please save again in a moment.")});
    EXPECT_EQ(s_data->ReadFile(S("projects/") + kProject + S("/settings.cfg")), before);

    // kxctl got through its diff: the device is a factory device, other than the project.
    ASSERT_TRUE(diff.waitForFinished(120000));
    EXPECT_EQ(diff.exitCode(), 1) << diff.readAllStandardError().toStdString();
    EXPECT_TRUE(diff.readAllStandardOutput().contains("differs Network"));
    TfrmMessage::ClearCalls();
    Save();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(S(" | ")).toStdString();
    EXPECT_NE(s_data->ReadFile(S("projects/") + kProject + S("/settings.cfg")), before);
    EXPECT_TRUE(Shown().contains(S("description \"saved after kxctl\"")));
}

// kxctl changes the project while the main window has it open: the window's save asks instead of
// overwriting kxctl's change. Cancel saves nothing; No reloads the project from disk (the page shows
// kxctl's value); Yes overwrites kxctl's change with the window's.
TEST_F(KxctlInterop, KxmanagerAsksBeforeOverwritingWhatKxctlChanged)
{
    OpenProject();
    const struct
    {
        const char* What;
        int Answer;
        bool Overwritten;
        bool Reloaded;
    } cases[] = {
        {"cancel", mrCancel, false, false},
        {"reload", mrNo, false, true},
        {"overwrite", mrYes, true, false},
    };
    const QString cfg = s_data->Path() + S("/changed.cfg");
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        const QString mine = S("kxmanager %1").arg(n);
        const QString theirs = S("kxctl %1").arg(n);
        QLineEdit* description = Description();
        ASSERT_TRUE(description) << c.What;
        description->setText(mine);
        tRun r = Kxctl({S("export-config"), kProject, cfg});
        ASSERT_EQ(r.Code, 0) << Show(r);
        QStringList lines;
        ASSERT_TRUE(ReadTextFile(cfg, lines));
        tSetSystem s;
        ReadSettingsFromList(lines, s);
        s.Device.Description.value = theirs;
        lines.clear();
        WriteSettingsToList(s, lines);
        ASSERT_TRUE(WriteTextFile(cfg, lines));
        r = Kxctl({S("import-config"), kProject, cfg});
        ASSERT_EQ(r.Code, 0) << Show(r);

        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(c.Answer);
        Save();
        TfrmMessage::ClearQueue();
        ASSERT_EQ(Messages().size(), 1) << c.What << ": " << Messages().join(S(" | ")).toStdString();
        EXPECT_TRUE(Messages().at(0).contains(S("was changed on disk by another program"))) << c.What;
        EXPECT_TRUE(Shown().contains(S("description \"%1\"").arg(c.Overwritten ? mine : theirs))) << c.What;
        if (c.Reloaded) {
            description = Description();
            ASSERT_TRUE(description) << c.What;
            EXPECT_EQ(description->text(), theirs) << c.What;
        }
    }
    // Back for the other tests.
    QLineEdit* description = Description();
    ASSERT_TRUE(description);
    description->setText(S("set by kxctl"));
    Save();
    EXPECT_TRUE(Shown().contains(S("description \"set by kxctl\"")));
}
