#pragma once
// A key storage: one folder, protected by one password, holding named RSA key pairs and named user
// entries. The file format is described in docs/keystorage.md. Errors are reported by result code.
// Several objects may work on one folder: a change first re-reads a storage file that another object
// has rewritten, so no object writes back a stale copy.

#include "crypto/u_rsakey.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One user entry of a storage.
struct tKeyStorageUser
{
    QString Name;
    QString Password;
    QStringList AuthMethods; // e.g. {"publickey"} or {"password"}
    QString ExtraData;

    bool HasAuthMethod(const QString& _method) const { return AuthMethods.contains(_method); }
    bool operator==(const tKeyStorageUser& _o) const
    {
        return Name == _o.Name && Password == _o.Password && AuthMethods == _o.AuthMethods &&
               ExtraData == _o.ExtraData;
    }
};

class tKeyStorage
{
public:
    enum Result
    {
        Ok = 1,
        WrongPassword = 0, // the password does not open the storage; its keys stay locked
        Error = -1,        // bad argument (e.g. a key name), unsupported format, key generation failed
        Damaged = -2,      // a file of the storage is damaged or does not fit the others, or key
                           // files lie in the folder without the storage file
        Missing = -3,      // no storage in the folder, or no key of that name
        WriteFailed = -4,  // a file could not be written; the storage on disk is unchanged
    };

    static constexpr const char* AuthPassword = "password";
    static constexpr const char* AuthPublicKey = "publickey";
    static constexpr const char* StorageFileName = "keystorage.kxs";

    tKeyStorage() = default;
    explicit tKeyStorage(const QString& _folder, const QString& _password = QString());
    // The password and the key derived from it are overwritten (unlocked keys are freed by OpenSSL,
    // which clears them).
    ~tKeyStorage();
    tKeyStorage(const tKeyStorage&) = default;
    tKeyStorage& operator=(const tKeyStorage&) = default;

    // Both forget what was loaded or unlocked; Reload() reads the folder again.
    void SetPath(const QString& _folder);
    QString Path() const { return m_path; }
    void SetPassword(const QString& _password);
    QString Password() const { return m_password; }
    // Whether _password equals the storage's current password (compared in constant time).
    bool CheckPassword(const QString& _password) const;

    // The folder holds a storage file.
    bool Exists() const;
    // Makes the folder and a new, empty storage under the current password. Keys and users of a
    // storage that was there before are gone afterwards; other files in the folder are kept.
    int Create();
    // SetPath + SetPassword + Reload.
    int Open(const QString& _folder, const QString& _password);
    // Reads the storage. Ok: keys listed, users readable. WrongPassword: keys listed but locked, users
    // unreadable. Damaged, Missing, Error: nothing listed.
    int Reload();
    // The result of the last Create/Reload (Missing before either).
    int State() const { return m_state; }

    QStringList KeyNames() const;
    bool HasKey(const QString& _name) const { return IndexOfKey(_name) >= 0; }
    bool IsKeyUnlocked(const QString& _name) const;
    // Ok; WrongPassword (stays locked); Damaged, Missing (no such key) or Error.
    int UnlockKey(const QString& _name);
    // Generates an RSA-2048 key pair under _name (letters, digits, '.', '_', '-'), replacing a key
    // of that name; the new key is unlocked. _seed, when given, is mixed into the random generator
    // first. Needs the storage open with the right password.
    int GenerateKey(const QString& _name, const QByteArray& _seed = QByteArray());
    int DeleteKey(const QString& _name);
    // The key with its private half when unlocked, else only the public half; null when absent.
    tRsaKey Key(const QString& _name) const;
    // "ssh-rsa AAAA... comment"; needs no unlocking; empty when there is no such key.
    QString PublicKeyOpenSSH(const QString& _name, const QString& _comment = QString()) const;
    // The encrypted PKCS#8 PEM file of the key (passphrase: the storage password); empty when absent.
    QString KeyFilePath(const QString& _name) const;
    // Unencrypted PKCS#8 PEM of an unlocked key (for an SSH library that imports PEM text, and for
    // interoperability tests); empty otherwise. Keep it in memory only.
    QByteArray ExportPrivateKeyPEM(const QString& _name) const;

    // Ok with the entries in storage order; otherwise State() (WrongPassword, Damaged, Missing...).
    int Users(QList<tKeyStorageUser>& _users) const;
    // Adds the entry or replaces the entry of the same name; saved at once.
    int AddUser(const tKeyStorageUser& _user);
    int RemoveUser(const QString& _name);

    // Named marks kept with the user entries, so encrypted and covered by the MAC: nobody without
    // the password can add or remove one. Readable once the storage is open (State() Ok); names as
    // key names. AddMark saves at once (Ok also when the mark was there already).
    bool HasMark(const QString& _name) const { return m_state == Ok && m_marks.contains(_name); }
    int AddMark(const QString& _name);

    // Re-protects the users and every key under _newpassword. Needs the storage open with the right
    // password; on failure the storage keeps the old password.
    int ChangePassword(const QString& _newpassword);

    // Removes every file directly inside the folder and the folder itself. Ok also when the folder
    // does not exist; Error when the folder is still there afterwards.
    int Delete();

private:
    struct KeyEntry
    {
        QString Name;
        QString File;
        QByteArray Sha256;
        QByteArray PublicDER;
        tRsaKey Key; // private half once unlocked
    };

    int IndexOfKey(const QString& _name) const;
    void Forget();
    int VerifyPassword();
    int RequireOpen();
    bool ChangedOnDisk() const;
    int Save();
    int WriteKeyFile(const tRsaKey& _key, const QString& _name, const QString& _password,
                     KeyEntry& _entry) const;
    void RemoveUnusedKeyFiles() const;
    QString FilePath(const QString& _file) const;

    QString m_path;
    QString m_password;
    int m_state = Missing;
    QList<KeyEntry> m_keys;
    QList<tKeyStorageUser> m_users;
    QStringList m_marks;
    int m_iterations = 0;
    QByteArray m_salt;
    QByteArray m_verifier;
    QByteArray m_master;   // derived from m_password and m_salt, checked against m_verifier
    QByteArray m_fileHash; // SHA-256 of the storage file as last read or written
};
