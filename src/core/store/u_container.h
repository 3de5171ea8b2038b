#pragma once
// The project store: the list of projects found in the projects folder, the program settings
// and the state of the progress window.

#include "diagnostics/u_diag.h"
#include "io/u_devicemessage.h"
#include "settings/u_changes.h"
#include "settings/u_settings.h"
#include "store/u_importexport.h"
#include "store/u_keystorage.h"
#include "store/u_prgsettings.h"
#include "store/u_progress.h"
#include "store/u_saveresults.h"

#include <QList>
#include <QLockFile>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Whether a project folder holds what opening it needs: name.cnt with a name, the admin key storage
// (admin/keystorage.kxs), the settings key storage (settings/keystorage.kxs) and settings.cfg.
// A folder that lacks any of them (a creation cut short by a crash) is listed as Incomplete and
// never opened.
enum class tProjectState
{
    Whole,
    Incomplete
};

// OpenContainer's results. The project layer turns them into its typed result (tOpenResult,
// project/u_projectsession.h); nothing above the store compares these numbers.
constexpr int cOpenDone = 1;
constexpr int cOpenNotListed = -1;
constexpr int cOpenKeyLocked = -2;     // a key of the user's storage stays locked
constexpr int cOpenWrongPassword = -3; // unlocking failed
constexpr int cOpenNoUser = -4;        // a user entry without a name, or no storage for the user at all
constexpr int cOpenUsersUnreadable = -5;
// The user's key storage is damaged (cut or altered storage file, or a key file that differs from
// its record): the password was not tested or is not the fault.
constexpr int cOpenStorageDamaged = -6;
// The project folder is not whole (see tProjectState).
constexpr int cOpenIncomplete = -7;
// SaveSettingsToFile's result when the project's settings key storage cannot be used: nothing
// written, never plain text.
constexpr int cSaveNoSettingsKey = -2;
// The file writes' result while another program holds the project's write lock
// (store/u_projectlock.h): nothing was written.
constexpr int cSaveLocked = -3;
// SaveSettingsToFile's result when settings.cfg of the opened project was changed by another program
// (kxctl, a second kxmanager) since this one read or wrote it: nothing written.
constexpr int cSaveChangedOnDisk = -4;
// A value holds a character the configuration text cannot hold (settings/u_settings_core.h,
// CheckConfigText): nothing written, the files stay as they were.
constexpr int cSaveUnencodable = -5;

// LoadSettingsFromFile's results.
constexpr int cLoadDone = 1;
constexpr int cLoadMissing = -1;
constexpr int cLoadDamaged = -2;
// CheckContainerUserPW's result for a damaged storage, whatever the password.
constexpr int cUserPWDamaged = -2;

// The folder inside a project folder that keeps the held user storages on disk too (one folder per
// user with the storage's files, or "<user>.absent"), so that a crash or a close without saving
// cannot leave the storages changed behind the saved settings; "owner.lock" in it names the process
// whose unsaved edits they belong to. Never part of an exported project.
constexpr const char* cHeldFolderName = ".held";
// The folder inside a project folder that keeps the device history (history/u_history.h); an export
// may leave it out.
constexpr const char* cHistoryFolderName = "history";

// What opening a project did with user storages changed by edits that were never saved.
enum class tRecoverStoragesResult
{
    NothingKept,   // no storage was held, in memory or on disk
    Discarded,     // this program's own held storages written back: it dropped those edits
    Restored,      // the copies of an earlier run (a crash, a close without saving) are back; .held is gone
    KeptElsewhere, // another running program owns the copies: nothing touched
    WriteFailed,   // a storage could not be written back; the copies stay for the next attempt
    NoProject
};

// A user key storage as it was before the first unsaved edit changed it: its folder file by file
// (docs/keystorage.md), or that it did not exist. A discard puts it back; a save forgets it.
struct tHeldUserStorage
{
    bool Existed = false;
    QMap<QString, QByteArray> Files; // file name in the folder -> its bytes
    // The storage was the opened user's (tProjectRecord::UserStorage): its password then, so the
    // storage can be opened again once its files are back.
    bool WasOpen = false;
    QString OpenPassword;
};

