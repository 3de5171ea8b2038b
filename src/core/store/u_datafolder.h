#pragma once
// The program data folder and its sub-folders.

#include "io/u_privatefiles.h"

#include <QString>
#include <QStringList>

struct tDataFolders
{
    QString Main;
    QString Projects;
    QString Updates;
    QString Settings;
    QString Drivers;
    QString Events;

    static tDataFolders FromMain(const QString& _main);
};

// "--data-dir DIR" (or "--data-dir=DIR") wins, then the environment variable KXMANAGER_DATA, then
// "zqkorvexmanager" in the user's data location.
QString ResolveDataFolder(const QStringList& _args);

// Creates the missing folders in the order main, updates, events, projects, settings, drivers.
// Returns the full paths that could not be created; _settingsExisted tells whether the settings
// folder was there before.
QStringList CreateDataFolders(const tDataFolders& _folders, bool* _settingsExisted = nullptr);

// Takes group and other rights from the data folder itself and from everything in its sub-folders
// (files 0600, folders 0700 at most), as the program creates them. The data folder's other entries
// are left alone: --data-dir may point at a folder that holds other things too.
tTightenReport TightenDataFolders(const tDataFolders& _folders);

// True when one argument is exactly "/Beta".
bool HasBetaFlag(const QStringList& _args);
