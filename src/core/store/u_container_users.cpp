// The project users: one key storage per user folder, protected by the user's project password.
#include "io/u_privatefiles.h"
#include "io/u_textfile.h"
#include "store/u_container.h"

#include <QDir>
#include <QFileInfo>

const char* const ContainerUsers[4] = {"admin", "operator", "viewer", "factoryreset"};

namespace {

QString UserFolder(const QString& _path, const QString& _name, const QString& _user)
{
    return _path + QLatin1Char('/') + _name + QLatin1Char('/') + _user;
}

// The storage holds exactly one user entry and at least one key, and every key unlocks: the
// password is right and the storage is whole.
bool StorageOpensFully(tKeyStorage& _store)
{
    QList<tKeyStorageUser> users;
    if (_store.Users(users) != tKeyStorage::Ok || users.size() != 1)
        return false;
    const QStringList keys = _store.KeyNames();
    if (keys.isEmpty())
        return false;
    // UnlockKey is where the password is really tested: a storage can list its users and keys
    // after Open and still fail here with a wrong password.
    for (const QString& k : keys)
        if (_store.UnlockKey(k) != tKeyStorage::Ok)
            return false;
    return true;
}

// Damage of the storage file or of a key file, found with any password.
bool StorageDamaged(tKeyStorage& _store)
{
    if (_store.State() == tKeyStorage::Damaged)
        return true;
    // A key that refuses a wrong password answers something other than Damaged, so only a broken
    // key file makes this true.
    for (const QString& k : _store.KeyNames())
        if (_store.UnlockKey(k) == tKeyStorage::Damaged)
            return true;
    return false;
}

} // namespace

QStringList TfrmContainer::GetContainerUserList(const QString& _name) const
{
    QStringList users;
    // Only the folder's presence counts: a folder whose storage is damaged or empty is still
    // listed.
    for (const char* u : ContainerUsers)
        if (QDir(UserFolder(m_projectsPath, _name, QLatin1String(u))).exists())
            users << QLatin1String(u);
    return users;
}

bool TfrmContainer::CreaterUserStorage(const QString& _path, const QString& _name, const QString& _user,
                                       const QString& _password, const QString& _extradata,
                                       const QStringList& _authmethod)
{
    const QString folder = UserFolder(_path, _name, _user);
    if (!MakePrivatePath(folder))
        return false;
    tKeyStorage store(folder, _password);
    // A fresh storage: whatever the folder held before (keys, users) is gone.
    if (store.Create() != tKeyStorage::Ok)
        return false;
    tKeyStorageUser entry;
    entry.Name = _user;
    entry.AuthMethods = _authmethod;
    entry.ExtraData = _extradata;
    if (store.AddUser(entry) != tKeyStorage::Ok)
        return false;
    const QString pubFile = folder + QLatin1Char('/') + _user + QStringLiteral(".pub");
    if (_authmethod.contains(QLatin1String(tKeyStorage::AuthPublicKey))) {
        // Only public-key users get a key, named after the user; an empty OpenSSH export skips the
        // .pub file without failing the creation.
        if (store.GenerateKey(_user, KeySeed) != tKeyStorage::Ok)
            return false;
        const QString pub = store.PublicKeyOpenSSH(_user, _user);
        if (!pub.isEmpty() && FileParamWrite(pubFile, pub) < 0)
            return false;
    } else {
        QFile::remove(pubFile); // a key file of an earlier storage would no longer match
    }
    return true;
}

bool TfrmContainer::CheckUserStorageExists(const QString& _path, const QString& _name,
                                           const QString& _user) const
{
    return QDir(UserFolder(_path, _name, _user)).exists();
}

int TfrmContainer::DeleteUserStorage(const QString& _path, const QString& _name, const QString& _user)
{
    tKeyStorage store;
    store.SetPath(UserFolder(_path, _name, _user));
    // Delete works from the path alone, so no password is needed; any status other than Ok becomes
    // -1.
    return store.Delete() == tKeyStorage::Ok ? 1 : -1;
}

int TfrmContainer::CheckContainerUserPW(const QString& _name, const QString& _user,
                                        const QString& _password) const
{
    const QString folder = UserFolder(m_projectsPath, _name, _user);
    // A missing user gives 0 just like a wrong password, so callers cannot tell the two apart;
    // cUserPWDamaged comes only when damage shows.
    if (!QDir(folder).exists())
        return 0;
    tKeyStorage store;
    store.Open(folder, _password);
    if (StorageOpensFully(store))
        return 1;
    return StorageDamaged(store) ? cUserPWDamaged : 0;
}

bool TfrmContainer::CheckContainerUserPWLocal(int _idx, const QString& _password) const
{
    if (_idx < 0 || _idx >= Container.size())
        return false;
    return Container.at(_idx)->UserStorage.CheckPassword(_password);
}

int TfrmContainer::SetContainerUserPW(const QString& _name, const QString& _user, const QString& _newpw,
                                      const QString& _oldpw)
{
    const QString folder = UserFolder(m_projectsPath, _name, _user);
    if (!QDir(folder).exists())
        return -1;
    tKeyStorage store;
    store.Open(folder, _oldpw);
    // A storage with no key or with more than one, a wrong old password and a failed change all
    // give the same -2.
    if (store.KeyNames().size() != 1 || !StorageOpensFully(store))
        return -2;
    return store.ChangePassword(_newpw) == tKeyStorage::Ok ? 1 : -2;
}

int TfrmContainer::SetContainerUserPWlocal(int _idx, const QString& _newpw)
{
    if (_idx < 0 || _idx >= Container.size())
        return -1;
    // Works on the storage the project already has open, so no old password is asked; -1 covers
    // both a bad index and a failed change.
    return Container.at(_idx)->UserStorage.ChangePassword(_newpw) == tKeyStorage::Ok ? 1 : -1;
}

QString TfrmContainer::GetAuthmethodFromUsername(const QString& _username, const tSettings& _settings) const
{
    // A user not found in the settings gives an empty string, not a default method.
    const tSetUser* user = _settings.System.Users.values.Find(_username);
    return user ? user->authmethod.value : QString();
}
