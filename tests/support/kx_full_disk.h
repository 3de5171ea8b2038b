#pragma once
// A full disk for tests, two ways:
// - FileSizeLimit: this process's file-size limit (RLIMIT_FSIZE) lowered, with SIGXFSZ ignored, so
//   a write past the limit fails with EFBIG as a write on a full disk fails with ENOSPC. Works
//   everywhere, also without privileges.
// - Tmpfs: a small tmpfs mounted on the folder and filled up; the real thing, for root where
//   mounting is allowed (Prepare says why not otherwise).
// And a child process with the same file-size limit, for the programs (kxctl).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace kxtest {

enum class tFullDiskKind
{
    FileSizeLimit,
    Tmpfs
};

inline const char* FullDiskName(tFullDiskKind _kind)
{
    return _kind == tFullDiskKind::Tmpfs ? "small tmpfs filled up" : "file-size limit";
}

// Files may grow to this size under the limit: large enough that small files still get through,
// so partly written files are seen too.
inline constexpr rlim_t kFileSizeLimit = 1024;

class tFullDisk
{
public:
    ~tFullDisk()
    {
        Free();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_root).constData(), MNT_DETACH);
    }

    // _root is an empty folder that the disk's files go to. False (and _why) when the kind cannot
    // be had here.
    bool Prepare(tFullDiskKind _kind, const QString& _root, QString& _why)
    {
        m_kind = _kind;
        m_root = _root;
        if (_kind == tFullDiskKind::FileSizeLimit)
            return true;
        if (::mount("tmpfs", QFile::encodeName(_root).constData(), "tmpfs", 0, "size=4m,mode=0700") != 0) {
            _why = QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        m_mounted = true;
        return true;
    }

    // From now on writes fail.
    void Fill()
    {
        if (m_kind == tFullDiskKind::FileSizeLimit) {
            ::getrlimit(RLIMIT_FSIZE, &m_saved);
            m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit low = m_saved;
            low.rlim_cur = kFileSizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &low);
            m_filled = true;
            return;
        }
        const QByteArray filler = QFile::encodeName(m_root + QStringLiteral("/.filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        const QByteArray chunk(4096, 'x');
        while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
        }
        // The last partial page too.
        while (::write(fd, "x", 1) > 0) {
        }
        ::close(fd);
        m_filled = true;
    }

    // Writes work again.
    void Free()
    {
        if (!m_filled)
            return;
        m_filled = false;
        if (m_kind == tFullDiskKind::FileSizeLimit) {
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
            std::signal(SIGXFSZ, m_oldHandler);
            return;
        }
        QFile::remove(m_root + QStringLiteral("/.filler"));
    }

private:
    tFullDiskKind m_kind = tFullDiskKind::FileSizeLimit;
    QString m_root;
    bool m_mounted = false;
    bool m_filled = false;
    rlimit m_saved{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

// Programs started by _p run with the file-size limit (a full disk for them).
inline void LimitFileSize(QProcess& _p)
{
    _p.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit low{};
        ::getrlimit(RLIMIT_FSIZE, &low);
        low.rlim_cur = kFileSizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &low);
    });
}

} // namespace kxtest
