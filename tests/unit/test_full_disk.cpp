// A full disk, a failing step and a crash in the middle of a write. Every write of the program is
// checked to its end: on a full disk (a small tmpfs filled up, or a file-size limit) save, password
// change, held copies, export and both imports report failure, the files are the same byte for byte
// and the project opens as before. A password change cut at any step (a failing step, or a crash
// there) leaves the old or the new password working, never neither.
#include "../support/kx_files.h"
#include "../support/kx_full_disk.h"
#include "../support/kx_plant_project.h"
#include "io/u_atomicfile.h"
#include "io/u_textfile.h"
#include "store/u_container.h"
#include "support/kx_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kxtest;

namespace {

const tFullDiskKind kKinds[] = {tFullDiskKind::FileSizeLimit, tFullDiskKind::Tmpfs};

// Names of what differs between two TreeSnapshot.
QString Differences(const QMap<QString, QByteArray>& _a, const QMap<QString, QByteArray>& _b)
{
    QStringList out;
    for (auto it = _a.cbegin(); it != _a.cend(); ++it)
        if (!_b.contains(it.key()))
            out << S("gone: ") + it.key();
        else if (_b.value(it.key()) != it.value())
            out << S("changed: ") + it.key();
    for (auto it = _b.cbegin(); it != _b.cend(); ++it)
        if (!_a.contains(it.key()))
            out << S("new: ") + it.key();
    return out.join(S(", "));
}

// The disk on the new folder _root. A kind of full disk this machine cannot give (no right to
// mount) is left out, and said so.
bool PrepareDisk(tFullDisk& _disk, tFullDiskKind _kind, const QString& _root, const std::string& _what)
{
    QString why;
    if (!QDir().mkpath(_root))
        why = S("cannot make ") + _root;
    else if (_disk.Prepare(_kind, _root, why))
        return true;
    std::fprintf(stderr, "left out, %s: %s\n", _what.c_str(), qPrintable(why));
    return false;
}

class StepHook
{
public:
    explicit StepHook(tWriteStepHook _hook) { SetWriteStepHook(std::move(_hook)); }
    ~StepHook() { SetWriteStepHook(nullptr); }
};

} // namespace

// ---- the write itself --------------------------------------------------------------------------

TEST(AtomicWrite, AFullDiskKeepsThePreviousFileAndLeavesNoTemporaryFile)
{
    for (const tFullDiskKind kind : kKinds) {
        QTemporaryDir dir;
        const QString root = dir.filePath(S("disk"));
        tFullDisk disk;
        if (!PrepareDisk(disk, kind, root, FullDiskName(kind)))
            continue;
        const QString path = root + S("/settings.cfg");
        ASSERT_TRUE(WriteFileAtomic(path, "previous\r\n"));
        disk.Fill();
        const QByteArray big(64 * 1024, 'a');
        const bool written = WriteFileAtomic(path, big);
        disk.Free();
        EXPECT_FALSE(written) << FullDiskName(kind);
        QByteArray now;
        ASSERT_TRUE(ReadFileBytes(path, now));
        EXPECT_EQ(now, QByteArray("previous\r\n")) << FullDiskName(kind);
        EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden), QStringList{S("settings.cfg")})
            << FullDiskName(kind);
    }
}

TEST(AtomicWrite, EveryFailingStepIsReportedAndOnlyAfterTheRenameIsTheFileNew)
{
    const struct
    {
        tWriteStep Step;
        const char* Name;
        bool Replaced;
    } cases[] = {
        {tWriteStep::Create, "create", false}, {tWriteStep::Write, "write", false},
        {tWriteStep::Sync, "sync", false},     {tWriteStep::Close, "close", false},
        {tWriteStep::Rename, "rename", false}, {tWriteStep::SyncFolder, "folder sync", true},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(S("local.cfg"));
        ASSERT_TRUE(WriteFileAtomic(path, "old"));
        StepHook hook([&c](const QString&, tWriteStep _step) { return _step == c.Step ? EIO : 0; });
        tAtomicFile f(path);
        const bool ok = f.Open() && f.Write(QByteArray("new")) && f.Commit();
        EXPECT_FALSE(ok) << c.Name;
        EXPECT_EQ(f.FailedStep(), c.Step) << c.Name;
        EXPECT_EQ(f.Error(), EIO) << c.Name;
        EXPECT_EQ(f.Replaced(), c.Replaced) << c.Name;
        QByteArray now;
        ReadFileBytes(path, now);
        EXPECT_EQ(now, QByteArray(c.Replaced ? "new" : "old")) << c.Name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{S("local.cfg")})
            << c.Name;
    }
}

