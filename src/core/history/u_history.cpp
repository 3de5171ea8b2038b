/*
 * Keeps an encrypted, authenticated history of text snapshots for one project, in a folder inside
 * the project. A key file written through the protected-file layer holds the seal keys. A sealed
 * index holds the entries and retention limits. Each snapshot is a protected file named by a keyed
 * hash of its text, stored either in full or as a line delta against the full text below the
 * newest entry. Each store operation reloads keys and index through Load, and writers first pass
 * OpenForWrite, which stops when the project lock is held elsewhere. One decrypted full text is
 * cached (m_cacheId, m_cacheLines) so Record can write deltas and reads can skip decrypting a
 * base.
 */
#include "history/u_history.h"

#include "crypto/u_crypto.h"
#include "crypto/u_seal.h"
#include "io/u_privatefiles.h"
#include "io/u_textfile.h"
#include "settings/u_linediff.h"
#include "store/u_container.h"
#include "store/u_keystorage.h"
#include "store/u_projectlock.h"
#include "store/u_protectedfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <array>

namespace {

// The frame tag for SealFrame and OpenFrame; an index sealed under any other tag fails OpenFrame
// and is reported as Damaged.
const QByteArray kIndexMagic = QByteArrayLiteral("KXHIDX01");
const QString kKeyFile = QStringLiteral("key.cfg");
const QString kIndexFile = QStringLiteral("index.kxh");
const QString kContentSuffix = QStringLiteral(".snap");
const QString kFull = QStringLiteral("KXSNAP1 full");
const QString kDelta = QStringLiteral("KXSNAP1 delta");

struct tOpName
{
    tSnapshotOperation Op;
    const char* Name;
};

// The name stored for each operation in index entries. Parse rejects an entry whose name is not
// listed here, and SnapshotOperationName returns empty text for an operation missing from the
// list.
constexpr std::array<tOpName, 7> kOps = {{{tSnapshotOperation::Online, "online"},
                                          {tSnapshotOperation::Download, "download"},
                                          {tSnapshotOperation::Upload, "upload"},
                                          {tSnapshotOperation::Backup, "backup"},
                                          {tSnapshotOperation::Firmware, "firmware"},
                                          {tSnapshotOperation::FactoryReset, "factory-reset"},
                                          {tSnapshotOperation::Restore, "restore"}}};

// Percent-encoding keeps tabs, CR and LF out of every field, so the tab-separated, line-based
// index text splits back into the same fields.
QByteArray Enc(const QString& _field)
{
    return QUrl::toPercentEncoding(_field);
}

QString Dec(const QByteArray& _field)
{
    return QUrl::fromPercentEncoding(_field);
}

} // namespace

QString SnapshotOperationName(tSnapshotOperation _op)
{
    for (const tOpName& o : kOps)
        if (o.Op == _op)
            return QString::fromLatin1(o.Name);
    return QString();
}

bool SnapshotOperationFromName(const QString& _name, tSnapshotOperation& _op)
{
    for (const tOpName& o : kOps)
        if (_name == QLatin1String(o.Name)) {
            _op = o.Op;
            return true;
        }
    return false;
}

QString HistoryFolderName()
{
    return QString::fromLatin1(cHistoryFolderName);
}

struct tHistoryStore::tKeys
{
    kxcrypto::tSealKeys Seal; // the index's keys; Mac also names the content files
    bool Present = false;     // the key file exists (a history was written before)

    // The content file name of a text: a keyed hash, so the name tells nothing about the text.
    QString ContentId(const QByteArray& _text) const
    {
        // Hashes "snapshot\n" plus the text with HMAC-SHA256 and keeps the first 16 bytes as 32
        // hex characters. The same text under the same key always gives the same name, which lets
        // Record spot a repeat and lets reads check a rebuilt text.
        return QString::fromLatin1(
            kxcrypto::HmacSha256(Seal.Mac, QByteArrayLiteral("snapshot\n") + _text).left(16).toHex());
    }
};

