// What the store does with projects that are not as they should be: a name.cnt with a line end, a
// settings.cfg that cannot be read, a folder left half-made, a creation cancelled part-way, and a
// configuration import by a user who may not change the configuration.
#include "../support/kx_files.h"
#include "../support/kx_plant_project.h"
#include "device/u_sshfunc.h"
#include "io/u_textfile.h"
#include "project/u_sshsender.h"
#include "project/u_upload.h"
#include "settings/u_settings_io.h"
#include "settings/u_writeonline.h"
#include "store/u_container.h"
#include "store/u_importexport.h"
#include "support/kx_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kxtest::CopyTree;
using kxtest::Garbage;

QStringList Tree(const QString& _root)
{
    return kxtest::TreeListing(_root);
}

QByteArray Bytes(const QString& _path)
{
    // If the file cannot be read, b is returned as it is, so the caller compares against an empty
    // array.
    QByteArray b;
    ReadFileBytes(_path, b);
    return b;
}

class ProjectStates : public kxtest::tPlantProjectTest
{
protected:
    // The Plant project copied for each test by the base fixture. plant is its folder, used to
    // damage or check single files.
    void SetUp() override
    {
        tPlantProjectTest::SetUp();
        plant = projects + S("/Plant");
    }
    int Open(const char* _user, const char* _pw)
    {
        // The list is reloaded before every open, so a file the test changed on disk is read
        // again. Open returns OpenContainer's result, and 1 is the success these tests expect.
        store.LoadContainers(projects, nullptr);
        return store.OpenContainer(S("Plant"), S(_pw), S(_user));
    }
    // The record is looked up by name on each call, because Open reloads the list.
    tProjectRecord& Plant() { return *store.Container[store.GetContainerIdxByName(S("Plant"))]; }

    QString plant;
    TfrmContainer store;
};

// A progress window whose Cancel is pressed when the creation reaches _at.
struct CancelAt : IProgressSink
{
    TfrmContainer* Store = nullptr;
    int At = 0;
    void ProgressShown(const QString&, const QString&, int, int) override {}
    void ProgressUpdated(const QString&, int _position) override
    {
        if (_position == At)
            Store->CancelCreating = true;
    }
    void ProgressHidden() override {}
};

} // namespace

TEST(ProjectNameFile, LineEndsAndBlanksAtTheEndAreNotPartOfTheName)
{
    struct tCase
    {
        const char* What;
        QByteArray Tail;
    };
    const tCase cases[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"blank", " "}, {"tab CR LF", "\t\r\n"}};
    // Each case builds a fresh folder whose name.cnt holds "Plant" followed by one trailing tail.
    for (const tCase& c : cases) {
        QTemporaryDir tmp;
        QDir().mkpath(tmp.filePath(S("Plant")));
        ASSERT_TRUE(WriteFileAtomic(tmp.filePath(S("Plant/name.cnt")), QByteArray("Plant") + c.Tail));
        TfrmContainer store;
        EXPECT_TRUE(store.LoadContainers(tmp.path(), nullptr)) << c.What;
        ASSERT_EQ(store.Container.size(), 1) << c.What;
        EXPECT_EQ(store.Container.at(0)->Name, S("Plant")) << c.What;

        // An archive whose name.cnt ends so imports under the name, not refused as invalid.
        const QString archive = tmp.filePath(S("plant.kxp"));
        // The project is exported and imported into a second, empty projects path. ImportContainer
        // reports the name it used, which must be the trimmed one.
        ASSERT_EQ(store.ExportContainer(archive, S("Plant")), ecExported) << c.What;
        QTemporaryDir other;
        TfrmContainer target;
        target.SetProjectsPath(other.path());
        QString name;
        EXPECT_EQ(target.ImportContainer(archive, name), icImported) << c.What;
        EXPECT_EQ(name, S("Plant")) << c.What;
        target.LoadContainers(other.path(), nullptr);
        EXPECT_GE(target.GetContainerIdxByName(S("Plant")), 0) << c.What;
    }
}

