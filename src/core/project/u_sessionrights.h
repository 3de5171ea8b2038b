#pragma once
// Who may do what to a project and its device: one table by the project's current user (the user
// who opened it, LiveSettings.user). The session checks it before anything is sent or saved, the
// main window enables its commands by it, kxctl meets it through the session's results. An area's
// online write goes by the area table instead (UserMayWriteArea), as a user may write some areas.

#include <QString>

// The operations of the session that change the project or the device.
enum class tSessionOperation
{
    Upload,               // the project's settings to the device (also a discard's restoring upload)
    Download,             // the device's settings into the project
    Discard,              // an area back to its snapshot
    WriteFlash,           // "write": the running configuration onto the flash
    Reboot,               // "reboot"
    FactoryReset,         // "reset" and "reboot"
    Firmware,             // a firmware update of the connected device
    ChangeDevicePassword, // the logged-in account's own device password
    ResetDevicePassword   // another account's device password back to the default
};

// Whether the project user _user ("admin", "operator", "viewer", "factoryreset"; compared exactly)
// may carry out _op. Unknown users may do nothing.
bool UserMay(const QString& _user, tSessionOperation _op);
