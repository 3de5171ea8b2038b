// The files of a project: the protected configurations, local.cfg and the key refresh.
#include "crypto/u_crypto.h"
#include "io/u_privatefiles.h"
#include "io/u_textfile.h"
#include "settings/u_changes.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "store/u_projectlock.h"
#include "store/u_protectedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Another program writing the project now: this write waits for nothing and is refused. A lock
// file that cannot be made (read-only projects folder) is left to the write itself to fail.
bool LockedElsewhere(tProjectLock& _lock, const QString& _mainpath, const QString& _name)
{
    return _lock.Acquire(_mainpath, _name) == tProjectLockResult::HeldElsewhere;
}

QString ProjectFile(const QString& _mainpath, const QString& _name, const QString& _fname)
{
    return _mainpath + QLatin1Char('/') + _name + QLatin1Char('/') + _fname;
}

// The storage a protected file of the project is written with; null where plain text is allowed,
// which is only where the project has no settings key storage at all. _refused: the project has
// one, but the given object is not set to it.
tKeyStorage* StorageForWrite(const QString& _mainpath, const QString& _name, tKeyStorage* _store,
                             bool& _refused)
{
    _refused = false;
    if (_store && !_store->Path().isEmpty())
        return _store;
    _refused = QFileInfo(ProjectFile(_mainpath, _name, QStringLiteral("settings"))).isDir();
    return nullptr;
}

void ClearChangedFlags(tSetSystem& _s)
{
    for (const tChangeArea& a : ChangeAreas())
        a.Status(_s).Changed = false;
}

} // namespace

void TfrmContainer::RefreshUserKeys(const QString& _mainpath, const QString& _name,
                                    tSettings& _settings) const
{
    for (const char* u : ContainerUsers) {
        const QString user = QLatin1String(u);
        const QString pub =
            ProjectFile(_mainpath, _name, user + QLatin1Char('/') + user + QStringLiteral(".pub"));
        if (!QFileInfo::exists(pub))
            continue;
        if (tSetUser* rec = _settings.System.Users.values.Find(user))
            rec->key.value = FileParamRead(pub);
    }
}

int TfrmContainer::SaveSettingsToList(const QString& _mainpath, const QString& _name, QStringList& _list,
                                      tSettings* _compare, tSettings& _settings, bool _changesOnly)
{
    RefreshUserKeys(_mainpath, _name, _settings);
    if (!_changesOnly)
        return WriteSettingsToList(_settings, _list) == tConfigTextResult::Ok ? 1 : cSaveUnencodable;
    WriteChangesOnlyToList(_settings, _compare, _list);
    if (CheckConfigText(_list) == tConfigTextResult::Ok)
        return 1;
    _list.clear();
    return cSaveUnencodable;
}

tProjectRecord* TfrmContainer::OwnRecord(const QString& _mainpath, const QString& _name,
                                         const tSettings& _settings) const
{
    if (QDir::cleanPath(_mainpath) != QDir::cleanPath(m_projectsPath))
        return nullptr;
    const int idx = GetContainerIdxByName(_name);
    return idx >= 0 && &Container.at(idx)->Settings == &_settings ? Container.at(idx).get() : nullptr;
}

QByteArray TfrmContainer::ProjectFilesStamp(const QString& _name) const
{
    QByteArray bytes;
    ReadFileBytes(ProjectFile(m_projectsPath, _name, QStringLiteral("settings.cfg")), bytes);
    return kxcrypto::Sha256(bytes);
}

int TfrmContainer::SaveSettingsToFile(const QString& _mainpath, const QString& _name, tSettings& _settings)
{
    tProjectLock lock;
    if (LockedElsewhere(lock, _mainpath, _name))
        return cSaveLocked;
    const bool ownProject = QDir::cleanPath(_mainpath) == QDir::cleanPath(m_projectsPath);
    const int idx = ownProject ? GetContainerIdxByName(_name) : -1;
    // The opened project's files changed behind its back (kxctl import-config, a second kxmanager):
    // writing now would drop that change without a word. Checked under the lock.
    tProjectRecord* record = OwnRecord(_mainpath, _name, _settings);
    if (record && !record->DiskStamp.isEmpty() && record->DiskStamp != ProjectFilesStamp(_name))
        return cSaveChangedOnDisk;
    bool refused = false;
    tKeyStorage* store = StorageForWrite(_mainpath, _name, _settings.SettingsStore, refused);
    if (refused)
        return cSaveNoSettingsKey;
    // Both texts are built before either file is touched: a value that cannot be written leaves
    // both files as they were.
    QStringList lines;
    QStringList local;
    if (SaveSettingsToList(_mainpath, _name, lines, nullptr, _settings, false) != 1 ||
        SaveLocalSettingsToList(_settings.System.LocalSettings, local) != tConfigTextResult::Ok)
        return cSaveUnencodable;
    // Storages held for unsaved edits learn which settings.cfg completes this save before it is
    // replaced, so a crash before they are dropped cannot undo the save at the next opening.
    const auto markHeld = [this, idx](const QByteArray& _file) {
        return MarkHeldStoragesSaved(idx, _file);
    };
    switch (WriteProtectedFile(ProjectFile(_mainpath, _name, QStringLiteral("settings.cfg")), lines, store, 0,
                               markHeld)) {
    case tProtectedWrite::Protected:
    case tProtectedWrite::Plain:
        break;
    case tProtectedWrite::NoKey:
        return -2;
    case tProtectedWrite::Failed:
        return -1;
    }
    if (!WriteTextFile(ProjectFile(_mainpath, _name, QStringLiteral("local.cfg")), local))
        return -1;
    if (record)
        record->DiskStamp = ProjectFilesStamp(_name);
    // Saved: no area holds unsaved edits any more. The wizard's flag belongs to local.cfg saves.
    ClearChangedFlags(_settings.System);
    // The saved users belong to the key storages as they are now: a discard goes back no further.
    if (ownProject)
        DropHeldUserStorages(idx);
    return 1;
}

