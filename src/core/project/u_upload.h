#pragma once
// UpLoadSettingsToDevice: the changes-only configuration of a project sent over its session by the
// sending loop of settings/u_writeonline.h. The line building (PrepareUpLoadSettings)
// clears every Differ flag and brings the device's copy up to date; when the sending does not
// finish, RestoreAfterFailure puts back every area of the copy that has an unconfirmed line and
// compares again, so Differ shows what the device may lack.

#include <QString>

class ISettingsSender;
class TfrmContainer;
struct tSendReport;
struct tSettings;
struct tUploadLines;

enum : int
{
    cUploadDone = 1,           // every line sent and accepted
    cUploadDonePartial = 2,    // the same, but areas this user may not write differ
    cUploadNothingPartial = 3, // no lines, and areas this user may not write differ
    cUploadNothingSent = -1,   // no such project, not connected, no prompt or "config" refused
    cUploadStopped = -2,       // a line was rejected or not answered, or the user cancelled
    cUploadConfigDamaged = -3  // the project was opened with defaults because its settings.cfg
                               // could not be read (tProjectRecord::ConfigDamaged): nothing sent,
                               // the device's copy and the flags untouched
};

// The line building of an upload of project _name of _store: the users' keys refreshed from their
// files, then PrepareUpload (settings/u_changes.h) against the device's copy. 1 built; -1 no such
// project.
int PrepareUpLoadSettings(TfrmContainer& _store, const QString& _name, tSettings& _settings,
                          tSettings& _onlsettings, tUploadLines& _out);

// Sends the changes-only configuration of project _name of _store over _onl (its session's
// sender), with the store's progress display and Cancel (CancelCreating). The project is looked up
// by name at the call, so a reload of the list cannot send another project's lines. _report
// receives how the sending ended.
int UpLoadSettingsToDevice(TfrmContainer& _store, const QString& _name, tSettings& _settings,
                           tSettings& _onlsettings, ISettingsSender* _onl, tSendReport* _report = nullptr);
