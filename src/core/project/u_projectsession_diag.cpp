// The diagnostic pages' polling: one device command, its reply stored in the project folder and
// loaded into the project's record, behind the same gate as every other operation.
#include "diagnostics/u_diag.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "project/u_projectsession_p.h"

tDiagRefreshResult tProjectSession::RefreshDiag()
{
    return Refresh(tDiagKind::Diag);
}

tDiagRefreshResult tProjectSession::RefreshMessages()
{
    return Refresh(tDiagKind::Messages);
}

tDiagRefreshResult tProjectSession::Refresh(tDiagKind _kind)
{
    if (m_busy)
        return tDiagRefreshResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tDiagRefreshResult::NoProject;
    tSSHFunc& ssh = c->SSH;
    if (!ssh.Connected || !c->Settings.System.LiveSettings.connected)
        return tDiagRefreshResult::NotConnected;
    // A login in progress (ConnectInProgress) has the connection open before the session holds
    // its gate; a poll slipped in there would answer the login's own reads.
    if (ssh.CommInProcess || ssh.ConnectInProgress)
        return tDiagRefreshResult::Busy;
    tGate gate(*this, c.get());
    const QString folder = Folder();
    if (_kind == tDiagKind::Diag) {
        if (!ssh.SaveDiagToFile(folder, m_name))
            return tDiagRefreshResult::Failed;
        return LoadDiagFromFile(folder, m_name, c->Diag, QStringLiteral("diag.cfg")) == 1
                   ? tDiagRefreshResult::Refreshed
                   : tDiagRefreshResult::Failed;
    }
    if (!ssh.SaveMessagesToFile(folder, m_name))
        return tDiagRefreshResult::Failed;
    return LoadMessageFromFile(folder, m_name, c->Messages, QStringLiteral("msg.txt")) == 1
               ? tDiagRefreshResult::Refreshed
               : tDiagRefreshResult::Failed;
}
