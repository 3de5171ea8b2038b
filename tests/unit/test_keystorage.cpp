#include "../support/kx_files.h"
#include "crypto/u_crypto.h"
#include "io/u_textfile.h"
#include "store/u_keystorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
const QString kPassword = QStringLiteral("correct horse");

tKeyStorageUser AdminUser()
{
    return {QStringLiteral("admin"),
            QString(),
            {QString::fromLatin1(tKeyStorage::AuthPublicKey)},
            QStringLiteral("Settings0Password123")};
}

QString StorageFile(const QString& _folder)
{
    return _folder + QLatin1Char('/') + QLatin1String(tKeyStorage::StorageFileName);
}

QByteArray FileBytes(const QString& _path)
{
    QByteArray b;
    ReadFileBytes(_path, b);
    return b;
}
} // namespace

// One key pair for the whole suite: every test works on a copy of this storage.
class KeyStorageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        templateDir = new QTemporaryDir;
        tKeyStorage st(templateDir->filePath(QStringLiteral("admin")), kPassword);
        ASSERT_EQ(st.Create(), tKeyStorage::Ok);
        ASSERT_EQ(st.AddUser(AdminUser()), tKeyStorage::Ok);
        ASSERT_EQ(st.GenerateKey(QStringLiteral("admin"), QByteArray(512, '\x17')), tKeyStorage::Ok);
        publicKey = new QString(st.PublicKeyOpenSSH(QStringLiteral("admin"), QStringLiteral("admin")));
    }
    static void TearDownTestSuite()
    {
        delete templateDir;
        delete publicKey;
    }

    void SetUp() override
    {
        folder = dir.filePath(QStringLiteral("admin"));
        ASSERT_TRUE(kxtest::CopyTree(templateDir->filePath(QStringLiteral("admin")), folder));
    }

    static QTemporaryDir* templateDir;
    static QString* publicKey;
    QTemporaryDir dir;
    QString folder;
};
QTemporaryDir* KeyStorageTest::templateDir = nullptr;
QString* KeyStorageTest::publicKey = nullptr;

TEST_F(KeyStorageTest, OpensWithItsPassword)
{
    tKeyStorage st;
    ASSERT_EQ(st.Open(folder, kPassword), tKeyStorage::Ok);
    EXPECT_EQ(st.KeyNames(), QStringList{QStringLiteral("admin")});
    EXPECT_FALSE(st.IsKeyUnlocked(QStringLiteral("admin")));
    EXPECT_EQ(st.PublicKeyOpenSSH(QStringLiteral("admin"), QStringLiteral("admin")), *publicKey); // locked
    ASSERT_EQ(st.UnlockKey(QStringLiteral("admin")), tKeyStorage::Ok);
    EXPECT_TRUE(st.Key(QStringLiteral("admin")).HasPrivate());
    EXPECT_EQ(st.Key(QStringLiteral("admin")).Bits(), 2048);
    EXPECT_EQ(st.UnlockKey(QStringLiteral("nokey")), tKeyStorage::Missing);

    QList<tKeyStorageUser> users;
    ASSERT_EQ(st.Users(users), tKeyStorage::Ok);
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0], AdminUser());
    EXPECT_TRUE(users[0].HasAuthMethod(QStringLiteral("publickey")));

    // Keys lie in the folder as encrypted PKCS#8; nothing secret is in the clear.
    const QByteArray pem = FileBytes(st.KeyFilePath(QStringLiteral("admin")));
    EXPECT_TRUE(pem.startsWith("-----BEGIN ENCRYPTED PRIVATE KEY-----"));
    EXPECT_FALSE(FileBytes(StorageFile(folder)).contains("Settings0Password123"));
    EXPECT_TRUE(st.CheckPassword(kPassword));
    EXPECT_FALSE(st.CheckPassword(QStringLiteral("correct horse ")));

    tKeyStorage none(dir.filePath(QStringLiteral("nothing")), kPassword);
    EXPECT_FALSE(none.Exists());
    EXPECT_EQ(none.Reload(), tKeyStorage::Missing);
}

