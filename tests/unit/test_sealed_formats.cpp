// The two encrypt-then-MAC formats on files written by an earlier build (tests/data/sealed-v1: a
// settings key storage and a project history made by it): they still open and read back exactly,
// what is written now keeps their layout, and a changed, cut or lengthened file is refused.
#include "../support/kx_files.h"
#include "crypto/u_crypto.h"
#include "history/u_history.h"
#include "io/u_textfile.h"
#include "store/u_keystorage.h"
#include "store/u_protectedfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The password the copied settings storage opens with; any other string must give WrongPassword,
// as checked further down.
const QString kPassword = QStringLiteral("fixture pass 1");
const QString kProject = QStringLiteral("Plant");

QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

// Returns the whole file as it stands on disk, so tests can compare stored bytes before and after
// an operation.
QByteArray Bytes(const QString& _path)
{
    QByteArray b;
    ReadFileBytes(_path, b);
    return b;
}

// Used to measure the decoded length of the IV and cipher text fields of the storage's users line.
QByteArray FromBase64(const QByteArray& _b64)
{
    return QByteArray::fromBase64(_b64);
}

// The fixture copied into a folder of the test's own, its settings storage open.
class SealedFormats : public ::testing::Test
{
protected:
    // Each test works on its own copy of the fixture, so damaging files never touches the shared
    // data. The storage is opened here because History() and the history key file are read through
    // it; an ASSERT failure ends the test before any test body runs.
    void SetUp() override
    {
        ASSERT_TRUE(kxtest::CopyTree(QStringLiteral(KX_TEST_DATA "/sealed-v1"), dir.path()));
        ASSERT_EQ(settings.Open(SettingsFolder(), kPassword), tKeyStorage::Ok);
    }
    QString SettingsFolder() const { return dir.filePath(kProject + S("/settings")); }
    QString StorageFile() const { return SettingsFolder() + S("/keystorage.kxs"); }
    QString IndexFile() const { return dir.filePath(kProject + S("/history/index.kxh")); }
    // A new store is built on every call, always over the same folder and the same open settings
    // storage.
    tHistoryStore History() { return tHistoryStore(dir.path(), kProject, &settings); }

    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir dir;
    tKeyStorage settings;
};

// The storage file with _line's field _field (0-based, by spaces) changed in one character and the
// file's checksum made to fit again, so only the seal can find the change.
QByteArray ChangedField(QByteArray _file, const QByteArray& _line, int _field)
{
    // The search includes the leading newline and a trailing space so that only a line beginning
    // with the keyword matches; the +1 skips that newline. For _line "users", start is the first
    // byte of the users line.
    const qsizetype start = _file.indexOf(QByteArray('\n' + _line + ' ')) + 1;
    const qsizetype end = _file.indexOf('\n', start);
    QList<QByteArray> f = _file.mid(start, end - start).split(' ');
    QByteArray& v = f[_field];
    // Toggles the third character between 'A' and 'B', so it always differs from before and stays
    // a Base64 character: "xyAz" becomes "xyBz", "xyQz" becomes "xyAz".
    v[2] = v.at(2) == 'A' ? 'B' : 'A';
    _file.replace(start, end - start, f.join(' '));
    // Everything before the checksum line is hashed again and the line rebuilt with the new hex
    // digest and a newline, so a plain checksum check still passes.
    const qsizetype sum = _file.lastIndexOf("sum SHA-256 ");
    return _file.left(sum) + "sum SHA-256 " + kxcrypto::Sha256(_file.left(sum)).toHex() + '\n';
}

} // namespace

