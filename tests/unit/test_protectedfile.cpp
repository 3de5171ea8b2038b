#include "crypto/u_rsakey.h"
#include "store/u_keystorage.h"
#include "store/u_protectedfile.h"
#include "store/u_textfile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

class ProtectedFileTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        storageDir = new QTemporaryDir;
        store = new tKeyStorage(storageDir->filePath(QStringLiteral("settings")), kPassword);
        ASSERT_EQ(store->Create(), tKeyStorage::Ok);
        ASSERT_EQ(store->GenerateKey(QStringLiteral("settings")), tKeyStorage::Ok);
    }
    static void TearDownTestSuite()
    {
        delete store;
        delete storageDir;
    }
    // The same storage opened with a password that does not unlock it.
    tKeyStorage LockedStore() const
    {
        tKeyStorage st(store->Path(), QStringLiteral("wrong"));
        st.Reload();
        return st;
    }
    QString Path(const char* _name) const { return dir.filePath(QLatin1String(_name)); }

    static QTemporaryDir* storageDir;
    static tKeyStorage* store;
    QTemporaryDir dir;
};
QTemporaryDir* ProtectedFileTest::storageDir = nullptr;
tKeyStorage* ProtectedFileTest::store = nullptr;

TEST_F(ProtectedFileTest, SizesAndRoundTrips)
{
    struct Case
    {
        int content;  // bytes of CR LF text
        int fileSize; // bytes on disk
        int written;  // WriteProtectedFile result
    };
    const Case cases[] = {{0, 0, 0}, {2, 256, 1}, {245, 256, 1}, {246, 512, 1}, {100000, 409 * 256, 1}};
    for (const Case& c : cases) {
        const QStringList lines = LinesOfSize(c.content);
        ASSERT_EQ(JoinLinesCRLF(lines).size(), c.content);
        const QString path = Path("settings.cfg");
        EXPECT_EQ(WriteProtectedFile(path, lines, store), c.written) << c.content;
        EXPECT_EQ(QFileInfo(path).size(), c.fileSize) << c.content;
        for (int threads : {1, 2}) {
            QStringList back;
            EXPECT_EQ(ReadProtectedFile(path, back, store, threads), c.written) << c.content;
            EXPECT_EQ(back, lines) << c.content << " threads " << threads;
        }
    }

    // The block layer alone takes any size, one byte included.
    const tRsaKey key = store->Key(QStringLiteral("settings"));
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
    ASSERT_EQ(WriteProtectedFile(path, lines, store, 2), 1);
    const QByteArray file = FileBytes(path);
    ASSERT_EQ(file.size(), 3 * 256);
    const QByteArray text = JoinLinesCRLF(lines);
    const tRsaKey key = store->Key(QStringLiteral("settings"));
    for (int i = 0; i < 3; ++i) {
        QByteArray block;
        ASSERT_TRUE(key.DecryptPKCS1(file.mid(i * 256, 256), block));
        EXPECT_EQ(block, text.mid(i * 245, 245));
    }
}

TEST_F(ProtectedFileTest, CharactersKeepTheirLowEightBits)
{
    const QStringList lines{QStringLiteral("name \"Pumpe \u00e4\u00df\""), QString(QChar(0x0141)) + "x",
                            QStringLiteral("a") + QChar(0) + "b", QString()};
    const QString path = Path("settings.cfg");
    ASSERT_EQ(WriteProtectedFile(path, lines, store), 1);
    QStringList back;
    ASSERT_EQ(ReadProtectedFile(path, back, store), 1);
    // Zero bytes are dropped when reading, as in files written before.
    EXPECT_EQ(back, (QStringList{lines[0], QStringLiteral("Ax"), QStringLiteral("ab"), QString()}));
}

TEST_F(ProtectedFileTest, PlainTextWhenNoKeyServes)
{
    const QStringList lines{QStringLiteral("!"), QStringLiteral("hostname \"kx\"")};
    const QByteArray plain = JoinLinesCRLF(lines);
    QTemporaryDir emptyDir;
    tKeyStorage noKey(emptyDir.filePath(QStringLiteral("settings")), kPassword);
    ASSERT_EQ(noKey.Create(), tKeyStorage::Ok);
    tKeyStorage locked = LockedStore();
    for (tKeyStorage* st : {static_cast<tKeyStorage*>(nullptr), &noKey, &locked}) {
        const QString path = Path("plain.cfg");
        EXPECT_EQ(WriteProtectedFile(path, lines, st), 0);
        EXPECT_EQ(FileBytes(path), plain);
        QStringList back;
        EXPECT_EQ(ReadProtectedFile(path, back, st), 0);
        EXPECT_EQ(back, lines);
        // A plain file is readable with the key, too.
        EXPECT_EQ(ReadProtectedFile(path, back, store), 0);
        EXPECT_EQ(back, lines);
    }

    // A protected file read without a usable key comes back as its raw bytes, never as an error.
    const QString path = Path("settings.cfg");
    ASSERT_EQ(WriteProtectedFile(path, lines, store), 1);
    QStringList back;
    EXPECT_EQ(ReadProtectedFile(path, back, &locked), 0);
    EXPECT_NE(back, lines);
    EXPECT_EQ(ReadProtectedFile(path, back, nullptr), 0);
    EXPECT_NE(back, lines);
}

TEST_F(ProtectedFileTest, DamagedBlocksAreReadAsPlainText)
{
    const QStringList lines = LinesOfSize(700);
    const QString path = Path("settings.cfg");
    ASSERT_EQ(WriteProtectedFile(path, lines, store), 1);
    const QByteArray good = FileBytes(path);
    QByteArray flipped = good;
    flipped[600] = char(flipped[600] ^ 0x5A);
    const struct
    {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"byte changed in the last block", flipped},
        {"last block cut short", good.left(good.size() - 1)},
        {"extra bytes", good + "\r\n"},
        {"a block no key can have made", good.left(256) + QByteArray(256, '\xff') + good.mid(512)},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.data, good);
        ASSERT_TRUE(WriteFileAtomic(path, c.data));
        QStringList back;
        EXPECT_EQ(ReadProtectedFile(path, back, store, 2), 0) << c.what;
        EXPECT_EQ(back, SplitLines(QString::fromLatin1(c.data))) << c.what;
    }
}

TEST_F(ProtectedFileTest, FailuresAreReported)
{
    QStringList lines{QStringLiteral("x")};
    EXPECT_EQ(ReadProtectedFile(Path("missing.cfg"), lines, store), -1);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(ReadProtectedFile(dir.path(), lines, store), -1); // a folder is no file

    const QString noFolder = Path("no/such/folder/settings.cfg");
    EXPECT_EQ(WriteProtectedFile(noFolder, {QStringLiteral("x")}, store), -1);
    EXPECT_EQ(WriteProtectedFile(noFolder, {QStringLiteral("x")}, nullptr), -1);
    EXPECT_EQ(WriteProtectedFile(noFolder, {}, store), -1);
}
