// Opening (unlocking), creating and deleting projects.
#include "diagnostics/u_diag.h"
#include "io/u_privatefiles.h"
#include "io/u_textfile.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "store/u_random.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QStringList kPublicKeyAuth{QLatin1String(tKeyStorage::AuthPublicKey)};
const QStringList kPasswordAuth{QLatin1String(tKeyStorage::AuthPassword)};

} // namespace

int TfrmContainer::OpenContainer(const QString& _name, const QString& _password, const QString& _user)
{
    const int idx = GetContainerIdxByName(_name);
    if (idx < 0)
        return cOpenNotListed;
    tProjectRecord& c = *Container[idx];
    const QString folder = ContainerPath(_name);
    // Storages changed by edits that were never saved (a crash, a close answered with "No") go back
    // to what the saved settings describe before anyone logs in with them. A failure leaves the
    // copies for the next opening; the project still opens, and the caller tells what happened.
    c.StorageRecovery = RecoverHeldUserStorages(idx);
    // A folder left half-made is never opened as if whole: its defaults would be saved over it.
    c.MissingParts = MissingProjectParts(folder);
    c.State = c.MissingParts.isEmpty() ? tProjectState::Whole : tProjectState::Incomplete;
    if (c.State != tProjectState::Whole)
        return cOpenIncomplete;

    tKeyStorage& store = c.UserStorage;
    const int state = store.Open(folder + QLatin1Char('/') + _user, _password);
    // A user without a storage folder does not exist in this project: never open it for him.
    if (state == tKeyStorage::Missing)
        return cOpenNoUser;
    // Found without the password: never reported as a wrong one.
    if (state == tKeyStorage::Damaged)
        return cOpenStorageDamaged;

    if (_user != QLatin1String("factoryreset")) {
        for (const QString& key : store.KeyNames()) {
            const int r = store.UnlockKey(key);
            if (r == tKeyStorage::WrongPassword)
                return cOpenWrongPassword;
            if (r == tKeyStorage::Damaged)
                return cOpenStorageDamaged;
            if (r != tKeyStorage::Ok)
                return cOpenKeyLocked;
        }
    }

    QList<tKeyStorageUser> users;
    const int ur = store.Users(users);
    if (ur != tKeyStorage::Ok)
        return cOpenUsersUnreadable;
    for (const tKeyStorageUser& u : users)
        if (u.Name.isEmpty())
            return cOpenNoUser;
    if (!users.isEmpty() && !users.first().ExtraData.isEmpty())
        c.SettingsStorage.Open(folder + QStringLiteral("/settings"), users.first().ExtraData);

    RefreshUserKeys(m_projectsPath, _name, c.Settings);
    c.Settings.System.LiveSettings.user = _user;

    // Taken before the files are read: a change in between makes the next save ask, never vanish.
    c.DiskStamp = ProjectFilesStamp(_name);
    // An unreadable configuration leaves the defaults in memory; the flag keeps them from replacing
    // the project's configuration on the device or on disk until the user decides.
    const int cfg = LoadSettingsFromFile(m_projectsPath, _name, c.Settings, QStringLiteral("settings.cfg"));
    c.ConfigDamaged = cfg != cLoadDone;
    c.ConfigDamagedCopy.clear();
    if (cfg == cLoadDamaged)
        c.ConfigDamagedCopy = folder + QStringLiteral("/settings.cfg.damaged");
    else if (cfg != cLoadDone)
        c.ConfigDamagedCopy = folder + QStringLiteral("/settings.cfg");
    // The keys on disk win over what settings.cfg carried.
    RefreshUserKeys(m_projectsPath, _name, c.Settings);
    LoadLocalSettingsFromFile(m_projectsPath, _name, c.Settings, QStringLiteral("local.cfg"));
    LoadInfoFromFile(m_projectsPath, _name, c.Diag, QStringLiteral("info.cfg"));
    LoadDiagFromFile(m_projectsPath, _name, c.Diag, QStringLiteral("diag.cfg"));
    LoadMessageFromFile(m_projectsPath, _name, c.Messages, QStringLiteral("msg.txt"));
    return cOpenDone;
}