struct tHistoryStore::tIndex
{
    tHistoryRetention Retention;
    // Entry ids come from this counter, and Record only increases it, so an id is not reused after
    // its entry is pruned.
    qint64 NextId = 1;
    QList<tSnapshotInfo> Entries;

    int Find(const QString& _id) const
    {
        for (int i = 0; i < Entries.size(); ++i)
            if (Entries.at(i).Id == _id)
                return i;
        return -1;
    }

    // Writes "next N" and "retention COUNT DAYS", then one "entry" line per snapshot in list
    // order, each with 11 tab-separated fields. Lines end in CRLF, and Keep is written as a bare 1
    // or 0.
    QByteArray Text() const
    {
        QByteArray t = "next " + QByteArray::number(NextId) + "\r\nretention " +
                       QByteArray::number(Retention.MaxCount) + ' ' +
                       QByteArray::number(Retention.MaxAgeDays) + "\r\n";
        for (const tSnapshotInfo& e : Entries) {
            const QList<QByteArray> fields = {Enc(e.Id),
                                              Enc(e.Time.toUTC().toString(Qt::ISODateWithMs)),
                                              Enc(e.User),
                                              Enc(SnapshotOperationName(e.Operation)),
                                              Enc(e.Serial),
                                              Enc(e.Firmware),
                                              Enc(e.Content),
                                              Enc(e.Base),
                                              Enc(e.Areas.join(QLatin1Char(','))),
                                              QByteArray(e.Keep ? "1" : "0"),
                                              Enc(e.Note)};
            t += "entry\t" + fields.toList().join('\t') + "\r\n";
        }
        return t;
    }

    // false for text that is not an index (the MAC fitted, so only a foreign writer's bug).
    bool Parse(const QByteArray& _text)
    {
        for (const QByteArray& line : _text.split('\n')) {
            // Splitting on LF and dropping a trailing CR accepts both CRLF and LF line ends.
            const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
            if (l.isEmpty())
                continue;
            if (l.startsWith("next ")) {
                // toLongLong gives 0 for unreadable text, and the final NextId > 0 check then
                // rejects the whole index.
                NextId = l.mid(5).toLongLong();
                continue;
            }
            if (l.startsWith("retention ")) {
                const QList<QByteArray> p = l.mid(10).split(' ');
                if (p.size() != 2)
                    return false;
                Retention.MaxCount = p.at(0).toInt();
                Retention.MaxAgeDays = p.at(1).toInt();
                continue;
            }
            const QList<QByteArray> f = l.split('\t');
            // The word "entry" plus the 11 fields that Text writes.
            if (f.size() != 12 || f.at(0) != "entry")
                return false;
            tSnapshotInfo e;
            e.Id = Dec(f.at(1));
            e.Time = QDateTime::fromString(Dec(f.at(2)), Qt::ISODateWithMs).toUTC();
            e.User = Dec(f.at(3));
            if (!SnapshotOperationFromName(Dec(f.at(4)), e.Operation))
                return false;
            e.Serial = Dec(f.at(5));
            e.Firmware = Dec(f.at(6));
            e.Content = Dec(f.at(7));
            e.Base = Dec(f.at(8));
            const QString areas = Dec(f.at(9));
            // An empty field gives an empty list; splitting empty text would instead give a list
            // holding one empty string.
            e.Areas = areas.isEmpty() ? QStringList() : areas.split(QLatin1Char(','));
            e.Keep = f.at(10) == "1";
            e.Note = Dec(f.at(11));
            Entries.append(e);
        }
        return NextId > 0;
    }
};

tHistoryStore::tHistoryStore(const QString& _projects, const QString& _name, tKeyStorage* _settings)
    : m_projects(_projects), m_name(_name), m_settings(_settings)
{}

QString tHistoryStore::Folder() const
{
    return m_projects + QLatin1Char('/') + m_name + QLatin1Char('/') + HistoryFolderName();
}

