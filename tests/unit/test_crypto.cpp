#include "crypto/u_crypto.h"
#include "crypto/u_rsakey.h"
#include "store/u_random.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace kxcrypto;

TEST(Crypto, KnownVectors)
{
    // RFC 7914 section 11 and RFC 4231 test case 2.
    EXPECT_EQ(Pbkdf2Sha256("password", "salt", 1, 32).toHex(),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(Pbkdf2Sha256("password", "salt", 2, 32).toHex(),
              "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    EXPECT_EQ(HmacSha256("Jefe", "what do ya want for nothing?").toHex(),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_TRUE(Pbkdf2Sha256("password", "salt", 0, 32).isEmpty());
}

TEST(Crypto, TripleDesCbc)
{
    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f1011121314151617");
    const QByteArray iv = QByteArray::fromHex("0001020304050607");
    QByteArray cipher;
    ASSERT_TRUE(TripleDesCbcEncrypt(key, iv, "kxmanager 3DES", cipher));
    EXPECT_EQ(cipher.toHex(), "f877f91243af90e9accbe69b2bcf84fd"); // as `openssl enc -des-ede3-cbc` gives
    QByteArray plain;
    ASSERT_TRUE(TripleDesCbcDecrypt(key, iv, cipher, plain));
    EXPECT_EQ(plain, "kxmanager 3DES");

    QByteArray wrongKey = key;
    wrongKey[0] = 'x';
    EXPECT_FALSE(TripleDesCbcDecrypt(wrongKey, iv, cipher, plain));
    EXPECT_FALSE(TripleDesCbcEncrypt(key.left(16), iv, "x", cipher)); // only three-key 3DES
    EXPECT_FALSE(TripleDesCbcDecrypt(key, iv, cipher.left(7), plain));
}

TEST(Crypto, RandomAndPasswords)
{
    EXPECT_EQ(RandomBytes(32).size(), 32);
    EXPECT_NE(RandomBytes(16), RandomBytes(16));
    AddRandomSeed(QByteArray(512, 'x')); // extra seed data never makes the generator repeat itself
    EXPECT_NE(RandomBytes(16), RandomBytes(16));

    const QString pw = RandomPassword();
    ASSERT_EQ(pw.size(), 20);
    for (QChar c : pw)
        EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128) << qPrintable(pw);
    EXPECT_NE(pw, RandomPassword());
}

class RsaKeyTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { key = new tRsaKey(tRsaKey::Generate(2048)); }
    static void TearDownTestSuite() { delete key; }
    static tRsaKey* key;
};
tRsaKey* RsaKeyTest::key = nullptr;

TEST_F(RsaKeyTest, Pkcs1BlocksRoundTrip)
{
    ASSERT_FALSE(key->IsNull());
    EXPECT_EQ(key->Bits(), 2048);
    EXPECT_EQ(key->MaxPlainBlock(), 245);
    for (int size : {0, 1, 100, 245}) {
        const QByteArray plain(size, char(size & 0x7F));
        QByteArray cipher, back;
        ASSERT_TRUE(key->EncryptPKCS1(plain, cipher)) << size;
        EXPECT_EQ(cipher.size(), 256);
        ASSERT_TRUE(key->DecryptPKCS1(cipher, back)) << size;
        EXPECT_EQ(back, plain);
    }
    QByteArray cipher;
    EXPECT_FALSE(key->EncryptPKCS1(QByteArray(246, 'a'), cipher));
}

TEST_F(RsaKeyTest, DamagedBlocksAreRefused)
{
    QByteArray cipher, back;
    ASSERT_TRUE(key->EncryptPKCS1("settings", cipher));
    // Any changed byte must fail, never yield other bytes.
    for (int pos : {0, 1, 100, 255}) {
        QByteArray bad = cipher;
        bad[pos] = char(bad[pos] ^ 0x5A);
        EXPECT_FALSE(key->DecryptPKCS1(bad, back)) << pos;
        EXPECT_TRUE(back.isEmpty());
    }
    EXPECT_FALSE(key->DecryptPKCS1(cipher.left(255), back));
    EXPECT_FALSE(key->DecryptPKCS1(QByteArray(256, '\xff'), back)); // above the modulus
    EXPECT_FALSE(key->DecryptPKCS1(QByteArray(256, 'a'), back));    // plain text read as a block

    const tRsaKey pub = tRsaKey::FromPublicDER(key->PublicDER());
    ASSERT_FALSE(pub.IsNull());
    EXPECT_FALSE(pub.HasPrivate());
    EXPECT_FALSE(pub.DecryptPKCS1(cipher, back));
    ASSERT_TRUE(pub.EncryptPKCS1("x", cipher));
    ASSERT_TRUE(key->DecryptPKCS1(cipher, back));
    EXPECT_EQ(back, "x");
    EXPECT_TRUE(tRsaKey::FromPublicDER("nonsense").IsNull());
}

TEST_F(RsaKeyTest, EncryptedPemRoundTrip)
{
    for (const QByteArray& pass : {QByteArray("secret passphrase"), QByteArray()}) {
        const QByteArray pem = key->ToEncryptedPEM(pass, 1000);
        ASSERT_TRUE(pem.startsWith("-----BEGIN ENCRYPTED PRIVATE KEY-----")) << pem.constData();
        tRsaKey back;
        ASSERT_EQ(tRsaKey::FromEncryptedPEM(pem, pass, back), 1);
        EXPECT_TRUE(back.HasPrivate());
        EXPECT_EQ(back.PublicDER(), key->PublicDER());
        EXPECT_EQ(tRsaKey::FromEncryptedPEM(pem, pass + "x", back), 0);
        EXPECT_TRUE(back.IsNull());
    }
    tRsaKey back;
    EXPECT_EQ(tRsaKey::FromEncryptedPEM("-----BEGIN NOTHING-----\n", "x", back), -1);
    EXPECT_TRUE(key->ToPlainPEM().startsWith("-----BEGIN PRIVATE KEY-----"));
    EXPECT_TRUE(tRsaKey::FromPublicDER(key->PublicDER()).ToPlainPEM().isEmpty());
}

TEST_F(RsaKeyTest, OpenSshPublicKey)
{
    const QString text = key->PublicKeyOpenSSH(QStringLiteral("admin"));
    const QStringList parts = text.split(QLatin1Char(' '));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], "ssh-rsa");
    EXPECT_EQ(parts[2], "admin");
    const QByteArray blob = QByteArray::fromBase64(parts[1].toLatin1());
    // string "ssh-rsa", mpint e (65537), mpint n with a leading zero (top bit of a 2048-bit n is set)
    EXPECT_EQ(blob.left(11), QByteArray("\0\0\0\x07ssh-rsa", 11));
    EXPECT_EQ(blob.mid(11, 7), QByteArray("\0\0\0\x03\x01\x00\x01", 7));
    EXPECT_EQ(blob.mid(18, 5), QByteArray("\0\0\x01\x01\0", 5));
    EXPECT_EQ(blob.size(), 18 + 4 + 257);
    EXPECT_EQ(key->PublicKeyOpenSSH(), parts[0] + QLatin1Char(' ') + parts[1]);
}
