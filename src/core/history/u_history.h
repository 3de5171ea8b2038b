#pragma once
// The device history of a project: every running configuration the device held when the program
// read or changed it (go online, download, upload, backup, firmware update, factory reset) and every
// restore into the project, kept in <project>/history. Snapshots are protected files under the
// project's settings key (u_protectedfile.h) named by a keyed hash of their text, so an identical
// configuration is stored once; a changed one may be stored as the difference to a full one. The
// index of all snapshots is encrypted and authenticated with a key of its own, itself kept in a
// protected file, so that listing needs one key decryption and no snapshot. Format and reasons:
// docs/history.md.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class tKeyStorage;

// What the device's configuration was read or changed by.
enum class tSnapshotOperation
{
    Online,       // go online read it
    Download,     // read to be taken into the project
    Upload,       // read back after an upload: what the device holds after it
    Backup,       // read for a backup
    Firmware,     // held when a firmware update was installed
    FactoryReset, // held when the device was reset (as last read before it)
    Restore       // taken into the project from an earlier snapshot
};

// The word of an operation in the index, in kxctl's output and its --json ("online", "download",
// "upload", "backup", "firmware", "factory-reset", "restore").
QString SnapshotOperationName(tSnapshotOperation _op);
// false for an unknown word.
bool SnapshotOperationFromName(const QString& _name, tSnapshotOperation& _op);

// One snapshot as the index lists it.
struct tSnapshotInfo
{
    QString Id;     // "1", "2", … in the order they were taken; never reused
    QDateTime Time; // UTC
    QString User;   // the project user of the session
    tSnapshotOperation Operation = tSnapshotOperation::Online;
    QString Serial;    // the device's serial number
    QString Firmware;  // the device's firmware version
    QString Content;   // keyed hash of the configuration text: the content file's name
    QString Base;      // the full content a difference is stored against; empty for a full one
    QStringList Areas; // the areas (ChangeAreas names) that differed from the project then
    bool Keep = false; // retention never removes it
    QString Note;      // "from 12" for a restore, the installed version for a firmware update
};

// Retention of a project's history: 0 keeps every snapshot. The newest and every "keep" snapshot
// are never removed.
struct tHistoryRetention
{
    int MaxCount = 0;
    int MaxAgeDays = 0;
    bool operator==(const tHistoryRetention& _o) const
    {
        return MaxCount == _o.MaxCount && MaxAgeDays == _o.MaxAgeDays;
    }
};

// Writing the history (Record, SetKeep, SetRetention, Prune).
enum class tHistoryWrite
{
    Written,
    NoKey,        // the settings key storage cannot be used; nothing written
    IndexDamaged, // the index or its key does not verify: nothing is added to a history that
                  // cannot be read (it stays as it is for inspection)
    Locked,       // another program holds the project's write lock; nothing written
    Unencodable,  // a line holds a character the configuration text cannot hold; nothing written
    UnknownId,    // SetKeep: no such snapshot
    Failed        // a file could not be written; the history is as before
};

// Reading the index (List).
enum class tHistoryList
{
    Listed, // also for a project without history (empty list)
    NoKey,  // the settings key cannot be used
    Damaged // the index or its key file is cut, altered or another project's
};

// Reading one snapshot (Read).
enum class tSnapshotRead
{
    Read,
    UnknownId,   // no such snapshot in the index
    Missing,     // the index names it, but its content file (or the full one below it) is gone
    Damaged,     // its content file (or the full one below it) does not verify, or its text is
                 // not the one the index names: never shown, never taken for another
    NoKey,       // the settings key cannot be used
    IndexDamaged // the index cannot be read
};

QString HistoryFolderName(); // "history"

class tHistoryStore
{
public:
    // The history of project _name in the projects folder _projects, protected with _settings (the
    // project's settings key storage, open).
    tHistoryStore(const QString& _projects, const QString& _name, tKeyStorage* _settings);

    QString Folder() const;

    // Oldest first. Only the index is decrypted.
    tHistoryList List(QList<tSnapshotInfo>& _out) const;
    tHistoryList Retention(tHistoryRetention& _out) const;

    // Adds a snapshot of _lines with _info's Time, User, Operation, Serial, Firmware, Areas, Note;
    // its Id and Content are set here (_info receives them). A text held already is not stored
    // again. Retention is applied afterwards.
    tHistoryWrite Record(tSnapshotInfo& _info, const QStringList& _lines);

    // The text of snapshot _id; _info receives its entry when the index names it.
    tSnapshotRead Read(const QString& _id, QStringList& _lines, tSnapshotInfo* _info = nullptr) const;
    // The text of _id, taking a full content decrypted for an earlier call of this object from its
    // cache (two snapshots against the same full one: one decryption).
    tSnapshotRead ReadCached(const QString& _id, QStringList& _lines, tSnapshotInfo* _info = nullptr);

    tHistoryWrite SetKeep(const QString& _id, bool _keep);
    tHistoryWrite SetRetention(const tHistoryRetention& _retention);
    // Removes what the retention lets go (as of _now) and the content files nothing names any more.
    // _removed: how many snapshots went.
    tHistoryWrite Prune(const QDateTime& _now, int* _removed = nullptr);

    // A changed text is stored as its difference to the full one below the newest snapshot when
    // that full text is at hand (cached by this object) and the difference holds at most this share
    // of its lines; otherwise in full.
    static constexpr int DeltaShareDivisor = 4;

private:
    struct tIndex;
    struct tKeys;
    tHistoryList LoadKeys(tKeys& _keys) const;
    // Keys and index as they are on disk (an empty index where there is none yet).
    tHistoryList Load(tKeys& _keys, tIndex& _index) const;
    // For a write: the project's lock, then keys and index; the keys made when missing and _makeKeys.
    tHistoryWrite OpenForWrite(tKeys& _keys, tIndex& _index, bool _makeKeys) const;
    // Removes the content files no entry of _index names.
    void RemoveUnnamed(const tIndex& _index) const;
    tHistoryList LoadIndex(const tKeys& _keys, tIndex& _index) const;
    tHistoryWrite SaveIndex(const tKeys& _keys, const tIndex& _index) const;
    tHistoryWrite MakeKeys(tKeys& _keys) const;
    tHistoryWrite Prune(const tKeys& _keys, tIndex& _index, const QDateTime& _now, int* _removed) const;
    tSnapshotRead ReadContent(const tKeys& _keys, const tSnapshotInfo& _e, QStringList& _lines,
                              bool _useCache);
    QString ContentPath(const QString& _content) const;
    bool LockedElsewhere() const;

    QString m_projects;
    QString m_name;
    tKeyStorage* m_settings = nullptr;
    QString m_cacheId; // the full content held in m_cacheLines
    QStringList m_cacheLines;
};
