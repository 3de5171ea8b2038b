#include "../support/kx_files.h"
#include "crypto/u_crypto.h"
#include "crypto/u_rsakey.h"
#include "io/u_textfile.h"
#include "store/u_keystorage.h"
#include "store/u_protectedfile.h"
#include "support/kx_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {
const QString kPassword = QStringLiteral("Ab3dEf6hIj9kLmN0pQr2");

// Lines whose CR LF text has exactly _bytes bytes (_bytes 0 or at least 2).
QStringList LinesOfSize(int _bytes)
{
    QStringList lines;
    int left = _bytes;
    int n = 0;
    while (left > 0) {
        const int len = std::min(left, 100) - 2;
        QString line = QStringLiteral("rule %1 ").arg(n++);
        line = QString(line + QString(len, QLatin1Char('x'))).left(len);
        lines << line;
        left -= len + 2;
    }
    return lines;
}

QByteArray FileBytes(const QString& _path)
{
    QByteArray b;
    ReadFileBytes(_path, b);
    return b;
}
} // namespace

// One key pair for the suite; every test works on its own copy of the storage, so the end-block
// mark one test sets is not seen by the next.
class ProtectedFileTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        templateDir = new QTemporaryDir;
        tKeyStorage st(templateDir->filePath(QStringLiteral("settings")), kPassword);
        ASSERT_EQ(st.Create(), tKeyStorage::Ok);
        ASSERT_EQ(st.GenerateKey(QStringLiteral("settings")), tKeyStorage::Ok);
    }
    static void TearDownTestSuite()
    {
        delete templateDir;
        templateDir = nullptr;
    }
    void SetUp() override
    {
        const QString folder = dir.filePath(QStringLiteral("settings"));
        ASSERT_TRUE(kxtest::CopyTree(templateDir->filePath(QStringLiteral("settings")), folder));
        m_store = std::make_unique<tKeyStorage>(folder, kPassword);
        ASSERT_EQ(m_store->Reload(), tKeyStorage::Ok);
        store = m_store.get();
    }
    // The same storage opened with a password that does not unlock it.
    tKeyStorage LockedStore() const
    {
        tKeyStorage st(store->Path(), QStringLiteral("wrong"));
        st.Reload();
        return st;
    }
    tRsaKey Key() const
    {
        store->UnlockKey(QStringLiteral("settings"));
        return store->Key(QStringLiteral("settings"));
    }
    // The blocks alone, as files were written before end blocks.
    QByteArray LegacyFile(const QStringList& _lines) const
    {
        QByteArray data;
        EXPECT_TRUE(EncryptProtectedData(Key(), CRLFBytes(_lines), data));
        return data;
    }
    QString Path(const char* _name) const { return dir.filePath(QLatin1String(_name)); }

    static QTemporaryDir* templateDir;
    QTemporaryDir dir;
    std::unique_ptr<tKeyStorage> m_store;
    tKeyStorage* store = nullptr;
};
QTemporaryDir* ProtectedFileTest::templateDir = nullptr;

TEST_F(ProtectedFileTest, SizesAndRoundTrips)
{
    struct Case
    {
        int content;  // bytes of CR LF text
        int fileSize; // bytes on disk
    };
    // Blocks of 256 bytes plus the 304-byte end block; an empty text is the end block alone.
    const Case cases[] = {
        {0, 304}, {2, 256 + 304}, {245, 256 + 304}, {246, 512 + 304}, {100000, 409 * 256 + 304}};
    for (const Case& c : cases) {
        const QStringList lines = LinesOfSize(c.content);
        ASSERT_EQ(CRLFBytes(lines).size(), c.content);
        const QString path = Path("settings.cfg");
        EXPECT_EQ(WriteProtectedFile(path, lines, store), tProtectedWrite::Protected) << c.content;
        EXPECT_EQ(QFileInfo(path).size(), c.fileSize) << c.content;
        EXPECT_EQ(FileBytes(path).mid(c.fileSize - 304, 8), QByteArray("KXPFEND1")) << c.content;
        for (int threads : {1, 2}) {
            QStringList back;
            EXPECT_EQ(ReadProtectedFile(path, back, store, tPlainText::Legacy, threads),
                      tProtectedRead::Verified)
                << c.content;
            EXPECT_EQ(back, lines) << c.content << " threads " << threads;
        }
    }

    // The block layer alone takes any size, one byte included.
    const tRsaKey key = Key();
    QByteArray data, plain;
    ASSERT_TRUE(EncryptProtectedData(key, "!", data, 2));
    EXPECT_EQ(data.size(), 256);
    ASSERT_TRUE(DecryptProtectedData(key, data, plain, 2));
    EXPECT_EQ(plain, "!");
    EXPECT_FALSE(EncryptProtectedData(key, QByteArray(), data));
}