// One project in memory as the store keeps it: files, key storages and settings. Only Name and
// State are known until the project is opened. The project layer derives its project (tContainer,
// project/u_container_record.h, which adds the device connection) and installs a factory
// (SetRecordFactory), so every record of the list is one of those.
struct tProjectRecord
{
    QString Name;
    tProjectState State = tProjectState::Whole;
    // The parts an incomplete project folder lacks, as paths inside it ("settings/keystorage.kxs").
    QStringList MissingParts;
    // Set by OpenContainer when settings.cfg could not be read and the defaults were taken: what is
    // in memory is not the project's configuration, so it must not reach the device (no upload, no
    // "discard all") until the user saves deliberately (SaveProject) or imports a configuration.
    bool ConfigDamaged = false;
    // Where the unreadable configuration lies (the copy kept aside, or settings.cfg itself when it
    // could not be read at all).
    QString ConfigDamagedCopy;
    TCB_deviceMessage DeviceMessage;
    // The opened user's key storage (the connection logs in with its key and password).
    tKeyStorage UserStorage;
    // The settings key storage; Settings and OnlineSettings both point at it.
    tKeyStorage SettingsStorage;
    tSettings Settings;
    tSettings OnlineSettings;
    tDiag Diag;
    tDiagMessages Messages;
    // The user storages changed since the project was last saved, as they were before (by user).
    QMap<QString, tHeldUserStorage> HeldUserStorages;
    // <project>/.held/owner.lock while HeldUserStorages is not empty: the kept copies on disk are
    // this process's; another process leaves them alone.
    std::unique_ptr<QLockFile> HeldLock;
    // What the last opening did with storages changed by unsaved edits (RecoverHeldUserStorages).
    tRecoverStoragesResult StorageRecovery = tRecoverStoragesResult::NothingKept;
    // settings.cfg as this program last read (opening) or wrote it (TfrmContainer::ProjectFilesStamp);
    // empty while the project is not open. A save of Settings that finds another file refuses rather
    // than overwrite another program's change unseen.
    QByteArray DiskStamp;

    tProjectRecord()
    {
        Settings.SettingsStore = &SettingsStorage;
        OnlineSettings.SettingsStore = &SettingsStorage;
    }
    virtual ~tProjectRecord() = default;
    tProjectRecord(const tProjectRecord&) = delete;
    tProjectRecord& operator=(const tProjectRecord&) = delete;
};

// The project users, in the order they are always listed.
extern const char* const ContainerUsers[4];

class TfrmContainer;

// Makes the record of the project in _folder; _devicemessage is the event log's entry point.
using tProjectRecordFactory = std::function<std::shared_ptr<tProjectRecord>(
    TfrmContainer& _store, const QString& _folder, const TCB_deviceMessage& _devicemessage)>;

class TfrmContainer : public QObject
{
    Q_OBJECT
public:
    explicit TfrmContainer(QObject* _parent = nullptr);
    ~TfrmContainer() override;

    // The factory of every store's records from now on; without one the store makes plain records.
    static void SetRecordFactory(const tProjectRecordFactory& _factory);

    QList<std::shared_ptr<tProjectRecord>> Container;
    int ContainerCount = 0;
    tPRGSettings PrgSettings;
    bool CancelCreating = false;
    bool ShowFormWhileProgress = false;
    QString FProgressToptext;
    QString FProgressText;

    // The folder that holds one folder per project.
    void SetProjectsPath(const QString& _path) { m_projectsPath = _path; }
    QString ProjectsPath() const { return m_projectsPath; }

