#include "settings/u_writeonline.h"

#include "settings/u_changes.h"

#include <optional>

namespace {

// The progress window's texts while lines are sent (translation ids, as the session's own).
const char* const kSendingTitle = "SSH.Uploading";
const char* const kSendingUnit = "SSH.DataSets";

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
    explicit tBusyScope(ISettingsSender* _onl) : m_onl(_onl), m_before(_onl->SetBusy(true)) {}
    ~tBusyScope() { m_onl->SetBusy(m_before); }
    tBusyScope(const tBusyScope&) = delete;
    tBusyScope& operator=(const tBusyScope&) = delete;

private:
    ISettingsSender* m_onl;
    bool m_before;
};

void NoteFailure(const tSentLine& _sent, const QString& _line, tSendReport& _report)
{
    _report.FailedCommand = _line;
    _report.Error = _sent.Error;
    _report.Response = _sent.Response;
}

// Every line must reach the device exactly as written: no line end of its own, nothing beyond the
// one encoding of files and device lines. Otherwise nothing is sent.
bool AllSendable(const QStringList& _lines, tSendReport& _report)
{
    tConfigTextFault fault;
    if (CheckConfigText(_lines, &fault) == tConfigTextResult::Ok)
        return true;
    _report.Unencodable = true;
    _report.FailedCommand = _lines.at(fault.Line);
    return false;
}

} // namespace

tSendReport SendConfigLines(ISettingsSender* _onl, const QStringList& _lines, const tSendHooks& _hooks)
{
    tSendReport report;
    if (!_onl || !_onl->IsConnected() || !AllSendable(_lines, report))
        return report;
    const int n = static_cast<int>(_lines.size());
    const tProgressScope progress(_hooks, n);
    const tBusyScope busy(_onl);
    if (!_onl->Rollback())
        return report;
    const tSentLine config = _onl->SendLine(QStringLiteral("config"));
    if (!config.Accepted()) {
        NoteFailure(config, QStringLiteral("config"), report);
        return report;
    }
    report.Result = cWriteOnlineStopped;
    for (int i = 0; i < n; ++i) {
        const QString& line = _lines.at(i);
        if (line != QLatin1String(" ")) {
            const tSentLine sent = _onl->SendLine(line);
            _onl->Pump();
            if (!sent.Accepted()) {
                // Rejected or unanswered, wherever it stands: the last line is no exception.
                report.FirstUnconfirmed = i;
                NoteFailure(sent, line, report);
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

tSendHooks SessionSendHooks(ISettingsSender* _onl, const tCancelCheck& _cancel)
{
    tSendHooks hooks;
    hooks.Cancelled = _cancel;
    if (!_onl)
        return hooks;
    hooks.Show = [_onl](int _max) {
        _onl->ShowProgress(_max, QString::fromLatin1(kSendingTitle), QString::fromLatin1(kSendingUnit));
    };
    hooks.Update = [_onl](int _position) {
        _onl->UpdateProgress(_position);
    };
    hooks.Hide = [_onl] {
        _onl->HideProgress();
    };
    return hooks;
}

int WriteOnline(const tChangeArea& _area, tSetSystem& _system, ISettingsSender* _onl, tSettings* _OnlSets,
                const tCancelCheck& _cancel, tSendReport* _report)
{
    std::optional<tAreaSnapshot> before;
    if (_OnlSets)
        before.emplace(_area, _OnlSets->System);
    QStringList lines;
    BuildAreaLines(_area, _system, _OnlSets, lines);
    tSendReport report;
    if (!AllSendable(lines, report)) {
        // The area keeps its difference: the device's copy claims nothing that was not sent.
        if (before)
            before->Restore(_OnlSets->System);
    } else if (lines.size() >= 2 && _onl && _onl->IsConnected()) {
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

int WriteOnline(const QString& _areaName, tSetSystem& _system, ISettingsSender* _onl, tSettings* _OnlSets,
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
