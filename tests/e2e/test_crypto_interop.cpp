// The keys and files of the key storage, checked with OpenSSH and OpenSSL's command-line tools.
#include "crypto/u_crypto.h"
#include "crypto/u_rsakey.h"
#include "io/u_textfile.h"
#include "store/u_keystorage.h"
#include "store/u_protectedfile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Protects the suite's key storage; it is also handed to openssl as pass: to open the stored
// PKCS#8 key.
const QString kPassword = QStringLiteral("Interop pass 1");

// The bytes a protected file encrypts for these lines, compared below with what openssl decrypts
// or is given to encrypt.
QByteArray Joined(const QStringList& _lines)
{
    QByteArray out;
    JoinLinesCRLF(_lines, out);
    return out;
}

struct ToolRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Unlike the archive tests' helper, the program is started by name, and SetUp skips every test
// when openssl or ssh-keygen is missing; stdout and stderr stay apart because out is compared byte
// for byte.
ToolRun Tool(const QString& _program, const QStringList& _args)
{
    ToolRun r;
    QProcess p;
    p.start(_program, _args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

QByteArray FileBytes(const QString& _path)
{
    QByteArray b;
    ReadFileBytes(_path, b);
    return b;
}

// Each packet filter line is about 55 bytes with its CRLF, so 20 lines span several 245-byte
// blocks and 5 lines, about 278 bytes, span exactly two.
QStringList ConfigLines(int _count)
{
    QStringList lines{QStringLiteral("!")};
    for (int i = 0; i < _count; ++i)
        lines << QStringLiteral("packetfilter wan2lan %1 ACCEPT 192.168.0.%1 ANY tcp 502").arg(i);
    return lines;
}
} // namespace

class CryptoInterop : public ::testing::Test
{
protected:
    // One storage with one key named settings serves all tests; Create must succeed before
    // GenerateKey can add the key.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        store = new tKeyStorage(dir->filePath(QStringLiteral("settings")), kPassword);
        ASSERT_EQ(store->Create(), tKeyStorage::Ok);
        ASSERT_EQ(store->GenerateKey(QStringLiteral("settings")), tKeyStorage::Ok);
    }
    static void TearDownTestSuite()
    {
        delete store;
        delete dir;
    }
    void SetUp() override
    {
        // Skipping here leaves SetUpTestSuite's key in place, so the suite setup still runs when
        // the tools are missing.
        for (const char* tool : {"openssl", "ssh-keygen"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
    }
    // Tests share these file names, such as private.pem and blocks.bin, and each overwrites what
    // it needs before use.
    static QString Path(const char* _name) { return dir->filePath(QLatin1String(_name)); }

    static QTemporaryDir* dir;
    static tKeyStorage* store;
};
QTemporaryDir* CryptoInterop::dir = nullptr;
tKeyStorage* CryptoInterop::store = nullptr;

TEST_F(CryptoInterop, SshKeygenReadsTheExportedPublicKey)
{
    // Once with a comment and once without one, so both forms of the OpenSSH line must be readable
    // by ssh-keygen.
    for (const QString& comment : {QStringLiteral("admin"), QString()}) {
        const QString text = store->PublicKeyOpenSSH(QStringLiteral("settings"), comment);
        ASSERT_TRUE(WriteFileAtomic(Path("settings.pub"), text.toLatin1() + '\n'));
        const ToolRun r = Tool(QStringLiteral("ssh-keygen"),
                               {QStringLiteral("-l"), QStringLiteral("-f"), Path("settings.pub")});
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        // "2048 SHA256:<fingerprint> comment (RSA)", the fingerprint being the hash of the key blob.
        QByteArray fp =
            kxcrypto::Sha256(QByteArray::fromBase64(text.section(QLatin1Char(' '), 1, 1).toLatin1()))
                .toBase64(QByteArray::OmitTrailingEquals);
        // The second space-separated field is the base64 key blob; ssh-keygen prints the base64 of
        // its SHA-256 without '=' padding, after the key size of 2048 bits.
        EXPECT_TRUE(r.out.startsWith(QByteArray("2048 SHA256:" + fp + ' '))) << r.out.constData();
        EXPECT_TRUE(r.out.trimmed().endsWith("(RSA)")) << r.out.constData();
    }
}

TEST_F(CryptoInterop, OpensslDecryptsAProtectedFileBlock)
{
    // The key is unlocked before its private part is exported and before WriteProtectedFile uses
    // it.
    ASSERT_EQ(store->UnlockKey(QStringLiteral("settings")), tKeyStorage::Ok);
    ASSERT_TRUE(WriteFileAtomic(Path("private.pem"), store->ExportPrivateKeyPEM(QStringLiteral("settings"))));
    const QStringList lines = ConfigLines(20);
    ASSERT_EQ(WriteProtectedFile(Path("settings.cfg"), lines, store), tProtectedWrite::Protected);
    const QByteArray file = FileBytes(Path("settings.cfg"));
    // Over 512 bytes means at least two 256-byte blocks before the end section.
    ASSERT_GT(file.size(), 512);
    ASSERT_TRUE(WriteFileAtomic(Path("block0.bin"), file.left(256)));
    const ToolRun r =
        Tool(QStringLiteral("openssl"),
             {QStringLiteral("pkeyutl"), QStringLiteral("-decrypt"), QStringLiteral("-inkey"),
              Path("private.pem"), QStringLiteral("-pkeyopt"), QStringLiteral("rsa_padding_mode:pkcs1"),
              QStringLiteral("-in"), Path("block0.bin")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    // A 2048-bit RSA block with PKCS#1 v1.5 padding carries at most 256 - 11 = 245 plaintext
    // bytes, so the first block holds the first 245 bytes of the CRLF-joined text.
    EXPECT_EQ(r.out, Joined(lines).left(245));

    // The end block: openssl finds the digest of the blocks and checks the signature with the public key.
    const qsizetype endAt = file.size() - 304;
    // The end section is the last 304 bytes: a 48-byte header (8 marker bytes, 8 length bytes, a
    // 32-byte SHA-256) followed by a 256-byte signature.
    ASSERT_TRUE(WriteFileAtomic(Path("blocks.bin"), file.left(endAt)));
    ASSERT_TRUE(WriteFileAtomic(Path("header.bin"), file.mid(endAt, 48)));
    ASSERT_TRUE(WriteFileAtomic(Path("signature.bin"), file.mid(endAt + 48)));
    const ToolRun digest = Tool(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha256"),
                                                            QStringLiteral("-binary"), Path("blocks.bin")});
    ASSERT_EQ(digest.exitCode, 0) << digest.err.constData();
    // Header bytes 16 to 47 are the SHA-256 of all blocks before the end section.
    EXPECT_EQ(file.mid(endAt + 16, 32), digest.out);
    const ToolRun pub = Tool(QStringLiteral("openssl"),
                             {QStringLiteral("pkey"), QStringLiteral("-in"), Path("private.pem"),
                              QStringLiteral("-pubout"), QStringLiteral("-out"), Path("public.pem")});
    ASSERT_EQ(pub.exitCode, 0) << pub.err.constData();
    const ToolRun verify =
        Tool(QStringLiteral("openssl"),
             {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-verify"),
              Path("public.pem"), QStringLiteral("-signature"), Path("signature.bin"), Path("header.bin")});
    // The signature verifies over the 48-byte header alone; the blocks are covered through the
    // digest the header holds.
    EXPECT_EQ(verify.exitCode, 0) << verify.out.constData() << verify.err.constData();
}

TEST_F(CryptoInterop, BlocksEncryptedByOpensslAreRead)
{
    ASSERT_EQ(store->UnlockKey(QStringLiteral("settings")), tKeyStorage::Ok);
    ASSERT_TRUE(WriteFileAtomic(Path("private.pem"), store->ExportPrivateKeyPEM(QStringLiteral("settings"))));
    const QStringList lines = ConfigLines(5);
    const QByteArray text = Joined(lines);
    QByteArray file;
    // Cuts the text into 245-byte pieces, each encrypted with the public part of the key in
    // private.pem to exactly 256 bytes; the 5-line text gives two pieces.
    for (qsizetype at = 0; at < text.size(); at += 245) {
        ASSERT_TRUE(WriteFileAtomic(Path("plain.bin"), text.mid(at, 245)));
        const ToolRun r =
            Tool(QStringLiteral("openssl"),
                 {QStringLiteral("pkeyutl"), QStringLiteral("-encrypt"), QStringLiteral("-inkey"),
                  Path("private.pem"), QStringLiteral("-pkeyopt"), QStringLiteral("rsa_padding_mode:pkcs1"),
                  QStringLiteral("-in"), Path("plain.bin")});
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        ASSERT_EQ(r.out.size(), 256);
        file += r.out;
    }
    // The end block made with openssl too: length, digest of the blocks, signature over both.
    ASSERT_TRUE(WriteFileAtomic(Path("blocks.bin"), file));
    const ToolRun digest = Tool(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha256"),
                                                            QStringLiteral("-binary"), Path("blocks.bin")});
    ASSERT_EQ(digest.exitCode, 0) << digest.err.constData();
    QByteArray header = "KXPFEND1";
    // The plaintext length as 8 big-endian bytes: a length of 278 gives six zero bytes, then 0x01
    // and 0x16.
    for (int shift = 56; shift >= 0; shift -= 8)
        header.append(char((quint64(text.size()) >> shift) & 0xFF));
    header += digest.out;
    ASSERT_TRUE(WriteFileAtomic(Path("header.bin"), header));
    const ToolRun sign =
        Tool(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha256"),
                                         QStringLiteral("-sign"), Path("private.pem"), Path("header.bin")});
    ASSERT_EQ(sign.exitCode, 0) << sign.err.constData();
    ASSERT_EQ(sign.out.size(), 256);
    // Blocks, header and signature in the layout WriteProtectedFile produces; reading it back must
    // verify and return the original lines.
    ASSERT_TRUE(WriteFileAtomic(Path("online.cfg"), file + header + sign.out));
    QStringList back;
    EXPECT_EQ(ReadProtectedFile(Path("online.cfg"), back, store), tProtectedRead::Verified);
    EXPECT_EQ(back, lines);
}

TEST_F(CryptoInterop, OpensslReadsTheEncryptedPkcs8Key)
{
    // The key file on disk, which openssl must open with the storage password.
    const QString pem = store->KeyFilePath(QStringLiteral("settings"));
    const QStringList args{QStringLiteral("pkcs8"), QStringLiteral("-in"), pem, QStringLiteral("-passin")};
    const ToolRun r =
        Tool(QStringLiteral("openssl"), args + QStringList{QStringLiteral("pass:") + kPassword});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    ASSERT_EQ(store->UnlockKey(QStringLiteral("settings")), tKeyStorage::Ok);
    // The PEM openssl writes from the decrypted file must match the storage's own export byte for
    // byte.
    EXPECT_EQ(r.out, store->ExportPrivateKeyPEM(QStringLiteral("settings")));

    // The wrong password must fail, showing the file is really encrypted.
    EXPECT_NE(Tool(QStringLiteral("openssl"), args + QStringList{QStringLiteral("pass:wrong")}).exitCode, 0);

    // The cipher is Triple-DES under PBES2 with PBKDF2-HMAC-SHA256.
    const ToolRun info =
        Tool(QStringLiteral("openssl"), {QStringLiteral("asn1parse"), QStringLiteral("-in"), pem});
    // asn1parse names the algorithm identifiers in the file, so the three names show the scheme
    // the key file uses.
    ASSERT_EQ(info.exitCode, 0);
    EXPECT_TRUE(info.out.contains("PBES2"));
    EXPECT_TRUE(info.out.contains("des-ede3-cbc"));
    EXPECT_TRUE(info.out.contains("hmacWithSHA256"));
}