int TfrmContainer::AddContainer(const QString& _path, const QString& _name, const QString& _description,
                                const QString& _adminpw, const QString& _viewerpw, const QString& _operpw,
                                const QString& _factpw, const TCB_deviceMessage& _devicemessage)
{
    m_projectsPath = _path;
    const QString folder = _path + QLatin1Char('/') + _name;
    if (_name.isEmpty())
        return -3;
    // What was there before stays; what this call makes goes again when it does not finish.
    const bool folderExisted = QFileInfo::exists(folder);
    QStringList existedBefore;
    if (folderExisted)
        existedBefore =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Creating over another project would replace its keys, which nothing could bring back.
    for (const char* part : {"name.cnt", "admin", "operator", "viewer", "factoryreset", "settings"})
        if (existedBefore.contains(QLatin1String(part)))
            return -3;
    const bool listedBefore = GetContainerIdxByName(_name) >= 0;
    auto undo = [&]() {
        const int at = GetContainerIdxByName(_name);
        if (!listedBefore && at >= 0) {
            Container.removeAt(at);
            ContainerCount = int(Container.size());
        }
        if (!folderExisted) {
            QDir(folder).removeRecursively();
            return;
        }
        QDir dir(folder);
        for (const QString& entry :
             dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (!existedBefore.contains(entry)) {
                if (QFileInfo(dir.filePath(entry)).isDir() && !QFileInfo(dir.filePath(entry)).isSymLink())
                    QDir(dir.filePath(entry)).removeRecursively();
                else
                    dir.remove(entry);
            }
    };
    if (!MakePrivatePath(folder)) {
        undo();
        return -3;
    }
    if (FileParamWrite(folder + QStringLiteral("/name.cnt"), _name) < 0 ||
        (!listedBefore && !AddToList(_path, _name, _devicemessage))) {
        undo();
        return -3;
    }
    tProjectRecord& c = *Container[GetContainerIdxByName(_name)];

    //% "Creating Project"
    ShowProgress(0, 100, 0, qtTrId("frmContainer.IDS_1"), QString());

    tSetSystem& s = c.Settings.System;
    SetDefaultDeviceAreas(s);
    s.Device.Name.value = _name;
    s.Device.Description.value = _description;
    s.LocalSettings.ConnectSets.SetDefault();
    s.LocalSettings.Wizard.SetDefault();
    tSetUsers& u = s.Users.values;
    u.admin.authmethod.value = _adminpw.isEmpty() ? QStringLiteral("pw") : QStringLiteral("key");
    u.viewer.authmethod.value = _viewerpw.isEmpty() ? QStringLiteral("pw") : QStringLiteral("key");
    u.operator_.authmethod.value = _operpw.isEmpty() ? QStringLiteral("pw") : QStringLiteral("key");
    c.Diag.System.Options.SetNewProjectValues();

    QString settingsPw = RandomPassword(20);
    if (settingsPw.isEmpty()) {
        HideProgress();
        undo();
        return -2;
    }
    UpdateProgress(10);

    auto fail = [this, &settingsPw, &undo]() {
        settingsPw.fill(QLatin1Char('0'));
        HideProgress();
        undo();
        return -2;
    };
    struct Step
    {
        const char* user;
        const QString* pw;
        bool key;
        bool always;
        int progress;
    };
    const Step steps[] = {{"admin", &_adminpw, true, true, 25},
                          {"operator", &_operpw, true, false, 50},
                          {"viewer", &_viewerpw, true, false, 75},
                          {"factoryreset", &_factpw, false, true, 100}};
    for (const Step& st : steps) {
        if (CancelCreating)
            return fail();
        if (!st.always && st.pw->isEmpty())
            continue;
        if (!CreaterUserStorage(_path, _name, QLatin1String(st.user), *st.pw, settingsPw,
                                st.key ? kPublicKeyAuth : kPasswordAuth))
            return fail();
        if (st.progress < 100)
            UpdateProgress(st.progress);
        if (CancelCreating)
            return fail();
    }
    if (!CreaterUserStorage(_path, _name, QStringLiteral("settings"), settingsPw, QString(), kPublicKeyAuth))
        return fail();
    UpdateProgress(100);
    // Protect the first settings.cfg right away instead of leaving it plain until the next save.
    c.SettingsStorage.Open(folder + QStringLiteral("/settings"), settingsPw);
    settingsPw.fill(QLatin1Char('0'));
    HideProgress();

    if (SaveSettingsToFile(_path, _name, c.Settings) != 1 || SaveDiagToFile(_path, _name, c.Diag) != 1) {
        c.SettingsStorage.SetPath(QString());
        undo();
        return -4;
    }
    // Not open yet: the caller opens it with a user and password.
    c.SettingsStorage.SetPath(QString());
    return 1;
}

int TfrmContainer::DeleteContainer(const QString& _path, const QString& _name, const QString& _description)
{
    Q_UNUSED(_description);
    const QString folder = _path + QLatin1Char('/') + _name;
    if (_name.isEmpty() || !QDir(folder).exists())
        return 1;
    // The storages kept for unsaved edits go with the project (this process's lock first).
    if (const int idx = GetContainerIdxByName(_name);
        idx >= 0 && QDir::cleanPath(_path) == QDir::cleanPath(m_projectsPath)) {
        Container[idx]->HeldUserStorages.clear();
        Container[idx]->HeldLock.reset();
    }
    QDir(folder + QLatin1Char('/') + QLatin1String(cHeldFolderName)).removeRecursively();
    QDir dir(folder);
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(f);
    // The key-storage folders go the way a storage is deleted: their files, then the folder.
    for (const char* sub : {"admin", "operator", "viewer", "factoryreset", "settings"})
        DeleteUserStorage(_path, _name, QLatin1String(sub));
    // Only one level deep: a folder that still holds anything else stays.
    QDir().rmdir(folder);
    return 1;
}
