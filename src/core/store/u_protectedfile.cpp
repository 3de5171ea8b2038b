#include "store/u_protectedfile.h"

#include "crypto/u_rsakey.h"
#include "store/u_keystorage.h"
#include "store/u_textfile.h"

#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {
// Below this many blocks starting threads costs more than it saves.
constexpr qsizetype kMinBlocksPerThread = 8;

int ThreadCount(int _threads, qsizetype _blocks)
{
    int n = _threads;
    if (n <= 0)
        n = int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    const qsizetype useful = std::max<qsizetype>(1, _blocks / kMinBlocksPerThread);
    return int(std::min<qsizetype>(n, useful));
}

// Runs _fn(cipher, i) for every block index; blocks are independent, so each thread takes one
// contiguous range with a cipher of its own. Returns false as soon as any block fails.
template <typename Fn> bool ForEachBlock(const tRsaKey& _key, qsizetype _blocks, int _threads, Fn _fn)
{
    const int n = ThreadCount(_threads, _blocks);
    std::atomic<bool> failed{false};
    auto run = [&](qsizetype _from, qsizetype _to) {
        tRsaBlockCipher cipher(_key);
        for (qsizetype i = _from; i < _to && !failed.load(std::memory_order_relaxed); ++i)
            if (!_fn(cipher, i))
                failed = true;
    };
    if (n <= 1) {
        run(0, _blocks);
        return !failed;
    }
    std::vector<std::thread> pool;
    pool.reserve(size_t(n - 1));
    for (int t = 1; t < n; ++t)
        pool.emplace_back(run, _blocks * t / n, _blocks * (t + 1) / n);
    run(0, _blocks / n);
    for (std::thread& th : pool)
        th.join();
    return !failed;
}

// The first key of the storage, unlocked; a null key when there is none or it stays locked.
tRsaKey UnlockedKey(tKeyStorage* _store)
{
    if (!_store)
        return tRsaKey();
    const QStringList names = _store->KeyNames();
    if (names.isEmpty() || _store->UnlockKey(names.first()) != tKeyStorage::Ok)
        return tRsaKey();
    return _store->Key(names.first());
}
} // namespace

bool EncryptProtectedData(const tRsaKey& _key, const QByteArray& _plain, QByteArray& _data, int _threads)
{
    _data.clear();
    const qsizetype in = _key.MaxPlainBlock();
    const qsizetype out = _key.ModulusBytes();
    if (in <= 0 || _plain.isEmpty())
        return false;
    const qsizetype blocks = (_plain.size() + in - 1) / in;
    QByteArray result(blocks * out, Qt::Uninitialized);
    const bool ok = ForEachBlock(_key, blocks, _threads, [&](tRsaBlockCipher& _cipher, qsizetype i) {
        QByteArray c;
        if (!_cipher.Encrypt(_plain.mid(i * in, in), c))
            return false;
        std::copy(c.cbegin(), c.cend(), result.begin() + i * out);
        return true;
    });
    if (ok)
        _data = result;
    return ok;
}

bool DecryptProtectedData(const tRsaKey& _key, const QByteArray& _data, QByteArray& _plain, int _threads)
{
    _plain.clear();
    const qsizetype size = _key.ModulusBytes();
    if (size <= 0 || !_key.HasPrivate())
        return false;
    const qsizetype blocks = (_data.size() + size - 1) / size;
    std::vector<QByteArray> parts(static_cast<size_t>(blocks));
    const bool ok = ForEachBlock(_key, blocks, _threads, [&](tRsaBlockCipher& _cipher, qsizetype i) {
        return _cipher.Decrypt(_data.mid(i * size, size), parts[size_t(i)]);
    });
    if (!ok)
        return false;
    qsizetype total = 0;
    for (const QByteArray& p : parts)
        total += p.size();
    _plain.reserve(total);
    for (const QByteArray& p : parts)
        _plain += p;
    return true;
}

int WriteProtectedFile(const QString& _path, const QStringList& _lines, tKeyStorage* _store, int _threads)
{
    const QByteArray plain = JoinLinesCRLF(_lines);
    if (!plain.isEmpty()) {
        const tRsaKey key = UnlockedKey(_store);
        QByteArray data;
        if (!key.IsNull() && EncryptProtectedData(key, plain, data, _threads))
            return WriteFileAtomic(_path, data) ? 1 : -1;
    }
    return WriteFileAtomic(_path, plain) ? 0 : -1;
}

int ReadProtectedFile(const QString& _path, QStringList& _lines, tKeyStorage* _store, int _threads)
{
    _lines.clear();
    QByteArray data;
    if (!QFileInfo(_path).isFile() || !ReadFileBytes(_path, data))
        return -1;
    if (!data.isEmpty()) {
        const tRsaKey key = UnlockedKey(_store);
        QByteArray plain;
        if (key.HasPrivate() && DecryptProtectedData(key, data, plain, _threads)) {
            plain.replace('\0', QByteArray());
            _lines = SplitLines(QString::fromLatin1(plain));
            return 1;
        }
    }
    _lines = SplitLines(QString::fromLatin1(data));
    return 0;
}