QString tHistoryStore::ContentPath(const QString& _content) const
{
    return Folder() + QLatin1Char('/') + _content + kContentSuffix;
}

bool tHistoryStore::LockedElsewhere() const
{
    tProjectLock lock;
    // True only for HeldElsewhere; any other result from Acquire lets the caller go on.
    return lock.Acquire(m_projects, m_name) == tProjectLockResult::HeldElsewhere;
}

// Reports NoKey when there is no key storage or it has no path. Reports Listed with Present false
// when neither key file nor index exists, which means no history yet. Reports Damaged when an
// index exists without its key file.
tHistoryList tHistoryStore::LoadKeys(tKeys& _keys) const
{
    _keys = tKeys();
    if (!m_settings || m_settings->Path().isEmpty())
        return tHistoryList::NoKey;
    const QString path = Folder() + QLatin1Char('/') + kKeyFile;
    if (!QFileInfo::exists(path))
        return QFileInfo::exists(Folder() + QLatin1Char('/') + kIndexFile) ? tHistoryList::Damaged
                                                                           : tHistoryList::Listed;
    QStringList lines;
    switch (ReadProtectedFile(path, lines, m_settings, tPlainText::Legacy, 1)) {
    case tProtectedRead::Verified:
        break;
    case tProtectedRead::Locked:
        return tHistoryList::NoKey;
    default:
        return tHistoryList::Damaged;
    }
    // The key line is "ENC:MAC" in base64. Both halves must decode to the exact seal key sizes,
    // and a line with a third colon-separated part is Damaged.
    const QStringList parts = lines.value(0).split(QLatin1Char(':'));
    _keys.Seal.Enc = QByteArray::fromBase64(parts.value(0).toLatin1());
    _keys.Seal.Mac = QByteArray::fromBase64(parts.value(1).toLatin1());
    if (parts.size() != 2 || _keys.Seal.Enc.size() != kxcrypto::SealEncKeySize ||
        _keys.Seal.Mac.size() != kxcrypto::SealMacKeySize)
        return tHistoryList::Damaged;
    _keys.Present = true;
    return tHistoryList::Listed;
}

tHistoryWrite tHistoryStore::MakeKeys(tKeys& _keys) const
{
    // New keys are generated and the folder is created before the key file is written. A Plain or
    // NoKey write result leaves Present false and is reported as NoKey.
    if (!kxcrypto::NewSealKeys(_keys.Seal) || !MakePrivatePath(Folder()))
        return tHistoryWrite::Failed;
    const QString line = QString::fromLatin1(_keys.Seal.Enc.toBase64() + ':' + _keys.Seal.Mac.toBase64());
    switch (WriteProtectedFile(Folder() + QLatin1Char('/') + kKeyFile, {line}, m_settings, 1)) {
    case tProtectedWrite::Protected:
        _keys.Present = true;
        return tHistoryWrite::Written;
    case tProtectedWrite::Plain:
    case tProtectedWrite::NoKey:
        return tHistoryWrite::NoKey;
    case tProtectedWrite::Failed:
        break;
    }
    return tHistoryWrite::Failed;
}

tHistoryList tHistoryStore::LoadIndex(const tKeys& _keys, tIndex& _index) const
{
    _index = tIndex();
    QByteArray data;
    const QString path = Folder() + QLatin1Char('/') + kIndexFile;
    if (!QFileInfo::exists(path))
        // A key without an index: the first write was cut between the two files; nothing is lost.
        return tHistoryList::Listed;
    // An index with no key loaded cannot be opened, so that case counts as Damaged, like an
    // unreadable file.
    if (!_keys.Present || !ReadFileBytes(path, data))
        return tHistoryList::Damaged;
    QByteArray plain;
    // OpenFrame checks the tag and the seal before Parse sees any text; a failure in either is
    // Damaged.
    if (!kxcrypto::OpenFrame(kIndexMagic, _keys.Seal, data, plain) || !_index.Parse(plain))
        return tHistoryList::Damaged;
    return tHistoryList::Listed;
}

