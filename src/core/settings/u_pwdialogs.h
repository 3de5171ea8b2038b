#pragma once
// The two password dialogues with the device (the users area's WriteOnlineChangePWD and
// WriteOnlineNoPWHash delegate here). Passwords go out as secret lines, so the log shows "*****".

#include "settings/u_sender.h"

#include <QString>

inline const char* const kTextOnlineConfiguration = "SSH.OnlineConfiguration";
inline const char* const kTextChangingDevicePassword = "SSH.ChangingDevicePassword";
inline const char* const kTextResetToDefaultPassword = "SSH.ResetToDefaultPassword";

// DeviceChangePassword's results. The numbers are kept: the dialogue's tests and logs name them.
constexpr int cChangePWDone = 1;
constexpr int cChangePWNotPossible = -1; // empty input, not connected, no prompt, "config" or "auth" refused
constexpr int cChangePWNoOldQuestion = -2; // the device did not ask for the old password
constexpr int cChangePWOldWrong = -3;      // the old password was not taken
constexpr int cChangePWUnexpected = -4;    // an unexpected reply to the new password
constexpr int cChangePWNotRepeated = -5;   // the repeated password was not confirmed
constexpr int cChangePWRejected = -6;      // the device rejected the new password (its reply went to
                                           // the sender's user message)
// Changes the password of the account the session is logged in with (cChangePW…).
int DeviceChangePassword(ISettingsSender* _onl, const QString& _old, const QString& _new);

// DeviceRemovePasswordHash's results.
constexpr int cRemoveHashDone = 1;
constexpr int cRemoveHashNotPossible = -1; // not connected, or configuration mode or the block not reached
constexpr int cRemoveHashRefused = -2;     // "no pw-hash" was not answered
// Removes the stored password hash of account _user (cRemoveHash…).
int DeviceRemovePasswordHash(ISettingsSender* _onl, const QString& _user);
