#pragma once
// Result codes of TfrmContainer::UpLoadSettingsToDevice (declared in store/u_container.h): the
// changes-only configuration of a project sent over its session by the sending loop of
// settings/u_writeonline.h. The line building (PrepareUpLoadSettings) clears every Differ flag and
// brings the device's copy up to date; when the sending does not finish, RestoreAfterFailure puts
// back every area of the copy that has an unconfirmed line and compares again, so Differ shows
// what the device may lack.

enum : int
{
    cUploadDone = 1,           // every line sent and accepted
    cUploadDonePartial = 2,    // the same, but areas this user may not write differ
    cUploadNothingPartial = 3, // no lines, and areas this user may not write differ
    cUploadNothingSent = -1,   // no such project, not connected, no prompt or "config" refused
    cUploadStopped = -2,       // a line was rejected or not answered, or the user cancelled
    cUploadConfigDamaged = -3  // the project was opened with defaults because its settings.cfg
                               // could not be read (tContainer::ConfigDamaged): nothing sent, the
                               // device's copy and the flags untouched
};
