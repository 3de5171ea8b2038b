/*
 * Keeps the list of projects found under a projects folder and drives a progress display through
 * an optional sink. LoadContainers scans each subfolder that holds a name.cnt and registers the
 * project under the name read from that file. It then marks the project Whole or Incomplete by
 * which files MissingProjectParts finds absent. Records come from a replaceable factory shared by
 * every container. SaveProject maps the save function's codes to its own results and clears the
 * damaged-configuration state on success. ShowProgress stores the texts that later UpdateProgress
 * calls reuse, so it must come first.
 */
#include "store/u_container.h"

#include "store/u_projectname.h"

#include <QDir>
#include <QFileInfo>

QString ProgressLabel(const QString& _toptext, int _position, int _max, const QString& _progrestext)
{
    // Read as a sentence ("Connecting - Step 1 of 3"); the unit names one step of the work.
    if (_progrestext.isEmpty())
        //% "%1 - %2 of %3"
        return qtTrId("frmContainer.IDS_2").arg(_toptext).arg(_position).arg(_max);
    //% "%1 - %2 %3 of %4"
    return qtTrId("frmContainer.IDS_3").arg(_toptext, _progrestext).arg(_position).arg(_max);
}

namespace {

tProjectRecordFactory& RecordFactory()
{
    // One factory serves the whole process; while it is empty, AddToList creates plain records.
    static tProjectRecordFactory factory;
    return factory;
}

} // namespace

TfrmContainer::TfrmContainer(QObject* _parent) : QObject(_parent) {}

void TfrmContainer::SetRecordFactory(const tProjectRecordFactory& _factory)
{
    RecordFactory() = _factory;
}

TfrmContainer::~TfrmContainer() = default;

bool TfrmContainer::AddToList(const QString& _path, const QString& _name,
                              const TCB_deviceMessage& _devicemessage)
{
    // The project folder must exist as _path/_name; an empty name would point at _path itself, so
    // it is refused first.
    if (_name.isEmpty() || !QDir(_path + QLatin1Char('/') + _name).exists())
        return false;
    const tProjectRecordFactory& factory = RecordFactory();
    std::shared_ptr<tProjectRecord> c = factory
                                            ? factory(*this, _path + QLatin1Char('/') + _name, _devicemessage)
                                            : std::make_shared<tProjectRecord>();
    c->Name = _name;
    c->DeviceMessage = _devicemessage;
    Container.append(c);
    // ContainerCount is kept equal to the list size after each append.
    ContainerCount = int(Container.size());
    return true;
}

bool TfrmContainer::LoadContainers(const QString& _mainpath, const TCB_deviceMessage& _devicemessage)
{
    m_projectsPath = _mainpath;
    Container.clear();
    ContainerCount = 0;
    bool any = false;
    const QDir dir(_mainpath);
    // Unsorted, so the order of the records follows the file system listing.
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        const QString cnt = dir.filePath(sub + QStringLiteral("/name.cnt"));
        if (!QFileInfo::exists(cnt))
            continue;
        // The name inside name.cnt is the project's name; its files are looked for under it.
        const QString name = ReadContainerNameFile(cnt);
        // The folder that is checked is the one named inside name.cnt, not the scanned subfolder,
        // so a subfolder whose name file names a missing folder is skipped.
        if (!AddToList(_mainpath, name, _devicemessage))
            continue;
        any = true;
        tProjectRecord& c = *Container.last();
        c.MissingParts = MissingProjectParts(_mainpath + QLatin1Char('/') + name);
        // The parts are looked up under the name's folder, the same one AddToList checked.
        c.State = c.MissingParts.isEmpty() ? tProjectState::Whole : tProjectState::Incomplete;
    }
    return any;
}

QStringList TfrmContainer::MissingProjectParts(const QString& _folder)
{
    QStringList missing;
    const QString cnt = _folder + QStringLiteral("/name.cnt");
    // A name.cnt that exists but reads as empty counts as missing too.
    if (!QFileInfo(cnt).isFile() || ReadContainerNameFile(cnt).isEmpty())
        missing << QStringLiteral("name.cnt");
    // Checks for admin/ and settings/, each followed by the key storage file name.
    for (const char* storage : {"admin", "settings"}) {
        const QString file =
            QLatin1String(storage) + QLatin1Char('/') + QLatin1String(tKeyStorage::StorageFileName);
        if (!QFileInfo(_folder + QLatin1Char('/') + file).isFile())
            missing << file;
    }
    if (!QFileInfo(_folder + QStringLiteral("/settings.cfg")).isFile())
        missing << QStringLiteral("settings.cfg");
    return missing;
}