TEST_F(KeyStorageTest, WrongPasswordKeepsEverythingLocked)
{
    const QByteArray before = FileBytes(StorageFile(folder));
    tKeyStorage st;
    ASSERT_EQ(st.Open(folder, QStringLiteral("correct horsE")), tKeyStorage::WrongPassword);
    EXPECT_EQ(st.KeyNames(), QStringList{QStringLiteral("admin")}); // listed, but locked
    EXPECT_EQ(st.UnlockKey(QStringLiteral("admin")), tKeyStorage::WrongPassword);
    EXPECT_FALSE(st.Key(QStringLiteral("admin")).HasPrivate());
    QList<tKeyStorageUser> users;
    EXPECT_EQ(st.Users(users), tKeyStorage::WrongPassword);
    EXPECT_TRUE(users.isEmpty());
    EXPECT_EQ(st.AddUser(AdminUser()), tKeyStorage::WrongPassword);
    EXPECT_EQ(st.DeleteKey(QStringLiteral("admin")), tKeyStorage::WrongPassword);
    EXPECT_EQ(st.ChangePassword(QStringLiteral("x")), tKeyStorage::WrongPassword);
    EXPECT_EQ(FileBytes(StorageFile(folder)), before);

    // Setting another password forgets what was open; the storage must be read again.
    ASSERT_EQ(st.Open(folder, kPassword), tKeyStorage::Ok);
    st.SetPassword(QStringLiteral("other"));
    EXPECT_EQ(st.State(), tKeyStorage::Missing);
    EXPECT_TRUE(st.KeyNames().isEmpty());
    EXPECT_EQ(st.Reload(), tKeyStorage::WrongPassword);
}

// Damage is reported as damage, whatever the password; it is never read as data.
TEST_F(KeyStorageTest, DamageIsToldApartFromAWrongPassword)
{
    struct Case
    {
        const char* what;
        std::function<void(QByteArray&)> damage;
        int withRight;
        int withWrong;
    };
    auto resum = [](QByteArray& _b) {
        const qsizetype sum = _b.lastIndexOf("sum SHA-256 ");
        _b = _b.left(sum) + "sum SHA-256 " + kxcrypto::Sha256(_b.left(sum)).toHex() + '\n';
    };
    const Case cases[] = {
        {"one byte changed", [](QByteArray& b) { b[b.size() / 2] = char(b[b.size() / 2] ^ 1); },
         tKeyStorage::Damaged, tKeyStorage::Damaged},
        {"cut short", [](QByteArray& b) { b.chop(40); }, tKeyStorage::Damaged, tKeyStorage::Damaged},
        {"empty", [](QByteArray& b) { b.clear(); }, tKeyStorage::Damaged, tKeyStorage::Damaged},
        {"line end lost", [](QByteArray& b) { b.chop(1); }, tKeyStorage::Damaged, tKeyStorage::Damaged},
        {"users changed, checksum fixed",
         [&](QByteArray& b) {
             const qsizetype at = b.indexOf("users DES-EDE3-CBC ") + 30;
             b[at] = b[at] == 'A' ? 'B' : 'A';
             resum(b);
         },
         tKeyStorage::Damaged, tKeyStorage::WrongPassword},
        {"key line dropped, checksum fixed",
         [&](QByteArray& b) {
             const qsizetype at = b.indexOf("\nkey ") + 1;
             b.remove(at, b.indexOf('\n', at) + 1 - at);
             resum(b);
         },
         tKeyStorage::Damaged, tKeyStorage::WrongPassword},
        {"newer format", [&](QByteArray& b) { b.replace("KXKEYSTORAGE 1", "KXKEYSTORAGE 9"), resum(b); },
         tKeyStorage::Error, tKeyStorage::Error},
    };
    const QByteArray good = FileBytes(StorageFile(folder));
    for (const Case& c : cases) {
        QByteArray bad = good;
        c.damage(bad);
        ASSERT_TRUE(WriteFileAtomic(StorageFile(folder), bad));
        tKeyStorage st;
        EXPECT_EQ(st.Open(folder, kPassword), c.withRight) << c.what;
        EXPECT_EQ(st.Open(folder, QStringLiteral("wrong")), c.withWrong) << c.what;
    }

    // The storage file gone while its key file is still there: damage, not an empty folder.
    ASSERT_TRUE(QFile::remove(StorageFile(folder)));
    {
        tKeyStorage st;
        EXPECT_EQ(st.Open(folder, kPassword), tKeyStorage::Damaged);
        EXPECT_EQ(st.Open(folder, QStringLiteral("wrong")), tKeyStorage::Damaged);
    }

    // A damaged key file: the storage opens, the key does not unlock, with either password.
    ASSERT_TRUE(WriteFileAtomic(StorageFile(folder), good));
    tKeyStorage st;
    ASSERT_EQ(st.Open(folder, kPassword), tKeyStorage::Ok);
    const QString pemFile = st.KeyFilePath(QStringLiteral("admin"));
    QByteArray pem = FileBytes(pemFile);
    pem[100] = char(pem[100] ^ 2);
    ASSERT_TRUE(WriteFileAtomic(pemFile, pem));
    EXPECT_EQ(st.UnlockKey(QStringLiteral("admin")), tKeyStorage::Damaged);
    st.SetPassword(QStringLiteral("wrong"));
    st.Reload();
    EXPECT_EQ(st.UnlockKey(QStringLiteral("admin")), tKeyStorage::Damaged);
    QFile::remove(pemFile);
    st.SetPassword(kPassword);
    EXPECT_EQ(st.Reload(), tKeyStorage::Ok);
    EXPECT_EQ(st.UnlockKey(QStringLiteral("admin")), tKeyStorage::Damaged);
}

