// Project archives and configuration files: export, and import with every entry checked before
// anything reaches a project folder.
#include "store/u_importexport.h"

#include "io/u_atomicfile.h"
#include "io/u_privatefiles.h"
#include "io/u_textfile.h"
#include "settings/u_change_areas.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "store/u_projectname.h"
#include "store/u_protectedfile.h"
#include "store/u_zip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

constexpr int kMaxPathChars = 1024;

bool IsControl(QChar _c)
{
    return _c.unicode() < 0x20 || _c.unicode() == 0x7F;
}

// Removes a file, a link (never what it points to) or a whole folder.
bool RemoveTree(const QString& _path)
{
    const QFileInfo fi(_path);
    if (fi.isSymLink() || (fi.exists() && !fi.isDir()))
        return QFile::remove(_path);
    if (!fi.exists())
        return true;
    return QDir(_path).removeRecursively();
}

// The staging folder `tmp` of the projects folder. A project that happens to be called "tmp" (its
// name.cnt holds its folder's name) is never taken for a left-over staging folder: the next free
// "tmpN" is used instead.
QString StagingFolder(const QString& _projects)
{
    for (int i = 0; i < 100; ++i) {
        const QString name = QStringLiteral("tmp") + (i ? QString::number(i) : QString());
        const QString path = _projects + QLatin1Char('/') + name;
        if (ReadContainerNameFile(path + QStringLiteral("/name.cnt")) != name)
            return path;
    }
    return QString();
}

// One entry to unpack, after its checks.
struct tPlannedEntry
{
    qint64 Index = 0;
    QString Path;
    bool IsDir = false;
    quint64 Size = 0;
};

// A path inside .held: the storages kept for one program's unsaved edits belong to that program on
// this computer. Exported they would leak old keys; imported, opening would write them over the
// project's storages.
bool IsHeldPath(const QString& _path)
{
    const QString held = QLatin1String(cHeldFolderName);
    return _path == held || _path.startsWith(held + QLatin1Char('/'));
}

// Every parent folder of a relative path, e.g. "a/b/c" gives "a" and "a/b".
QStringList ParentFolders(const QString& _path)
{
    QStringList out;
    qsizetype pos = 0;
    while ((pos = _path.indexOf(QLatin1Char('/'), pos)) >= 0) {
        out << _path.left(pos);
        ++pos;
    }
    return out;
}

// Checks every entry of the central directory; nothing is written here.
int PlanImport(const tZipReader& _zip, const tArchiveLimits& _limits, QList<tPlannedEntry>& _plan)
{
    _plan.clear();
    const qint64 count = _zip.Count();
    if (count > _limits.MaxEntries)
        return icTooLarge;
    QSet<QString> files;
    QSet<QString> folders;
    quint64 total = 0;
    for (qint64 i = 0; i < count; ++i) {
        tZipEntryInfo e;
        if (!_zip.Entry(i, e))
            return icBrokenArchive;
        if (e.IsSymlink || e.IsSpecial)
            return icUnsafeEntry;
        QString path;
        if (!SafeArchivePath(e.Name, path))
            return icUnsafeEntry;
        if (path.isEmpty()) {
            if (!e.IsDir)
                return icUnsafeEntry; // data without a file name
            continue;                 // the project folder itself ("./")
        }
        if (IsHeldPath(path))
            continue; // left out, not refused: an archive made by hand may carry it

        if (e.Encrypted)
            return icBrokenArchive;
        tPlannedEntry p;
        p.Index = i;
        p.Path = path;
        p.IsDir = e.IsDir;
        p.Size = e.Size;
        if (e.IsDir) {
            folders.insert(path);
        } else {
            // Two entries for one file: which one would win is up to the unpacker, so refuse.
            if (files.contains(path))
                return icUnsafeEntry;
            files.insert(path);
            if (e.Size > _limits.MaxTotalBytes - total)
                return icTooLarge;
            total += e.Size;
        }
        for (const QString& parent : ParentFolders(path))
            folders.insert(parent);
        _plan.append(p);
    }
    for (const QString& f : folders)
        if (files.contains(f))
            return icBrokenArchive; // a file that another entry needs as a folder
    return files.contains(QStringLiteral("name.cnt")) ? icImported : icNotAProject;
}

