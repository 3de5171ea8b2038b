#include "store/u_protectedfile.h"

#include "crypto/u_crypto.h"
#include "crypto/u_rsakey.h"
#include "io/u_textfile.h"
#include "store/u_keystorage.h"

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

namespace {
// The end block: magic, text length (8 bytes, big-endian), SHA-256 of the blocks before it, then
// the signature over those 48 bytes. Its size is no multiple of the block size, so a file with
// an end block is never taken for one without.
const QByteArray kEndMagic = QByteArrayLiteral("KXPFEND1");
constexpr qsizetype kEndHeader = 8 + 8 + 32;

QByteArray EndHeader(qsizetype _textLength, const QByteArray& _blocks)
{
    QByteArray h = kEndMagic;
    const quint64 n = quint64(_textLength);
    for (int shift = 56; shift >= 0; shift -= 8)
        h.append(char((n >> shift) & 0xFF));
    h += kxcrypto::Sha256(_blocks);
    return h;
}

quint64 HeaderLength(const QByteArray& _header)
{
    quint64 n = 0;
    for (int i = 8; i < 16; ++i)
        n = (n << 8) | quint8(_header.at(i));
    return n;
}

bool HasEndBlock(const QByteArray& _data, qsizetype _modulus)
{
    const qsizetype trailer = kEndHeader + _modulus;
    return _data.size() >= trailer && (_data.size() - trailer) % _modulus == 0 &&
           _data.mid(_data.size() - trailer, kEndMagic.size()) == kEndMagic;
}

// The text of a file with an end block; false when anything does not fit.
bool ReadSigned(const tRsaKey& _key, const QByteArray& _data, QByteArray& _plain, int _threads)
{
    const qsizetype k = _key.ModulusBytes();
    const qsizetype blocksSize = _data.size() - kEndHeader - k;
    const QByteArray blocks = _data.left(blocksSize);
    const QByteArray header = _data.mid(blocksSize, kEndHeader);
    // One signature check and one digest: the blocks are bound as a whole, so no block is
    // decrypted before the file is known to be complete and this key's.
    if (!_key.VerifySha256(header, _data.right(k)) || header.mid(16) != kxcrypto::Sha256(blocks))
        return false;
    const quint64 length = HeaderLength(header);
    const qsizetype in = _key.MaxPlainBlock();
    if (length > quint64(blocks.size()) || qsizetype(length + in - 1) / in * k != blocks.size())
        return false;
    if (blocks.isEmpty()) {
        _plain.clear();
        return true;
    }
    return DecryptProtectedData(_key, blocks, _plain, _threads) && quint64(_plain.size()) == length;
}

QStringList TextLines(QByteArray _plain)
{
    _plain.replace('\0', QByteArray());
    return SplitLines(QString::fromLatin1(_plain));
}

// A storage the file is protected with; plain text is written and read only without one.
bool Protects(const tKeyStorage* _store)
{
    return _store && !_store->Path().isEmpty();
}
} // namespace

tProtectedWrite WriteProtectedFile(const QString& _path, const QStringList& _lines, tKeyStorage* _store,
                                   int _threads, const tBeforeProtectedWrite& _before)
{
    QByteArray plain;
    if (!JoinLinesCRLF(_lines, plain))
        return tProtectedWrite::Failed;
    if (!Protects(_store))
        return (!_before || _before(plain)) && WriteFileAtomic(_path, plain) ? tProtectedWrite::Plain
                                                                             : tProtectedWrite::Failed;
    const tRsaKey key = UnlockedKey(_store);
    if (!key.HasPrivate())
        return tProtectedWrite::NoKey;
    QByteArray data;
    if (!plain.isEmpty() && !EncryptProtectedData(key, plain, data, _threads))
        return tProtectedWrite::Failed;
    const QByteArray header = EndHeader(plain.size(), data);
    QByteArray signature;
    if (!key.SignSha256(header, signature))
        return tProtectedWrite::Failed;
    data += header + signature;
    if ((_before && !_before(data)) || !WriteFileAtomic(_path, data))
        return tProtectedWrite::Failed;
    // After the file: a mark without a signed file would turn a legacy file into a damaged one. When
    // the mark cannot be saved, the next protected write tries again.
    if (!_store->HasMark(QLatin1String(ProtectedFileMark)))
        _store->AddMark(QLatin1String(ProtectedFileMark));
    return tProtectedWrite::Protected;
}

tProtectedRead ReadProtectedFile(const QString& _path, QStringList& _lines, tKeyStorage* _store,
                                 tPlainText _plain, int _threads)
{
    _lines.clear();
    QByteArray data;
    if (!QFileInfo(_path).isFile() || !ReadFileBytes(_path, data))
        return tProtectedRead::Missing;
    // A damaged settings storage can vouch for nothing, plain text included.
    if (Protects(_store) && _store->State() == tKeyStorage::Damaged)
        return tProtectedRead::Damaged;
    const tRsaKey key = UnlockedKey(_store);
    const QStringList raw = SplitLines(QString::fromLatin1(data));
    if (!key.HasPrivate()) {
        // Nothing to decrypt or check with: text is taken as it is.
        if (!LooksLikeText(raw))
            return tProtectedRead::Locked;
        _lines = raw;
        return tProtectedRead::Plain;
    }
    QByteArray text;
    if (HasEndBlock(data, key.ModulusBytes())) {
        if (!ReadSigned(key, data, text, _threads))
            return tProtectedRead::Damaged;
        _lines = TextLines(text);
        return tProtectedRead::Verified;
    }
    const bool signedProject = _store->HasMark(QLatin1String(ProtectedFileMark));
    if (!signedProject && !data.isEmpty() && DecryptProtectedData(key, data, text, _threads)) {
        _lines = TextLines(text);
        return tProtectedRead::Legacy;
    }
    if (!LooksLikeText(raw) || (signedProject && _plain != tPlainText::Accepted))
        return tProtectedRead::Damaged;
    _lines = raw;
    return tProtectedRead::Plain;
}

tProtectedRead ProtectedReadBack(const QStringList& _lines, tKeyStorage* _store, QStringList& _read)
{
    _read.clear();
    if (!Protects(_store)) {
        if (!LooksLikeText(_lines))
            return tProtectedRead::Locked;
        _read = _lines;
        return tProtectedRead::Plain;
    }
    if (_store->State() == tKeyStorage::Damaged)
        return tProtectedRead::Damaged;
    // The written lines hold no line break (JoinLinesCRLF refuses them), so only the zero
    // characters a read drops can differ; a line is copied only when it holds one.
    _read = _lines;
    for (QString& l : _read)
        if (l.contains(QChar(0)))
            l.remove(QChar(0));
    return tProtectedRead::Verified;
}