TEST_F(KeyStorageTest, ChangePasswordReprotectsEverything)
{
    const QString newPassword = QStringLiteral("battery staple");
    {
        tKeyStorage st(folder, kPassword);
        ASSERT_EQ(st.Reload(), tKeyStorage::Ok);
        ASSERT_EQ(st.ChangePassword(newPassword), tKeyStorage::Ok);
        EXPECT_EQ(st.Password(), newPassword);
        EXPECT_TRUE(st.IsKeyUnlocked(QStringLiteral("admin")));
        tKeyStorageUser u = AdminUser();
        u.Password = QStringLiteral("device-pw"); // still writable under the new password
        EXPECT_EQ(st.AddUser(u), tKeyStorage::Ok);
    }
    tKeyStorage st;
    EXPECT_EQ(st.Open(folder, kPassword), tKeyStorage::WrongPassword);
    EXPECT_EQ(st.UnlockKey(QStringLiteral("admin")), tKeyStorage::WrongPassword);
    ASSERT_EQ(st.Open(folder, newPassword), tKeyStorage::Ok);
    ASSERT_EQ(st.UnlockKey(QStringLiteral("admin")), tKeyStorage::Ok);
    EXPECT_EQ(st.PublicKeyOpenSSH(QStringLiteral("admin"), QStringLiteral("admin")), *publicKey);
    QList<tKeyStorageUser> users;
    ASSERT_EQ(st.Users(users), tKeyStorage::Ok);
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0].ExtraData, AdminUser().ExtraData);
    EXPECT_EQ(users[0].Password, QStringLiteral("device-pw"));
    // The key file under the old password is gone.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("key-*.pem")}).size(), 1);

    // An empty password is a password like any other (a project without an admin password).
    ASSERT_EQ(st.ChangePassword(QString()), tKeyStorage::Ok);
    EXPECT_EQ(st.Open(folder, newPassword), tKeyStorage::WrongPassword);
    ASSERT_EQ(st.Open(folder, QString()), tKeyStorage::Ok);
    EXPECT_EQ(st.UnlockKey(QStringLiteral("admin")), tKeyStorage::Ok);
}