int MapExtractResult(int _r)
{
    switch (_r) {
    case tZipReader::Ok:
        return icImported;
    case tZipReader::TooLarge:
        return icTooLarge;
    case tZipReader::WriteFailed:
        return icCannotWrite;
    default:
        return icBrokenArchive;
    }
}

int Unpack(const tZipReader& _zip, const QList<tPlannedEntry>& _plan, const QString& _folder)
{
    for (const tPlannedEntry& p : _plan) {
        const QString target = _folder + QLatin1Char('/') + p.Path;
        if (p.IsDir) {
            if (!MakePrivatePath(target))
                return icCannotWrite;
            continue;
        }
        if (!MakePrivatePath(QFileInfo(target).path()))
            return icCannotWrite;
        // The declared size bounds the data: a size field that lies cannot fill the disk.
        const int r = MapExtractResult(_zip.Extract(p.Index, target, p.Size));
        if (r != icImported)
            return r;
    }
    return icImported;
}

// The name in the unpacked name.cnt, read as the single-value file is read but strictly: a zero byte
// anywhere makes it invalid rather than cut short. Line ends and blanks at its end are not part of
// it (as when the project list reads it).
int ReadImportedName(const QString& _folder, QString& _name)
{
    QByteArray raw;
    if (!ReadFileBytes(_folder + QStringLiteral("/name.cnt"), raw))
        return icNotAProject;
    while (!raw.isEmpty() && QChar::fromLatin1(raw.back()).isSpace())
        raw.chop(1);
    _name = QString::fromLatin1(raw);
    if (raw.isEmpty())
        return icNotAProject;
    if (raw.contains('\0') || CheckContainerName(_name) != cnOk)
        return icInvalidName;
    return icImported;
}

} // namespace

bool SafeArchivePath(const QString& _entry, QString& _path)
{
    _path.clear();
    QString name = _entry;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.size() > kMaxPathChars)
        return false;
    QStringList parts;
    for (const QString& part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        // "..": escapes; ":": a drive letter ("C:") or an alternate data stream.
        if (part == QLatin1String("..") || part.contains(QLatin1Char(':')))
            return false;
        if (std::any_of(part.begin(), part.end(), IsControl))
            return false;
        if (QFile::encodeName(part).size() > cMaxFileNameBytes)
            return false;
        parts << part;
    }
    _path = parts.join(QLatin1Char('/'));
    return true;
}

int TfrmContainer::ExportContainer(const QString& _exportname_path, const QString& _name, bool _withHistory)
{
    if (_name.isEmpty() || m_projectsPath.isEmpty())
        return ecNoProject;
    const QString folder = ContainerPath(_name);
    if (!QFileInfo(folder).isDir())
        return ecNoProject;
    const QString target = QFileInfo(_exportname_path).absoluteFilePath();

    // Files only (folders come through their files); links are left out so that nothing from
    // outside the project folder travels with it.
    QList<tZipSource> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // An archive saved inside the project folder must not swallow its previous version.
        if (it.fileInfo().absoluteFilePath() == target)
            continue;
        const QString name = root.relativeFilePath(path);
        if (IsHeldPath(name) ||
            (!_withHistory && name.startsWith(QLatin1String(cHistoryFolderName) + QLatin1Char('/'))))
            continue;
        files.append({name, path});
    }
    if (files.isEmpty())
        return ecNoProject;
    std::sort(files.begin(), files.end(),
              [](const tZipSource& _a, const tZipSource& _b) { return _a.Name < _b.Name; });

    QByteArray archive;
    if (!ZipFilesToBuffer(files, archive) || !WriteFileAtomic(target, archive))
        return ecWriteFailed;
    return ecExported;
}