tHistoryWrite tHistoryStore::SaveIndex(const tKeys& _keys, const tIndex& _index) const
{
    const QByteArray data = kxcrypto::SealFrame(kIndexMagic, _keys.Seal, _index.Text());
    // Empty sealed data counts as a failed write, so no empty index file is written.
    return !data.isEmpty() && WriteFileAtomic(Folder() + QLatin1Char('/') + kIndexFile, data)
               ? tHistoryWrite::Written
               : tHistoryWrite::Failed;
}

tHistoryList tHistoryStore::Load(tKeys& _keys, tIndex& _index) const
{
    _index = tIndex();
    const tHistoryList r = LoadKeys(_keys);
    // The index is read only after the keys load as Listed; NoKey and Damaged from the key step
    // are passed through.
    return r == tHistoryList::Listed ? LoadIndex(_keys, _index) : r;
}

tHistoryWrite tHistoryStore::OpenForWrite(tKeys& _keys, tIndex& _index, bool _makeKeys) const
{
    if (LockedElsewhere())
        return tHistoryWrite::Locked;
    const tHistoryList r = Load(_keys, _index);
    if (r != tHistoryList::Listed)
        return r == tHistoryList::NoKey ? tHistoryWrite::NoKey : tHistoryWrite::IndexDamaged;
    // With _makeKeys false, a project without history is left untouched: Written comes back with
    // Present false. Prune(now) checks Present, and SetKeep then finds no entry and returns
    // UnknownId.
    return _keys.Present || !_makeKeys ? tHistoryWrite::Written : MakeKeys(_keys);
}

void tHistoryStore::RemoveUnnamed(const tIndex& _index) const
{
    QSet<QString> named;
    // Both Content and Base are collected, so a full file that deltas depend on survives after its
    // own entry is pruned.
    for (const tSnapshotInfo& e : _index.Entries) {
        named.insert(e.Content);
        if (!e.Base.isEmpty())
            named.insert(e.Base);
    }
    for (const QString& f : QDir(Folder()).entryList({QLatin1Char('*') + kContentSuffix}, QDir::Files))
        if (!named.contains(f.chopped(kContentSuffix.size())))
            QFile::remove(Folder() + QLatin1Char('/') + f);
}

tHistoryList tHistoryStore::List(QList<tSnapshotInfo>& _out) const
{
    tKeys keys;
    tIndex index;
    const tHistoryList r = Load(keys, index);
    _out = r == tHistoryList::Listed ? index.Entries : QList<tSnapshotInfo>();
    return r;
}

tHistoryList tHistoryStore::Retention(tHistoryRetention& _out) const
{
    tKeys keys;
    tIndex index;
    const tHistoryList r = Load(keys, index);
    _out = r == tHistoryList::Listed ? index.Retention : tHistoryRetention();
    return r;
}

