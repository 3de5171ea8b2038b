// The session's work on the project's files: opening with a user's key storage, saving, and the
// user storages held for edits that were never saved. The store's numbered results are read here
// only; the windows and kxctl see the typed ones.
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "project/u_projectsession_p.h"

namespace {

tOpenResult FromOpenCode(int _code)
{
    switch (_code) {
    case cOpenDone:
        return tOpenResult::Opened;
    case cOpenIncomplete:
        return tOpenResult::Incomplete;
    case cOpenKeyLocked:
        return tOpenResult::KeyLocked;
    case cOpenWrongPassword:
        return tOpenResult::WrongPassword;
    case cOpenNoUser:
        return tOpenResult::NoUser;
    case cOpenUsersUnreadable:
        return tOpenResult::UsersUnreadable;
    case cOpenStorageDamaged:
        return tOpenResult::StorageDamaged;
    default:
        return tOpenResult::NoProject;
    }
}

} // namespace

tOpenResult tProjectSession::Open(const QString& _user, const QString& _password)
{
    if (m_busy)
        return tOpenResult::Busy;
    tGate gate(*this, nullptr);
    m_report = tSessionReport();
    m_report.OpenCode = m_store.OpenContainer(m_name, _password, _user);
    if (const std::shared_ptr<tProjectRecord> c = m_store.FindRecord(m_name))
        m_report.StorageRecovery = c->StorageRecovery;
    return FromOpenCode(m_report.OpenCode);
}

tSaveResult tProjectSession::Save(bool _overwrite)
{
    if (m_busy)
        return tSaveResult::Busy;
    const std::shared_ptr<tProjectRecord> c = m_store.FindRecord(m_name);
    if (!c)
        return tSaveResult::NoProject;
    tGate gate(*this, nullptr);
    m_report = tSessionReport();
    const tSaveResult r = m_store.SaveProject(m_store.GetContainerIdxByName(m_name), _overwrite);
    m_report.Saved = r == tSaveResult::Saved;
    // The saved state is the one a discard returns to.
    if (m_report.Saved)
        c->Settings.Backup = c->Settings.System;
    return r;
}

tHeldStoragesResult tProjectSession::RestoreHeldStorages(const QStringList& _only)
{
    if (m_busy)
        return tHeldStoragesResult::Busy;
    tGate gate(*this, nullptr);
    return PutBackHeldStorages(_only);
}

tHeldStoragesResult tProjectSession::PutBackHeldStorages(const QStringList& _only)
{
    const int idx = m_store.GetContainerIdxByName(m_name);
    if (idx < 0)
        return tHeldStoragesResult::NoProject;
    return m_store.RestoreHeldUserStorages(idx, _only);
}