// ---- the project's operations on a full disk ---------------------------------------------------

namespace {

struct tDiskContext
{
    TfrmContainer& Store;
    QString Root; // the disk: the projects folder and the files outside it
    QString Projects;
};

struct tDiskCase
{
    const char* What;
    // Run before the disk fills (files the operation needs).
    std::function<void(tDiskContext&)> Prepare;
    // The operation on the full disk; true when it reported its failure.
    std::function<bool(tDiskContext&)> FailsVisibly;
};

const tDiskCase kDiskCases[] = {
    {"save", nullptr,
     [](tDiskContext& _c) {
         _c.Store.Container[0]->Settings.System.Device.Description.value = S("changed on a full disk");
         return _c.Store.SaveProject(0) == TfrmContainer::tSaveProjectResult::WriteFailed;
     }},
    {"new password of the opened admin", nullptr,
     [](tDiskContext& _c) {
         return _c.Store.SetContainerUserPWlocal(0, S("newadmin99")) == -1;
     }},
    {"new password of the operator", nullptr,
     [](tDiskContext& _c) {
         return _c.Store.SetContainerUserPW(S("Plant"), S("operator"), S("newoper99"), S(kPlantOperPW)) == -2;
     }},
    {"held copy of a storage", nullptr,
     [](tDiskContext& _c) {
         return _c.Store.HoldUserStorage(0, S("operator")) == TfrmContainer::tHoldStorageResult::WriteFailed;
     }},
    {"export over an earlier archive",
     [](tDiskContext& _c) {
         ASSERT_EQ(_c.Store.ExportContainer(_c.Root + S("/Plant.kxp"), S("Plant")), ecExported);
     },
     [](tDiskContext& _c) {
         return _c.Store.ExportContainer(_c.Root + S("/Plant.kxp"), S("Plant")) == ecWriteFailed;
     }},
    {"import of a project archive",
     [](tDiskContext& _c) {
         ASSERT_EQ(_c.Store.ExportContainer(_c.Root + S("/Plant.kxp"), S("Plant")), ecExported);
     },
     [](tDiskContext& _c) {
         QString name;
         return _c.Store.ImportContainer(_c.Root + S("/Plant.kxp"), name) == icCannotWrite;
     }},
    {"import of a configuration file",
     [](tDiskContext& _c) {
         tProjectRecord& p = *_c.Store.Container[0];
         p.Settings.System.Device.Description.value = S("imported");
         ASSERT_EQ(_c.Store.ExportConfig(_c.Projects, S("Plant"), p.Settings, _c.Root + S("/p.cfg")),
                   ecfgExported);
     },
     [](tDiskContext& _c) {
         tProjectRecord& p = *_c.Store.Container[0];
         return _c.Store.ImportConfig(_c.Projects, S("Plant"), p.Settings, _c.Root + S("/p.cfg")) ==
                icfgSaveFailed;
     }},
};

class FullDisk : public tPlantProjectTest
{
};

} // namespace

