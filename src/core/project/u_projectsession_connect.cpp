// Going online in two steps (the login, then the reading and the comparison) and the watch of an
// idle connection.
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "project/u_projectsession_p.h"

tLoginResult tProjectSession::Connect(const QString& _interface)
{
    if (m_busy)
        return tLoginResult::ConnectFailed;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tLoginResult::ConnectFailed;
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    if (c->SSH.Connected)
        return m_report.Login = tLoginResult::AlreadyConnected;
    tConnSettings& cs = c->Settings.System.LocalSettings.ConnectSets;
    if (!_interface.isEmpty())
        cs.IF2Connect.value = _interface;
    // Logged in is not online yet: nothing is read, the diagnostic pages keep away.
    c->Settings.System.LiveSettings.connected = false;
    m_report.Login = LoginAsConnectUser(*c);
    return m_report.Login;
}

tGoOnlineResult tProjectSession::GetOnlineAfterConnect(bool _noCompare)
{
    if (m_busy)
        return tGoOnlineResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tGoOnlineResult::NoProject;
    tGate gate(*this, c.get());
    // What the login reported stays (the interface, the attempts); the rest is this step's.
    const tSessionReport login = m_report;
    m_report = tSessionReport();
    m_report.Interface = login.Interface;
    m_report.Login = login.Login;
    m_report.ConnectCode = login.ConnectCode;
    m_report.ConnectAttempts = login.ConnectAttempts;
    m_report.ErrorKey = login.ErrorKey;
    m_report.KnownHostKey = login.KnownHostKey;
    m_report.PresentedHostKey = login.PresentedHostKey;
    if (!c->SSH.Connected)
        return tGoOnlineResult::ConnectFailed;
    return ReadAndCompare(*c, c->Settings.System.LocalSettings.ConnectSets.User2Connect.value, _noCompare);
}

void tProjectSession::WatchConnection()
{
    if (m_busy)
        return;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return;
    tSSHFunc& ssh = c->SSH;
    // A command or a login owns the connection; its own waits notice a device that went away.
    if (ssh.Connected && !ssh.CommInProcess && !ssh.ConnectInProgress) {
        tGate gate(*this, c.get());
        ssh.CheckAlive();
    }
    if (!ssh.Lost || ssh.Connected)
        return;
    // Told once per connection; the project is no longer online with it.
    ssh.Lost = false;
    c->Settings.System.LiveSettings.connected = false;
    emit ConnectionLost();
}
