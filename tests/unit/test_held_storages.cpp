// User storages held for unsaved edits, on disk: a crash (a child process that ends without
// restoring or saving) leaves <project>/.held behind and the next opening puts the storages back,
// a save forgets them, and the copies of a program that still runs are left alone. The folder
// walks (archive export and import, user list, missing parts, deletion) never see .held.
#include "../support/kx_files.h"
#include "../support/kx_plant_project.h"
#include "io/u_atomicfile.h"
#include "store/u_container.h"
#include "store/u_zip.h"
#include "support/kx_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kxtest;

namespace {

const char* const kAdminPW = kPlantAdminPW;
const char* const kOperPW = kPlantOperPW;

// Runs _work in a child process on its own store with the project opened as admin; the child ends
// with _exit, as a crash would: no destructor, no restore, no save. _work returns whether it did
// what it should; the child's exit code says so.
int InChild(const QString& _projects, const std::function<bool(TfrmContainer&)>& _work)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        bool ok = false;
        {
            auto* store = new TfrmContainer; // never destroyed: a crash cleans nothing up
            store->LoadContainers(_projects, nullptr);
            ok = store->OpenContainer(S("Plant"), S(kAdminPW), S("admin")) == 1 && _work(*store);
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class HeldStorages : public tPlantProjectTest
{
protected:
    QString Folder(const char* _sub = nullptr) const
    {
        return projects + S("/Plant") + (_sub ? S("/") + S(_sub) : QString());
    }
    QString Held() const { return Folder(".held"); }
    // A fresh store (as a new program start) with the project opened as admin.
    int Open(TfrmContainer& _store) const
    {
        _store.LoadContainers(projects, nullptr);
        return _store.OpenContainer(S("Plant"), S(kAdminPW), S("admin"));
    }
};

struct tChange
{
    const char* What;
    const char* User;
    const char* OldPW; // opens the storage again afterwards; none: the storage did not exist
    std::function<bool(TfrmContainer&)> Do;
};

const tChange kChanges[] = {
    {"new project password of the operator", "operator", kOperPW,
     [](TfrmContainer& _s) {
         return _s.SetContainerUserPW(S("Plant"), S("operator"), S("newoper99"), S(kOperPW)) == 1;
     }},
    {"operator storage deleted", "operator", kOperPW,
     [](TfrmContainer& _s) {
         return _s.DeleteUserStorage(_s.ProjectsPath(), S("Plant"), S("operator")) == 1;
     }},
    {"viewer storage created where none was", "viewer", nullptr,
     [](TfrmContainer& _s) {
         return _s.CreaterUserStorage(_s.ProjectsPath(), S("Plant"), S("viewer"), S("viewpass1"), S("x"),
                                      {S(tKeyStorage::AuthPublicKey)});
     }},
    {"new password of the opened admin's own storage", "admin", kAdminPW,
     [](TfrmContainer& _s) {
         return _s.SetContainerUserPWlocal(0, S("newadmin99")) == 1;
     }},
};

} // namespace

TEST_F(HeldStorages, OpeningAfterACrashPutsTheChangedStorageBack)
{
    for (const tChange& c : kChanges) {
        SetUp();
        const QString folder = Folder(c.User);
        const QMap<QString, QByteArray> before = FolderFiles(folder);
        ASSERT_EQ(InChild(projects,
                          [&c](TfrmContainer& _s) {
                              return _s.HoldUserStorage(0, S(c.User)) ==
                                         TfrmContainer::tHoldStorageResult::Held &&
                                     c.Do(_s);
                          }),
                  0)
            << c.What;
        ASSERT_FALSE(FolderFiles(folder) == before) << c.What << ": the child changed nothing";
        ASSERT_TRUE(QDir(Held()).exists()) << c.What;

        TfrmContainer store;
        EXPECT_EQ(Open(store), 1) << c.What;
        EXPECT_EQ(store.Container[0]->StorageRecovery, tRecoverStoragesResult::Restored) << c.What;
        EXPECT_TRUE(FolderFiles(folder) == before) << c.What;
        EXPECT_EQ(QDir(folder).exists(), c.OldPW != nullptr) << c.What;
        if (c.OldPW) {
            EXPECT_EQ(store.CheckContainerUserPW(S("Plant"), S(c.User), S(c.OldPW)), 1) << c.What;
        }
        EXPECT_FALSE(QFileInfo::exists(Held()))
            << c.What << ": " << TreeListing(Held()).join(S(" ")).toStdString();
        EXPECT_EQ(store.RecoverHeldUserStorages(0), TfrmContainer::tRecoverStoragesResult::NothingKept);
    }
}

// Reopening in the same program (as another user, answering "No" to saving): the storages held in
// memory go back; after a successful save nothing does.
TEST_F(HeldStorages, ReopeningDropsUnsavedStorageChangesButNotSavedOnes)
{
    const QMap<QString, QByteArray> before = FolderFiles(Folder("operator"));
    TfrmContainer store;
    ASSERT_EQ(Open(store), 1);
    ASSERT_EQ(store.HoldUserStorage(0, S("operator")), TfrmContainer::tHoldStorageResult::Held);
    EXPECT_TRUE(QFileInfo::exists(Held() + S("/owner.lock")));
    EXPECT_TRUE(FolderFiles(Held() + S("/operator")) == before);
    ASSERT_EQ(store.DeleteUserStorage(projects, S("Plant"), S("operator")), 1);
    ASSERT_EQ(store.OpenContainer(S("Plant"), S(kAdminPW), S("admin")), 1);
    EXPECT_EQ(store.Container[0]->StorageRecovery, tRecoverStoragesResult::Discarded);
    EXPECT_TRUE(FolderFiles(Folder("operator")) == before);
    EXPECT_FALSE(store.IsUserStorageHeld(0, S("operator")));
    EXPECT_FALSE(QFileInfo::exists(Held()));

    // Saved: the deletion is the project's now.
    ASSERT_EQ(store.HoldUserStorage(0, S("operator")), TfrmContainer::tHoldStorageResult::Held);
    ASSERT_EQ(store.DeleteUserStorage(projects, S("Plant"), S("operator")), 1);
    ASSERT_EQ(store.SaveProject(0), TfrmContainer::tSaveProjectResult::Saved);
    EXPECT_FALSE(QFileInfo::exists(Held()));
    ASSERT_EQ(store.OpenContainer(S("Plant"), S(kAdminPW), S("admin")), 1);
    TfrmContainer next;
    ASSERT_EQ(Open(next), 1);
    EXPECT_EQ(next.Container[0]->StorageRecovery, tRecoverStoragesResult::NothingKept);
    EXPECT_FALSE(QDir(Folder("operator")).exists());
}

// Another program with unsaved user edits owns .held: opening the project (as kxctl would) leaves
// its copies and the storages alone. Once that program is gone, they go back.
TEST_F(HeldStorages, CopiesOfARunningProgramAreLeftAlone)
{
    const QMap<QString, QByteArray> before = FolderFiles(Folder("operator"));
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        auto* store = new TfrmContainer;
        store->LoadContainers(projects, nullptr);
        const bool ok = store->OpenContainer(S("Plant"), S(kAdminPW), S("admin")) == 1 &&
                        store->HoldUserStorage(0, S("operator")) == TfrmContainer::tHoldStorageResult::Held &&
                        store->DeleteUserStorage(projects, S("Plant"), S("operator")) == 1;
        const char state = ok ? 'y' : 'n';
        (void)!::write(ready[1], &state, 1);
        char c;
        (void)!::read(release[0], &c, 1);
        ::_exit(0);
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'y');
    {
        TfrmContainer store;
        EXPECT_EQ(Open(store), 1);
        EXPECT_EQ(store.Container[0]->StorageRecovery, tRecoverStoragesResult::KeptElsewhere);
        EXPECT_EQ(store.RecoverHeldUserStorages(0), TfrmContainer::tRecoverStoragesResult::KeptElsewhere);
        EXPECT_FALSE(QDir(Folder("operator")).exists());
        EXPECT_TRUE(FolderFiles(Held() + S("/operator")) == before);
        // Nor may this program keep copies of its own next to them.
        EXPECT_EQ(store.HoldUserStorage(0, S("viewer")), TfrmContainer::tHoldStorageResult::HeldElsewhere);
        EXPECT_FALSE(store.IsUserStorageHeld(0, S("viewer")));
    }
    (void)!::write(release[1], "x", 1);
    int status = -1;
    ::waitpid(pid, &status, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        ::close(fd);

    TfrmContainer store;
    EXPECT_EQ(Open(store), 1);
    EXPECT_TRUE(FolderFiles(Folder("operator")) == before);
    EXPECT_FALSE(QFileInfo::exists(Held()));
}

// A copy that cannot be written holds nothing (here .held cannot be made: a file has its name).
TEST_F(HeldStorages, ACopyThatCannotBeWrittenHoldsNothing)
{
    TfrmContainer store;
    ASSERT_EQ(Open(store), 1);
    QFile blocker(Held());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(store.HoldUserStorage(0, S("operator")), TfrmContainer::tHoldStorageResult::WriteFailed);
    EXPECT_FALSE(store.IsUserStorageHeld(0, S("operator")));
}

// Export and import, the user list, the missing parts and deletion walk the project folder without
// taking .held for part of the project.
TEST_F(HeldStorages, FolderWalksDoNotSeeHeld)
{
    TfrmContainer store;
    ASSERT_EQ(Open(store), 1);
    const QStringList users = store.GetContainerUserList(S("Plant"));
    ASSERT_EQ(store.HoldUserStorage(0, S("operator")), TfrmContainer::tHoldStorageResult::Held);
    ASSERT_EQ(store.HoldUserStorage(0, S("viewer")), TfrmContainer::tHoldStorageResult::Held);
    ASSERT_TRUE(QFileInfo::exists(Held() + S("/viewer.absent")));

    EXPECT_EQ(store.GetContainerUserList(S("Plant")), users);
    EXPECT_TRUE(TfrmContainer::MissingProjectParts(Folder()).isEmpty());

    const QString archive = dir.path() + S("/plant.kxp");
    ASSERT_EQ(store.ExportContainer(archive, S("Plant")), ecExported);
    QStringList names;
    {
        tZipReader zip;
        ASSERT_EQ(zip.Open(archive), tZipReader::Ok);
        for (qint64 i = 0; i < zip.Count(); ++i) {
            tZipEntryInfo e;
            ASSERT_TRUE(zip.Entry(i, e));
            names << e.Name;
        }
    }
    EXPECT_TRUE(names.contains(S("operator/keystorage.kxs"))) << names.join(S(" ")).toStdString();
    EXPECT_TRUE(names.filter(S(".held")).isEmpty()) << names.join(S(" ")).toStdString();

    // An archive that carries .held anyway (made by hand from a copy of the folder with its .held):
    // imported without it, so opening the project cannot write those "copies" over its storages.
    const QString other = dir.path() + S("/other");
    ASSERT_TRUE(CopyTree(Folder(), other));
    QFile::remove(other + S("/name.cnt"));
    QFile cnt(other + S("/name.cnt"));
    ASSERT_TRUE(cnt.open(QIODevice::WriteOnly));
    cnt.write("Other");
    cnt.close();
    QList<tZipSource> files;
    QDirIterator it(other, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.append({QDir(other).relativeFilePath(path), path});
    }
    ASSERT_FALSE(files.isEmpty());
    QByteArray crafted;
    ASSERT_TRUE(ZipFilesToBuffer(files, crafted));
    QFile craftedFile(dir.path() + S("/crafted.kxp"));
    ASSERT_TRUE(craftedFile.open(QIODevice::WriteOnly));
    craftedFile.write(crafted);
    craftedFile.close();
    QString imported;
    ASSERT_EQ(store.ImportContainer(craftedFile.fileName(), imported), icImported);
    EXPECT_EQ(imported, S("Other"));
    EXPECT_TRUE(QFileInfo::exists(projects + S("/Other/operator/keystorage.kxs")));
    EXPECT_FALSE(QFileInfo::exists(projects + S("/Other/.held")));

    // Deleting the project takes its .held along.
    EXPECT_EQ(store.DeleteContainer(projects, S("Plant")), 1);
    EXPECT_FALSE(QFileInfo::exists(Folder())) << TreeListing(Folder()).join(S(" ")).toStdString();
    EXPECT_FALSE(store.IsUserStorageHeld(0, S("operator")));
}

// A crash while the project is saved: before settings.cfg is replaced the save did not happen and
// the next opening puts the storages back; from its replacement on, the save is complete and the
// changed storage (here the operator's new password) stays, though .held was never dropped.
TEST_F(HeldStorages, ACrashDuringTheSaveNeverUndoesACompletedSave)
{
    const struct
    {
        const char* What;
        const char* File; // the crash comes at this step of this file's write
        tWriteStep Step;
        bool Saved;
    } cases[] = {
        {"before settings.cfg is renamed", "settings.cfg", tWriteStep::Rename, false},
        {"after settings.cfg is renamed", "settings.cfg", tWriteStep::SyncFolder, true},
        {"after settings.cfg is written", "settings.cfg", tWriteStep::Done, true},
        {"after local.cfg is written, before .held is dropped", "local.cfg", tWriteStep::Done, true},
    };
    const QString newPW = S("newoper99");
    for (const auto& c : cases) {
        SetUp();
        const QString file = S(c.File);
        const tWriteStep step = c.Step;
        ASSERT_EQ(InChild(projects,
                          [&](TfrmContainer& _s) {
                              if (_s.HoldUserStorage(0, S("operator")) !=
                                      TfrmContainer::tHoldStorageResult::Held ||
                                  _s.SetContainerUserPW(S("Plant"), S("operator"), newPW, S(kOperPW)) != 1)
                                  return false;
                              SetWriteStepHook([file, step](const QString& _target, tWriteStep _step) {
                                  if (_step == step && _target.endsWith(S("/") + file))
                                      ::_exit(0);
                                  return 0;
                              });
                              _s.SaveProject(0);
                              return false; // the hook must have ended the child
                          }),
                  0)
            << c.What;
        ASSERT_TRUE(QDir(Held()).exists()) << c.What;

        TfrmContainer store;
        ASSERT_EQ(Open(store), 1) << c.What;
        EXPECT_EQ(store.Container[0]->StorageRecovery,
                  c.Saved ? tRecoverStoragesResult::NothingKept : tRecoverStoragesResult::Restored)
            << c.What;
        EXPECT_EQ(store.CheckContainerUserPW(S("Plant"), S("operator"), newPW), c.Saved ? 1 : 0) << c.What;
        EXPECT_EQ(store.CheckContainerUserPW(S("Plant"), S("operator"), S(kOperPW)), c.Saved ? 0 : 1)
            << c.What;
        EXPECT_FALSE(QFileInfo::exists(Held())) << c.What;
    }
}

// The lock that names the owner of the copies is the owner's alone.
TEST_F(HeldStorages, TheOwnerLockIsPrivate)
{
    TfrmContainer store;
    ASSERT_EQ(Open(store), 1);
    const mode_t old = ::umask(022);
    const auto held = store.HoldUserStorage(0, S("operator"));
    ::umask(old);
    ASSERT_EQ(held, TfrmContainer::tHoldStorageResult::Held);
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(Held() + S("/owner.lock")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
