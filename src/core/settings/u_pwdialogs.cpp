/*
 * Runs the two password dialogues with the device as a strict sequence of line exchanges over an
 * ISettingsSender. Each entry point first checks its input and the connection, then opens a
 * progress display that stays up until the function returns. Both reach the user's auth block
 * through EnterAuthBlock. DeviceChangePassword then follows the chpasswd prompts, and each result
 * is chosen only from the text of the reply. DeviceRemovePasswordHash sends a single command.
 */
#include "settings/u_pwdialogs.h"

namespace {

// One exchange; returns the reply text (empty when none came).
QString Ask(ISettingsSender* _onl, const QString& _line, bool _secret, bool* _answered = nullptr)
{
    const tSentLine sent = _onl->SendLine(_line, _secret);
    if (_answered)
        *_answered = sent.Sent && sent.Answered;
    // A line that was not sent gives empty text, so every contains() check on its reply fails, and
    // it counts as not answered.
    return sent.Sent ? sent.Reply : QString();
}

// The constructor shows the progress display and the destructor hides it, so every early return of
// the dialogues closes it too.
struct tProgressScope
{
    tProgressScope(ISettingsSender* _onl, int _max, const char* _unit) : onl(_onl)
    {
        onl->ShowProgress(_max, QString::fromLatin1(kTextOnlineConfiguration), QString::fromLatin1(_unit));
    }
    ~tProgressScope() { onl->HideProgress(); }
    void Step(int _pos) const { onl->UpdateProgress(_pos); }
    ISettingsSender* onl;
};

bool EnterAuthBlock(ISettingsSender* _onl, const QString& _user, const tProgressScope& _progress)
{
    // Rollback first, then "config" and "auth <user>", each of which must be answered. The
    // function stops at the first failure and sends nothing further.
    if (!_onl->Rollback())
        return false;
    bool answered = false;
    Ask(_onl, QStringLiteral("config"), false, &answered);
    if (!answered)
        return false;
    _progress.Step(1);
    Ask(_onl, QStringLiteral("auth ") + _user, false, &answered);
    if (!answered)
        return false;
    _progress.Step(2);
    return true;
}

} // namespace

int DeviceChangePassword(ISettingsSender* _onl, const QString& _old, const QString& _new)
{
    if (!_onl || _old.isEmpty() || _new.isEmpty() || !_onl->IsConnected())
        return cChangePWNotPossible;
    // Progress steps 1 to 5 follow config, auth, chpasswd, the old password and the new one.
    const tProgressScope progress(_onl, 6, kTextChangingDevicePassword);
    // The auth block of the account the session is logged in with, not one chosen by the caller.
    if (!EnterAuthBlock(_onl, _onl->LoginUser(), progress))
        return cChangePWNotPossible;
    if (!Ask(_onl, QStringLiteral("chpasswd"), false).contains(QLatin1String("Old password:")))
        return cChangePWNoOldQuestion;
    progress.Step(3);
    if (!Ask(_onl, _old, true).contains(QLatin1String("New password:")))
        return cChangePWOldWrong;
    progress.Step(4);
    // The reply to the new password picks the branch: a repeat prompt, a rejection, or anything
    // else, which gives cChangePWUnexpected.
    const QString reply = Ask(_onl, _new, true);
    if (reply.contains(QLatin1String("Re-enter new password:"))) {
        progress.Step(5);
        return Ask(_onl, _new, true).contains(QLatin1String("passwd: password changed."))
                   ? cChangePWDone
                   : cChangePWNotRepeated;
    }
    if (reply.contains(QLatin1String("Bad password:"))) {
        progress.Step(5);
        // The device's rejection text goes to the user as it came.
        _onl->SetUserMessage(reply);
        // The device asks again; empty answers run its retries out and bring the prompt back.
        for (int i = 0; i < 4; ++i)
            Ask(_onl, QString(), true);
        return cChangePWRejected;
    }
    return cChangePWUnexpected;
}

int DeviceRemovePasswordHash(ISettingsSender* _onl, const QString& _user)
{
    if (!_onl || _user.isEmpty() || !_onl->IsConnected())
        return cRemoveHashNotPossible;
    // Both progress steps are taken inside EnterAuthBlock.
    const tProgressScope progress(_onl, 2, kTextResetToDefaultPassword);
    if (!EnterAuthBlock(_onl, _user, progress))
        return cRemoveHashNotPossible;
    bool answered = false;
    Ask(_onl, QStringLiteral("no pw-hash"), false, &answered);
    return answered ? cRemoveHashDone : cRemoveHashRefused;
}