    // Rebuilds the list from the folders of _mainpath that hold a name.cnt; true when at least one
    // project was added.
    bool LoadContainers(const QString& _mainpath, const TCB_deviceMessage& _devicemessage);
    int GetContainerIdxByName(const QString& _name) const;
    // The record of project _name; null when it is not in the list.
    std::shared_ptr<tProjectRecord> FindRecord(const QString& _name) const;
    // Names of the sub-folders of the projects folder that hold a name.cnt, in file-system order.
    QStringList GetContainerList() const;
    // The parts of tProjectState that the project folder _folder lacks; empty when it is whole.
    static QStringList MissingProjectParts(const QString& _folder);
    // Whether project _idx was opened with defaults because its settings.cfg could not be read.
    bool IsConfigDamaged(int _idx) const;
    QString ContainerPath(const QString& _name) const { return m_projectsPath + QLatin1Char('/') + _name; }

    void SetProgressSink(IProgressSink* _sink) { m_sink = _sink; }
    void ShowProgress(int _type, int _max, int _init, const QString& _toptext, const QString& _progrestext);
    void UpdateProgress(int _value);
    void HideProgress();
    void LoadPRGSettings(const QString& _settingsFolder);
    bool SavePRGSettings(const QString& _settingsFolder) const;

    // ---- opening, creating and deleting projects (u_container_open.cpp) ----
    // cOpenDone, or one of the cOpen… failures above (cOpenIncomplete: State and MissingParts say
    // why). The windows and kxctl open through the session (tProjectSession::Open).
    // Opened with a settings.cfg that could not be read, the result is still 1 and ConfigDamaged is
    // set (IsConfigDamaged); nothing is written to the project until the user decides.
    int OpenContainer(const QString& _name, const QString& _password, const QString& _user);
    // 1 created; -3 folder or list (also: the folder holds a project already); -2 key storage or
    // cancelled; -4 a file could not be saved. Every failure removes what this call created (the
    // files and storages, the folder when it did not exist before, the list entry) and nothing else.
    int AddContainer(const QString& _path, const QString& _name, const QString& _description,
                     const QString& _adminpw, const QString& _viewerpw, const QString& _operpw,
                     const QString& _factpw, const TCB_deviceMessage& _devicemessage);
    int DeleteContainer(const QString& _path, const QString& _name, const QString& _description = QString());
    // Mixed into the generator before each key of AddContainer/CreaterUserStorage; the new-project
    // dialog puts its gathered mouse data here.
    QByteArray KeySeed;

    // The user's Save of project _idx: settings.cfg and local.cfg written, and a configuration that
    // could not be read at opening counts as replaced (ConfigDamaged cleared).
    // The session's save passes it through (store/u_saveresults.h); never Busy here.
    using tSaveProjectResult = tSaveResult;
    // _overwrite: the user has decided that this program's configuration replaces files another
    // program changed (ChangedOnDisk is not checked).
    tSaveProjectResult SaveProject(int _idx, bool _overwrite = false);
    // A digest of what settings.cfg of project _name holds now (a missing file counts as empty);
    // compared with tProjectRecord::DiskStamp.
    QByteArray ProjectFilesStamp(const QString& _name) const;