bool TfrmContainer::IsConfigDamaged(int _idx) const
{
    // An index out of range reports undamaged instead of failing.
    return _idx >= 0 && _idx < Container.size() && Container.at(_idx)->ConfigDamaged;
}

TfrmContainer::tSaveProjectResult TfrmContainer::SaveProject(int _idx, bool _overwrite)
{
    if (_idx < 0 || _idx >= Container.size())
        return tSaveProjectResult::NoProject;
    tProjectRecord& c = *Container[_idx];
    // The files as they are now count as seen: this save replaces them.
    if (_overwrite)
        c.DiskStamp = ProjectFilesStamp(c.Name);
    const int r = SaveSettingsToFile(m_projectsPath, c.Name, c.Settings);
    if (r == cSaveNoSettingsKey)
        return tSaveProjectResult::NoSettingsKey;
    if (r == cSaveLocked)
        return tSaveProjectResult::Locked;
    if (r == cSaveChangedOnDisk)
        return tSaveProjectResult::ChangedOnDisk;
    if (r == cSaveUnencodable)
        return tSaveProjectResult::Unencodable;
    // Every code other than the ones above and 1 counts as a failed write, and the damaged state
    // is left as it was.
    if (r != 1)
        return tSaveProjectResult::WriteFailed;
    // The user chose to keep what is in memory: from now on it is the project's configuration.
    c.ConfigDamaged = false;
    c.ConfigDamagedCopy.clear();
    return tSaveProjectResult::Saved;
}

int TfrmContainer::GetContainerIdxByName(const QString& _name) const
{
    for (int i = 0; i < Container.size(); ++i)
        if (Container.at(i)->Name == _name)
            return i;
    return -1;
}

std::shared_ptr<tProjectRecord> TfrmContainer::FindRecord(const QString& _name) const
{
    const int idx = GetContainerIdxByName(_name);
    // The pointer shares the record with Container, so changes made through it show in the list.
    return idx < 0 ? nullptr : Container.at(idx);
}

// Returns subfolder names, not the names inside name.cnt, so they can differ from the records'
// Name.
QStringList TfrmContainer::GetContainerList() const
{
    QStringList names;
    const QDir dir(m_projectsPath);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
        if (QFileInfo::exists(dir.filePath(sub + QStringLiteral("/name.cnt"))))
            names << sub;
    return names;
}

void TfrmContainer::ShowProgress(int _type, int _max, int _init, const QString& _toptext,
                                 const QString& _progrestext)
{
    Q_UNUSED(_type);
    // The maximum and both texts are kept because UpdateProgress receives only the new position.
    m_progressMax = _max;
    FProgressToptext = _toptext;
    FProgressText = _progrestext;
    // Each new progress display starts with the cancel flag reset, so an earlier Cancel does not
    // stop the next task.
    CancelCreating = false;
    ShowFormWhileProgress = true;
    if (m_sink) {
        m_sink->ProgressShown(_toptext, ProgressLabel(_toptext, _init, _max, _progrestext), _max, _init);
        // Events are processed so the sink can show the display before the caller continues its
        // work.
        m_sink->ProcessEvents();
    }
}

void TfrmContainer::UpdateProgress(int _value)
{
    if (m_sink) {
        m_sink->ProgressUpdated(ProgressLabel(FProgressToptext, _value, m_progressMax, FProgressText),
                                _value);
        // Without a sink, updates are dropped and only ShowProgress and HideProgress change state.
        m_sink->ProcessEvents();
    }
}

void TfrmContainer::HideProgress()
{
    ShowFormWhileProgress = false;
    if (m_sink)
        m_sink->ProgressHidden();
}

void TfrmContainer::LoadPRGSettings(const QString& _settingsFolder)
{
    ::LoadPRGSettings(_settingsFolder, PrgSettings);
}

bool TfrmContainer::SavePRGSettings(const QString& _settingsFolder) const
{
    return ::SavePRGSettings(_settingsFolder, PrgSettings);
}