tHistoryWrite tHistoryStore::Record(tSnapshotInfo& _info, const QStringList& _lines)
{
    QByteArray text;
    // A text that cannot be encoded is refused before the lock, keys or any file are touched.
    if (!JoinLinesCRLF(_lines, text))
        return tHistoryWrite::Unencodable;
    tKeys keys;
    tIndex index;
    const tHistoryWrite opened = OpenForWrite(keys, index, true);
    if (opened != tHistoryWrite::Written)
        return opened;

    // The name comes from the full text, not from the stored form, so a snapshot gets the same
    // name whether it is stored in full or as a delta.
    _info.Content = keys.ContentId(text);
    _info.Base.clear();
    const tSnapshotInfo* same = nullptr;
    for (const tSnapshotInfo& e : std::as_const(index.Entries))
        if (e.Content == _info.Content)
            same = &e;
    // An identical snapshot is reused only if its file still exists; otherwise the text is written
    // again under the same name.
    if (same && QFileInfo::exists(ContentPath(_info.Content))) {
        // Stored already: the entry names the same file (and the same full text below it).
        _info.Base = same->Base;
    } else {
        QStringList stored;
        // The full text below the newest snapshot, when this object holds it decrypted.
        const QString newestBase = index.Entries.isEmpty()               ? QString()
                                   : index.Entries.last().Base.isEmpty() ? index.Entries.last().Content
                                                                         : index.Entries.last().Base;
        // A delta is built only when this object's cache holds exactly that full text. A fresh
        // store object, or one whose cache holds another text, stores the snapshot in full.
        if (!newestBase.isEmpty() && newestBase == m_cacheId && !m_cacheLines.isEmpty()) {
            // "KXSNAP1 delta BASE BASECOUNT", then per change "@ START REMOVED ADDED" and the added lines.
            const QList<tLineHunk> hunks = LineHunks(m_cacheLines, _lines);
            // For a 200-line base the header is "KXSNAP1 delta <base name> 200", and ReadContent
            // checks that count against the base it loads.
            QStringList delta{QStringLiteral("%1 %2 %3").arg(kDelta, newestBase).arg(m_cacheLines.size())};
            for (const tLineHunk& h : hunks) {
                delta << QStringLiteral("@ %1 %2 %3").arg(h.Start).arg(h.Removed).arg(h.Added.size());
                delta += h.Added;
            }
            // The delta is kept only if its body (the header line excluded) is at most
            // 1/DeltaShareDivisor of the base's line count; otherwise the full text is stored.
            if ((delta.size() - 1) * DeltaShareDivisor <= m_cacheLines.size()) {
                _info.Base = newestBase;
                stored = delta;
            }
        }
        if (_info.Base.isEmpty())
            stored = QStringList{kFull} + _lines;
        switch (WriteProtectedFile(ContentPath(_info.Content), stored, m_settings)) {
        case tProtectedWrite::Protected:
            break;
        case tProtectedWrite::Plain:
        case tProtectedWrite::NoKey:
            return tHistoryWrite::NoKey;
        case tProtectedWrite::Failed:
            return tHistoryWrite::Failed;
        }
        // Only a full text replaces the cache. After a delta the cache still holds its base, which
        // remains the newest full text.
        if (_info.Base.isEmpty()) {
            m_cacheId = _info.Content;
            m_cacheLines = _lines;
        }
    }
    _info.Id = QString::number(index.NextId);
    if (!_info.Time.isValid())
        _info.Time = QDateTime::currentDateTimeUtc();
    _info.Time = _info.Time.toUTC();
    // The copy leaves index with the old entry count for the prune check after the save.
    tIndex next = index;
    ++next.NextId;
    next.Entries.append(_info);
    // The entry just appended is last, so Prune never removes it, and the new snapshot always
    // survives retention.
    Prune(keys, next, QDateTime::currentDateTimeUtc(), nullptr);
    const tHistoryWrite w = SaveIndex(keys, next);
    if (w != tHistoryWrite::Written)
        return w;
    // Files nothing names any more go after the index no longer names them.
    if (next.Entries.size() < index.Entries.size() + 1)
        RemoveUnnamed(next);
    return tHistoryWrite::Written;
}

tHistoryWrite tHistoryStore::Prune(const tKeys& _keys, tIndex& _index, const QDateTime& _now,
                                   int* _removed) const
{
    // The keys are not needed, because pruning only edits the in-memory index; callers save it
    // afterwards.
    Q_UNUSED(_keys);
    const tHistoryRetention& r = _index.Retention;
    int removed = 0;
    // Entries that can be removed are those that are neither the newest entry nor marked Keep.
    const auto removable = [&](int _i) {
        return _i != _index.Entries.size() - 1 && !_index.Entries.at(_i).Keep;
    };
    if (r.MaxAgeDays > 0) {
        const QDateTime limit = _now.addDays(-r.MaxAgeDays);
        // The loop walks backwards so that removeAt never shifts an index not yet visited.
        for (int i = int(_index.Entries.size()) - 1; i >= 0; --i)
            if (removable(i) && _index.Entries.at(i).Time < limit) {
                _index.Entries.removeAt(i);
                ++removed;
            }
    }
    if (r.MaxCount > 0) {
        // Removes the oldest entries first and steps over kept ones, so Keep can leave more than
        // MaxCount. With MaxCount 2 and A(keep) B C D, B and C go and A, D remain.
        for (int i = 0; i < _index.Entries.size() && _index.Entries.size() > r.MaxCount;) {
            if (removable(i)) {
                _index.Entries.removeAt(i);
                ++removed;
            } else {
                ++i;
            }
        }
    }
    if (_removed)
        *_removed = removed;
    return tHistoryWrite::Written;
}