    // ---- project files (u_container_files.cpp) ----
    // 1 saved; -1 a file could not be written (the previous files stay intact); -2 not saved: the
    // project has a settings key storage (folder settings/) whose key cannot be used (storage
    // missing, locked or damaged, or not opened), and such a project is never written in plain
    // text. cSaveLocked (-3): another program holds the project's write lock (u_projectlock.h).
    // cSaveChangedOnDisk (-4): _settings are the opened project's own and its settings.cfg is no
    // longer the one of its DiskStamp (which a successful save brings up to date).
    // cSaveUnencodable (-5): a value cannot be written as configuration text.
    // With -1 to -5 settings.cfg and local.cfg stay as they were, byte for byte.
    int SaveSettingsToFile(const QString& _mainpath, const QString& _name, tSettings& _settings);
    // local.cfg alone: 1 saved; -1 not written; cSaveLocked and cSaveUnencodable as above.
    int SaveLocalSettingsToFile(const QString& _mainpath, const QString& _name, tSettings& _settings);
    // The configuration text: every area in full, or with _changesOnly the upload lines of the
    // differing areas the session's user may write, against the device's copy _compare (which is
    // brought up to date; see settings/u_changes.h). The users' keys are refreshed first. 1 written;
    // cSaveUnencodable (and _list empty) when a value cannot be written as configuration text.
    int SaveSettingsToList(const QString& _mainpath, const QString& _name, QStringList& _list,
                           tSettings* _compare, tSettings& _settings, bool _changesOnly);
    // online.cfg from the lines the device sent. The values are the store's file codes.
    enum tOnlineFileResult : int
    {
        ofProtected = 1,                      // written protected
        ofPlain = 0,                          // written plain: the project has no settings key storage
        ofFailed = -1,                        // not written (or no such project)
        ofNoSettingsKey = cSaveNoSettingsKey, // not written, as SaveSettingsToFile's
        ofLocked = cSaveLocked                // another program holds the write lock; not written
    };
    tOnlineFileResult WriteOnlineSettingsFile(const QString& _mainpath, const QString& _name,
                                              const QStringList& _lines);
    // Whether online.cfg holds the lines now (protected or plain).
    static bool OnlineFileWritten(tOnlineFileResult _r) { return _r == ofProtected || _r == ofPlain; }
    // cLoadDone, cLoadMissing, cLoadDamaged (defaults taken; the file is kept aside as <file>.damaged).
    // With an empty _mainpath or _name, _fname is the full path.
    int LoadSettingsFromFile(const QString& _mainpath, const QString& _name, tSettings& _settings,
                             const QString& _fname);
    // The same for the file _fname just written from _lines (WriteOnlineSettingsFile), read from
    // _lines: what was just encrypted is not decrypted again.
    int LoadSettingsFromWrittenLines(const QString& _mainpath, const QString& _name,
                                     const QStringList& _lines, tSettings& _settings, const QString& _fname);
    int LoadLocalSettingsFromFile(const QString& _mainpath, const QString& _name, tSettings& _settings,
                                  const QString& _fname);
    // The users' public-key files become their key values.
    void RefreshUserKeys(const QString& _mainpath, const QString& _name, tSettings& _settings) const;

    // ---- project users (u_container_users.cpp) ----
    QStringList GetContainerUserList(const QString& _name) const;
    bool CreaterUserStorage(const QString& _path, const QString& _name, const QString& _user,
                            const QString& _password, const QString& _extradata,
                            const QStringList& _authmethod);
    bool CheckUserStorageExists(const QString& _path, const QString& _name, const QString& _user) const;
    int DeleteUserStorage(const QString& _path, const QString& _name, const QString& _user);
    // 1 the storage opens fully with _password; 0 it does not (wrong password, no such user, no key);
    // cUserPWDamaged the storage is damaged, whatever the password.
    int CheckContainerUserPW(const QString& _name, const QString& _user, const QString& _password) const;
    bool CheckContainerUserPWLocal(int _idx, const QString& _password) const;
    // 1 changed; -1 no such storage; -2 wrong old password or unsuitable storage.
    int SetContainerUserPW(const QString& _name, const QString& _user, const QString& _newpw,
                           const QString& _oldpw);
    // 1 changed; -1 the storage could not be re-protected (it keeps the old password).
    int SetContainerUserPWlocal(int _idx, const QString& _newpw);
    QString GetAuthmethodFromUsername(const QString& _username, const tSettings& _settings) const;

