// User key storages kept as they were before the unsaved edits changed them, so a discard of the
// users area brings back the storages (keys, passwords, public-key files) together with the settings.
#include "io/u_privatefiles.h"
#include "io/u_textfile.h"
#include "store/u_container.h"

#include <QDir>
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
    c.HeldUserStorages.insert(_user, held);
    return tHoldStorageResult::Held;
}

TfrmContainer::tRestoreStoragesResult TfrmContainer::RestoreHeldUserStorages(int _idx)
{
    if (_idx < 0 || _idx >= Container.size())
        return tRestoreStoragesResult::NoProject;
    tProjectRecord& c = *Container[_idx];
    if (c.HeldUserStorages.isEmpty())
        return tRestoreStoragesResult::NothingHeld;
    bool all = true;
    for (const QString& user : c.HeldUserStorages.keys()) {
        const tHeldUserStorage held = c.HeldUserStorages.value(user);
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
        c.HeldUserStorages.remove(user);
    }
    return all ? tRestoreStoragesResult::Restored : tRestoreStoragesResult::WriteFailed;
}

bool TfrmContainer::IsUserStorageHeld(int _idx, const QString& _user) const
{
    return _idx >= 0 && _idx < Container.size() && Container.at(_idx)->HeldUserStorages.contains(_user);
}

void TfrmContainer::DropHeldUserStorages(int _idx)
{
    if (_idx >= 0 && _idx < Container.size())
        Container[_idx]->HeldUserStorages.clear();
}
