// Two programs on one project (here two stores, as kxmanager and kxctl would be): a save never
// overwrites the configuration the other one wrote since this one read it. It is refused
// (ChangedOnDisk) and the files stay the other's byte for byte, until the user decides to overwrite;
// the program's own saves, one after another, go through, and so do saves after the other program
// only read the device. The project's write lock file is the owner's alone.
#include "../support/kx_plant_project.h"
#include "io/u_textfile.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "store/u_projectlock.h"
#include "support/kx_text.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kxtest;

namespace {

class SecondWriter : public tPlantProjectTest
{
protected:
    void Open(TfrmContainer& _store) const
    {
        _store.LoadContainers(projects, nullptr);
        ASSERT_EQ(_store.OpenContainer(S("Plant"), S(kPlantAdminPW), S("admin")), 1);
    }
    QByteArray File(const char* _name) const
    {
        QByteArray bytes;
        ReadFileBytes(projects + S("/Plant/") + S(_name), bytes);
        return bytes;
    }
    static QString& Description(TfrmContainer& _store)
    {
        return _store.Container[0]->Settings.System.Device.Description.value;
    }
};

struct tOtherWrite
{
    const char* What;
    std::function<bool(TfrmContainer& _other, const QString& _projects)> Do;
};

const tOtherWrite kOtherWrites[] = {
    {"the other program saved the project",
     [](TfrmContainer& _o, const QString&) {
         _o.Container[0]->Settings.System.Device.Description.value = S("by the other");
         return _o.SaveProject(0) == TfrmContainer::tSaveProjectResult::Saved;
     }},
    {"the other program imported a configuration",
     [](TfrmContainer& _o, const QString& _projects) {
         tProjectRecord& c = *_o.Container[0];
         c.Settings.System.Device.Description.value = S("imported by the other");
         const QString cfg = _projects + S("/../import.cfg");
         return _o.ExportConfig(_projects, S("Plant"), c.Settings, cfg) == ecfgExported &&
                _o.ImportConfig(_projects, S("Plant"), c.Settings, cfg) == icfgImported;
     }},
};

} // namespace

TEST_F(SecondWriter, ASaveNeverOverwritesTheOtherProgramsChangeUnasked)
{
    for (const tOtherWrite& w : kOtherWrites) {
        SetUp();
        TfrmContainer mine;
        Open(mine);
        TfrmContainer other;
        Open(other);
        ASSERT_TRUE(w.Do(other, projects)) << w.What;
        const QByteArray settings = File("settings.cfg");
        const QByteArray local = File("local.cfg");

        Description(mine) = S("mine");
        EXPECT_EQ(mine.SaveProject(0), TfrmContainer::tSaveProjectResult::ChangedOnDisk) << w.What;
        EXPECT_EQ(File("settings.cfg"), settings) << w.What;
        EXPECT_EQ(File("local.cfg"), local) << w.What;
        EXPECT_EQ(mine.SaveSettingsToFile(projects, S("Plant"), mine.Container[0]->Settings),
                  cSaveChangedOnDisk)
            << w.What;
        EXPECT_EQ(File("settings.cfg"), settings) << w.What;

        // The user's decision: this program's configuration wins.
        EXPECT_EQ(mine.SaveProject(0, true), TfrmContainer::tSaveProjectResult::Saved) << w.What;
        TfrmContainer check;
        Open(check);
        EXPECT_EQ(Description(check), S("mine")) << w.What;
        // From then on the files are this program's again: saving on needs no decision.
        Description(mine) = S("mine again");
        EXPECT_EQ(mine.SaveProject(0), TfrmContainer::tSaveProjectResult::Saved) << w.What;
    }
}

TEST_F(SecondWriter, OwnSavesAndChangesOfOtherFilesNeedNoDecision)
{
    TfrmContainer mine;
    Open(mine);
    for (int i = 0; i < 3; ++i) {
        Description(mine) = S("save %1").arg(i);
        EXPECT_EQ(mine.SaveProject(0), TfrmContainer::tSaveProjectResult::Saved) << i;
    }
    tProjectRecord& c = *mine.Container[0];
    c.Settings.System.LocalSettings.ConnectSets.Port.value = S("2022");
    EXPECT_EQ(mine.SaveLocalSettingsToFile(projects, S("Plant"), c.Settings), 1);
    EXPECT_EQ(mine.SaveProject(0), TfrmContainer::tSaveProjectResult::Saved);

    // The other program read the device: online.cfg, and local.cfg with the firmware version.
    TfrmContainer other;
    Open(other);
    ASSERT_EQ(other.WriteOnlineSettingsFile(projects, S("Plant"), {S("!")}), 1);
    tProjectRecord& o = *other.Container[0];
    o.Settings.System.LocalSettings.ConnectSets.FirmwareVersion.value = S("2.1.0");
    ASSERT_EQ(other.SaveLocalSettingsToFile(projects, S("Plant"), o.Settings), 1);
    EXPECT_EQ(mine.SaveProject(0), TfrmContainer::tSaveProjectResult::Saved);
}

TEST_F(SecondWriter, TheWriteLockFileIsPrivate)
{
    const mode_t old = ::umask(022);
    tProjectLock lock;
    const tProjectLockResult r = lock.Acquire(projects, S("Plant"));
    ::umask(old);
    ASSERT_EQ(r, tProjectLockResult::Locked);
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(ProjectLockPath(projects, S("Plant"))).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
