#pragma once
// Project archives (.kxp) and configuration files: the result codes of the four operations of
// TfrmContainer (declared in u_container.h) and the check of an archive entry's path.
// The archive format and the checks are described in docs/project-archive.md.

#include <QString>

// ExportContainer(_exportname_path, _name)
enum tExportContainerResult : int
{
    ecExported = 1,
    ecNoProject = -1,   // the project folder is missing or holds no file
    ecWriteFailed = -2, // a project file cannot be read or the archive cannot be written
                        // (an existing archive of that name stays intact)
};

// ImportContainer(_file, _importedName). Every failure leaves the projects folder as it was: no
// project folder and no staging folder `tmp` stay behind.
enum tImportContainerResult : int
{
    icImported = 1,       // _importedName holds the new project; reload the project list
    icFileMissing = -1,   // the chosen file does not exist: end silently
    icNotAProject = -2,   // a readable archive without name.cnt, or an empty one
    icAlreadyExists = -3, // _importedName holds the name; nothing was changed
    icBrokenArchive = -4, // not a ZIP archive, truncated, CRC or data error, encrypted entry,
                          // or entries that contradict each other (a file used as a folder)
    icUnsafeEntry = -5,   // an entry would land outside the project folder (absolute path,
                          // "..", drive letter, backslash escape), a symbolic link or device
                          // entry, or two entries with the same path
    icTooLarge = -6,      // more entries or more data than tArchiveLimits allows
    icInvalidName = -7,   // name.cnt holds no valid project name; _importedName holds it
    icCannotWrite = -8,   // the projects folder cannot be written (or is not set)
};
// The main window shows for icNotAProject, icBrokenArchive, icUnsafeEntry, icTooLarge and
// icInvalidName the message that the file is corrupted or not a project file of this application.

// ExportConfig(_mainpath, _name, _settings, _exportfile)
enum tExportConfigResult : int
{
    ecfgExported = 1,
    ecfgWriteFailed = -1, // the file cannot be written (an existing file stays intact)
    ecfgUnencodable = -2, // a value cannot be written as configuration text: nothing written
};

// ImportConfig(_mainpath, _name, _settings, _importfile)
enum tImportConfigResult : int
{
    icfgImported = 1,
    icfgFileMissing = -1, // the chosen file does not exist: end silently
    icfgNotAConfig = -2,  // binary content: neither plain text nor a protected file of this
                          // project (e.g. a protected file of another project); nothing changed
    icfgSaveFailed = -3,  // the imported configuration could not be saved to the project (when a
                          // value cannot be written as text, the project is left as it was)
    icfgNotPermitted = -4 // the project's user may not change the configuration (only "admin" and
                          // "operator" may; see ImportConfig); nothing changed
};

// Bounds of what an import may unpack, so that a crafted archive cannot fill the disk.
struct tArchiveLimits
{
    quint64 MaxTotalBytes = quint64(512) * 1024 * 1024;
    qint64 MaxEntries = 10000;
};

// The path of an archive entry inside the project folder with "/" separators in _path ("\" counts as
// a separator too; empty and "." parts are dropped, so "./" gives the folder itself, an empty path).
// false when the entry could reach outside the folder: an absolute path, a ".." part, a drive letter
// or any ":", a control character, an overlong name.
bool SafeArchivePath(const QString& _entry, QString& _path);
