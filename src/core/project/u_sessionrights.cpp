#include "project/u_sessionrights.h"

namespace {

// The rights of the four project users: writers ("admin", "operator") change project and device;
// the reader ("viewer") may take the device's settings and change his own device password; the
// reset user may only reset (and reboot) the device. A reboot changes no setting: every user that
// may be logged in may ask for it, as the window enables it for every connected user.
struct tRight
{
    tSessionOperation Op;
    bool Admin;
    bool Operator;
    bool Viewer;
    bool FactoryReset;
};

constexpr tRight kRights[] = {
    {tSessionOperation::Upload, true, true, false, false},
    {tSessionOperation::Download, true, true, true, false},
    {tSessionOperation::Discard, true, true, false, false},
    {tSessionOperation::WriteFlash, true, true, false, false},
    {tSessionOperation::Reboot, true, true, true, true},
    {tSessionOperation::FactoryReset, true, false, false, true},
    {tSessionOperation::Firmware, true, true, false, false},
    {tSessionOperation::ChangeDevicePassword, true, true, true, false},
    {tSessionOperation::ResetDevicePassword, true, false, false, false},
};

} // namespace

bool UserMay(const QString& _user, tSessionOperation _op)
{
    for (const tRight& r : kRights) {
        if (r.Op != _op)
            continue;
        if (_user == QLatin1String("admin"))
            return r.Admin;
        if (_user == QLatin1String("operator"))
            return r.Operator;
        if (_user == QLatin1String("viewer"))
            return r.Viewer;
        if (_user == QLatin1String("factoryreset"))
            return r.FactoryReset;
        return false;
    }
    return false;
}