TEST_F(ProtectedFileTest, EveryBlockHoldsItsSliceOfTheText)
{
    const QStringList lines = LinesOfSize(600);
    const QString path = Path("online.cfg");
    ASSERT_EQ(WriteProtectedFile(path, lines, store, 2), tProtectedWrite::Protected);
    const QByteArray file = FileBytes(path);
    ASSERT_EQ(file.size(), 3 * 256 + 304);
    const QByteArray text = CRLFBytes(lines);
    const tRsaKey key = Key();
    for (int i = 0; i < 3; ++i) {
        QByteArray block;
        ASSERT_TRUE(key.DecryptPKCS1(file.mid(i * 256, 256), block));
        EXPECT_EQ(block, text.mid(i * 245, 245));
    }
    // The end block: magic, text length, digest of the blocks, signature over those 48 bytes.
    const QByteArray end = file.mid(3 * 256);
    EXPECT_EQ(end.left(8), QByteArray("KXPFEND1"));
    EXPECT_EQ(end.mid(8, 8), QByteArray::fromHex("0000000000000258"));
    EXPECT_EQ(end.mid(16, 32), kxcrypto::Sha256(file.left(3 * 256)));
    const tRsaKey publicOnly = tRsaKey::FromPublicDER(key.PublicDER());
    EXPECT_TRUE(publicOnly.VerifySha256(end.left(48), end.mid(48)));
}

TEST_F(ProtectedFileTest, CharactersAreLatin1OrRefused)
{
    const QStringList lines{QStringLiteral("name \"Pumpe \u00e4\u00df\""),
                            QStringLiteral("a") + QChar(0) + "b", QString()};
    const QString path = Path("settings.cfg");
    ASSERT_EQ(WriteProtectedFile(path, lines, store), tProtectedWrite::Protected);
    QStringList back;
    ASSERT_EQ(ReadProtectedFile(path, back, store), tProtectedRead::Verified);
    // Zero bytes are dropped when reading, as in files written before.
    EXPECT_EQ(back, (QStringList{lines[0], QStringLiteral("ab"), QString()}));
    // A character beyond Latin-1 was stored as its low byte ("\u0141" as "A"); now nothing is
    // written and the file stays as it was.
    const QByteArray before = FileBytes(path);
    const QString refused[] = {QString(QChar(0x0141)) + "x", QStringLiteral("a") + QChar(0x010A) + "b"};
    for (const QString& bad : refused) {
        EXPECT_EQ(WriteProtectedFile(path, {bad}, store), tProtectedWrite::Failed);
        EXPECT_EQ(WriteProtectedFile(path, {bad}, nullptr), tProtectedWrite::Failed);
        EXPECT_EQ(FileBytes(path), before);
    }
}

