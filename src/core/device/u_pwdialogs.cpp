/*
 * Runs the device's password dialogs over a tSSHFunc session, with one sent line and one reply per
 * step. Each reply is checked for the prompt the next step needs. Both public functions go back
 * with Rollback, then enter "config" and "auth <user>" through EnterAuthBlock. Progress is shown
 * through a tProgressScope, which hides it again on every return. They return 1 on success and a
 * negative number for the step that failed.
 */
#include "device/u_pwdialogs.h"

#include "device/u_sshfunc.h"

namespace {

// One exchange; returns the reply text (empty when none came).
QString Ask(tSSHFunc* _onl, const QString& _line, bool _secret)
{
    // This is set on every call, so a plain exchange that follows a secret one is logged again.
    _onl->NoCommandLog = _secret;
    // A failed send yields an empty reply, which fails every prompt check of the callers.
    if (_onl->Send(_line) != 1)
        return QString();
    _onl->Receive();
    return _onl->LastReplyText();
}

struct tProgressScope
{
    tProgressScope(tSSHFunc* _onl, int _max, const char* _unit) : onl(_onl)
    {
        if (onl->Progress.Show)
            onl->Progress.Show(_max, QString::fromLatin1(kTextOnlineConfiguration),
                               QString::fromLatin1(_unit));
    }
    ~tProgressScope()
    {
        if (onl->Progress.Hide)
            onl->Progress.Hide();
    }
    void Step(int _pos) const
    {
        if (onl->Progress.Update)
            onl->Progress.Update(_pos);
    }
    tSSHFunc* onl;
};

bool EnterAuthBlock(tSSHFunc* _onl, const QString& _user, const tProgressScope& _progress)
{
    if (_onl->Rollback() != 1)
        return false;
    Ask(_onl, QStringLiteral("config"), false);
    if (!_onl->LastReturnValid)
        return false;
    _progress.Step(1);
    Ask(_onl, QStringLiteral("auth ") + _user, false);
    if (!_onl->LastReturnValid)
        return false;
    _progress.Step(2);
    return true;
}

} // namespace

// The return codes: -1 for bad arguments or no auth block, -2 for no old-password prompt, -3 when
// the old password is not taken, -4 for an unknown reply to the new one, -5 when the change is not
// confirmed, and -6 when the new password is rejected.
int DeviceChangePassword(tSSHFunc* _onl, const QString& _old, const QString& _new)
{
    if (!_onl || _old.isEmpty() || _new.isEmpty() || !_onl->Connected)
        return -1;
    const tProgressScope progress(_onl, 6, kTextChangingDevicePassword);
    if (!EnterAuthBlock(_onl, _onl->User, progress))
        return -1;
    if (!Ask(_onl, QStringLiteral("chpasswd"), false).contains(QLatin1String("Old password:")))
        return -2;
    progress.Step(3);
    if (!Ask(_onl, _old, true).contains(QLatin1String("New password:")))
        return -3;
    progress.Step(4);
    const QString reply = Ask(_onl, _new, true);
    if (reply.contains(QLatin1String("Re-enter new password:"))) {
        progress.Step(5);
        return Ask(_onl, _new, true).contains(QLatin1String("passwd: password changed.")) ? 1 : -5;
    }
    if (reply.contains(QLatin1String("Bad password:"))) {
        progress.Step(5);
        // UserMSG keeps the device's reason for the rejection.
        _onl->UserMSG = reply;
        // The device asks again; empty answers run its retries out and bring the prompt back.
        for (int i = 0; i < 4; ++i)
            Ask(_onl, QString(), true);
        return -6;
    }
    return -4;
}

int DeviceRemovePasswordHash(tSSHFunc* _onl, const QString& _user)
{
    if (!_onl || _user.isEmpty() || !_onl->Connected)
        return -1;
    const tProgressScope progress(_onl, 2, kTextResetToDefaultPassword);
    if (!EnterAuthBlock(_onl, _user, progress))
        return -1;
    Ask(_onl, QStringLiteral("no pw-hash"), false);
    return _onl->LastReturnValid ? 1 : -2;
}
