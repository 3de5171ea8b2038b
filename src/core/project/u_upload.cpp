// The sending of an upload: the lines PrepareUpLoadSettings built, through the one sending loop
// every online write uses.
#include "project/u_upload.h"

#include "settings/u_changes.h"
#include "settings/u_writeonline.h"
#include "store/u_container.h"

int PrepareUpLoadSettings(TfrmContainer& _store, const QString& _name, tSettings& _settings,
                          tSettings& _onlsettings, tUploadLines& _out)
{
    if (_store.GetContainerIdxByName(_name) < 0)
        return -1;
    _store.RefreshUserKeys(_store.ProjectsPath(), _name, _settings);
    PrepareUpload(_settings, _onlsettings, _out);
    return 1;
}

int UpLoadSettingsToDevice(TfrmContainer& _store, const QString& _name, tSettings& _settings,
                           tSettings& _onlsettings, ISettingsSender* _onl, tSendReport* _report)
{
    const int idx = _store.GetContainerIdxByName(_name);
    tSendReport report;
    // Defaults taken for an unreadable configuration must never replace the device's configuration,
    // whatever the menus offer.
    if (_store.IsConfigDamaged(idx)) {
        if (_report)
            *_report = report;
        return cUploadConfigDamaged;
    }
    tUploadLines up;
    if (PrepareUpLoadSettings(_store, _name, _settings, _onlsettings, up) != 1) {
        if (_report)
            *_report = report;
        return cUploadNothingSent;
    }
    if (up.Lines.isEmpty()) {
        report.Result = up.ResultWithoutLines();
        if (_report)
            *_report = report;
        return report.Result;
    }
    // A new progress display: an earlier Cancel does not stop this upload.
    _store.CancelCreating = false;
    report =
        SendConfigLines(_onl, up.Lines, SessionSendHooks(_onl, [&_store] { return _store.CancelCreating; }));
    if (_report)
        *_report = report;
    if (report.Result == cWriteOnlineOK)
        return up.ResultWhenSent();
    // Nothing sent (FirstUnconfirmed 0) or stopped part-way: the copy keeps only the areas whose
    // lines were all accepted, and Differ is set again where the project and the copy differ.
    up.RestoreAfterFailure(_settings.System, _onlsettings.System, report.FirstUnconfirmed);
    return report.Result == cWriteOnlineNothingSent ? cUploadNothingSent : cUploadStopped;
}