TEST_F(FullDisk, EveryOperationFailsVisiblyAndTheProjectOpensAsBefore)
{
    for (const tFullDiskKind kind : kKinds)
        for (const tDiskCase& c : kDiskCases) {
            const std::string what = std::string(FullDiskName(kind)) + ", " + c.What;
            QTemporaryDir dir;
            const QString root = dir.filePath(S("disk"));
            tFullDisk disk;
            if (!PrepareDisk(disk, kind, root, what))
                continue;
            const QString projects = root + S("/projects");
            ASSERT_TRUE(tMadeProjects::CopyInto(projects, {PlantRecipe()}));
            {
                TfrmContainer store;
                store.LoadContainers(projects, nullptr);
                ASSERT_EQ(store.OpenContainer(S("Plant"), S(kPlantAdminPW), S("admin")), 1) << what;
                tDiskContext ctx{store, root, projects};
                if (c.Prepare)
                    c.Prepare(ctx);
                const QMap<QString, QByteArray> before = TreeSnapshot(root);
                disk.Fill();
                const bool failed = c.FailsVisibly(ctx);
                disk.Free();
                EXPECT_TRUE(failed) << what;
                const QMap<QString, QByteArray> after = TreeSnapshot(root);
                EXPECT_TRUE(after == before) << what << ": " << Differences(before, after).toStdString();
            }
            TfrmContainer store;
            store.LoadContainers(projects, nullptr);
            EXPECT_EQ(store.OpenContainer(S("Plant"), S(kPlantAdminPW), S("admin")), 1) << what;
            EXPECT_FALSE(store.IsConfigDamaged(0)) << what;
            EXPECT_EQ(store.CheckContainerUserPW(S("Plant"), S("operator"), S(kPlantOperPW)), 1) << what;
        }
}

// ---- a password change cut at any step ---------------------------------------------------------

namespace {

const QString kNewOperPW = S("newoper99");

int ChangeOperatorPassword(const QString& _projects)
{
    TfrmContainer store;
    store.LoadContainers(_projects, nullptr);
    return store.SetContainerUserPW(S("Plant"), S("operator"), kNewOperPW, S(kPlantOperPW));
}

// 1 old password works, 2 the new one, 0 neither (-2 damaged storage counts as neither).
int WhichPasswordWorks(const QString& _projects)
{
    TfrmContainer store;
    store.LoadContainers(_projects, nullptr);
    if (store.CheckContainerUserPW(S("Plant"), S("operator"), S(kPlantOperPW)) == 1)
        return 1;
    return store.CheckContainerUserPW(S("Plant"), S("operator"), kNewOperPW) == 1 ? 2 : 0;
}

} // namespace

TEST_F(FullDisk, APasswordChangeCutAtAnyStepLeavesTheOldOrTheNewPassword)
{
    // The steps of one change, counted on a copy.
    int steps = 0;
    {
        StepHook count([&steps](const QString&, tWriteStep) {
            ++steps;
            return 0;
        });
        ASSERT_EQ(ChangeOperatorPassword(projects), 1);
    }
    ASSERT_GE(steps, 14); // a key file and the storage file, seven steps each
    const QMap<QString, QByteArray> pristine =
        TreeSnapshot(tMadeProjects::Made(PlantRecipe()) + S("/operator"));

    for (int cut = 0; cut < steps; ++cut) {
        // A failing step: reported, and then nothing changed; or (folder sync after the storage's
        // rename) the new password is in place.
        SetUp();
        int seen = 0;
        int result = 0;
        {
            StepHook fail([&seen, cut](const QString&, tWriteStep _step) {
                return seen++ == cut && _step != tWriteStep::Done ? EIO : 0;
            });
            result = ChangeOperatorPassword(projects);
        }
        const int works = WhichPasswordWorks(projects);
        if (result == 1) {
            EXPECT_EQ(works, 2) << "step " << cut << " failed, the change reported success";
        } else {
            EXPECT_EQ(works, 1) << "step " << cut << " failed";
            EXPECT_TRUE(TreeSnapshot(projects + S("/Plant/operator")) == pristine)
                << "step " << cut << " failed";
        }

        // A crash before the step: the child ends there without any clean-up.
        SetUp();
        const pid_t pid = ::fork();
        if (pid == 0) {
            int n = 0;
            SetWriteStepHook([&n, cut](const QString&, tWriteStep) {
                if (n++ == cut)
                    ::_exit(3);
                return 0;
            });
            ChangeOperatorPassword(projects);
            ::_exit(0);
        }
        int status = -1;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "step " << cut;
        EXPECT_NE(WhichPasswordWorks(projects), 0) << "crash before step " << cut;
    }
}
