/*
 * Implements tAtomicFile in two builds. On Unix the data goes through a descriptor into a hidden
 * mkostemp file beside the target, which Commit syncs, closes, renames and then syncs the folder
 * of. Elsewhere Write gathers the data in m_pending and Commit hands it to QSaveFile. Before each
 * step, Step asks the test hook, and a nonzero answer fails that step through Fail, which records
 * the step and errno and cancels unless the target was already replaced.
 */
#include "io/u_atomicfile.h"

#include "io/u_privatefiles.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {

QMutex& HookMutex()
{
    static QMutex m;
    return m;
}

tWriteStepHook& Hook()
{
    static tWriteStepHook hook;
    return hook;
}

int CallHook(const QString& _target, tWriteStep _step)
{
    // The hook is copied under the mutex and called outside it, so the non-recursive mutex is not
    // held while the hook runs and a hook may call SetWriteStepHook.
    tWriteStepHook hook;
    {
        QMutexLocker guard(&HookMutex());
        hook = Hook();
    }
    return hook ? hook(_target, _step) : 0;
}

// A link is replaced through what it points to, as before: the link itself stays.
QString ResolvedTarget(const QString& _path)
{
    const QFileInfo fi(_path);
    return fi.isSymLink() ? fi.symLinkTarget() : fi.absoluteFilePath();
}

} // namespace

void SetWriteStepHook(tWriteStepHook _hook)
{
    QMutexLocker guard(&HookMutex());
    Hook() = std::move(_hook);
}

tAtomicFile::tAtomicFile(const QString& _path) : m_target(ResolvedTarget(_path)) {}

tAtomicFile::~tAtomicFile()
{
    Cancel();
}

bool tAtomicFile::Fail(tWriteStep _step, int _error)
{
    m_failedStep = _step;
    // A zero errno becomes EIO, so Error() is nonzero after any failure.
    m_error = _error ? _error : EIO;
    if (!m_replaced)
        Cancel();
    return false;
}

bool tAtomicFile::Step(tWriteStep _step)
{
    const int injected = CallHook(m_target, _step);
    // An injected value becomes the step's errno as if the system had refused it.
    return injected == 0 || Fail(_step, injected);
}

#ifdef Q_OS_UNIX

bool SyncFolder(const QString& _folder)
{
    const int fd = ::open(QFile::encodeName(_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int r;
    // A sync interrupted by a signal is retried, not reported.
    do
        r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    // Some file systems cannot sync a folder at all; that is no failure of the write.
    const bool ok = r == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return ok;
}

bool tAtomicFile::Open()
{
    Cancel();
    m_replaced = false;
    m_failedStep = tWriteStep::Done;
    m_error = 0;
    if (!Step(tWriteStep::Create))
        return false;
    const QFileInfo fi(m_target);
    // A target "/p/index" gives "/p/.index.XXXXXX"; mkostemp replaces the six X's, and the same
    // folder keeps the rename on one file system.
    QByteArray pattern =
        QFile::encodeName(fi.path() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(tWriteStep::Create, errno);
    m_fd = fd;
    m_temp = QFile::decodeName(pattern);
    // On failure Fail closes and unlinks the temporary just created.
    if (!SetPrivateHandle(m_fd))
        return Fail(tWriteStep::Create, errno);
    return true;
}

bool tAtomicFile::Write(const char* _data, qint64 _size)
{
    if (m_fd < 0)
        return m_error == 0 ? Fail(tWriteStep::Write, EBADF) : false;
    if (!Step(tWriteStep::Write))
        return false;
    qint64 done = 0;
    // Short writes are continued; a write of zero bytes counts as a full disk (ENOSPC).
    while (done < _size) {
        const ssize_t n = ::write(m_fd, _data + done, size_t(_size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Fail(tWriteStep::Write, n < 0 ? errno : ENOSPC);
        done += n;
    }
    return true;
}

bool tAtomicFile::Commit()
{
    if (m_fd < 0)
        return m_error == 0 ? Fail(tWriteStep::Sync, EBADF) : false;
    if (!Step(tWriteStep::Sync))
        return false;
    int r;
    do
        r = ::fsync(m_fd);
    while (r != 0 && errno == EINTR);
    if (r != 0)
        return Fail(tWriteStep::Sync, errno);
    if (!Step(tWriteStep::Close))
        return false;
    const int fd = m_fd;
    // m_fd is cleared before close so Cancel never closes it twice; an interrupted close is taken
    // as closed.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return Fail(tWriteStep::Close, errno);
    if (!Step(tWriteStep::Rename))
        return false;
    if (::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0)
        return Fail(tWriteStep::Rename, errno);
    // Clearing m_temp keeps Cancel from unlinking what is now the target.
    m_temp.clear();
    m_replaced = true;
    if (!Step(tWriteStep::SyncFolder))
        return false;
    // A failure here leaves Replaced() true: the new file is in place.
    if (!SyncFolder(QFileInfo(m_target).path()))
        return Fail(tWriteStep::SyncFolder, errno);
    CallHook(m_target, tWriteStep::Done);
    return true;
}

void tAtomicFile::Cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.isEmpty()) {
        ::unlink(QFile::encodeName(m_temp).constData());
        m_temp.clear();
    }
}

#else

// Elsewhere QSaveFile does the work on data gathered in memory; every step is still checked.
bool SyncFolder(const QString&)
{
    return true;
}

bool tAtomicFile::Open()
{
    Cancel();
    m_error = 0;
    if (!Step(tWriteStep::Create))
        return false;
    // 0 only marks the object open in this build; no descriptor exists.
    m_fd = 0;
    return true;
}

bool tAtomicFile::Write(const char* _data, qint64 _size)
{
    if (m_fd < 0 || !Step(tWriteStep::Write))
        return false;
    m_pending.append(_data, _size);
    return true;
}

bool tAtomicFile::Commit()
{
    if (m_fd < 0 || !Step(tWriteStep::Rename))
        return false;
    QSaveFile f(m_target);
    // The whole QSaveFile write is reported as the Rename step.
    if (!f.open(QIODevice::WriteOnly) || f.write(m_pending) != m_pending.size() || !f.flush() || !f.commit())
        return Fail(tWriteStep::Rename, EIO);
    m_replaced = true;
    // Cancel here only frees the gathered data.
    Cancel();
    CallHook(m_target, tWriteStep::Done);
    return true;
}

void tAtomicFile::Cancel()
{
    m_fd = -1;
    m_pending.clear();
}

#endif