tHistoryWrite tHistoryStore::Prune(const QDateTime& _now, int* _removed)
{
    if (_removed)
        *_removed = 0;
    tKeys keys;
    tIndex index;
    const tHistoryWrite opened = OpenForWrite(keys, index, false);
    // A project with no keys has no history to prune, so Written is returned with nothing changed.
    if (opened != tHistoryWrite::Written || !keys.Present)
        return opened;
    int removed = 0;
    Prune(keys, index, _now, &removed);
    if (removed > 0) {
        const tHistoryWrite w = SaveIndex(keys, index);
        if (w != tHistoryWrite::Written)
            return w;
    }
    // Runs even when nothing was removed, which also deletes content files that no entry names,
    // such as those left by a Record that stopped before saving its index.
    RemoveUnnamed(index);
    if (_removed)
        *_removed = removed;
    return tHistoryWrite::Written;
}

tHistoryWrite tHistoryStore::SetKeep(const QString& _id, bool _keep)
{
    tKeys keys;
    tIndex index;
    const tHistoryWrite opened = OpenForWrite(keys, index, false);
    if (opened != tHistoryWrite::Written)
        return opened;
    const int i = index.Find(_id);
    if (i < 0)
        return tHistoryWrite::UnknownId;
    index.Entries[i].Keep = _keep;
    return SaveIndex(keys, index);
}

tHistoryWrite tHistoryStore::SetRetention(const tHistoryRetention& _retention)
{
    // Zero means no limit, since Prune applies a limit only when it is above 0.
    if (_retention.MaxCount < 0 || _retention.MaxAgeDays < 0)
        return tHistoryWrite::Failed;
    tKeys keys;
    tIndex index;
    const tHistoryWrite opened = OpenForWrite(keys, index, true);
    if (opened != tHistoryWrite::Written)
        return opened;
    index.Retention = _retention;
    const tHistoryWrite w = SaveIndex(keys, index);
    if (w != tHistoryWrite::Written)
        return w;
    // The saved limits take effect at once through a second open, prune and save pass.
    return Prune(QDateTime::currentDateTimeUtc());
}