TEST_F(ProjectStates, DamagedConfigurationOpensReadOnlyForTheDevice)
{
    const QByteArray junk = Garbage();
    ASSERT_TRUE(WriteFileAtomic(plant + S("/settings.cfg"), junk));
    // Opening a project whose settings.cfg is garbage still succeeds. The file is marked damaged,
    // and a byte-identical copy is kept beside it as settings.cfg.damaged.
    ASSERT_EQ(Open("admin", "adminpass1"), 1);
    const int idx = store.GetContainerIdxByName(S("Plant"));
    EXPECT_TRUE(store.IsConfigDamaged(idx));
    EXPECT_EQ(Plant().ConfigDamagedCopy, plant + S("/settings.cfg.damaged"));
    EXPECT_EQ(Bytes(plant + S("/settings.cfg.damaged")), junk);
    // Opening wrote nothing over it.
    EXPECT_EQ(Bytes(plant + S("/settings.cfg")), junk);

    // The upload refuses before anything is built or sent: the device's copy keeps its flags.
    tSettings device;
    SetDefaultDeviceAreas(device.System);
    device.System.Device.Name.value = S("on the device");
    tSSHFunc offlineSession;
    tSSHSender offline(&offlineSession);
    tSendReport report;
    // The sender wraps a session with no device, and the upload stops with cUploadConfigDamaged
    // before sending. The device copy's values stay as they were, and the report's
    // FirstUnconfirmed stays 0.
    EXPECT_EQ(UpLoadSettingsToDevice(store, S("Plant"), Plant().Settings, device, &offline, &report),
              cUploadConfigDamaged);
    EXPECT_EQ(device.System.Device.Name.value, S("on the device"));
    EXPECT_EQ(report.FirstUnconfirmed, 0);

    // The user's Save takes over what is in memory.
    EXPECT_EQ(store.SaveProject(idx), TfrmContainer::tSaveProjectResult::Saved);
    EXPECT_FALSE(store.IsConfigDamaged(idx));
    EXPECT_NE(Bytes(plant + S("/settings.cfg")), junk);
    EXPECT_EQ(store.SaveProject(99), TfrmContainer::tSaveProjectResult::NoProject);

    // A readable file opens as before.
    ASSERT_EQ(Open("admin", "adminpass1"), 1);
    EXPECT_FALSE(store.IsConfigDamaged(store.GetContainerIdxByName(S("Plant"))));
}

TEST_F(ProjectStates, ImportOfAConfigurationClearsTheDamageOnlyWhenItReplacesEveryArea)
{
    tSettings foreign;
    SetDefaultDeviceAreas(foreign.System);
    foreign.System.Device.Description.value = S("from file");
    QStringList lines;
    WriteSettingsToList(foreign, lines);
    const QString cfg = dir.path() + S("/foreign.cfg");
    ASSERT_TRUE(WriteTextFile(cfg, lines));

    ASSERT_TRUE(WriteFileAtomic(plant + S("/settings.cfg"), Garbage()));
    // The operator's import succeeds, but the damage mark stays, because an operator cannot
    // replace every area.
    ASSERT_EQ(Open("operator", "operpass12"), 1);
    ASSERT_TRUE(Plant().ConfigDamaged);
    EXPECT_EQ(store.ImportConfig(projects, S("Plant"), Plant().Settings, cfg), icfgImported);
    EXPECT_TRUE(Plant().ConfigDamaged);

    // The garbage is written again, so the admin's run starts damaged whatever the operator's
    // import left on disk.
    ASSERT_TRUE(WriteFileAtomic(plant + S("/settings.cfg"), Garbage()));
    ASSERT_EQ(Open("admin", "adminpass1"), 1);
    ASSERT_TRUE(Plant().ConfigDamaged);
    EXPECT_EQ(store.ImportConfig(projects, S("Plant"), Plant().Settings, cfg), icfgImported);
    // The admin's import replaces every area, so the damage mark is cleared and the file's
    // description is taken over.
    EXPECT_FALSE(Plant().ConfigDamaged);
    EXPECT_EQ(Plant().Settings.System.Device.Description.value, S("from file"));
}

