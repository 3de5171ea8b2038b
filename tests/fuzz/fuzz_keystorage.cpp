// A key storage file as it lies in the storage folder (anyone who can write the folder, or a
// damaged copy): reading it must not crash, and a storage that reads as open lists keys whose
// public halves are usable.
//
// Input: byte 0 bit 0 has the harness append the closing checksum line over the rest, so the
// reader gets past it; the rest is the file. Files asking for more than 1000 key derivation rounds
// are skipped (the rounds are the point of the format, not a fault, and would only slow the run).

#include "crypto/u_crypto.h"
#include "fuzz_common.h"
#include "store/u_keystorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    if (_size < 1)
        return 0;
    static const QTemporaryDir dir;
    QByteArray file(reinterpret_cast<const char*>(_data + 1), qsizetype(_size - 1));
    const QList<QByteArray> lines = file.split('\n');
    if (lines.size() > 1) {
        const QList<QByteArray> kdf = lines[1].split(' ');
        if (kdf.size() > 2 && kdf[2].trimmed().toLongLong() > 1000)
            return 0;
    }
    if (_data[0] & 1)
        file += "sum SHA-256 " + kxcrypto::Sha256(file).toHex() + '\n';
    {
        QFile f(QDir(dir.path()).filePath(QLatin1String(tKeyStorage::StorageFileName)));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file) != file.size())
            std::abort();
    }
    tKeyStorage ks(dir.path(), QStringLiteral("pw"));
    const int r = ks.Reload();
    if (r != tKeyStorage::Ok && r != tKeyStorage::WrongPassword) {
        if (!ks.KeyNames().isEmpty())
            FuzzFail("keys listed from a refused storage", ks.KeyNames());
        return 0;
    }
    for (const QString& name : ks.KeyNames()) {
        if (ks.PublicKeyOpenSSH(name).isEmpty())
            FuzzFail("a listed key without a public half", {name});
        (void)ks.UnlockKey(name);
    }
    QList<tKeyStorageUser> users;
    (void)ks.Users(users);
    return 0;
}
