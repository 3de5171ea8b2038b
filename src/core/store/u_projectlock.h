#pragma once
// The write lock of one project, shared by every program on this computer (kxmanager, kxctl): a
// lock file ".<name>.lock" next to the project folder in the projects folder, so it is neither
// exported with the project nor needs the folder to exist (a project being created is locked
// too). The store takes it around each write of the project's files; kxctl holds it for the
// whole of a command that writes. Within one process the lock is shared: a second taker in the
// same process (kxctl's command, then the store's save inside it) gets it at once.
//
// A lock whose process is gone is stale and taken over.

#include <QString>

enum class tProjectLockResult
{
    Locked,        // held by this process now
    HeldElsewhere, // another process holds it (Holder() says which)
    Failed         // the lock file cannot be written
};

// Who holds a project's lock.
struct tProjectLockHolder
{
    qint64 Pid = 0;
    QString Host;
    QString Program;
};

// The lock file of project _name in the projects folder _projects.
QString ProjectLockPath(const QString& _projects, const QString& _name);

class tProjectLock
{
public:
    tProjectLock() = default;
    ~tProjectLock() { Release(); }
    tProjectLock(const tProjectLock&) = delete;
    tProjectLock& operator=(const tProjectLock&) = delete;

    tProjectLockResult Acquire(const QString& _projects, const QString& _name);
    void Release();
    bool IsHeld() const { return !m_path.isEmpty(); }
    // The holder found by the last Acquire that gave HeldElsewhere.
    const tProjectLockHolder& Holder() const { return m_holder; }

private:
    QString m_path;
    tProjectLockHolder m_holder;
};
