#pragma once
// The online write: command lines sent in the device's configuration mode over the project's
// session, one line and its reply at a time. One sending loop serves every area (through the area
// table) and the upload. A line the device rejects or does not answer stops the write, the last
// line included; the device's copy then gets the area back as it was before the write, so the next
// comparison shows what the device may lack. Details in docs/change-detection.md.

#include "settings/u_change_areas.h"
#include "settings/u_sender.h"

#include <QString>
#include <QStringList>
#include <functional>

// Result codes of WriteOnline (never 0).
enum : int
{
    cWriteOnlineOK = 1,           // every line sent and accepted
    cWriteOnlineNothingSent = -1, // nothing to send, not connected, no prompt, or "config" refused
    cWriteOnlineStopped = -2      // a line was rejected or not answered, or the user cancelled
};

// Asked after each accepted line (not after the last): true stops the write. In the program it
// reads the store's CancelCreating, which the progress window's Cancel button sets.
using tCancelCheck = std::function<bool()>;

// The progress and cancel hooks of one sending loop. All may be empty.
struct tSendHooks
{
    std::function<void(int _max)> Show;
    std::function<void(int _position)> Update; // lines done so far
    std::function<void()> Hide;
    tCancelCheck Cancelled;
};

// How a sending loop ended; nothing is sent after the failing exchange.
struct tSendReport
{
    int Result = cWriteOnlineNothingSent;
    // The first line the device did not confirm: the number of lines when all were accepted, 0
    // when nothing was sent.
    int FirstUnconfirmed = 0;
    bool Cancelled = false;
    // Nothing was sent because a line holds a character the configuration text cannot hold
    // (CheckConfigText); FailedCommand is that line.
    bool Unencodable = false;
    // The line that was rejected or not answered (without its CR; "config" when that failed), the
    // device's error text for it (empty when no reply came) and its other output lines.
    QString FailedCommand;
    QString Error;
    QStringList Response;
};

// The loop: Rollback, "config", then every line except a lone blank, each waiting for its reply.
// 1 all accepted; -1 not connected, no prompt or "config" refused, or a line that cannot be sent as
// it is (Unencodable; nothing sent); -2 stopped after a rejected or unanswered line or a cancel
// before the last line.
tSendReport SendConfigLines(ISettingsSender* _onl, const QStringList& _lines, const tSendHooks& _hooks);

// The session's progress hooks (Show with the keys "SSH.Uploading" / "SSH.DataSets") and _cancel.
tSendHooks SessionSendHooks(ISettingsSender* _onl, const tCancelCheck& _cancel);

// An area's online write. With _OnlSets (the device's copy) the area's changes against it, which
// bring the copy up to date; without, the area's complete lines. -1 when fewer than two lines come
// out or the session is not connected (offline the copy stays updated, as an apply intends), and
// also when a line cannot be sent as it is (Unencodable: the copy is put back, online or not); then
// the sending loop. When the loop did not finish (-1 or -2), the area of the device's copy is put
// back as it was before, so it claims nothing the device may not hold. _report receives the details.
int WriteOnline(const tChangeArea& _area, tSetSystem& _system, ISettingsSender* _onl, tSettings* _OnlSets,
                const tCancelCheck& _cancel = {}, tSendReport* _report = nullptr);
// The same for the area named as in ChangeAreas() ("NAT.SimpleNAT"); -1 for an unknown name.
int WriteOnline(const QString& _areaName, tSetSystem& _system, ISettingsSender* _onl, tSettings* _OnlSets,
                const tCancelCheck& _cancel = {}, tSendReport* _report = nullptr);
