/*
 * Keeps a folder of RSA keys and a password-protected user list. One storage file names every key
 * file with its hash and public key, and carries the users sealed under keys derived from the
 * password. Open and Reload parse and check that file into memory (keys, users, marks, salt,
 * verifier, master key, file hash), and Forget clears all of it. Changing methods first call
 * RequireOpen, which reloads when the file differs on disk and derives the master key. They then
 * change memory and call Save, restoring the previous memory state when saving fails. Save writes
 * the whole file atomically and then removes key files it no longer names.
 */
#include "store/u_keystorage.h"

#include "crypto/u_crypto.h"
#include "crypto/u_seal.h"
#include "io/u_atomicfile.h"
#include "io/u_privatefiles.h"
#include "io/u_secrets.h"
#include "io/u_textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

namespace {
// Chosen so that opening a storage costs some tens of milliseconds on a desktop computer.
constexpr int kStorageIterations = 100000;
// Iteration count for the encrypted PEM of each key file, independent of the count stored for the
// storage itself.
constexpr int kKeyIterations = 100000;
// Upper bound accepted from a storage file, so a damaged count cannot make opening take
// arbitrarily long.
constexpr int kMaxIterations = 10000000;
constexpr int kSaltBytes = 16;
constexpr int kRsaBits = 2048;

// First field of the first line: another value makes the file Damaged, while another kVersion
// gives Error.
const QByteArray kMagic = QByteArrayLiteral("KXKEYSTORAGE");
const QByteArray kVersion = QByteArrayLiteral("1");

QByteArray Utf8(const QString& _s)
{
    return _s.toUtf8();
}

// Each subkey is HMAC-SHA256 of a fixed label keyed by the master, so the encryption, MAC and
// verifier keys differ while all come from one password derivation.
QByteArray SubKey(const QByteArray& _master, const char* _label)
{
    return kxcrypto::HmacSha256(_master, QByteArray(_label));
}

// The keys that seal the user entries.
kxcrypto::tSealKeys SealKeys(const QByteArray& _master)
{
    // The encryption key is cut to SealEncKeySize bytes; the MAC key is the full 32-byte HMAC
    // output.
    return {SubKey(_master, "kxkeystorage enc").left(kxcrypto::SealEncKeySize),
            SubKey(_master, "kxkeystorage mac")};
}

// Stored in the file, this lets a password be checked before anything is decrypted, without
// revealing the master key.
QByteArray Verifier(const QByteArray& _master)
{
    return SubKey(_master, "kxkeystorage verify");
}

QByteArray DeriveMaster(const QString& _password, const QByteArray& _salt, int _iterations)
{
    return kxcrypto::Pbkdf2Sha256(Utf8(_password), _salt, _iterations, 32);
}

bool FromBase64(const QByteArray& _text, QByteArray& _out)
{
    // Any invalid character rejects the whole field instead of being skipped.
    auto r = QByteArray::fromBase64Encoding(_text, QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return false;
    _out = *r;
    return true;
}

bool ValidKeyName(const QString& _name)
{
    // Names go into space-separated lines and into key file names, so spaces and slashes are
    // excluded.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return re.match(_name).hasMatch();
}

bool ValidKeyFile(const QString& _file)
{
    // The 80-character part fits a 64-character name plus "-" and the 8 hex characters of the tag
    // (73 in all).
    static const QRegularExpression re(QStringLiteral("^key-[A-Za-z0-9._-]{1,80}\\.pem$"));
    return re.match(_file).hasMatch();
}

QByteArray UsersToJson(const QList<tKeyStorageUser>& _users, const QStringList& _marks)
{
    QJsonArray arr;
    for (const tKeyStorageUser& u : _users) {
        QJsonObject o;
        o.insert(QStringLiteral("name"), u.Name);
        o.insert(QStringLiteral("password"), u.Password);
        o.insert(QStringLiteral("auth"), QJsonArray::fromStringList(u.AuthMethods));
        o.insert(QStringLiteral("extra"), u.ExtraData);
        arr.append(o);
    }
    QJsonObject root;
    root.insert(QStringLiteral("users"), arr);
    // Only when there are any: a storage without marks stays byte-compatible with older versions.
    if (!_marks.isEmpty())
        root.insert(QStringLiteral("marks"), QJsonArray::fromStringList(_marks));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Users and marks are appended, not replaced; Reload calls this only after Forget has emptied both
// lists. Any user that is not an object fails the whole parse, while a missing "auth" gives an
// empty method list.
bool UsersFromJson(const QByteArray& _json, QList<tKeyStorageUser>& _users, QStringList& _marks)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(_json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonValue users = doc.object().value(QStringLiteral("users"));
    if (!users.isArray())
        return false;
    for (const QJsonValue& v : users.toArray()) {
        if (!v.isObject())
            return false;
        const QJsonObject o = v.toObject();
        tKeyStorageUser u;
        u.Name = o.value(QStringLiteral("name")).toString();
        u.Password = o.value(QStringLiteral("password")).toString();
        u.ExtraData = o.value(QStringLiteral("extra")).toString();
        for (const QJsonValue& m : o.value(QStringLiteral("auth")).toArray())
            u.AuthMethods << m.toString();
        _users << u;
    }
    const QJsonValue marks = doc.object().value(QStringLiteral("marks"));
    // A missing "marks" is accepted; a present one must be an array of valid key names only.
    if (!marks.isUndefined()) {
        if (!marks.isArray())
            return false;
        for (const QJsonValue& m : marks.toArray()) {
            if (!m.isString() || !ValidKeyName(m.toString()))
                return false;
            _marks << m.toString();
        }
    }
    return true;
}

// Splits "a b c\n" lines; false when the line does not have exactly _count fields.
bool Fields(const QByteArray& _line, int _count, QList<QByteArray>& _f)
{
    // Splitting on single spaces means a doubled space gives an empty field and a wrong count,
    // e.g. "a b  c" gives 4 fields.
    _f = _line.split(' ');
    return _f.size() == _count;
}
} // namespace

tKeyStorage::tKeyStorage(const QString& _folder, const QString& _password)
    : m_path(_folder), m_password(_password)
{}

// All loaded state is dropped; the storage reads as Missing until Reload or Open.
void tKeyStorage::SetPath(const QString& _folder)
{
    m_path = _folder;
    Forget();
}

tKeyStorage::~tKeyStorage()
{
    Forget();
    WipeSecret(m_password);
}

// State from the old password is dropped; RequireOpen keeps returning Missing until Reload.
void tKeyStorage::SetPassword(const QString& _password)
{
    WipeSecret(m_password);
    m_password = _password;
    Forget();
}

bool tKeyStorage::CheckPassword(const QString& _password) const
{
    // Comparing the hashes gives equal-length inputs to the constant-time comparison.
    return kxcrypto::ConstantTimeEqual(kxcrypto::Sha256(Utf8(_password)), kxcrypto::Sha256(Utf8(m_password)));
}

// m_path and m_password are kept, so Reload can run again afterwards.
void tKeyStorage::Forget()
{
    m_state = Missing;
    m_keys.clear();
    m_users.clear();
    m_marks.clear();
    m_iterations = 0;
    m_salt.clear();
    m_verifier.clear();
    WipeSecret(m_master);
    m_fileHash.clear();
}

QString tKeyStorage::FilePath(const QString& _file) const
{
    return m_path + QLatin1Char('/') + _file;
}

bool tKeyStorage::Exists() const
{
    return !m_path.isEmpty() && QFileInfo(FilePath(QLatin1String(StorageFileName))).isFile();
}

int tKeyStorage::Open(const QString& _folder, const QString& _password)
{
    m_path = _folder;
    m_password = _password;
    return Reload();
}

// Replaces any existing storage file with an empty one; after the write, Save removes every valid
// key-*.pem file, since the new storage names none.
int tKeyStorage::Create()
{
    Forget();
    if (m_path.isEmpty() || !MakePrivatePath(m_path))
        return WriteFailed;
    m_iterations = kStorageIterations;
    m_salt = kxcrypto::RandomBytes(kSaltBytes);
    m_master = DeriveMaster(m_password, m_salt, m_iterations);
    // An empty result from the random source or the derivation is reported as Error, and nothing
    // stays in memory.
    if (m_salt.isEmpty() || m_master.isEmpty()) {
        Forget();
        return Error;
    }
    m_verifier = Verifier(m_master);
    const int r = Save();
    if (r != Ok) {
        Forget();
        return r;
    }
    m_state = Ok;
    return Ok;
}

int tKeyStorage::Reload()
{
    Forget();
    m_state = [this]() -> int {
        const QString file = FilePath(QLatin1String(StorageFileName));
        if (m_path.isEmpty())
            return Missing;
        // Key files with no storage file naming them mean the storage file was lost, which is
        // different from no storage at all.
        if (!QFileInfo(file).isFile()) {
            // Key files without the storage file that names them: the storage lost its file.
            const QStringList keys = QDir(m_path).entryList({QStringLiteral("key-*.pem")}, QDir::Files);
            return std::any_of(keys.cbegin(), keys.cend(), ValidKeyFile) ? Damaged : Missing;
        }
        QByteArray data;
        if (!ReadFileBytes(file, data))
            return Error;
        // The hash of the raw bytes is kept so that ChangedOnDisk can detect a later change by
        // another writer.
        m_fileHash = kxcrypto::Sha256(data);
        // The last line is a plain checksum of everything before it: damage is found without the
        // password and is never taken for a wrong password.
        if (data.size() < 2 || !data.endsWith('\n'))
            return Damaged;
        // Start of the last line. For "A\nsum X\n" (8 bytes), lastIndexOf('\n', 6) is 1, so sumPos
        // is 2 and mid(2, 5) is "sum X". With no earlier line end, sumPos is 0 and the empty body
        // fails below.
        const qsizetype sumPos = data.lastIndexOf('\n', data.size() - 2) + 1;
        QList<QByteArray> f;
        if (!Fields(data.mid(sumPos, data.size() - 1 - sumPos), 3, f) || f[0] != "sum" || f[1] != "SHA-256" ||
            f[2] != kxcrypto::Sha256(data.left(sumPos)).toHex())
            return Damaged;

        const QByteArray body = data.left(sumPos);
        QList<QByteArray> lines = body.split('\n');
        // split leaves an empty element after the final line end.
        lines.removeLast(); // body ends with a line end
        // Magic, kdf, verifier, users and mac lines are required; there may be no key lines at
        // all.
        if (lines.size() < 5)
            return Damaged;
        if (!Fields(lines[0], 2, f) || f[0] != kMagic)
            return Damaged;
        if (f[1] != kVersion)
            return Error;
        bool ok = false;
        if (!Fields(lines[1], 4, f) || f[0] != "kdf" || f[1] != "PBKDF2-HMAC-SHA256")
            return Damaged;
        m_iterations = f[2].toInt(&ok);
        if (!ok || m_iterations < 1 || m_iterations > kMaxIterations || !FromBase64(f[3], m_salt))
            return Damaged;
        if (!Fields(lines[2], 2, f) || f[0] != "verifier" || !FromBase64(f[1], m_verifier))
            return Damaged;
        int i = 3;
        for (; i < lines.size() && lines[i].startsWith("key "); ++i) {
            KeyEntry k;
            if (!Fields(lines[i], 5, f))
                return Damaged;
            k.Name = QString::fromLatin1(f[1]);
            k.File = QString::fromLatin1(f[2]);
            k.Sha256 = QByteArray::fromHex(f[3]);
            if (!ValidKeyName(k.Name) || !ValidKeyFile(k.File) || k.Sha256.size() != 32 || HasKey(k.Name) ||
                !FromBase64(f[4], k.PublicDER))
                return Damaged;
            // Only the public part is loaded here; the private key stays in its file until
            // UnlockKey.
            k.Key = tRsaKey::FromPublicDER(k.PublicDER);
            if (k.Key.IsNull())
                return Damaged;
            m_keys << k;
        }
        QByteArray iv;
        QByteArray cipher;
        // Exactly the users line and the mac line must follow the keys; any other line makes the
        // file Damaged.
        if (i + 2 != lines.size() || !Fields(lines[i], 4, f) || f[0] != "users" || f[1] != "DES-EDE3-CBC" ||
            !FromBase64(f[2], iv) || !FromBase64(f[3], cipher))
            return Damaged;
        QByteArray mac;
        if (!Fields(lines[i + 1], 3, f) || f[0] != "mac" || f[1] != "HMAC-SHA256" || !FromBase64(f[2], mac))
            return Damaged;

        // The password is checked only after every structural check has passed, so a damaged file
        // is never reported as WrongPassword.
        const int pw = VerifyPassword();
        if (pw != Ok)
            return pw;
        // Offset of the mac line: the MAC covers every byte before it, just as Save computes
        // SealTag on the text before appending that line.
        const qsizetype macPos = body.size() - lines[i + 1].size() - 1;
        QByteArray plain;
        // The password is already verified at this point, so a MAC or decryption failure means
        // damage, not a wrong password.
        if (!kxcrypto::SealOpen(SealKeys(m_master), body.left(macPos), mac, iv, cipher, plain) ||
            !UsersFromJson(plain, m_users, m_marks))
            return Damaged;
        return Ok;
    }();
    // WrongPassword keeps the parsed header and key list in memory; every other failure clears
    // them but keeps its code in m_state.
    if (m_state != Ok && m_state != WrongPassword) {
        const int r = m_state;
        Forget();
        m_state = r;
    }
    return m_state;
}

// The master key is cached: once derived, later calls return Ok without running PBKDF2 again.
int tKeyStorage::VerifyPassword()
{
    if (!m_master.isEmpty())
        return Ok;
    if (m_salt.isEmpty() || m_verifier.isEmpty())
        return Missing;
    const QByteArray master = DeriveMaster(m_password, m_salt, m_iterations);
    if (master.isEmpty())
        return Error;
    if (!kxcrypto::ConstantTimeEqual(Verifier(master), m_verifier))
        return WrongPassword;
    m_master = master;
    return Ok;
}

// An unreadable file counts as changed.
bool tKeyStorage::ChangedOnDisk() const
{
    QByteArray data;
    return !ReadFileBytes(FilePath(QLatin1String(StorageFileName)), data) ||
           kxcrypto::Sha256(data) != m_fileHash;
}

// Only an open storage reloads itself; after any failure, the state stays until an explicit
// Reload. A reload can turn the result into WrongPassword or Damaged.
int tKeyStorage::RequireOpen()
{
    if (m_state == Ok && ChangedOnDisk())
        Reload();
    return m_state != Ok ? m_state : VerifyPassword();
}

int tKeyStorage::IndexOfKey(const QString& _name) const
{
    for (int i = 0; i < m_keys.size(); ++i)
        if (m_keys[i].Name == _name)
            return i;
    return -1;
}

QStringList tKeyStorage::KeyNames() const
{
    QStringList names;
    for (const KeyEntry& k : m_keys)
        names << k.Name;
    return names;
}

bool tKeyStorage::IsKeyUnlocked(const QString& _name) const
{
    const int i = IndexOfKey(_name);
    return i >= 0 && m_keys[i].Key.HasPrivate();
}

// The file hash is checked before the costly password derivation, so a swapped or damaged key file
// fails fast.
int tKeyStorage::UnlockKey(const QString& _name)
{
    const int i = IndexOfKey(_name);
    if (i < 0)
        return Missing;
    KeyEntry& k = m_keys[i];
    if (k.Key.HasPrivate())
        return Ok;
    QByteArray pem;
    if (!ReadFileBytes(FilePath(k.File), pem) || kxcrypto::Sha256(pem) != k.Sha256)
        return Damaged;
    const int pw = VerifyPassword();
    if (pw != Ok)
        return pw;
    tRsaKey key;
    // The password is right and the file is the one the storage recorded, so any failure here means
    // the storage does not fit together.
    if (tRsaKey::FromEncryptedPEM(pem, Utf8(m_password), key) != 1 || key.PublicDER() != k.PublicDER)
        return Damaged;
    k.Key = key;
    return Ok;
}

// _entry is filled before the write, so the caller can remove the file named in it when the write
// fails.
int tKeyStorage::WriteKeyFile(const tRsaKey& _key, const QString& _name, const QString& _password,
                              KeyEntry& _entry) const
{
    const QByteArray pem = _key.ToEncryptedPEM(Utf8(_password), kKeyIterations);
    // Four random bytes give the 8 hex characters of the file name.
    const QByteArray tag = kxcrypto::RandomBytes(4);
    if (pem.isEmpty() || tag.isEmpty())
        return Error;
    _entry.Name = _name;
    // A new file name for every version of a key: the storage file switches to it in one atomic
    // write, so an interrupted change leaves the previous storage complete.
    _entry.File = QStringLiteral("key-") + _name + QLatin1Char('-') + QString::fromLatin1(tag.toHex()) +
                  QStringLiteral(".pem");
    _entry.Sha256 = kxcrypto::Sha256(pem);
    _entry.PublicDER = _key.PublicDER();
    _entry.Key = _key;
    return WriteFileAtomic(FilePath(_entry.File), pem) ? Ok : WriteFailed;
}

int tKeyStorage::GenerateKey(const QString& _name, const QByteArray& _seed)
{
    if (!ValidKeyName(_name))
        return Error;
    const int r = RequireOpen();
    if (r != Ok)
        return r;
    // The seed is mixed in before generation, so it affects this key.
    kxcrypto::AddRandomSeed(_seed);
    const tRsaKey key = tRsaKey::Generate(kRsaBits);
    if (key.IsNull())
        return Error;
    KeyEntry entry;
    const int w = WriteKeyFile(key, _name, m_password, entry);
    if (w != Ok) {
        QFile::remove(FilePath(entry.File));
        return w;
    }
    const QList<KeyEntry> before = m_keys;
    const int i = IndexOfKey(_name);
    if (i >= 0)
        m_keys[i] = entry;
    else
        m_keys << entry;
    // On failure, the new file goes and the list is restored. A replaced key's old file stays,
    // since the storage on disk still names it. On success, Save's cleanup removes that old file.
    const int s = Save();
    if (s != Ok) {
        m_keys = before;
        QFile::remove(FilePath(entry.File));
    }
    return s;
}

int tKeyStorage::DeleteKey(const QString& _name)
{
    const int r = RequireOpen();
    if (r != Ok)
        return r;
    const int i = IndexOfKey(_name);
    if (i < 0)
        return Missing;
    // The key file is not removed here; Save deletes it only after the new storage file has been
    // written.
    const KeyEntry removed = m_keys.takeAt(i);
    const int s = Save();
    if (s != Ok)
        m_keys.insert(i, removed);
    return s;
}

// The returned key has its private part only after UnlockKey succeeded for that name.
tRsaKey tKeyStorage::Key(const QString& _name) const
{
    const int i = IndexOfKey(_name);
    return i >= 0 ? m_keys[i].Key : tRsaKey();
}

QString tKeyStorage::PublicKeyOpenSSH(const QString& _name, const QString& _comment) const
{
    return Key(_name).PublicKeyOpenSSH(_comment);
}

QString tKeyStorage::KeyFilePath(const QString& _name) const
{
    const int i = IndexOfKey(_name);
    return i >= 0 ? FilePath(m_keys[i].File) : QString();
}

// The PEM is unencrypted; call UnlockKey first, otherwise only the public part is loaded.
QByteArray tKeyStorage::ExportPrivateKeyPEM(const QString& _name) const
{
    return Key(_name).ToPlainPEM();
}

// Reads memory only: no reload happens, even if the file changed on disk.
int tKeyStorage::Users(QList<tKeyStorageUser>& _users) const
{
    _users.clear();
    if (m_state != Ok)
        return m_state;
    _users = m_users;
    return Ok;
}

// A user with the same name is replaced in place; otherwise the user is appended.
int tKeyStorage::AddUser(const tKeyStorageUser& _user)
{
    const int r = RequireOpen();
    if (r != Ok)
        return r;
    const QList<tKeyStorageUser> before = m_users;
    bool replaced = false;
    for (tKeyStorageUser& u : m_users)
        if (u.Name == _user.Name) {
            u = _user;
            replaced = true;
            break;
        }
    if (!replaced)
        m_users << _user;
    const int s = Save();
    if (s != Ok)
        m_users = before;
    return s;
}

int tKeyStorage::RemoveUser(const QString& _name)
{
    const int r = RequireOpen();
    if (r != Ok)
        return r;
    const QList<tKeyStorageUser> before = m_users;
    // Every user with that name is removed; Missing is returned when there was none, and nothing
    // is saved.
    m_users.removeIf([&](const tKeyStorageUser& u) { return u.Name == _name; });
    if (m_users.size() == before.size())
        return Missing;
    const int s = Save();
    if (s != Ok)
        m_users = before;
    return s;
}

int tKeyStorage::AddMark(const QString& _name)
{
    if (!ValidKeyName(_name))
        return Error;
    const int r = RequireOpen();
    if (r != Ok)
        return r;
    // An existing mark returns Ok without writing the file.
    if (m_marks.contains(_name))
        return Ok;
    m_marks << _name;
    const int s = Save();
    // removeLast undoes exactly the append above.
    if (s != Ok)
        m_marks.removeLast();
    return s;
}

// Every key is unlocked first, because each key file must be re-encrypted under the new password.
// The new files get new names, so until the storage file switches over, the old storage still
// finds its own files.
int tKeyStorage::ChangePassword(const QString& _newpassword)
{
    int r = RequireOpen();
    if (r != Ok)
        return r;
    for (const KeyEntry& k : m_keys)
        if ((r = UnlockKey(k.Name)) != Ok)
            return r;

    const QByteArray salt = kxcrypto::RandomBytes(kSaltBytes);
    const QByteArray master = DeriveMaster(_newpassword, salt, kStorageIterations);
    if (salt.isEmpty() || master.isEmpty())
        return Error;
    QList<KeyEntry> keys;
    for (const KeyEntry& k : m_keys) {
        KeyEntry e;
        r = WriteKeyFile(k.Key, k.Name, _newpassword, e);
        if (r != Ok) {
            QFile::remove(FilePath(e.File));
            break;
        }
        keys << e;
    }
    if (r == Ok) {
        const QList<KeyEntry> oldKeys = m_keys;
        const QString oldPassword = m_password;
        const QByteArray oldSalt = m_salt, oldMaster = m_master, oldVerifier = m_verifier;
        const int oldIterations = m_iterations;
        m_keys = keys;
        m_password = _newpassword;
        m_salt = salt;
        m_master = master;
        m_verifier = Verifier(master);
        // The iteration count is reset to kStorageIterations, whatever count the old file had.
        m_iterations = kStorageIterations;
        r = Save();
        if (r == Ok)
            return Ok;
        m_keys = oldKeys;
        m_password = oldPassword;
        m_salt = oldSalt;
        m_master = oldMaster;
        m_verifier = oldVerifier;
        m_iterations = oldIterations;
    }
    // Reached only on failure: removes the new key files written so far, while the old files stay
    // in use.
    for (const KeyEntry& e : keys)
        QFile::remove(FilePath(e.File));
    return r;
}

int tKeyStorage::Save()
{
    // Without a derived master key there is nothing to seal the users with.
    if (m_master.isEmpty())
        return Error;
    const kxcrypto::tSealKeys keys = SealKeys(m_master);
    QByteArray iv;
    QByteArray cipher;
    if (!kxcrypto::SealEncrypt(keys.Enc, UsersToJson(m_users, m_marks), iv, cipher))
        return Error;
    QByteArray text = kMagic + ' ' + kVersion + '\n';
    text += "kdf PBKDF2-HMAC-SHA256 " + QByteArray::number(m_iterations) + ' ' + m_salt.toBase64() + '\n';
    text += "verifier " + m_verifier.toBase64() + '\n';
    for (const KeyEntry& k : m_keys)
        text += "key " + k.Name.toLatin1() + ' ' + k.File.toLatin1() + ' ' + k.Sha256.toHex() + ' ' +
                k.PublicDER.toBase64() + '\n';
    text += "users DES-EDE3-CBC " + iv.toBase64() + ' ' + cipher.toBase64() + '\n';
    // The MAC covers every line written so far, and Reload checks it using macPos.
    text += "mac HMAC-SHA256 " + kxcrypto::SealTag(keys.Mac, text).toBase64() + '\n';
    // The plain checksum covers the mac line too, so damage is found without the password.
    text += "sum SHA-256 " + kxcrypto::Sha256(text).toHex() + '\n';
    tAtomicFile file(FilePath(QLatin1String(StorageFileName)));
    if (!file.Open() || !file.Write(text) || !file.Commit()) {
        // Replaced tells a failure before the rename, where the old file is intact, from a failed
        // sync after it.
        if (!file.Replaced())
            return WriteFailed;
        // Only the folder sync after the rename failed: the new file is the storage now, and the
        // old key files stay, so the previous storage file still finds its keys should a power
        // loss bring it back.
        m_fileHash = kxcrypto::Sha256(text);
        return Ok;
    }
    m_fileHash = kxcrypto::Sha256(text);
    RemoveUnusedKeyFiles();
    return Ok;
}

void tKeyStorage::RemoveUnusedKeyFiles() const
{
    QStringList used;
    for (const KeyEntry& k : m_keys)
        used << k.File;
    const QStringList files = QDir(m_path).entryList({QStringLiteral("key-*.pem")}, QDir::Files);
    // Only names matching the key file pattern are removed; other files in the folder stay.
    for (const QString& f : files)
        if (!used.contains(f) && ValidKeyFile(f))
            QFile::remove(FilePath(f));
}

int tKeyStorage::Delete()
{
    Forget();
    QDir dir(m_path);
    if (m_path.isEmpty() || !dir.exists())
        return Ok;
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& f : files)
        dir.remove(f);
    // Only plain files were removed, so rmdir fails if subfolders remain. That is reported as
    // Error unless the folder is gone anyway.
    return QDir().rmdir(m_path) || !QFileInfo::exists(m_path) ? Ok : Error;
}
