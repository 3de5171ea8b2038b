// The device's own passwords: changing the logged-in account's, and resetting an account's to the
// device's default. Both are device dialogues of the users area (settings/u_pwdialogs.h), run here
// behind the session's gate like every other use of the connection.
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "project/u_projectsession_p.h"
#include "project/u_sshsender.h"
#include "settings/u_pwdialogs.h"
#include "settings/u_setuservals.h"

namespace {

tDevicePasswordResult FromChangeCode(int _code)
{
    switch (_code) {
    case cChangePWDone:
        return tDevicePasswordResult::Changed;
    case cChangePWNoOldQuestion:
        return tDevicePasswordResult::OldPasswordNotAsked;
    case cChangePWOldWrong:
        return tDevicePasswordResult::OldPasswordWrong;
    case cChangePWUnexpected:
        return tDevicePasswordResult::NotStrongEnough;
    case cChangePWNotRepeated:
        return tDevicePasswordResult::RepeatNotConfirmed;
    case cChangePWRejected:
        return tDevicePasswordResult::Rejected;
    default:
        return tDevicePasswordResult::NoPasswordMode;
    }
}

// Whether the opened user's storage remembers a device password for _user.
bool RemembersPassword(tKeyStorage& _store, const QString& _user)
{
    QList<tKeyStorageUser> users;
    if (_store.Users(users) != tKeyStorage::Ok)
        return false;
    for (const tKeyStorageUser& u : users)
        if (u.Name == _user)
            return !u.Password.isEmpty();
    return false;
}

} // namespace

tDevicePasswordResult tProjectSession::ChangeDevicePassword(const QString& _old, const QString& _new)
{
    if (m_busy)
        return tDevicePasswordResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tDevicePasswordResult::NoProject;
    if (!Allowed(*c, tSessionOperation::ChangeDevicePassword))
        return tDevicePasswordResult::NotAllowed;
    if (!c->SSH.Connected)
        return tDevicePasswordResult::NotConnected;
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    c->SSH.UserMSG.clear();
    tSSHSender sender(&c->SSH);
    tSetUser account;
    const tDevicePasswordResult r = FromChangeCode(account.WriteOnlineChangePWD(&sender, _old, _new));
    if (r == tDevicePasswordResult::Rejected)
        m_report.DeviceReply = c->SSH.UserMSG;
    // A remembered password that the device no longer takes would only fail the next login.
    const QString user = c->SSH.User;
    if (r == tDevicePasswordResult::Changed && RemembersPassword(c->UserStorage, user))
        RememberPassword(*c, user, _new);
    return r;
}

tPasswordResetResult tProjectSession::ResetDevicePassword(const QString& _user)
{
    if (m_busy)
        return tPasswordResetResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tPasswordResetResult::NoProject;
    if (!Allowed(*c, tSessionOperation::ResetDevicePassword))
        return tPasswordResetResult::NotAllowed;
    if (!c->SSH.Connected)
        return tPasswordResetResult::NotConnected;
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    tSSHSender sender(&c->SSH);
    tSetUser account;
    switch (account.WriteOnlineNoPWHash(&sender, _user)) {
    case cRemoveHashDone:
        return tPasswordResetResult::Reset;
    case cRemoveHashRefused:
        return tPasswordResetResult::Refused;
    default:
        return tPasswordResetResult::NotPossible;
    }
}