int TfrmContainer::ImportContainer(const QString& _file, QString& _importedName,
                                   const tArchiveLimits& _limits)
{
    _importedName.clear();
    if (!QFileInfo(_file).isFile())
        return icFileMissing;

    tZipReader zip;
    const int opened = zip.Open(_file);
    if (opened == tZipReader::Missing)
        return icFileMissing;
    if (opened != tZipReader::Ok)
        return icBrokenArchive;
    QList<tPlannedEntry> plan;
    const int planned = PlanImport(zip, _limits, plan);
    if (planned != icImported)
        return planned;

    if (m_projectsPath.isEmpty() || !MakePrivatePath(m_projectsPath))
        return icCannotWrite;
    const QString staging = StagingFolder(m_projectsPath);
    if (staging.isEmpty() || !RemoveTree(staging) || !MakePrivateFolder(staging))
        return icCannotWrite;

    // From here on every failure removes the staging folder again.
    auto fail = [&staging](int _code) {
        RemoveTree(staging);
        return _code;
    };
    int r = Unpack(zip, plan, staging);
    if (r != icImported)
        return fail(r);
    zip.Close();
    QString name;
    r = ReadImportedName(staging, name);
    _importedName = name;
    if (r != icImported)
        return fail(r);

    const QString folder = ContainerPath(name);
    const bool inPlace = folder == staging; // a project called "tmp" stays where it was unpacked
    if (GetContainerIdxByName(name) >= 0 ||
        (!inPlace && (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())))
        return fail(icAlreadyExists);
    if (inPlace)
        return icImported;
    // The checked folder becomes the project in one step: a project folder is never half there.
    if (!QDir().rename(staging, folder))
        return fail(icCannotWrite);
    // Not known to be on disk is not imported: the folder goes again.
    if (!SyncFolder(m_projectsPath)) {
        RemoveTree(folder);
        return icCannotWrite;
    }
    return icImported;
}

int TfrmContainer::ExportConfig(const QString& _mainpath, const QString& _name, tSettings& _settings,
                                const QString& _exportfile)
{
    QStringList lines;
    if (SaveSettingsToList(_mainpath, _name, lines, nullptr, _settings, false) != 1)
        return ecfgUnencodable;
    return WriteTextFile(_exportfile, lines) ? ecfgExported : ecfgWriteFailed;
}

int TfrmContainer::ImportConfig(const QString& _mainpath, const QString& _name, tSettings& _settings,
                                const QString& _importfile)
{
    // Who may not change the configuration cannot replace it either, whatever the menu offers.
    const QString user = _settings.System.LiveSettings.user;
    if (user != QLatin1String("admin") && user != QLatin1String("operator"))
        return icfgNotPermitted;
    if (!QFileInfo(_importfile).isFile())
        return icfgFileMissing;
    // Protected files of this project and plain configuration files are both accepted.
    QStringList lines;
    const tProtectedRead read =
        ReadProtectedFile(_importfile, lines, _settings.SettingsStore, tPlainText::Accepted);
    if (read == tProtectedRead::Missing)
        return icfgFileMissing;
    // What could not be decrypted or checked and is not text (another project's protected file, a
    // damaged one, a binary) would reset every area to its defaults: refuse it before anything changes.
    if (read == tProtectedRead::Damaged || read == tProtectedRead::Locked)
        return icfgNotAConfig;

    // A file the project cannot store (a value holding a tab or a C1 control byte between quotes)
    // leaves the project as it was, in memory too; its text is never stored changed.
    const tSetSystem before = _settings.System;
    if (user == QLatin1String("admin")) {
        // Users, their authentication methods and keys never come from an imported file.
        const tSetUserVals users = _settings.System.Users;
        ReadSettingsFromList(lines, _settings);
        _settings.System.Users = users;
        _settings.System.ExtraSets.Configured.value = tExtraSetsYesNo::GetFromBool(true);
    } else {
        // The operator changes only the areas he may write to the device; the others stay as they
        // are, so his import cannot change what only the admin may change.
        tSettings imported = _settings;
        ReadSettingsFromList(lines, imported);
        for (const tChangeArea& area : ChangeAreas())
            if (UserMayWriteArea(user, area))
                area.CopyArea(imported.System, _settings.System);
    }
    const int saved = SaveSettingsToFile(_mainpath, _name, _settings);
    if (saved == cSaveUnencodable)
        _settings.System = before;
    if (saved != 1)
        return icfgSaveFailed;
    // Every area replaced: the defaults taken for an unreadable configuration are gone. After the
    // operator's import the areas he may not change still hold them.
    const int idx = GetContainerIdxByName(_name);
    if (user == QLatin1String("admin") && idx >= 0 && &Container.at(idx)->Settings == &_settings) {
        Container.at(idx)->ConfigDamaged = false;
        Container.at(idx)->ConfigDamagedCopy.clear();
    }
    return icfgImported;
}
