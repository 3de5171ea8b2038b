// A protected project file as it lies on disk (anyone who can write the project folder, or a
// changed copy): reading it with the project's key storage must not crash, and only a file signed
// with the project's key is taken as verified.
//
// Input: byte 0 holds flags: bit 0 the storage carries the end-block mark, bit 1 plain text is
// accepted, bits 2-3 how the rest becomes the file: 0 as it is; 1 encrypted with the key (a file
// from before end blocks); 2 encrypted and signed, with bytes 1-8 of the rest as the length field
// of the end block (the signer's own key, so a wrong length tests the reader's checks); 3
// encrypted, with the last quarter of the rest appended raw.

#include "crypto/u_crypto.h"
#include "fuzz_common.h"
#include "store/u_keystorage.h"
#include "store/u_protectedfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
struct Store
{
    QTemporaryDir Dir;
    tKeyStorage Plain, Marked;
    Store()
    {
        const QString a = Dir.filePath(QStringLiteral("a")), b = Dir.filePath(QStringLiteral("b"));
        Plain.SetPath(a);
        Plain.SetPassword(QStringLiteral("pw"));
        if (Plain.Create() != tKeyStorage::Ok || Plain.GenerateKey(QStringLiteral("k")) != tKeyStorage::Ok)
            std::abort();
        // The same key in a storage with the mark: a copy of the folder.
        QDir().mkpath(b);
        for (const QString& f : QDir(a).entryList(QDir::Files))
            if (!QFile::copy(a + QLatin1Char('/') + f, b + QLatin1Char('/') + f))
                std::abort();
        if (Marked.Open(b, QStringLiteral("pw")) != tKeyStorage::Ok ||
            Marked.UnlockKey(QStringLiteral("k")) != tKeyStorage::Ok ||
            Marked.AddMark(QLatin1String(ProtectedFileMark)) != tKeyStorage::Ok ||
            Plain.UnlockKey(QStringLiteral("k")) != tKeyStorage::Ok)
            std::abort();
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    if (_size < 1)
        return 0;
    static Store store;
    const uint8_t flags = _data[0];
    tKeyStorage& ks = (flags & 1) ? store.Marked : store.Plain;
    const tRsaKey key = ks.Key(QStringLiteral("k"));
    QByteArray rest(reinterpret_cast<const char*>(_data + 1), qsizetype(_size - 1));
    QByteArray file;
    bool signedByUs = false;
    switch ((flags >> 2) & 3) {
    case 0:
        file = rest;
        break;
    case 1:
        if (!rest.isEmpty() && !EncryptProtectedData(key, rest, file, 1))
            std::abort();
        break;
    case 2: {
        if (rest.size() < 8)
            return 0;
        QByteArray blocks;
        const QByteArray text = rest.mid(8);
        if (!text.isEmpty() && !EncryptProtectedData(key, text, blocks, 1))
            std::abort();
        const QByteArray header = QByteArrayLiteral("KXPFEND1") + rest.left(8) + kxcrypto::Sha256(blocks);
        QByteArray signature;
        if (!key.SignSha256(header, signature))
            std::abort();
        file = blocks + header + signature;
        signedByUs = true;
        break;
    }
    default: {
        const QByteArray text = rest.left(rest.size() - rest.size() / 4);
        if (!text.isEmpty() && !EncryptProtectedData(key, text, file, 1))
            std::abort();
        file += rest.right(rest.size() / 4);
        break;
    }
    }
    const QString path = store.Dir.filePath(QStringLiteral("file.cfg"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file) != file.size())
            std::abort();
    }
    QStringList lines;
    const tProtectedRead r =
        ReadProtectedFile(path, lines, &ks, (flags & 2) ? tPlainText::Accepted : tPlainText::Legacy, 1);
    if (r == tProtectedRead::Verified && !signedByUs)
        FuzzFail("a file verified that the key never signed");
    if (r != tProtectedRead::Verified && r != tProtectedRead::Legacy && r != tProtectedRead::Plain &&
        !lines.isEmpty())
        FuzzFail("lines given for a refused file", lines);
    return 0;
}