    // ---- user storages kept until the project is saved (u_container_held.cpp) ----
    // The edits of the users area change key storages at once (creating, deleting, re-protecting
    // them); the settings only reach the files at the next save. So that a discard of those edits
    // brings the storages back too, the first change of a storage since the last save holds its
    // state before (HoldUserStorage, called before the change), a discard restores every held
    // storage and a successful SaveProject forgets them. The held state is kept in memory and in
    // <project>/.held (cHeldFolderName), so that opening the project after a crash or a close
    // without saving puts the storages back (RecoverHeldUserStorages).
    enum class tHoldStorageResult
    {
        Held,          // the storage's files (or its absence) are kept now
        AlreadyHeld,   // kept since an earlier change; the earlier state stays
        ReadFailed,    // a file of the folder could not be read; nothing kept
        WriteFailed,   // the copy in .held could not be written; nothing kept
        HeldElsewhere, // another running program keeps copies of this project's storages, or
                       // copies of a crashed one still wait for recovery; nothing kept
        NoProject
    };
    tHoldStorageResult HoldUserStorage(int _idx, const QString& _user);
    // The session passes it through (store/u_saveresults.h); never Busy here.
    using tRestoreStoragesResult = tHeldStoragesResult;
    // _only: just these users' storages (the others stay held); empty: every held one.
    tRestoreStoragesResult RestoreHeldUserStorages(int _idx, const QStringList& _only = {});
    // Whether user _user's storage of project _idx is held.
    bool IsUserStorageHeld(int _idx, const QString& _user) const;
    // What is on disk is the project's from now on (.held goes too when it is this process's).
    void DropHeldUserStorages(int _idx);
    // A save calls this with the bytes of the new settings.cfg just before they replace the file:
    // .held records their digest, and recovery finding settings.cfg equal to it knows that the save
    // was complete and the storages on disk belong to it. True when nothing is held by this process
    // or the record is written; false stops the save.
    bool MarkHeldStoragesSaved(int _idx, const QByteArray& _settingsFile);
    // Called by OpenContainer before the user's storage is opened: the storages held in memory by
    // this process are written back (the caller has asked about saving: opening again drops those
    // edits); otherwise the copies in <project>/.held are, unless their owner is still running.
    // The result of the last opening stays in the record (StorageRecovery).
    using tRecoverStoragesResult = ::tRecoverStoragesResult;
    tRecoverStoragesResult RecoverHeldUserStorages(int _idx);

    // ---- import and export (u_importexport.cpp); result codes in u_importexport.h ----
    // The project folder of _name as one Deflate ZIP archive at _exportname_path, replaced atomically.
    // _withHistory false leaves the device history (cHistoryFolderName) out.
    int ExportContainer(const QString& _exportname_path, const QString& _name, bool _withHistory = true);
    // Unpacks a project archive into a new project folder after checking every entry; the caller
    // reloads the project list (LoadContainers) when it returns icImported.
    int ImportContainer(const QString& _file, QString& _importedName,
                        const tArchiveLimits& _limits = tArchiveLimits());
    // The full configuration text (users' keys refreshed) as a plain text file.
    int ExportConfig(const QString& _mainpath, const QString& _name, tSettings& _settings,
                     const QString& _exportfile);
    // Reads a configuration file into _settings keeping the users area, sets Configured to "yes" and
    // saves the project. The caller copies System to Backup as after any save. Only a user who may
    // change the configuration imports (_settings.System.LiveSettings.user): "admin" every area and
    // clears ConfigDamaged of the project; "operator" only the areas he may change (NAT, packet
    // filter, static routes), keeping the rest and Configured; anyone else is refused.
    int ImportConfig(const QString& _mainpath, const QString& _name, tSettings& _settings,
                     const QString& _importfile);

protected:
    // The record of project _name when _settings are its Settings in this store's projects folder.
    tProjectRecord* OwnRecord(const QString& _mainpath, const QString& _name,
                              const tSettings& _settings) const;
    // Appends a project when its folder exists and the name is not empty.
    bool AddToList(const QString& _path, const QString& _name, const TCB_deviceMessage& _devicemessage);

private:
    QString m_projectsPath;
    IProgressSink* m_sink = nullptr;
    int m_progressMax = 0;
};