TEST_F(ProtectedFileTest, PlainTextOnlyWithoutAStorage)
{
    const QStringList lines{QStringLiteral("!"), QStringLiteral("hostname \"kx\"")};
    const QByteArray plain = CRLFBytes(lines);
    const QString path = Path("plain.cfg");
    EXPECT_EQ(WriteProtectedFile(path, lines, nullptr), tProtectedWrite::Plain);
    EXPECT_EQ(FileBytes(path), plain);
    tKeyStorage unset; // an object not set to any folder is no storage either
    EXPECT_EQ(WriteProtectedFile(path, lines, &unset), tProtectedWrite::Plain);

    // A storage whose key cannot be used never gets plain text: nothing is written.
    QTemporaryDir emptyDir;
    tKeyStorage noKey(emptyDir.filePath(QStringLiteral("settings")), kPassword);
    ASSERT_EQ(noKey.Create(), tKeyStorage::Ok);
    tKeyStorage locked = LockedStore();
    tKeyStorage gone(dir.filePath(QStringLiteral("no-storage")), kPassword);
    for (tKeyStorage* st : {&noKey, &locked, &gone}) {
        ASSERT_TRUE(WriteFileAtomic(path, "before"));
        EXPECT_EQ(WriteProtectedFile(path, {QStringLiteral("new")}, st), tProtectedWrite::NoKey)
            << st->Path().toStdString();
        EXPECT_EQ(FileBytes(path), QByteArray("before"));
    }

    // Without a usable key, text is taken as it is and anything else is locked away.
    ASSERT_TRUE(WriteFileAtomic(path, plain));
    ASSERT_EQ(WriteProtectedFile(Path("settings.cfg"), lines, store), tProtectedWrite::Protected);
    for (tKeyStorage* st : {static_cast<tKeyStorage*>(nullptr), &noKey, &locked}) {
        QStringList back;
        EXPECT_EQ(ReadProtectedFile(path, back, st), tProtectedRead::Plain);
        EXPECT_EQ(back, lines);
        back = QStringList{QStringLiteral("x")};
        EXPECT_EQ(ReadProtectedFile(Path("settings.cfg"), back, st), tProtectedRead::Locked);
        EXPECT_TRUE(back.isEmpty());
    }
}

// Everything but the file as written is damage, and nothing of it is handed out as text.
TEST_F(ProtectedFileTest, DamageOfASignedFileIsReported)
{
    const QStringList lines = LinesOfSize(1000); // 5 blocks and the end block
    const QString path = Path("settings.cfg");
    ASSERT_EQ(WriteProtectedFile(path, lines, store), tProtectedWrite::Protected);
    const QByteArray good = FileBytes(path);
    ASSERT_EQ(good.size(), 5 * 256 + 304);
    const qsizetype endAt = 5 * 256;
    const QByteArray blocks = good.left(endAt);
    auto flip = [&](qsizetype _at) {
        QByteArray b = good;
        b[_at] = char(b[_at] ^ 0x01);
        return b;
    };
    // What a holder of settings.pub alone can make: the blocks and a header, but no signature.
    const tRsaKey publicOnly = tRsaKey::FromPublicDER(Key().PublicDER());
    QByteArray forgedBlocks;
    ASSERT_TRUE(EncryptProtectedData(publicOnly, CRLFBytes({QStringLiteral("mode bridge")}), forgedBlocks));
    const QByteArray forgedHeader =
        QByteArray("KXPFEND1") + QByteArray::fromHex("000000000000000d") + kxcrypto::Sha256(forgedBlocks);
    const tRsaKey other = tRsaKey::Generate(2048);
    QByteArray otherSignature;
    ASSERT_TRUE(other.SignSha256(forgedHeader, otherSignature));
    // A valid header of the real file re-signed with the other key.
    QByteArray resigned;
    ASSERT_TRUE(other.SignSha256(good.mid(endAt, 48), resigned));

    const struct
    {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"cut at a block boundary", good.left(2 * 256)},
        {"cut inside a block", good.left(2 * 256 + 100)},
        {"cut inside the end block", good.left(good.size() - 10)},
        {"last block dropped, end block kept", blocks.left(4 * 256) + good.mid(endAt)},
        {"blocks swapped", blocks.mid(256, 256) + blocks.left(256) + good.mid(512)},
        {"end block stripped", blocks},
        {"emptied", QByteArray()},
        {"bit flipped in a block", flip(300)},
        {"bit flipped in the length", flip(endAt + 15)},
        {"bit flipped in the digest", flip(endAt + 20)},
        {"bit flipped in the signature", flip(good.size() - 1)},
        {"extra bytes", good + "\r\n"},
        {"forged, unsigned", forgedBlocks + forgedHeader + QByteArray(256, '\0')},
        {"forged, signed by another key", forgedBlocks + forgedHeader + otherSignature},
        {"re-signed by another key", good.left(endAt + 48) + resigned},
        {"plain text", CRLFBytes(lines)},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.data, good) << c.what;
        ASSERT_TRUE(WriteFileAtomic(path, c.data));
        QStringList back{QStringLiteral("x")};
        EXPECT_EQ(ReadProtectedFile(path, back, store, tPlainText::Legacy, 2), tProtectedRead::Damaged)
            << c.what;
        EXPECT_TRUE(back.isEmpty()) << c.what;
        EXPECT_EQ(FileBytes(path), c.data) << c.what; // reading changes nothing
    }
    // An imported plain configuration is plain text, not damage; a damaged protected file stays damage.
    QStringList back;
    ASSERT_TRUE(WriteFileAtomic(path, CRLFBytes(lines)));
    EXPECT_EQ(ReadProtectedFile(path, back, store, tPlainText::Accepted), tProtectedRead::Plain);
    EXPECT_EQ(back, lines);
    ASSERT_TRUE(WriteFileAtomic(path, blocks));
    EXPECT_EQ(ReadProtectedFile(path, back, store, tPlainText::Accepted), tProtectedRead::Damaged);

    // The signed file of another project's key is damage too, before a block is decrypted.
    QTemporaryDir otherDir;
    tKeyStorage otherStore(otherDir.filePath(QStringLiteral("settings")), kPassword);
    ASSERT_EQ(otherStore.Create(), tKeyStorage::Ok);
    ASSERT_EQ(otherStore.GenerateKey(QStringLiteral("settings")), tKeyStorage::Ok);
    ASSERT_EQ(WriteProtectedFile(path, lines, &otherStore), tProtectedWrite::Protected);
    EXPECT_EQ(ReadProtectedFile(path, back, store), tProtectedRead::Damaged);
}

