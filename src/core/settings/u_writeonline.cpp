#include "settings/u_writeonline.h"

#include "device/u_sshfunc.h"
#include "settings/u_changes.h"

#include <optional>

namespace {

// The progress display for the lifetime of one loop; hidden on every way out.
class tProgressScope
{
public:
    tProgressScope(const tSendHooks& _hooks, int _max) : m_hooks(_hooks)
    {
        if (m_hooks.Show)
            m_hooks.Show(_max);
    }
    ~tProgressScope()
    {
        if (m_hooks.Hide)
            m_hooks.Hide();
    }
    tProgressScope(const tProgressScope&) = delete;
    tProgressScope& operator=(const tProgressScope&) = delete;
    void Step(int _position) const
    {
        if (m_hooks.Update)
            m_hooks.Update(_position);
    }

private:
    const tSendHooks& m_hooks;
};

// Keeps periodic readers (the diagnostic pages) off the session while the loop runs: the waits let
// the interface process its events, timers included.
class tBusyScope
{
public:
    explicit tBusyScope(bool& _flag) : m_flag(_flag), m_before(_flag) { m_flag = true; }
    ~tBusyScope() { m_flag = m_before; }
    tBusyScope(const tBusyScope&) = delete;
    tBusyScope& operator=(const tBusyScope&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

// One line and its reply; true when the device accepted it.
bool Exchange(tSSHFunc* _onl, const QString& _line)
{
    if (_onl->Send(_line) != 1)
        return false;
    _onl->Receive();
    return _onl->LastReturnValid && _onl->LastError.isEmpty();
}

void NoteFailure(const tSSHFunc* _onl, const QString& _line, tSendReport& _report)
{
    _report.FailedCommand = _line;
    _report.Error = _onl->LastError;
    _report.Response = _onl->LastResponse;
}

} // namespace

tSendReport SendConfigLines(tSSHFunc* _onl, const QStringList& _lines, const tSendHooks& _hooks)
{
    tSendReport report;
    if (!_onl || !_onl->Connected)
        return report;
    const int n = static_cast<int>(_lines.size());
    const tProgressScope progress(_hooks, n);
    const tBusyScope busy(_onl->CommInProcess);
    if (_onl->Rollback() != 1)
        return report;
    if (!Exchange(_onl, QStringLiteral("config"))) {
        NoteFailure(_onl, QStringLiteral("config"), report);
        return report;
    }
    report.Result = cWriteOnlineStopped;
    for (int i = 0; i < n; ++i) {
        const QString& line = _lines.at(i);
        if (line != QLatin1String(" ")) {
            const bool accepted = Exchange(_onl, line);
            if (_onl->Pump)
                _onl->Pump();
            if (!accepted) {
                // Rejected or unanswered, wherever it stands: the last line is no exception.
                report.FirstUnconfirmed = i;
                NoteFailure(_onl, line, report);
                return report;
            }
        }
        progress.Step(i + 1);
        if (i + 1 < n && _hooks.Cancelled && _hooks.Cancelled()) {
            report.FirstUnconfirmed = i + 1;
            report.Cancelled = true;
            return report;
        }
    }
    report.FirstUnconfirmed = n;
    report.Result = cWriteOnlineOK;
    return report;
}

tSendHooks SessionSendHooks(tSSHFunc* _onl, const tCancelCheck& _cancel)
{
    tSendHooks hooks;
    hooks.Cancelled = _cancel;
    if (!_onl)
        return hooks;
    const tSSHProgress& p = _onl->Progress;
    if (p.Show)
        hooks.Show = [show = p.Show](int _max) {
            show(_max, QString::fromLatin1(kTextUploading), QString::fromLatin1(kTextDataSets));
        };
    hooks.Update = p.Update;
    hooks.Hide = p.Hide;
    return hooks;
}

int WriteOnline(const tChangeArea& _area, tSetSystem& _system, tSSHFunc* _onl, tSettings* _OnlSets,
                const tCancelCheck& _cancel, tSendReport* _report)
{
    std::optional<tAreaSnapshot> before;
    if (_OnlSets)
        before.emplace(_area, _OnlSets->System);
    QStringList lines;
    BuildAreaLines(_area, _system, _OnlSets, lines);
    tSendReport report;
    if (lines.size() >= 2 && _onl && _onl->Connected) {
        report = SendConfigLines(_onl, lines, SessionSendHooks(_onl, _cancel));
        // Not finished: the device holds at most part of the lines (nothing for -1), so its copy
        // must not claim them.
        if (report.Result != cWriteOnlineOK && before)
            before->Restore(_OnlSets->System);
    }
    if (_report)
        *_report = report;
    return report.Result;
}

int WriteOnline(const QString& _areaName, tSetSystem& _system, tSSHFunc* _onl, tSettings* _OnlSets,
                const tCancelCheck& _cancel, tSendReport* _report)
{
    const tChangeArea* area = FindChangeArea(_areaName);
    if (!area) {
        if (_report)
            *_report = tSendReport();
        return cWriteOnlineNothingSent;
    }
    return WriteOnline(*area, _system, _onl, _OnlSets, _cancel, _report);
}