TEST_F(SealedFormats, AKeyStorageWrittenBeforeOpensAndItsSealedUsersRefuseAChange)
{
    // The copied storage holds one key, one user with its fields and the mark "seen".
    EXPECT_EQ(settings.KeyNames(), QStringList{S("settings")});
    EXPECT_EQ(settings.UnlockKey(S("settings")), tKeyStorage::Ok);
    QList<tKeyStorageUser> users;
    ASSERT_EQ(settings.Users(users), tKeyStorage::Ok);
    const QList<tKeyStorageUser> expected = {
        {S("admin"), S("Settings0Password123"), {S("publickey")}, S("extra")}};
    EXPECT_EQ(users, expected);
    EXPECT_TRUE(settings.HasMark(S("seen")));
    EXPECT_EQ(tKeyStorage().Open(SettingsFolder(), S("wrong")), tKeyStorage::WrongPassword);

    // Saved again now: the same lines, and it opens again with everything in it.
    ASSERT_EQ(settings.AddUser({S("operator"), S("Oper9Password"), {S("password")}, QString()}),
              tKeyStorage::Ok);
    // AddUser saves the storage, so this reads the layout as written now.
    const QByteArray saved = Bytes(StorageFile());
    QList<QByteArray> kinds;
    // The first word of every line; the trailing empty entry comes from the final newline.
    for (const QByteArray& line : saved.split('\n'))
        kinds << line.left(line.indexOf(' '));
    EXPECT_EQ(kinds,
              (QList<QByteArray>{"KXKEYSTORAGE", "kdf", "verifier", "key", "users", "mac", "sum", ""}));
    // The users line is keyword, cipher name, IV and cipher text: an 8-byte IV and a length in
    // whole 8-byte blocks, as Triple-DES in CBC mode uses.
    const QList<QByteArray> usersLine = saved.mid(saved.indexOf("\nusers ") + 1).split('\n').at(0).split(' ');
    ASSERT_EQ(usersLine.size(), 4);
    EXPECT_EQ(usersLine.at(1), QByteArray("DES-EDE3-CBC"));
    EXPECT_EQ(FromBase64(usersLine.at(2)).size(), 8);
    EXPECT_EQ(FromBase64(usersLine.at(3)).size() % 8, 0);
    {
        // A second, separate storage reads from disk, showing the save held both users and the
        // mark.
        tKeyStorage again;
        ASSERT_EQ(again.Open(SettingsFolder(), kPassword), tKeyStorage::Ok);
        ASSERT_EQ(again.Users(users), tKeyStorage::Ok);
        EXPECT_EQ(users.size(), 2);
        EXPECT_TRUE(again.HasMark(S("seen")));
    }

    // Taken from the untouched fixture, not the saved copy, so each case differs from a good file
    // in exactly one field.
    const QByteArray before = Bytes(QStringLiteral(KX_TEST_DATA "/sealed-v1/Plant/settings/keystorage.kxs"));
    const struct
    {
        const char* What;
        QByteArray Line;
        int Field;
    } cases[] = {
        {"the users' IV", "users", 2},
        {"the users' cipher text", "users", 3},
        {"the MAC", "mac", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(WriteFileAtomic(StorageFile(), ChangedField(before, c.Line, c.Field)));
        tKeyStorage st;
        // Both opening and reading users must report the damage, not just one of them.
        EXPECT_EQ(st.Open(SettingsFolder(), kPassword), tKeyStorage::Damaged);
        EXPECT_EQ(st.Users(users), tKeyStorage::Damaged);
    }
}

TEST_F(SealedFormats, AHistoryIndexWrittenBeforeIsListedReadAndExtended)
{
    QList<tSnapshotInfo> list;
    ASSERT_EQ(History().List(list), tHistoryList::Listed);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).Id, S("1"));
    EXPECT_EQ(list.at(0).Operation, tSnapshotOperation::Online);
    EXPECT_EQ(list.at(0).Time, QDateTime(QDate(2026, 3, 1), QTime(8, 30, 0), Qt::UTC));
    EXPECT_EQ(list.at(0).Areas, QStringList{S("Time")});
    EXPECT_TRUE(list.at(0).Keep);
    EXPECT_EQ(list.at(1).User, S("operator"));
    EXPECT_EQ(list.at(1).Operation, tSnapshotOperation::Upload);
    EXPECT_EQ(list.at(1).Note, S("tab\there"));
    EXPECT_EQ(list.at(1).Serial, S("KX-0042"));
    EXPECT_EQ(list.at(1).Firmware, S("1.4.2"));
    EXPECT_FALSE(list.at(1).Keep);
    tHistoryRetention retention;
    ASSERT_EQ(History().Retention(retention), tHistoryList::Listed);
    // Matches the "retention 5 0" line found in the decrypted index below.
    EXPECT_EQ(retention, (tHistoryRetention{5, 0}));
    QStringList lines;
    ASSERT_EQ(History().Read(S("1"), lines), tSnapshotRead::Read);
    EXPECT_EQ(lines, (QStringList{S("name plant"), S("timezone Europe/Berlin"), S("end")}));
    ASSERT_EQ(History().Read(S("2"), lines), tSnapshotRead::Read);
    EXPECT_EQ(lines, (QStringList{S("name plant"), S("timezone Europe/Vienna"), S("end")}));

    // A snapshot added now: the old entries stay, and the index is laid out as before: magic, IV,
    // Triple-DES under the first key, HMAC-SHA256 under the second over everything before it.
    tSnapshotInfo c;
    c.Operation = tSnapshotOperation::Backup;
    c.User = S("admin");
    ASSERT_EQ(History().Record(c, {S("name plant"), S("end")}), tHistoryWrite::Written);
    ASSERT_EQ(History().List(list), tHistoryList::Listed);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(2).Operation, tSnapshotOperation::Backup);
    EXPECT_EQ(list.at(1).Note, S("tab\there"));

    QStringList keyLine;
    // The history key file holds one line of two Base64 keys joined by a colon: the encryption
    // key, then the MAC key.
    ASSERT_EQ(ReadProtectedFile(dir.filePath(kProject + S("/history/key.cfg")), keyLine, &settings),
              tProtectedRead::Verified);
    const QStringList keys = keyLine.value(0).split(QLatin1Char(':'));
    ASSERT_EQ(keys.size(), 2);
    const QByteArray enc = FromBase64(keys.at(0).toLatin1()), mac = FromBase64(keys.at(1).toLatin1());
    const QByteArray index = Bytes(IndexFile());
    ASSERT_TRUE(index.startsWith("KXHIDX01"));
    // Magic (8) plus IV (8) plus MAC (32) is 48 bytes, so a larger index has at least one cipher
    // byte.
    ASSERT_GT(index.size(), 8 + 8 + 32);
    // The MAC covers magic, IV and cipher text, everything but its own last 32 bytes.
    EXPECT_EQ(index.right(32), kxcrypto::HmacSha256(mac, index.chopped(32)));
    QByteArray plain;
    // IV at bytes 8 to 15, cipher text from 16 up to the MAC.
    ASSERT_TRUE(kxcrypto::TripleDesCbcDecrypt(enc, index.mid(8, 8), index.mid(16).chopped(32), plain));
    EXPECT_TRUE(plain.startsWith("next 4\r\nretention 5 0\r\nentry\t1\t")) << plain.constData();
}

