#pragma once
// tContainer: one open project as the project layer sees it, the store's record and its device
// connection. The store makes every record of its list through the factory installed here, so each
// one is a tContainer; the project layer finds them by name.

#include "device/u_sshfunc.h"
#include "store/u_container.h"

#include <memory>

struct tContainer : tProjectRecord
{
    // Declared after the key storage it logs in with (in the base), so it goes first.
    tSSHFunc SSH;

    tContainer();
};

// Makes the store create tContainer records (connection wired to the store's progress window and
// the event log). Installed for every store when the project layer is linked; calling it again is
// harmless.
void InstallProjectRecords();

// The project _name of _store; null when it is not in the list (or not a project of this layer).
std::shared_ptr<tContainer> FindContainer(const TfrmContainer& _store, const QString& _name);
tContainer* ContainerOf(const TfrmContainer& _store, const QString& _name);
tContainer* ContainerOf(const TfrmContainer& _store, int _idx);

// Whether project _name is logged in to its device.
bool IsProjectConnected(const TfrmContainer& _store, const QString& _name);
// Closes project _name's connection, when it has one.
void DisconnectProject(const TfrmContainer& _store, const QString& _name);
