/*
 * Gives the program's folders and files owner-only rights on Unix, and falls back to Qt's plain
 * calls elsewhere. MakePrivatePath walks up to the outermost missing folder and creates each one
 * inwards through MakePrivateFolder. AppendPrivateFile opens with O_APPEND and cuts group and
 * other rights from a file the user owns. TightenPrivateTree walks a tree through TightenEntry,
 * which collects counts and failed paths in a tTightenReport; SetTightenResult derives Result from
 * them, and also runs after MergeTightenReport adds a second report.
 */
#include "io/u_privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool MakePrivateFolder(const QString& _path)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(_path);
    // mkdir fails on an existing entry, so an existing folder gives false here and keeps its
    // rights.
    if (::mkdir(native.constData(), kPrivateFolderMode) != 0)
        return false;
    // mkdir applies the umask; a umask that takes owner rights must not lock the owner out either.
    return ::chmod(native.constData(), kPrivateFolderMode) == 0;
#else
    // No mode is set outside Unix; the folder gets the system's defaults.
    return QDir().mkdir(_path);
#endif
}

bool MakePrivatePath(const QString& _path)
{
    if (_path.isEmpty())
        return false;
    // Cleaning the absolute path drops a trailing slash and "..", so the walk below reaches the
    // root as its own parent.
    const QString clean = QDir::cleanPath(QDir(_path).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    // The missing tail of the path, created from the outermost missing folder inwards.
    QStringList missing;
    QString cur = clean;
    // Stops at the first entry that exists or is a link: a dangling link does not exist for
    // QFileInfo::exists, yet it must not be created over. With /home/u/p present and /home/u/p/a/b
    // asked for, missing is /home/u/p/a, then /home/u/p/a/b.
    while (!QFileInfo::exists(cur) && !QFileInfo(cur).isSymLink()) {
        missing.prepend(cur);
        const QString parent = QFileInfo(cur).path();
        if (parent == cur)
            break;
        cur = parent;
    }
    for (const QString& p : missing)
        // Another process may have made it in between; that is fine as long as it is a folder.
        if (!MakePrivateFolder(p) && !QFileInfo(p).isDir())
            return false;
    // Also false when the walk stopped at a file, or at a link that does not lead to a folder.
    return QFileInfo(clean).isDir();
}

bool SetPrivateHandle(int _fd)
{
#ifdef Q_OS_UNIX
    return _fd >= 0 && ::fchmod(_fd, kPrivateFileMode) == 0;
#else
    Q_UNUSED(_fd);
    return true;
#endif
}

bool AppendPrivateFile(const QString& _path, const QByteArray& _data)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(_path);
    // The mode only applies when O_CREAT makes the file; an existing file keeps its rights until
    // the check below.
    const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kPrivateFileMode);
    if (fd < 0)
        return false;
    bool ok = true;
    // For a file the effective user owns, st_mode & 07777 & ~077 keeps the owner and special bits
    // and clears group and other, so 0644 becomes 0600; files of other users are written as they
    // are.
    struct stat st;
    // A file created just now under a permissive umask, or one left from an older version.
    if (::fstat(fd, &st) == 0 && (st.st_mode & 077) && st.st_uid == ::geteuid())
        ok = ::fchmod(fd, st.st_mode & 07777 & ~077u) == 0;
    qsizetype done = 0;
    // A partial write resumes at done, EINTR retries, and a return of 0 ends the loop as a failure
    // rather than spinning.
    while (ok && done < _data.size()) {
        const ssize_t n = ::write(fd, _data.constData() + done, size_t(_data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += n;
    }
    // close is evaluated first, so the descriptor is closed even when writing failed.
    return ::close(fd) == 0 && ok;
#else
    QFile f(_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return f.write(_data) == _data.size() && f.flush();
#endif
}

#ifdef Q_OS_UNIX
namespace {

void TightenEntry(const QByteArray& _path, tTightenReport& _report, int _depth, bool _recursive)
{
    struct stat st;
    // lstat inspects a link itself, so links are skipped without being followed; entries of other
    // users are skipped without counting as failures.
    if (::lstat(_path.constData(), &st) != 0 || S_ISLNK(st.st_mode) || st.st_uid != ::geteuid())
        return;
    const bool isDir = S_ISDIR(st.st_mode);
    // Devices, pipes and sockets are left alone.
    if (!isDir && !S_ISREG(st.st_mode))
        return;
    if (st.st_mode & 077) {
        if (::chmod(_path.constData(), st.st_mode & 07777 & ~077u) == 0)
            ++_report.Changed;
        else
            _report.Failed << QFile::decodeName(_path);
    }
    // Deep trees are not the program's; stop well before the stack could suffer.
    if (!isDir || !_recursive || _depth > 64)
        return;
    DIR* dir = ::opendir(_path.constData());
    // An unreadable folder is listed in Failed, though its own rights may already have been
    // counted in Changed.
    if (!dir) {
        _report.Failed << QFile::decodeName(_path);
        return;
    }
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name == "." || name == "..")
            continue;
        TightenEntry(_path + '/' + name, _report, _depth + 1, true);
    }
    ::closedir(dir);
}

} // namespace
#endif

namespace {
void SetTightenResult(tTightenReport& _report)
{
    // Any failure outweighs changes: 3 changed and 1 failed gives Failed.
    if (!_report.Failed.isEmpty())
        _report.Result = tTightenResult::Failed;
    else if (_report.Changed > 0)
        _report.Result = tTightenResult::Tightened;
    else
        _report.Result = tTightenResult::Unchanged;
}
} // namespace

tTightenReport TightenPrivateTree(const QString& _root, bool _recursive)
{
    tTightenReport report;
#ifdef Q_OS_UNIX
    // An empty root leaves the report empty, so Result becomes Unchanged.
    if (!_root.isEmpty())
        TightenEntry(QFile::encodeName(QDir::cleanPath(_root)), report, 0, _recursive);
#else
    Q_UNUSED(_root);
    Q_UNUSED(_recursive);
#endif
    SetTightenResult(report);
    return report;
}

void MergeTightenReport(tTightenReport& _report, const tTightenReport& _more)
{
    _report.Changed += _more.Changed;
    _report.Failed += _more.Failed;
    // Result is recomputed from the summed values: Tightened merged with Unchanged gives
    // Tightened.
    SetTightenResult(_report);
}
