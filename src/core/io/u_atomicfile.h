#pragma once
// Atomic replacement of a file, checked to the end: the data goes to a temporary file in the same
// folder, which is synced, closed and renamed over the target, and the folder is synced after the
// rename. A full disk, a file-size limit or an I/O error at any step is a failure, and up to the
// rename the previous file stays as it was. QSaveFile is not used: its buffered write reported
// success on a full disk and left an empty file in place.

#include <QByteArray>
#include <QString>
#include <functional>

// The steps of one replacement, in order. Done follows a complete replacement.
enum class tWriteStep
{
    Create,     // the temporary file
    Write,      // one write of data into it
    Sync,       // its data to the disk
    Close,      // closing it (some file systems report errors only here)
    Rename,     // over the target: the commit point
    SyncFolder, // the folder, so the rename survives a power loss
    Done
};

// Test seam: called before every step of every atomic write (and once with Done after it). A
// result other than 0 fails that step with this errno value as if the system had refused it; Done's
// result is ignored. A test simulates a crash by ending a child process inside the hook.
using tWriteStepHook = std::function<int(const QString& _target, tWriteStep _step)>;
void SetWriteStepHook(tWriteStepHook _hook);

// Writes one file in chunks and replaces the target only in Commit. Destroyed without a successful
// Commit, the temporary file is removed and the target is untouched.
class tAtomicFile
{
public:
    explicit tAtomicFile(const QString& _path);
    ~tAtomicFile();
    tAtomicFile(const tAtomicFile&) = delete;
    tAtomicFile& operator=(const tAtomicFile&) = delete;

    // Creates the temporary file, 0600 whatever the umask (the target becomes the owner's alone).
    bool Open();
    bool Write(const char* _data, qint64 _size);
    bool Write(const QByteArray& _data) { return Write(_data.constData(), _data.size()); }
    // Sync, close, rename, folder sync. False when any step failed; Replaced() then tells whether
    // the target was already replaced (only a failed folder sync comes after the rename).
    bool Commit();
    void Cancel();

    bool Replaced() const { return m_replaced; }
    // The step that failed and its errno value (0 while nothing failed).
    tWriteStep FailedStep() const { return m_failedStep; }
    int Error() const { return m_error; }

private:
    bool Fail(tWriteStep _step, int _error);
    bool Step(tWriteStep _step);

    QString m_target;
    QString m_temp;
    int m_fd = -1;
    QByteArray m_pending; // where no file descriptors are used: the data until Commit
    bool m_replaced = false;
    tWriteStep m_failedStep = tWriteStep::Done;
    int m_error = 0;
};

// Syncs the entries of a folder (after a file or folder in it was created, renamed or removed).
bool SyncFolder(const QString& _folder);