TEST_F(KeyStorageTest, UsersAndKeysAreEdited)
{
    tKeyStorage st(folder, kPassword);
    ASSERT_EQ(st.Reload(), tKeyStorage::Ok);
    tKeyStorageUser viewer{
        QStringLiteral("viewer"), QStringLiteral("p w\n\"x\""), {QStringLiteral("password")}, QString()};
    ASSERT_EQ(st.AddUser(viewer), tKeyStorage::Ok);
    tKeyStorageUser admin = AdminUser();
    admin.AuthMethods << QStringLiteral("password");
    ASSERT_EQ(st.AddUser(admin), tKeyStorage::Ok); // replaces the entry of that name

    tKeyStorage again(folder, kPassword);
    ASSERT_EQ(again.Reload(), tKeyStorage::Ok);
    QList<tKeyStorageUser> users;
    ASSERT_EQ(again.Users(users), tKeyStorage::Ok);
    EXPECT_EQ(users, (QList<tKeyStorageUser>{admin, viewer}));
    EXPECT_EQ(again.RemoveUser(QStringLiteral("viewer")), tKeyStorage::Ok);
    EXPECT_EQ(again.RemoveUser(QStringLiteral("viewer")), tKeyStorage::Missing);

    EXPECT_EQ(again.GenerateKey(QStringLiteral("bad name")), tKeyStorage::Error);
    EXPECT_EQ(again.GenerateKey(QStringLiteral("../admin")), tKeyStorage::Error);
    // Generating under an existing name replaces the key pair and its file.
    const QString oldFile = again.KeyFilePath(QStringLiteral("admin"));
    ASSERT_EQ(again.GenerateKey(QStringLiteral("admin")), tKeyStorage::Ok);
    EXPECT_NE(again.PublicKeyOpenSSH(QStringLiteral("admin"), QStringLiteral("admin")), *publicKey);
    EXPECT_FALSE(QFile::exists(oldFile));
    EXPECT_EQ(again.KeyNames(), QStringList{QStringLiteral("admin")});

    ASSERT_EQ(again.DeleteKey(QStringLiteral("admin")), tKeyStorage::Ok);
    ASSERT_EQ(st.Reload(), tKeyStorage::Ok);
    EXPECT_TRUE(st.KeyNames().isEmpty());
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("key-*.pem")}).isEmpty());

    // Create starts the folder over: no keys, no users, but other files stay.
    ASSERT_TRUE(WriteFileAtomic(folder + QStringLiteral("/admin.pub"), "ssh-rsa x"));
    ASSERT_EQ(st.AddUser(viewer), tKeyStorage::Ok);
    ASSERT_EQ(st.Create(), tKeyStorage::Ok);
    ASSERT_EQ(st.Reload(), tKeyStorage::Ok);
    EXPECT_EQ(st.Users(users), tKeyStorage::Ok);
    EXPECT_TRUE(users.isEmpty());
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/admin.pub")));
}

// The open project's storage and a short-lived one on the same folder: neither writes back a stale copy.
TEST_F(KeyStorageTest, TwoObjectsOnOneFolder)
{
    tKeyStorage open(folder, kPassword), other(folder, kPassword);
    ASSERT_EQ(open.Reload(), tKeyStorage::Ok);
    ASSERT_EQ(open.UnlockKey(QStringLiteral("admin")), tKeyStorage::Ok);
    ASSERT_EQ(other.Reload(), tKeyStorage::Ok);

    const tKeyStorageUser viewer{
        QStringLiteral("viewer"), QString(), {QStringLiteral("password")}, QString()};
    ASSERT_EQ(other.AddUser(viewer), tKeyStorage::Ok);
    tKeyStorageUser admin = AdminUser();
    admin.Password = QStringLiteral("device-pw");
    ASSERT_EQ(open.AddUser(admin), tKeyStorage::Ok); // re-reads first: the viewer entry stays
    QList<tKeyStorageUser> users;
    tKeyStorage check(folder, kPassword);
    check.Reload();
    ASSERT_EQ(check.Users(users), tKeyStorage::Ok);
    EXPECT_EQ(users, (QList<tKeyStorageUser>{admin, viewer}));

    // After a password change elsewhere the old object can no longer write, and breaks nothing.
    ASSERT_EQ(other.ChangePassword(QStringLiteral("new one")), tKeyStorage::Ok);
    EXPECT_EQ(open.AddUser(AdminUser()), tKeyStorage::WrongPassword);
    ASSERT_EQ(check.Open(folder, QStringLiteral("new one")), tKeyStorage::Ok);
    EXPECT_EQ(check.UnlockKey(QStringLiteral("admin")), tKeyStorage::Ok);
    ASSERT_EQ(check.Users(users), tKeyStorage::Ok);
    EXPECT_EQ(users, (QList<tKeyStorageUser>{admin, viewer}));
}

