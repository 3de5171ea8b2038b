/*
 * Connects a connection's two credential callbacks to a key storage. The password callback returns
 * the stored entry whose name matches exactly. The key callback exports the user's private key as
 * PEM with an empty passphrase. Both keep a raw pointer to the storage.
 */
#include "project/u_logincredentials.h"

#include "device/u_sshfunc.h"
#include "store/u_keystorage.h"

void UseStorageForLogin(tSSHFunc& _ssh, tKeyStorage& _storage)
{
    tKeyStorage* storage = &_storage;
    _ssh.StoredPassword = [storage](const QString& _user, QString& _password) {
        QList<tKeyStorageUser> users;
        if (storage->Users(users) != tKeyStorage::Ok)
            return false;
        for (const tKeyStorageUser& u : users)
            if (u.Name == _user) {
                _password = u.Password;
                return true;
            }
        return false;
    };
    _ssh.StoredKey = [storage](const QString& _user, QByteArray& _pem, QString& _passphrase) {
        // Unlocking is tried only for a locked key. Any failure, or an empty export, returns
        // false, so no key is offered.
        if (!storage->HasKey(_user) ||
            (!storage->IsKeyUnlocked(_user) && storage->UnlockKey(_user) != tKeyStorage::Ok))
            return false;
        _pem = storage->ExportPrivateKeyPEM(_user);
        _passphrase.clear();
        return !_pem.isEmpty();
    };
}