TEST_F(ProjectStates, ConfigurationImportFollowsTheUsersRights)
{
    // The file changes an area only the admin may change (the description) and one the operator
    // may change too (a static route).
    ASSERT_EQ(Open("admin", "adminpass1"), 1);
    tSettings file;
    // The file starts from the opened project, so only the three edits differ. The description and
    // mode are admin areas; the static route is the operator's.
    file.System = Plant().Settings.System;
    file.System.Device.Description.value = S("from file");
    file.System.Mode.value = S("gateway");
    file.System.Staticroutes.AppendRule(
        tSRItem{{S("10.99.0.0")}, {S("255.255.0.0")}, {S("192.168.0.254")}, {S("imported")}, {S("active")}});
    QStringList lines;
    WriteSettingsToList(file, lines);
    const QString cfg = dir.path() + S("/file.cfg");
    ASSERT_TRUE(WriteTextFile(cfg, lines));
    ASSERT_TRUE(lines.join(S("|")).contains(S("10.99.0.0")));

    struct tCase
    {
        const char* User;
        const char* Password;
        int Result;
        bool Description; // the admin-only area was imported
        bool Route;       // the operator's area was imported
    };
    // Factoryreset may import nothing, the operator only the route, and the admin both.
    const tCase cases[] = {
        {"factoryreset", "", icfgNotPermitted, false, false},
        {"operator", "operpass12", icfgImported, false, true},
        {"admin", "adminpass1", icfgImported, true, true},
    };
    // The saved bytes are written back before every case, so each user starts from the same
    // configuration.
    const QByteArray saved = Bytes(plant + S("/settings.cfg"));
    for (const tCase& c : cases) {
        ASSERT_TRUE(WriteFileAtomic(plant + S("/settings.cfg"), saved));
        ASSERT_EQ(Open(c.User, c.Password), 1) << c.User;
        tSetSystem& s = Plant().Settings.System;
        const QString mode = s.Mode.value;
        EXPECT_EQ(store.ImportConfig(projects, S("Plant"), Plant().Settings, cfg), c.Result) << c.User;
        EXPECT_EQ(s.Device.Description.value == S("from file"), c.Description) << c.User;
        // If the project's mode is already "gateway", this check could not tell an import apart,
        // so it is skipped.
        if (mode != S("gateway")) {
            EXPECT_EQ(s.Mode.value == S("gateway"), c.Description) << c.User;
        }
        QStringList now;
        WriteSettingsToList(Plant().Settings, now);
        EXPECT_EQ(now.join(S("|")).contains(S("10.99.0.0")), c.Route) << c.User;
        // A refused import leaves settings.cfg byte for byte as it was.
        if (c.Result != icfgImported) {
            EXPECT_EQ(Bytes(plant + S("/settings.cfg")), saved) << c.User;
        }
    }
    // Without a user (not opened) nothing is imported either.
    tSettings closed;
    // Settings that were never opened have no user, and the import is refused for that reason
    // alone.
    EXPECT_EQ(store.ImportConfig(projects, S("Plant"), closed, cfg), icfgNotPermitted);
}

