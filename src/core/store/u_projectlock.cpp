#include "store/u_projectlock.h"

#include "io/u_privatefiles.h"

#include <QLockFile>
#include <QMutex>
#include <map>
#include <memory>

namespace {

struct tHeld
{
    std::unique_ptr<QLockFile> File;
    int Count = 0;
};

// The locks this process holds, by lock-file path, with the number of their holders here.
QMutex& RegistryMutex()
{
    static QMutex m;
    return m;
}

std::map<QString, tHeld>& Registry()
{
    static std::map<QString, tHeld> held;
    return held;
}

} // namespace

QString ProjectLockPath(const QString& _projects, const QString& _name)
{
    return _projects + QStringLiteral("/.") + _name + QStringLiteral(".lock");
}

tProjectLockResult tProjectLock::Acquire(const QString& _projects, const QString& _name)
{
    Release();
    m_holder = tProjectLockHolder();
    const QString path = ProjectLockPath(_projects, _name);
    QMutexLocker guard(&RegistryMutex());
    auto it = Registry().find(path);
    if (it != Registry().end()) {
        ++it->second.Count;
        m_path = path;
        return tProjectLockResult::Locked;
    }
    auto file = std::make_unique<QLockFile>(path);
    // Never stale by age: a long upload keeps its lock; a lock of a dead process is taken over.
    file->setStaleLockTime(0);
    if (!file->tryLock(0)) {
        if (file->error() != QLockFile::LockFailedError)
            return tProjectLockResult::Failed;
        file->getLockInfo(&m_holder.Pid, &m_holder.Host, &m_holder.Program);
        return tProjectLockResult::HeldElsewhere;
    }
    // QLockFile makes it readable by everyone: it names this process and computer.
    TightenPrivateTree(path, false);
    tHeld held;
    held.File = std::move(file);
    held.Count = 1;
    Registry().emplace(path, std::move(held));
    m_path = path;
    return tProjectLockResult::Locked;
}

void tProjectLock::Release()
{
    if (m_path.isEmpty())
        return;
    QMutexLocker guard(&RegistryMutex());
    auto it = Registry().find(m_path);
    if (it != Registry().end() && --it->second.Count <= 0)
        Registry().erase(it); // the QLockFile unlocks and removes the file
    m_path.clear();
}
