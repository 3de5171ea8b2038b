#pragma once
// Duplicating a project: the copy gets its own name, description, users and keys, and the
// source's device configuration.

#include <QString>

struct tProjectRecord;
class TfrmContainer;

// Copies the configuration of _from into _to: the LAN, WAN and USB configuration levels and the
// status flags of the device area (not the Bridge level, name, description or version); the
// syslog, extra settings, network learning, operation mode, time, network, NAT, packet filter and
// static route areas; the local settings; the change mode and connect mode of the live settings
// (the copy's user and connection state are its own); the device option words of the diagnostic
// data. Users and keys stay those of _to.
void CopyDuplicatedParts(const tProjectRecord& _from, tProjectRecord& _to);

// After AddContainer made the copy _name: opens it as "admin" with _password, copies the parts of
// project _fromidx into it and saves its settings.cfg, local.cfg and diag.cfg.
// 1 done; -1 no such source or copy; -2 the copy does not open; -3 a file could not be saved.
int DuplicateIntoContainer(TfrmContainer& _store, int _fromidx, const QString& _name,
                           const QString& _password);