TEST_F(SealedFormats, AChangedCutOrLengthenedIndexIsRefused)
{
    const QByteArray good = Bytes(IndexFile());
    // 304 bytes are 8 magic, 8 IV, 256 cipher text (32 blocks) and 32 MAC, which places the
    // flipped positions below.
    ASSERT_EQ(good.size(), 304);
    // Builds a damage function that flips the lowest bit of the byte at _at; the inner lambda
    // keeps its own copy of the position.
    const auto flip = [](qsizetype _at) {
        return [_at](QByteArray& _b) {
            _b[_at] = char(_b.at(_at) ^ 0x01);
        };
    };
    const struct
    {
        const char* What;
        std::function<void(QByteArray&)> Damage;
    } cases[] = {
        {"the magic", flip(3)},
        {"the IV", flip(10)},
        {"the first cipher block", flip(17)},
        {"the last cipher block", flip(304 - 33)},
        {"the MAC", flip(304 - 1)},
        {"one byte cut",
         [](QByteArray& _b) {
             // Cutting the last byte shortens the MAC; adding one shifts where the MAC is read.
             _b.chop(1);
         }},
        {"one byte added",
         [](QByteArray& _b) {
             _b += 'x';
         }},
        {"only the magic and the IV left",
         [](QByteArray& _b) {
             // Magic and IV with no cipher text or MAC at all.
             _b.truncate(16);
         }},
        {"empty",
         [](QByteArray& _b) {
             _b.clear();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        QByteArray bad = good;
        c.Damage(bad);
        ASSERT_TRUE(WriteFileAtomic(IndexFile(), bad));
        QList<tSnapshotInfo> list;
        // A damaged index is reported as such and no entries are handed out.
        EXPECT_EQ(History().List(list), tHistoryList::Damaged);
        EXPECT_TRUE(list.isEmpty());
        // Nothing is added to an index that does not open, and it stays for inspection.
        tSnapshotInfo more;
        // Record refuses and leaves the damaged bytes exactly as written.
        EXPECT_EQ(History().Record(more, {S("end")}), tHistoryWrite::IndexDamaged);
        EXPECT_EQ(Bytes(IndexFile()), bad);
    }
}