// Files from before end blocks are read as before until the first protected write records, in the
// storage, that this project's files carry end blocks; from then on the old form is damage.
TEST_F(ProtectedFileTest, FilesWithoutEndBlockReadUntilTheFirstWrite)
{
    const QStringList lines = LinesOfSize(700);
    const QByteArray legacy = LegacyFile(lines);
    const QString path = Path("settings.cfg");
    const QString plainPath = Path("plain.cfg");
    ASSERT_TRUE(WriteFileAtomic(path, legacy));
    ASSERT_TRUE(WriteFileAtomic(plainPath, CRLFBytes(lines)));
    ASSERT_FALSE(store->HasMark(QLatin1String(ProtectedFileMark)));

    QStringList back;
    EXPECT_EQ(ReadProtectedFile(path, back, store, tPlainText::Legacy, 2), tProtectedRead::Legacy);
    EXPECT_EQ(back, lines);
    EXPECT_EQ(ReadProtectedFile(plainPath, back, store), tProtectedRead::Plain);
    EXPECT_EQ(back, lines);
    // Damage of an old file: neither its blocks nor text.
    QByteArray bad = legacy;
    bad[600] = char(bad[600] ^ 0x5A);
    ASSERT_TRUE(WriteFileAtomic(Path("bad.cfg"), bad));
    EXPECT_EQ(ReadProtectedFile(Path("bad.cfg"), back, store), tProtectedRead::Damaged);
    EXPECT_TRUE(back.isEmpty());
    EXPECT_EQ(FileBytes(path), legacy); // reading does not upgrade

    // The next save writes the end block and records it, for every object on the storage.
    ASSERT_EQ(WriteProtectedFile(path, lines, store), tProtectedWrite::Protected);
    EXPECT_EQ(ReadProtectedFile(path, back, store), tProtectedRead::Verified);
    EXPECT_EQ(back, lines);
    EXPECT_TRUE(store->HasMark(QLatin1String(ProtectedFileMark)));
    tKeyStorage again(store->Path(), kPassword);
    ASSERT_EQ(again.Reload(), tKeyStorage::Ok);
    EXPECT_TRUE(again.HasMark(QLatin1String(ProtectedFileMark)));

    // Now the old forms, the stripped new file among them, are damage.
    const QByteArray stripped = FileBytes(path).chopped(304);
    for (const QByteArray& old : {legacy, stripped, CRLFBytes(lines)}) {
        ASSERT_TRUE(WriteFileAtomic(path, old));
        EXPECT_EQ(ReadProtectedFile(path, back, &again), tProtectedRead::Damaged);
    }
}