int TfrmContainer::SaveLocalSettingsToFile(const QString& _mainpath, const QString& _name,
                                           tSettings& _settings)
{
    tProjectLock lock;
    if (LockedElsewhere(lock, _mainpath, _name))
        return cSaveLocked;
    QStringList local;
    if (SaveLocalSettingsToList(_settings.System.LocalSettings, local) != tConfigTextResult::Ok)
        return cSaveUnencodable;
    if (!WriteTextFile(ProjectFile(_mainpath, _name, QStringLiteral("local.cfg")), local))
        return -1;
    _settings.System.LocalSettings.Wizard.Status.Changed = false;
    return 1;
}

TfrmContainer::tOnlineFileResult TfrmContainer::WriteOnlineSettingsFile(const QString& _mainpath,
                                                                        const QString& _name,
                                                                        const QStringList& _lines)
{
    const int idx = GetContainerIdxByName(_name);
    if (idx < 0)
        return ofFailed;
    tProjectLock lock;
    if (LockedElsewhere(lock, _mainpath, _name))
        return ofLocked;
    bool refused = false;
    tKeyStorage* store = StorageForWrite(_mainpath, _name, &Container.at(idx)->SettingsStorage, refused);
    if (refused)
        return ofNoSettingsKey;
    switch (WriteProtectedFile(ProjectFile(_mainpath, _name, QStringLiteral("online.cfg")), _lines, store)) {
    case tProtectedWrite::Protected:
        return ofProtected;
    case tProtectedWrite::Plain:
        return ofPlain;
    case tProtectedWrite::NoKey:
        return ofNoSettingsKey;
    case tProtectedWrite::Failed:
        break;
    }
    return ofFailed;
}

namespace {

int TakeSettings(tProtectedRead _read, const QString& _path, const QStringList& _lines, tSettings& _settings)
{
    if (_read == tProtectedRead::Missing)
        return cLoadMissing;
    if (_read == tProtectedRead::Damaged || _read == tProtectedRead::Locked) {
        // Cut, altered, forged, another project's, or not readable with the key at hand. Keep it
        // aside before the defaults are taken, so the next save cannot destroy what is left of it.
        const QString aside = _path + QStringLiteral(".damaged");
        CopyPrivateFile(_path, aside);
        ReadSettingsFromList(QStringList(), _settings);
        return cLoadDamaged;
    }
    ReadSettingsFromList(_lines, _settings);
    return cLoadDone;
}

} // namespace

int TfrmContainer::LoadSettingsFromFile(const QString& _mainpath, const QString& _name, tSettings& _settings,
                                        const QString& _fname)
{
    const QString path =
        (_mainpath.isEmpty() || _name.isEmpty()) ? _fname : ProjectFile(_mainpath, _name, _fname);
    QStringList lines;
    const tProtectedRead read = ReadProtectedFile(path, lines, _settings.SettingsStore);
    return TakeSettings(read, path, lines, _settings);
}

int TfrmContainer::LoadSettingsFromWrittenLines(const QString& _mainpath, const QString& _name,
                                                const QStringList& _lines, tSettings& _settings,
                                                const QString& _fname)
{
    QStringList lines;
    const tProtectedRead read = ProtectedReadBack(_lines, _settings.SettingsStore, lines);
    return TakeSettings(read, ProjectFile(_mainpath, _name, _fname), lines, _settings);
}

int TfrmContainer::LoadLocalSettingsFromFile(const QString& _mainpath, const QString& _name,
                                             tSettings& _settings, const QString& _fname)
{
    QStringList lines;
    if (!ReadTextFile(ProjectFile(_mainpath, _name, _fname), lines))
        return -1;
    ReadLocalSettingsFromList(lines, _settings.System.LocalSettings);
    return 1;
}
