#pragma once
// The program data folder and its sub-folders.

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

// True when one argument is exactly "/Beta".
bool HasBetaFlag(const QStringList& _args);
