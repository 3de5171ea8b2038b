/*
 * Fills a freshly added project with another project's device configuration and writes it to disk.
 * DuplicateIntoContainer checks both indexes, opens the copy, lets CopyDuplicatedParts overwrite
 * chosen areas of the copy's record, then saves settings, local settings and diagnostic data in
 * that order, stopping at the first save that fails.
 */
#include "store/u_duplicate.h"

#include "store/u_container.h"

void CopyDuplicatedParts(const tProjectRecord& _from, tProjectRecord& _to)
{
    const tSetSystem& f = _from.Settings.System;
    tSetSystem& t = _to.Settings.System;

    t.Device.CFGLevelLAN = f.Device.CFGLevelLAN;
    t.Device.CFGLevelWAN = f.Device.CFGLevelWAN;
    t.Device.CFGLevelUSB = f.Device.CFGLevelUSB;
    t.Device.Status = f.Device.Status;

    t.Syslog = f.Syslog;
    t.ExtraSets = f.ExtraSets;
    t.NetCap = f.NetCap;
    t.Mode = f.Mode;
    t.Time = f.Time;
    t.Network = f.Network;
    t.NAT = f.NAT;
    t.Packetfilter = f.Packetfilter;
    t.Staticroutes = f.Staticroutes;
    t.LocalSettings = f.LocalSettings;
    // A connected source must not make the copy look connected, nor lend it its user.
    t.LiveSettings.changemode = f.LiveSettings.changemode;
    t.LiveSettings.connectmode = f.LiveSettings.connectmode;

    _to.Diag.System.Options = _from.Diag.System.Options;
}

int DuplicateIntoContainer(TfrmContainer& _store, int _fromidx, const QString& _name,
                           const QString& _password)
{
    const int toidx = _store.GetContainerIdxByName(_name);
    // A negative toidx means _name names no project; toidx == _fromidx refuses copying a project
    // onto itself.
    if (_fromidx < 0 || _fromidx >= _store.Container.size() || toidx < 0 || toidx == _fromidx)
        return -1;
    if (_store.OpenContainer(_name, _password, QStringLiteral("admin")) != cOpenDone)
        return -2;
    // The record is taken only after OpenContainer succeeded, so the parts are copied into the
    // opened copy.
    tProjectRecord& to = *_store.Container[toidx];
    CopyDuplicatedParts(*_store.Container[_fromidx], to);
    const QString path = _store.ProjectsPath();
    // Each save must return 1; a failure leaves the later files unsaved.
    if (_store.SaveSettingsToFile(path, _name, to.Settings) != 1)
        return -3;
    if (_store.SaveLocalSettingsToFile(path, _name, to.Settings) != 1)
        return -3;
    if (SaveDiagToFile(path, _name, to.Diag) != 1)
        return -3;
    return 1;
}
