/*
 * Works out where the program keeps its data, then creates and locks down the sub-folders beneath
 * it. ResolveDataFolder picks the main folder, FromMain derives the five sub-folder paths from it,
 * and CreateDataFolders and TightenDataFolders work only on those paths, so FromMain comes first.
 */
#include "store/u_datafolder.h"

#include "io/u_privatefiles.h"

#include <QDir>
#include <QStandardPaths>

tDataFolders tDataFolders::FromMain(const QString& _main)
{
    tDataFolders f;
    // cleanPath drops a trailing slash, so "/data/" gives "/data/projects" without a doubled
    // slash.
    f.Main = QDir::cleanPath(_main);
    f.Projects = f.Main + QStringLiteral("/projects");
    f.Updates = f.Main + QStringLiteral("/updates");
    f.Settings = f.Main + QStringLiteral("/settings");
    f.Drivers = f.Main + QStringLiteral("/drivers");
    f.Events = f.Main + QStringLiteral("/events");
    return f;
}

QString ResolveDataFolder(const QStringList& _args)
{
    for (int i = 0; i < _args.size(); ++i) {
        const QString& a = _args.at(i);
        // A final "--data-dir" with no value is skipped and the search goes on to the environment
        // variable.
        if (a == QLatin1String("--data-dir") && i + 1 < _args.size())
            return QDir(_args.at(i + 1)).absolutePath();
        if (a.startsWith(QLatin1String("--data-dir=")))
            return QDir(a.mid(11)).absolutePath();
    }
    const QString env = qEnvironmentVariable("KXMANAGER_DATA");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zqkorvexmanager");
}

QStringList CreateDataFolders(const tDataFolders& _folders, bool* _settingsExisted)
{
    // Checked before the loop, which would otherwise create the folder first.
    if (_settingsExisted)
        *_settingsExisted = QDir(_folders.Settings).exists();
    QStringList failed;
    for (const QString& path : {_folders.Main, _folders.Updates, _folders.Events, _folders.Projects,
                                _folders.Settings, _folders.Drivers}) {
        if (!QDir(path).exists() && !MakePrivatePath(path))
            failed << path;
    }
    return failed;
}

tTightenReport TightenDataFolders(const tDataFolders& _folders)
{
    tTightenReport report = TightenPrivateTree(_folders.Main, false);
    for (const QString& path :
         {_folders.Updates, _folders.Events, _folders.Projects, _folders.Settings, _folders.Drivers})
        MergeTightenReport(report, TightenPrivateTree(path));
    return report;
}

bool HasBetaFlag(const QStringList& _args)
{
    return _args.contains(QStringLiteral("/Beta"));
}