tSnapshotRead tHistoryStore::ReadContent(const tKeys& _keys, const tSnapshotInfo& _e, QStringList& _lines,
                                         bool _useCache)
{
    _lines.clear();
    const auto readFile = [&](const QString& _content, QStringList& _out) {
        // A missing file is checked before decryption so it reports Missing rather than Damaged.
        if (!QFileInfo::exists(ContentPath(_content)))
            return tSnapshotRead::Missing;
        switch (ReadProtectedFile(ContentPath(_content), _out, m_settings)) {
        case tProtectedRead::Verified:
            return tSnapshotRead::Read;
        case tProtectedRead::Locked:
            return tSnapshotRead::NoKey;
        case tProtectedRead::Missing:
            return tSnapshotRead::Missing;
        default:
            return tSnapshotRead::Damaged;
        }
    };
    // The full text _content stands for, from the cache or its file.
    const auto readFull = [&](const QString& _content, QStringList& _out) {
        // With the cache on and holding this text, no file is read or decrypted.
        if (_useCache && _content == m_cacheId && !m_cacheLines.isEmpty()) {
            _out = m_cacheLines;
            return tSnapshotRead::Read;
        }
        QStringList stored;
        const tSnapshotRead r = readFile(_content, stored);
        if (r != tSnapshotRead::Read)
            return r;
        if (stored.value(0) != kFull)
            return tSnapshotRead::Damaged;
        _out = stored.mid(1);
        QByteArray text;
        // The rebuilt text must hash to the file's own name, which catches a file swapped or
        // copied under another name.
        if (!JoinLinesCRLF(_out, text) || _keys.ContentId(text) != _content)
            return tSnapshotRead::Damaged;
        if (_useCache) {
            m_cacheId = _content;
            m_cacheLines = _out;
        }
        return tSnapshotRead::Read;
    };

    if (_e.Base.isEmpty())
        return readFull(_e.Content, _lines);
    QStringList stored;
    tSnapshotRead r = readFile(_e.Content, stored);
    if (r != tSnapshotRead::Read)
        return r;
    const QStringList head = stored.value(0).split(QLatin1Char(' '));
    // "KXSNAP1 delta BASE BASECOUNT"
    if (head.size() != 4 || head.mid(0, 2).join(QLatin1Char(' ')) != kDelta || head.at(2) != _e.Base)
        return tSnapshotRead::Damaged;
    QStringList base;
    r = readFull(_e.Base, base);
    if (r != tSnapshotRead::Read)
        return r;
    // The base must have as many lines as when the delta was made.
    if (head.at(3) != QString::number(base.size()))
        return tSnapshotRead::Damaged;
    QList<tLineHunk> hunks;
    // Each hunk is "@ START REMOVED ADDED" followed by ADDED lines. The bounds check stops a count
    // that would read past the end of the file.
    for (int i = 1; i < stored.size();) {
        const QStringList h = stored.at(i).split(QLatin1Char(' '));
        bool ok1 = false, ok2 = false, ok3 = false;
        tLineHunk hunk;
        hunk.Start = h.value(1).toInt(&ok1);
        hunk.Removed = h.value(2).toInt(&ok2);
        const int added = h.value(3).toInt(&ok3);
        if (h.size() != 4 || h.at(0) != QLatin1String("@") || !ok1 || !ok2 || !ok3 || added < 0 ||
            i + 1 + added > stored.size())
            return tSnapshotRead::Damaged;
        hunk.Added = stored.mid(i + 1, added);
        hunks.append(hunk);
        i += 1 + added;
    }
    if (!ApplyLineHunks(base, hunks, _lines))
        return tSnapshotRead::Damaged;
    QByteArray text;
    // The rebuilt text must hash to the entry's content name; on a mismatch no partial lines are
    // returned.
    if (!JoinLinesCRLF(_lines, text) || _keys.ContentId(text) != _e.Content) {
        _lines.clear();
        return tSnapshotRead::Damaged;
    }
    return tSnapshotRead::Read;
}

tSnapshotRead tHistoryStore::Read(const QString& _id, QStringList& _lines, tSnapshotInfo* _info) const
{
    // A copy, so a read of a const store keeps nothing.
    tHistoryStore once(m_projects, m_name, m_settings);
    return once.ReadCached(_id, _lines, _info);
}

tSnapshotRead tHistoryStore::ReadCached(const QString& _id, QStringList& _lines, tSnapshotInfo* _info)
{
    _lines.clear();
    tKeys keys;
    tIndex index;
    const tHistoryList r = Load(keys, index);
    if (r != tHistoryList::Listed)
        return r == tHistoryList::NoKey ? tSnapshotRead::NoKey : tSnapshotRead::IndexDamaged;
    const int i = index.Find(_id);
    if (i < 0)
        return tSnapshotRead::UnknownId;
    if (_info)
        *_info = index.Entries.at(i);
    // Reading with the cache on leaves the base (or full text) cached in this object, which a
    // later Record can build a delta on.
    const tSnapshotRead read = ReadContent(keys, index.Entries.at(i), _lines, true);
    if (read != tSnapshotRead::Read)
        _lines.clear();
    return read;
}