TEST_F(ProtectedFileTest, ADamagedStorageVouchesForNothing)
{
    const QStringList lines{QStringLiteral("!"), QStringLiteral("mode bridge")};
    const QString path = Path("settings.cfg");
    ASSERT_EQ(WriteProtectedFile(path, lines, store), tProtectedWrite::Protected);
    const QString storageFile = store->Path() + QStringLiteral("/keystorage.kxs");
    QByteArray kxs = FileBytes(storageFile);
    kxs[kxs.size() / 2] = char(kxs[kxs.size() / 2] ^ 1);
    ASSERT_TRUE(WriteFileAtomic(storageFile, kxs));
    tKeyStorage damaged(store->Path(), kPassword);
    ASSERT_EQ(damaged.Reload(), tKeyStorage::Damaged);
    QStringList back;
    EXPECT_EQ(ReadProtectedFile(path, back, &damaged), tProtectedRead::Damaged);
    ASSERT_TRUE(WriteFileAtomic(Path("plain.cfg"), CRLFBytes(lines)));
    EXPECT_EQ(ReadProtectedFile(Path("plain.cfg"), back, &damaged), tProtectedRead::Damaged);
    const QByteArray before = FileBytes(path);
    EXPECT_EQ(WriteProtectedFile(path, lines, &damaged), tProtectedWrite::NoKey);
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(ProtectedFileTest, FailuresAreReported)
{
    QStringList lines{QStringLiteral("x")};
    EXPECT_EQ(ReadProtectedFile(Path("missing.cfg"), lines, store), tProtectedRead::Missing);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(ReadProtectedFile(dir.path(), lines, store), tProtectedRead::Missing); // a folder is no file

    const QString noFolder = Path("no/such/folder/settings.cfg");
    EXPECT_EQ(WriteProtectedFile(noFolder, {QStringLiteral("x")}, store), tProtectedWrite::Failed);
    EXPECT_EQ(WriteProtectedFile(noFolder, {QStringLiteral("x")}, nullptr), tProtectedWrite::Failed);
    EXPECT_EQ(WriteProtectedFile(noFolder, {}, store), tProtectedWrite::Failed);
}

// Reading back what was just written gives, without the file, exactly what reading the file gives:
// the device's reply is parsed from its lines while online.cfg holds them encrypted.
TEST_F(ProtectedFileTest, ReadBackOfWrittenLinesEqualsReadingTheFile)
{
    const QString esc = QStringLiteral("banner \x1b[1mKX\x1b[0m");
    const QList<QStringList> texts = {
        {},
        {QString()},
        {QStringLiteral("!"), QString(), QStringLiteral("hostname \"kx\"\t# tab"), QString()},
        {QStringLiteral("a") + QChar(0) + "b", QString(QChar(0)), QStringLiteral("name \"\u00e4\u00df\"")},
        {esc, QStringLiteral("del") + QChar(0x7F)},
        LinesOfSize(5000),
    };
    tKeyStorage unset;
    for (tKeyStorage* st : {store, static_cast<tKeyStorage*>(nullptr), &unset}) {
        for (const QStringList& lines : texts) {
            const QString path = Path("online.cfg");
            ASSERT_NE(WriteProtectedFile(path, lines, st), tProtectedWrite::Failed);
            QStringList fromFile, fromLines;
            const tProtectedRead read = ReadProtectedFile(path, fromFile, st);
            EXPECT_EQ(ProtectedReadBack(lines, st, fromLines), read) << lines.join('|').toStdString();
            EXPECT_EQ(fromLines, fromFile) << lines.join('|').toStdString();
        }
    }
}
