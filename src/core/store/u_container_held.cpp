// User key storages kept as they were before the unsaved edits changed them, so a discard of the
// users area brings back the storages (keys, passwords, public-key files) together with the settings.
// The copies live in memory and in <project>/.held, so that they survive a crash or a close without
// saving: the next opening of the project puts them back.
#include "crypto/u_crypto.h"
#include "io/u_atomicfile.h"
#include "io/u_privatefiles.h"
#include "io/u_secrets.h"
#include "io/u_textfile.h"
#include "store/u_container.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString UserFolder(const TfrmContainer& _store, const QString& _name, const QString& _user)
{
    return _store.ContainerPath(_name) + QLatin1Char('/') + _user;
}

bool SameFolder(const QString& _a, const QString& _b)
{
    return !_a.isEmpty() && QDir::cleanPath(_a) == QDir::cleanPath(_b);
}

bool ReadFolder(const QString& _folder, QMap<QString, QByteArray>& _files)
{
    const QFileInfoList entries = QDir(_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : entries) {
        QByteArray bytes;
        if (!ReadFileBytes(f.absoluteFilePath(), bytes))
            return false;
        _files.insert(f.fileName(), bytes);
    }
    return true;
}

// The folder as it was held. The storage file is the storage's commit point (docs/keystorage.md):
// the key files go first and it goes last, so an interrupted restore never names a key file that
// is not there; files the held state did not have are removed afterwards.
bool WriteFolder(const QString& _folder, const tHeldUserStorage& _held)
{
    if (!_held.Existed) {
        tKeyStorage gone;
        gone.SetPath(_folder);
        return gone.Delete() == tKeyStorage::Ok;
    }
    if (!MakePrivatePath(_folder))
        return false;
    const QString storageFile = QLatin1String(tKeyStorage::StorageFileName);
    for (auto it = _held.Files.cbegin(); it != _held.Files.cend(); ++it)
        if (it.key() != storageFile && !WriteFileAtomic(_folder + QLatin1Char('/') + it.key(), it.value()))
            return false;
    if (_held.Files.contains(storageFile) &&
        !WriteFileAtomic(_folder + QLatin1Char('/') + storageFile, _held.Files.value(storageFile)))
        return false;
    bool removed = true;
    for (const QFileInfo& f : QDir(_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (!_held.Files.contains(f.fileName()))
            removed = QFile::remove(f.absoluteFilePath()) && removed;
    return removed;
}

QString HeldRoot(const TfrmContainer& _store, const QString& _name)
{
    return _store.ContainerPath(_name) + QLatin1Char('/') + QLatin1String(cHeldFolderName);
}

const QString& OwnerLockName()
{
    static const QString name = QStringLiteral("owner.lock");
    return name;
}

QString AbsentMarker(const QString& _root, const QString& _user)
{
    return _root + QLatin1Char('/') + _user + QStringLiteral(".absent");
}

// The digest of the settings.cfg that a save of this process was writing (MarkHeldStoragesSaved).
// Its name starts with a dot: it is no copy of a storage.
QString SavedMarker(const QString& _root)
{
    return _root + QStringLiteral("/.settings-saved");
}

QByteArray SettingsDigest(const QByteArray& _file)
{
    return kxcrypto::Sha256(_file).toHex();
}

// A save finished after the copies were made: settings.cfg is the one the save marked.
bool SaveCompleted(const QString& _root, const QString& _project)
{
    QByteArray marked;
    QByteArray settings;
    return ReadFileBytes(SavedMarker(_root), marked) && !marked.isEmpty() &&
           ReadFileBytes(_project + QStringLiteral("/settings.cfg"), settings) &&
           SettingsDigest(settings) == marked;
}

// The owner lock of .held, or null (_elsewhere: a running process holds it). A lock whose process is
// gone is stale and taken over; its age never counts, unsaved edits may wait for hours.
std::unique_ptr<QLockFile> TakeOwnerLock(const QString& _root, bool& _elsewhere)
{
    _elsewhere = false;
    const QString path = _root + QLatin1Char('/') + OwnerLockName();
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        // QLockFile makes it readable by everyone: it names this process and computer.
        TightenPrivateTree(path, false);
        return lock;
    }
    _elsewhere = lock->error() == QLockFile::LockFailedError;
    return nullptr;
}

bool RemoveEntry(const QFileInfo& _f)
{
    if (_f.isDir() && !_f.isSymLink())
        return QDir(_f.absoluteFilePath()).removeRecursively();
    return QFile::remove(_f.absoluteFilePath());
}

QFileInfoList HeldEntries(const QString& _root)
{
    return QDir(_root).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Copies of storages in .held (temporary folders of an unfinished hold do not count).
bool HasCopies(const QString& _root)
{
    for (const QFileInfo& f : HeldEntries(_root))
        if (f.fileName() != OwnerLockName() && !f.fileName().startsWith(QLatin1Char('.')))
            return true;
    return false;
}

bool RemoveCopy(const QString& _root, const QString& _user)
{
    const QFileInfo folder(_root + QLatin1Char('/') + _user);
    bool ok = !folder.exists() || RemoveEntry(folder);
    const QString marker = AbsentMarker(_root, _user);
    if (QFileInfo::exists(marker))
        ok = QFile::remove(marker) && ok;
    return ok;
}

// .held with everything in it; the owner lock goes last, so no other process takes the copies for
// a crashed run's while they are being removed.
bool RemoveHeldFolder(const QString& _root, std::unique_ptr<QLockFile>& _lock)
{
    bool ok = true;
    for (const QFileInfo& f : HeldEntries(_root))
        if (f.fileName() != OwnerLockName())
            ok = RemoveEntry(f) && ok;
    _lock.reset(); // unlocking removes owner.lock
    return ok && (!QFileInfo::exists(_root) || QDir().rmdir(_root));
}

// The held state of _user in .held: the folder's files written into a temporary folder that is then
// renamed into place, so a copy is either whole or not there; a storage that did not exist leaves a
// marker file.
bool WriteCopy(const QString& _root, const QString& _user, const tHeldUserStorage& _held)
{
    if (!RemoveCopy(_root, _user))
        return false;
    if (!_held.Existed)
        return WriteFileAtomic(AbsentMarker(_root, _user), QByteArray());
    const QString temp = _root + QStringLiteral("/.") + _user + QStringLiteral(".tmp");
    if (QFileInfo::exists(temp) && !QDir(temp).removeRecursively())
        return false;
    if (!MakePrivateFolder(temp))
        return false;
    for (auto it = _held.Files.cbegin(); it != _held.Files.cend(); ++it)
        if (!WriteFileAtomic(temp + QLatin1Char('/') + it.key(), it.value())) {
            QDir(temp).removeRecursively();
            return false;
        }
    if (!QDir().rename(temp, _root + QLatin1Char('/') + _user)) {
        QDir(temp).removeRecursively();
        return false;
    }
    // The copy counts only once its name is on disk: before that a crash would forget it.
    return SyncFolder(_root);
}

// The copy of _user in .held; false when there is none or it cannot be read.
bool ReadCopy(const QString& _root, const QString& _user, tHeldUserStorage& _held)
{
    const QString folder = _root + QLatin1Char('/') + _user;
    if (QFileInfo(folder).isDir()) {
        _held.Existed = true;
        return ReadFolder(folder, _held.Files);
    }
    _held.Existed = false;
    return QFileInfo::exists(AbsentMarker(_root, _user));
}

} // namespace

TfrmContainer::tHoldStorageResult TfrmContainer::HoldUserStorage(int _idx, const QString& _user)
{
    if (_idx < 0 || _idx >= Container.size())
        return tHoldStorageResult::NoProject;
    tProjectRecord& c = *Container[_idx];
    if (c.HeldUserStorages.contains(_user))
        return tHoldStorageResult::AlreadyHeld;
    const QString folder = UserFolder(*this, c.Name, _user);
    tHeldUserStorage held;
    held.Existed = QDir(folder).exists();
    if (held.Existed && !ReadFolder(folder, held.Files))
        return tHoldStorageResult::ReadFailed;
    held.WasOpen = SameFolder(c.UserStorage.Path(), folder);
    if (held.WasOpen)
        held.OpenPassword = c.UserStorage.Password();

    const QString root = HeldRoot(*this, c.Name);
    if (!c.HeldLock) {
        if (!MakePrivatePath(root) || !SyncFolder(ContainerPath(c.Name)))
            return tHoldStorageResult::WriteFailed;
        bool elsewhere = false;
        c.HeldLock = TakeOwnerLock(root, elsewhere);
        if (!c.HeldLock && elsewhere)
            return tHoldStorageResult::HeldElsewhere;
        if (!c.HeldLock) {
            QDir().rmdir(root); // made just now (a full disk takes folders, not the lock's data)
            return tHoldStorageResult::WriteFailed;
        }
        // Copies of a crashed run that opening could not put back yet are older than anything this
        // process would keep: they stay for the next attempt.
        if (HasCopies(root)) {
            c.HeldLock.reset();
            return tHoldStorageResult::HeldElsewhere;
        }
    }
    if (!WriteCopy(root, _user, held)) {
        if (c.HeldUserStorages.isEmpty())
            RemoveHeldFolder(root, c.HeldLock);
        return tHoldStorageResult::WriteFailed;
    }
    c.HeldUserStorages.insert(_user, held);
    return tHoldStorageResult::Held;
}

TfrmContainer::tRestoreStoragesResult TfrmContainer::RestoreHeldUserStorages(int _idx,
                                                                             const QStringList& _only)
{
    if (_idx < 0 || _idx >= Container.size())
        return tRestoreStoragesResult::NoProject;
    tProjectRecord& c = *Container[_idx];
    if (c.HeldUserStorages.isEmpty())
        return tRestoreStoragesResult::NothingHeld;
    const QString root = HeldRoot(*this, c.Name);
    bool all = true;
    for (const QString& user : c.HeldUserStorages.keys()) {
        if (!_only.isEmpty() && !_only.contains(user))
            continue;
        const tHeldUserStorage& held = c.HeldUserStorages[user];
        const QString folder = UserFolder(*this, c.Name, user);
        if (!WriteFolder(folder, held)) {
            all = false;
            continue;
        }
        if (held.WasOpen) {
            // The opened user's storage works on with its files as they are back now.
            c.UserStorage.Open(folder, held.OpenPassword);
            for (const QString& key : c.UserStorage.KeyNames())
                c.UserStorage.UnlockKey(key);
        }
        // The storage is as saved again: its copy has nothing more to bring back.
        RemoveCopy(root, user);
        WipeSecret(c.HeldUserStorages[user].OpenPassword);
        c.HeldUserStorages.remove(user);
    }
    if (c.HeldUserStorages.isEmpty() && c.HeldLock)
        RemoveHeldFolder(root, c.HeldLock);
    return all ? tRestoreStoragesResult::Restored : tRestoreStoragesResult::WriteFailed;
}

bool TfrmContainer::IsUserStorageHeld(int _idx, const QString& _user) const
{
    return _idx >= 0 && _idx < Container.size() && Container.at(_idx)->HeldUserStorages.contains(_user);
}

void TfrmContainer::DropHeldUserStorages(int _idx)
{
    if (_idx < 0 || _idx >= Container.size())
        return;
    tProjectRecord& c = *Container[_idx];
    for (tHeldUserStorage& held : c.HeldUserStorages)
        WipeSecret(held.OpenPassword);
    c.HeldUserStorages.clear();
    // Only this process's copies: those of another running program are its business.
    if (c.HeldLock)
        RemoveHeldFolder(HeldRoot(*this, c.Name), c.HeldLock);
}

bool TfrmContainer::MarkHeldStoragesSaved(int _idx, const QByteArray& _settingsFile)
{
    if (_idx < 0 || _idx >= Container.size() || !Container.at(_idx)->HeldLock)
        return true;
    return WriteFileAtomic(SavedMarker(HeldRoot(*this, Container.at(_idx)->Name)),
                           SettingsDigest(_settingsFile));
}

TfrmContainer::tRecoverStoragesResult TfrmContainer::RecoverHeldUserStorages(int _idx)
{
    if (_idx < 0 || _idx >= Container.size())
        return tRecoverStoragesResult::NoProject;
    tProjectRecord& c = *Container[_idx];
    if (!c.HeldUserStorages.isEmpty())
        return RestoreHeldUserStorages(_idx) == tRestoreStoragesResult::Restored
                   ? tRecoverStoragesResult::Discarded
                   : tRecoverStoragesResult::WriteFailed;
    const QString root = HeldRoot(*this, c.Name);
    if (!QFileInfo(root).isDir())
        return tRecoverStoragesResult::NothingKept;
    bool elsewhere = false;
    std::unique_ptr<QLockFile> lock = TakeOwnerLock(root, elsewhere);
    if (!lock)
        return elsewhere ? tRecoverStoragesResult::KeptElsewhere : tRecoverStoragesResult::WriteFailed;
    // The run that kept the copies saved the project and ended before it could drop them: the
    // storages on disk are the saved ones, and the copies would undo that save.
    if (SaveCompleted(root, ContainerPath(c.Name)))
        return RemoveHeldFolder(root, lock) ? tRecoverStoragesResult::NothingKept
                                            : tRecoverStoragesResult::WriteFailed;
    bool any = false;
    bool all = true;
    // Only the project's users: nothing in .held names a folder outside them.
    for (const char* u : ContainerUsers) {
        const QString user = QLatin1String(u);
        tHeldUserStorage held;
        if (!QFileInfo::exists(root + QLatin1Char('/') + user) &&
            !QFileInfo::exists(AbsentMarker(root, user)))
            continue;
        any = true;
        if (!ReadCopy(root, user, held) || !WriteFolder(UserFolder(*this, c.Name, user), held) ||
            !RemoveCopy(root, user))
            all = false;
    }
    // A failure keeps .held (the lock goes with `lock`) for the next opening.
    if (!all)
        return tRecoverStoragesResult::WriteFailed;
    if (!RemoveHeldFolder(root, lock))
        return tRecoverStoragesResult::WriteFailed;
    return any ? tRecoverStoragesResult::Restored : tRecoverStoragesResult::NothingKept;
}
