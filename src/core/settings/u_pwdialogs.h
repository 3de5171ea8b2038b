#pragma once
// The two password dialogues with the device (the users area's WriteOnlineChangePWD and
// WriteOnlineNoPWHash delegate here). Passwords go out as secret lines, so the log shows "*****".

#include "settings/u_sender.h"

#include <QString>

inline const char* const kTextOnlineConfiguration = "SSH.OnlineConfiguration";
inline const char* const kTextChangingDevicePassword = "SSH.ChangingDevicePassword";
inline const char* const kTextResetToDefaultPassword = "SSH.ResetToDefaultPassword";

// Changes the password of the account the session is logged in with. 1 changed; -1 not
// possible (empty input, not connected, no prompt, "config" or "auth" refused); -2 no old-password
// question; -3 old password not taken; -4 unexpected reply to the new password; -5 the repeated
// password was not confirmed; -6 the device rejected the new password (its reply went to the
// sender's user message).
int DeviceChangePassword(ISettingsSender* _onl, const QString& _old, const QString& _new);
// Removes the stored password hash of account _user. 1 done; -1 not possible; -2 refused.
int DeviceRemovePasswordHash(ISettingsSender* _onl, const QString& _user);