TEST_F(KeyStorageTest, DeleteRemovesTheFolder)
{
    ASSERT_TRUE(WriteFileAtomic(folder + QStringLiteral("/admin.pub"), "ssh-rsa x"));
    tKeyStorage st(folder, kPassword);
    EXPECT_EQ(st.Delete(), tKeyStorage::Ok);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(st.Delete(), tKeyStorage::Ok); // nothing left to delete
    EXPECT_EQ(st.Reload(), tKeyStorage::Missing);
}

// Marks live inside the encrypted, authenticated part: readable only with the password, kept by
// every later write, and neither removable nor addable by editing the file.
TEST_F(KeyStorageTest, MarksAreKeptWithTheUsers)
{
    const QString mark = QStringLiteral("protected-files-end-block");
    const QByteArray before = FileBytes(StorageFile(folder));
    {
        tKeyStorage st(folder, kPassword);
        ASSERT_EQ(st.Reload(), tKeyStorage::Ok);
        EXPECT_FALSE(st.HasMark(mark)); // a storage written without marks reads as before
        EXPECT_EQ(st.AddMark(QStringLiteral("bad mark")), tKeyStorage::Error);
        EXPECT_EQ(FileBytes(StorageFile(folder)), before);
        ASSERT_EQ(st.AddMark(mark), tKeyStorage::Ok);
        EXPECT_TRUE(st.HasMark(mark));
        EXPECT_EQ(st.AddMark(mark), tKeyStorage::Ok);                             // once is enough
        EXPECT_FALSE(FileBytes(StorageFile(folder)).contains("protected-files")); // encrypted
    }
    tKeyStorage st(folder, kPassword);
    ASSERT_EQ(st.Reload(), tKeyStorage::Ok);
    EXPECT_TRUE(st.HasMark(mark));
    ASSERT_EQ(st.AddUser(AdminUser()), tKeyStorage::Ok);
    ASSERT_EQ(st.ChangePassword(QStringLiteral("battery staple")), tKeyStorage::Ok);
    tKeyStorage again(folder, QStringLiteral("battery staple"));
    ASSERT_EQ(again.Reload(), tKeyStorage::Ok);
    EXPECT_TRUE(again.HasMark(mark));
    tKeyStorage wrong(folder, kPassword);
    EXPECT_EQ(wrong.Reload(), tKeyStorage::WrongPassword);
    EXPECT_FALSE(wrong.HasMark(mark));
    EXPECT_EQ(wrong.AddMark(QStringLiteral("other")), tKeyStorage::WrongPassword);

    // An edit of the encrypted part, checksum made to fit: damage, never a storage without the mark.
    QByteArray bad = FileBytes(StorageFile(folder));
    bad[bad.indexOf("users DES-EDE3-CBC ") + 40] ^= 1;
    const qsizetype sum = bad.lastIndexOf("sum SHA-256 ");
    bad = bad.left(sum) + "sum SHA-256 " + kxcrypto::Sha256(bad.left(sum)).toHex() + '\n';
    ASSERT_TRUE(WriteFileAtomic(StorageFile(folder), bad));
    EXPECT_EQ(again.Reload(), tKeyStorage::Damaged);
    EXPECT_FALSE(again.HasMark(mark));
}