TEST_F(ProjectStates, HalfMadeFoldersAreListedAsIncompleteAndNeverOpened)
{
    struct tCase
    {
        const char* What;
        const char* Remove; // a folder or file inside the project folder
        const char* Missing;
    };
    const tCase cases[] = {
        {"settings storage", "settings", "settings/keystorage.kxs"},
        {"admin storage", "admin", "admin/keystorage.kxs"},
        {"configuration", "settings.cfg", "settings.cfg"},
    };
    // Each case removes one part from its own copy of the projects folder. That copy must be
    // listed as Incomplete, with exactly that part missing.
    for (const tCase& c : cases) {
        QTemporaryDir tmp;
        const QString p = tmp.path() + S("/projects");
        ASSERT_TRUE(CopyTree(projects, p));
        const QString target = p + S("/Plant/") + S(c.Remove);
        if (QFileInfo(target).isDir())
            ASSERT_TRUE(QDir(target).removeRecursively());
        else
            ASSERT_TRUE(QFile::remove(target));
        // The tree is recorded before loading, so the check below proves that neither listing nor
        // the refused open wrote or repaired anything.
        const QStringList before = Tree(p);

        TfrmContainer s;
        ASSERT_TRUE(s.LoadContainers(p, nullptr)) << c.What;
        ASSERT_EQ(s.Container.size(), 1) << c.What;
        EXPECT_EQ(s.Container.at(0)->State, tProjectState::Incomplete) << c.What;
        EXPECT_EQ(s.Container.at(0)->MissingParts, QStringList{S(c.Missing)}) << c.What;
        EXPECT_EQ(s.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), cOpenIncomplete) << c.What;
        EXPECT_EQ(Tree(p), before) << c.What;
    }
    // The untouched fixture is listed as Whole, with nothing missing.
    TfrmContainer whole;
    whole.LoadContainers(projects, nullptr);
    EXPECT_EQ(whole.Container.at(0)->State, tProjectState::Whole);
    EXPECT_TRUE(whole.Container.at(0)->MissingParts.isEmpty());
}

TEST_F(ProjectStates, CancelledCreationRemovesWhatItMadeAndNothingElse)
{
    struct tCase
    {
        const char* What;
        int CancelAt;
        bool FolderBefore;
    };
    const tCase cases[] = {
        {"before the admin storage", 10, false},
        {"after the admin storage", 25, false},
        {"in a folder that was there", 25, true},
    };
    // The creation is cancelled at progress position 10 or 25. AddContainer answers -2, and the
    // folder tree must match what was there before.
    for (const tCase& c : cases) {
        QTemporaryDir tmp;
        const QString folder = tmp.path() + S("/New");
        // When New already exists with a file of the person's own, the cancel must leave both the
        // folder and the file.
        if (c.FolderBefore) {
            QDir().mkpath(folder);
            ASSERT_TRUE(WriteFileAtomic(folder + S("/keep.txt"), "mine"));
        }
        const QStringList before = Tree(tmp.path());
        TfrmContainer s;
        s.LoadContainers(tmp.path(), nullptr);
        CancelAt sink;
        sink.Store = &s;
        sink.At = c.CancelAt;
        s.SetProgressSink(&sink);
        EXPECT_EQ(s.AddContainer(tmp.path(), S("New"), QString(), S("adminpass1"), QString(), QString(),
                                 QString(), nullptr),
                  -2)
            << c.What;
        EXPECT_EQ(Tree(tmp.path()), before) << c.What;
        EXPECT_EQ(s.GetContainerIdxByName(S("New")), -1) << c.What;
        EXPECT_EQ(s.ContainerCount, 0) << c.What;
        // Reloading from disk also finds no project, so nothing half-made is left behind.
        s.LoadContainers(tmp.path(), nullptr);
        EXPECT_EQ(s.ContainerCount, 0) << c.What;
    }
}

TEST_F(ProjectStates, CreationNeverRunsOverAnotherProject)
{
    // Creating a project under a name whose folder already exists answers -3 and changes no file.
    // The existing project still opens.
    const QStringList before = Tree(projects);
    TfrmContainer s;
    EXPECT_EQ(s.AddContainer(projects, S("Plant"), QString(), S("otherpass1"), QString(), QString(),
                             QString(), nullptr),
              -3);
    EXPECT_EQ(Tree(projects), before);
    EXPECT_EQ(Open("admin", "adminpass1"), 1);
}
