#pragma once
// tProjectSession: the operations on one open project that reach its device — go online and
// offline, compare, plan, apply or discard an area, upload, download and maintenance. The main
// window and kxctl both call these; neither talks to the connection for them. Questions go
// through IProjectQuestions, progress through the store's progress sink; nothing is shown here.
//
// The session names its project, it does not hold its list position: every call looks the record
// up by name, so a reload of the project list cannot shift it onto another project, and a project
// that is gone gives NoProject. One busy gate per session: while an operation runs (its waits let
// the pump hook run timers and window events), every further operation returns Busy.
// Confirmations before an operation ("Do you really want to upload?") stay with the caller.
// Every operation that changes the project or the device checks the project's user first
// (u_sessionrights.h) and returns its NotAllowed before anything is sent or saved.
// Details of the last operation (the interface, the rejected line, whether the flash was written)
// are in Report(). docs/project-session.md describes the operations.

#include "history/u_history.h"
#include "project/u_projectquestions.h"
#include "project/u_sessionrights.h"
#include "settings/u_settings.h"
#include "store/u_container.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TfrmContainer;
struct tContainer;

// The two configurations of a project: its own and the device's as last read.
enum class tCopy
{
    Project, // Settings
    Device   // OnlineSettings
};

// The login part of the operations (also the connect-if-needed of upload, download and
// maintenance, whose result is then LoginFailed with this in Report().Login).
enum class tLoginResult
{
    Connected,         // logged in
    AlreadyConnected,  // the project was connected already; nothing tried
    NoAddress,         // the project has no device address for the interface (Report().Interface)
    NoAuthMethod,      // the device user has neither "key" nor "pw" as method
    PasswordCancelled, // the person cancelled the password question
    AuthFailed,        // the device refused the password or key
    Refused,           // the device refused the login with an error line (Report().ErrorKey)
    HostKeyChanged,    // the device shows another host key and it was not trusted
    HostKeyNotPinned,  // the host key cannot be checked or remembered (hostkey.txt); no login
    ConnectFailed      // not reachable or no shell
};

// The connection's Connect code as a login result (cConnectOK gives Connected).
tLoginResult LoginResultFromConnect(int _connectCode);

enum class tGoOnlineResult
{
    Online,           // online; the copies are equal or the chosen transfer made them so
                      // (Report().Choice; StayOnline leaves changemode {conline})
    FactoryResetUser, // logged in as "factoryreset": nothing read, not counted as online
    AlreadyOnline,    // connected already; nothing tried
    NoProject,
    Busy,
    NoAddress, // Report().Interface names the interface
    NoAuthMethod,
    PasswordCancelled,
    AuthFailed,
    Refused,        // Report().ErrorKey
    HostKeyChanged, // Report().KnownHostKey / PresentedHostKey
    HostKeyNotPinned,
    ConnectFailed,
    ReadConfigFailed,  // "show running-config" or online.cfg failed; disconnected
    ReadInfoFailed,    // info.cfg failed; disconnected
    ParseConfigFailed, // online.cfg could not be read back; disconnected
    Cancelled,         // the difference question was cancelled; disconnected
    ChoiceNotAllowed,  // the answer is not a choice the project's user may take; disconnected
    UploadFailed,      // the chosen upload stopped at Report().FailedCommand; disconnected
    UploadCancelled,   // the chosen upload was cancelled; disconnected
    ConfigDamaged,     // the store refuses to upload a project whose settings.cfg is damaged
    SaveFailed         // online with the device's settings, but the project could not be saved
};

// The login part of an operation as going online reports it (Connected gives Online).
tGoOnlineResult GoOnlineResultFromLogin(tLoginResult _login);

enum class tGoOfflineResult
{
    Offline,         // disconnected; the project's settings in memory are kept
    OfflineReloaded, // disconnected; the session was online only, the project was read from its files
    ReloadFailed,    // disconnected, but settings.cfg could not be read back
    NoProject,
    Busy
};

enum class tDownloadResult
{
    NoDifference, // the device holds what the project holds; nothing changed
    NotSaved,     // taken into the project, not saved (the person said no)
    Saved,        // taken into the project and saved
    SaveFailed,   // taken into the project, but saving failed
    ReadConfigFailed,
    ReadInfoFailed, // disconnected
    ParseConfigFailed,
    LoginFailed, // Report().Login
    NotAllowed,  // the project's user may not take the device's settings; nothing read or saved
    NoProject,
    Busy
};

struct tDownloadFlags
{
    bool Silent = false;      // save without asking
    bool Diag = true;         // read info.cfg too
    bool OnlineSetup = false; // keep the project's users, device name and description
};

enum class tUploadResult
{
    Done,           // every differing area sent and accepted
    Partial,        // done except the areas the user may not write (they still differ)
    NothingToSend,  // the device holds the project already
    NothingPartial, // nothing the user may write differs, but other areas do
    Failed,         // a line was rejected or not answered (Report().FailedCommand, DeviceReply);
                    // the device is partly changed; reboot restores its saved state
    Cancelled,      // cancelled part-way; the device is partly changed
    SaveFailed,     // the project could not be saved before the upload; nothing sent
    ReadConfigFailed,
    ReadInfoFailed, // disconnected
    ParseConfigFailed,
    ConfigDamaged, // the store refuses to upload a damaged settings.cfg
    LoginFailed,   // Report().Login
    NotAllowed,    // the project's user may not upload; nothing sent or saved
    OnlineOnly,    // the session works on the device's settings only (they are not the project's);
                   // nothing sent or saved
    NoProject,
    Busy
};

// What an upload is for.
enum class tUploadMode
{
    // The Upload command: the project is saved as the Save button does while online (the device's
    // running configuration onto its flash first, then the files), then sent.
    Project,
    // After every edit was discarded and the project read back from its files: only the saved state
    // goes to the device. Neither the flash nor the files are written before; the flash question
    // comes after, as after every upload.
    RestoreSaved
};

enum class tCompareResult
{
    Equal,
    Different, // Status.Differ marks the areas
    NoProject,
    Busy
};

enum class tApplyResult
{
    Written,       // sent and accepted; both copies agree
    Offline,       // not connected: the device's copy was brought up to date, nothing sent
    NothingToSend, // no line differs
    NotAllowed,    // the project's user may not write this area; nothing changed
    Failed,        // rejected or not answered (Report()); the device's copy keeps the area as before
    UnknownArea,
    NoProject,
    Busy
};

enum class tDiscardResult
{
    Discarded, // the area is back at its snapshot (Settings.Backup)
    UnknownArea,
    NotAllowed, // the project's user may not change the settings; nothing changed
    NoProject,
    Busy
};

enum class tMaintenanceResult
{
    Done,         // flash written; or reset/reboot accepted and the connection closed
    Failed,       // the device did not confirm the command
    RebootFailed, // factory reset: the device took the reset but did not confirm the reboot
    NotConnected, // WriteFlash needs a connection
    LoginFailed,  // Report().Login
    PasswordCancelled,
    NotAllowed, // the project's user may not do this; nothing sent
    NoProject,
    Busy
};

// Downloading the traffic the device learned into the project folder.
enum class tNetDataDownloadResult
{
    Stored,         // the lists replaced what the project held
    Added,          // the lists were added to what the project held (the person said yes)
    NoData,         // the device holds no learned traffic; nothing written
    DownloadFailed, // the device did not deliver the lists; nothing written
    WriteFailed,    // a list file could not be written
    NotConnected,   // the project is not online; nothing tried
    NoProject,
    Busy // another operation, or a command on the connection, is running
};

enum class tNetDataDeleteResult
{
    Deleted,      // the list files are gone and the downloaded lists emptied
    DeleteFailed, // a list file could not be removed
    NoProject,
    Busy
};

// The firmware update of the connected device (UpdateFirmware).
enum class tFirmwareUpdateResult
{
    Done,          // installed; Report().Rebooted when the device was told to reboot and took it
    RebootFailed,  // installed, the reboot was wanted, but the device did not confirm it
    NotConnected,  // the project's device is not connected
    OtherActivity, // a command or a diagnostic refresh runs on the connection; nothing sent
    NoImage,       // no image in the updates folder; nothing sent
    NoServer,      // the file server could not be started (Report().ServerStart); nothing sent
    SourceFailed,  // the device did not take the source URL (configuration mode left again)
    UpdateFailed,  // the device did not confirm the install (Report().DeviceReply)
    NotAllowed,    // the project's user may not update the firmware; nothing sent
    NoProject,
    Busy
};

// How the device fetches the image from this computer.
enum class tFirmwareTransfer
{
    Http, // FWUpdateMethod -1
    Tftp  // FWUpdateMethod 0
};

struct tFirmwareUpdateRequest
{
    QString UpdatesFolder;
    QString LocalAddress; // this computer's address on the adapter toward the device
    tFirmwareTransfer Method = tFirmwareTransfer::Http;
    QList<quint16> HttpPorts; // empty: 443, 22, 8443, then any free port
    quint16 TftpPort = 69;
    // Another activity on the connection (the diagnostic pages' own refresh); asked before and
    // again after the file server started.
    std::function<bool()> OtherActivity;
    // After a confirmed install: reboot now?
    std::function<bool()> AskReboot;
};

// Fetching the diagnostic snapshot ("show diag" into diag.cfg) or the message log ("show
// messages" into msg.txt) and loading it into the project's record.
enum class tDiagRefreshResult
{
    Refreshed,    // the reply was stored and loaded into the project's record
    Failed,       // the device did not deliver it; the file and the record stay as they were
    NotConnected, // the project is not online; nothing sent
    Busy,         // an operation, a command or a login runs on the connection; nothing sent
    NoProject
};

// Changing the device password of the account the session is logged in with (the device's
// "chpasswd" dialogue, docs/device-dialogue.md). Nothing is sent unless connected.
enum class tDevicePasswordResult
{
    Changed,             // the device confirmed the new password
    NotConnected,        // the project is not online; nothing sent
    NoPasswordMode,      // empty input, or configuration mode or the account's block not reached
    OldPasswordNotAsked, // the device did not ask for the old password
    OldPasswordWrong,    // the device did not take the old password
    NotStrongEnough,     // an unexpected reply to the new password
    RepeatNotConfirmed,  // the repeated new password was not confirmed
    Rejected,            // the device refused the new password; its reply is Report().DeviceReply
    NotAllowed,          // the project's user may not change a device password; nothing sent
    NoProject,
    Busy
};

// Forgetting an account's password on the device, so it takes the default again ("no pw-hash").
enum class tPasswordResetResult
{
    Reset,        // the device took it
    NotConnected, // the project is not online; nothing sent
    NotPossible,  // configuration mode or the account's block not reached
    Refused,      // the device did not answer "no pw-hash"
    NotAllowed,   // only the project's "admin" may reset another account's password; nothing sent
    NoProject,
    Busy
};

// Opening the project with a user's key storage (Open): the one open step of the windows and kxctl.
enum class tOpenResult
{
    Opened,          // unlocked and read; Report().StorageRecovery tells what became of storages changed
                     // by unsaved edits, the record's ConfigDamaged whether settings.cfg could be read
    NoProject,       // not in the project list
    Incomplete,      // the folder lacks parts (the record's MissingParts); no storage was tried
    KeyLocked,       // a key of the user's storage stays locked
    WrongPassword,   // the storage does not open with the password
    NoUser,          // the user has no key storage here, or one of its user entries has no name
    UsersUnreadable, // the user entries of the storage cannot be read
    StorageDamaged,  // the storage is cut or altered: the password was not tested
    Busy
};

// Saving the project's configuration (Save): tSaveResult of the store (store/u_saveresults.h).

// Closing the project's connection (CloseConnection).
enum class tCloseResult
{
    Closed, // disconnected (or not connected); the settings in memory stay as they are
    NoProject,
    Busy // an operation runs; the connection stays
};

// Putting back the user key storages changed by edits since the last save (RestoreHeldStorages):
// tHeldStoragesResult of the store (store/u_saveresults.h).

// Taking a snapshot of the history into the project (Restore).
enum class tRestoreResult
{
    Restored,         // every area that differed is the snapshot's now; the project is saved
    Partial,          // the areas the user may write are restored and saved; the others still differ
    NothingToRestore, // the project holds the snapshot's configuration already
    NotAllowed,       // the user may write none of the areas that differ; nothing changed
    UnknownSnapshot,  // no snapshot of that id
    SnapshotMissing,  // its file is gone; nothing changed
    SnapshotDamaged,  // its file does not verify; nothing changed
    HistoryDamaged,   // the history's index cannot be read
    NoKey,            // the settings key cannot be used
    SaveFailed,       // restored in memory, but the project could not be saved
    NoProject,
    Busy
};

// Details of the last operation.
struct tSessionReport
{
    QString Interface; // the interface the login used or lacked an address for
    tLoginResult Login = tLoginResult::ConnectFailed;
    int ConnectCode = 0; // the last Connect's result code (device/u_sshfunc.h)
    int ConnectAttempts = 0;
    QString Host; // where the last Connect went
    QString Port;
    QString ConnectError; // its connection error as the SSH layer tells it ("Connection refused")
    QString ErrorKey;     // message key of the device's refusal
    QString KnownHostKey;
    QString PresentedHostKey;
    QStringList DifferingAreas;
    tDifferChoice Choice = tDifferChoice::Cancel;
    int UploadCode = 0; // the store's UpLoadSettingsToDevice result
    int OpenCode = 0;   // the store's OpenContainer result (cOpen…), for a message that names it
    // What opening did with user storages changed by edits that were never saved.
    tRecoverStoragesResult StorageRecovery = tRecoverStoragesResult::NothingKept;
    QString FailedCommand; // the line the device rejected or left unanswered
    QString DeviceReply;   // the device's error text for it
    bool FlashWritten = false;
    bool Saved = false;
    // Firmware update: what the device was told and what came of it.
    QString UpdateSource; // "http://10.0.0.2:443", "tftp://10.0.0.2"
    QString UpdateImage;  // the file name the device was asked for
    int ServerStart = 0;  // tFileServerStart of the file server, as a number
    bool Rebooted = false;
    // The snapshot the operation recorded in the project's history (SnapshotId empty when none was
    // taken: nothing read, or SnapshotWrite tells why it could not be written).
    QString SnapshotId;
    tHistoryWrite SnapshotWrite = tHistoryWrite::Written;
    QStringList RestoredAreas; // Restore: the areas taken from the snapshot
};

class tProjectSession : public QObject
{
    Q_OBJECT
public:
    tProjectSession(TfrmContainer& _store, const QString& _name, IProjectQuestions* _questions,
                    QObject* _parent = nullptr);
    ~tProjectSession() override;

    QString Name() const { return m_name; }
    void SetQuestions(IProjectQuestions* _questions) { m_questions = _questions; }
    // What runs between the short steps of every device wait of this session's operations (the
    // connection's Pump while an operation holds the gate): a window lets its paints and timers run
    // there. Empty (kxctl): the waits run nothing. A second operation started from the pump still
    // meets the busy gate.
    void SetPump(std::function<void()> _pump) { m_pump = std::move(_pump); }
    bool IsBusy() const { return m_busy; }
    const tSessionReport& Report() const { return m_report; }
    // The project's device is connected now (false when the project is gone).
    bool IsConnected() const;
    // The firmware version the connected device reported at login; empty when not connected.
    QString ConnectedDeviceVersion() const;
    // Which copies an edit goes to while online (LiveSettings.changemode); empty when gone.
    tChangemodes ChangeMode() const;
    // Closes the connection without any question, as closing the project in the window does; the
    // project's settings in memory stay as they are. Nothing happens while an operation runs.
    tCloseResult CloseConnection();

    // ---- u_projectsession_files.cpp: the project's files
    // Opens (unlocks) the project with _user's key storage and _password and reads its files; the
    // storages held for edits that were never saved are put back first (Report().StorageRecovery).
    // Opening an open project again reads its files anew: the caller has asked about its edits.
    tOpenResult Open(const QString& _user, const QString& _password);
    // Saves the configuration. _overwrite: the person decided that this configuration replaces files
    // another program changed (ChangedOnDisk is not checked).
    tSaveResult Save(bool _overwrite = false);
    // The user storages held for unsaved edits back as last saved: _only these users', empty every
    // one (the project's files are read back after it, or the edits are dropped).
    tHeldStoragesResult RestoreHeldStorages(const QStringList& _only = {});

    // Log in through _interface ("USB", "LAN", "WAN", "WAN/LAN"; empty: the one remembered in the
    // connection settings), read the device and compare; when the copies differ, ask and carry out
    // the choice. _noCompare takes the device's copy without comparing.
    tGoOnlineResult GoOnline(const QString& _interface = QString(), bool _noCompare = false);

    // ---- u_projectsession_connect.cpp: GoOnline in its two steps, for a caller that puts its own
    // step between them (the window offers a newer firmware right after the login, before anything
    // is read or compared).
    // The login alone through _interface (as GoOnline); nothing read, the project not yet online.
    tLoginResult Connect(const QString& _interface = QString());
    // The rest of GoOnline on the connection Connect opened: read, compare, ask and carry out.
    // NotConnected-like results: ConnectFailed when the connection is gone meanwhile.
    tGoOnlineResult GetOnlineAfterConnect(bool _noCompare = false);
    // The watch of an idle connection, run about once a second by whoever shows the session: the
    // connection's keep-alive (tSSHFunc::CheckAlive), and ConnectionLost once when the device
    // ended the connection or stopped answering, noticed here or by an operation. Nothing is sent
    // while an operation, a command or a login runs.
    void WatchConnection();

signals:
    void ConnectionLost();

public:
    // Offer the flash when the online settings changed, disconnect, and reload the project from its
    // files when the session was online only.
    tGoOfflineResult GoOffline();

    // Upload, download and maintenance log in first when the project is not connected (through the
    // remembered interface) and leave again afterwards.
    tDownloadResult Download(const tDownloadFlags& _flags = tDownloadFlags());
    // Refused for a user who may not upload; the Project upload also in a session that works on the
    // device's settings only (online only), whose settings in memory are not the project's.
    tUploadResult Upload(tUploadMode _mode = tUploadMode::Project);
    // Marks Status.Differ of every area of the project against the device's copy.
    tCompareResult Compare();
    // The area's online write (name as in ChangeAreas(), e.g. "NAT.SimpleNAT", or a part of
    // ChangeAreaParts(), e.g. "Network.LAN", which writes that record alone).
    tApplyResult ApplyArea(const QString& _area);
    // The area's edits dropped: back to its snapshot.
    tDiscardResult DiscardArea(const QString& _area);
    tMaintenanceResult WriteFlash();
    tMaintenanceResult Reboot();
    // A project opened by another user logs in as its "factoryreset" user for this (and restores
    // the current user afterwards); one opened as "factoryreset" uses its own connection.
    tMaintenanceResult FactoryReset();
    // ---- u_projectsession_firmware.cpp
    // Installs the newest image of the updates folder on the connected device: starts the file
    // server on the local address, gives the device the source ("update-src"), asks it for the
    // image's file name ("update"), offers the reboot after a confirmed install, and stops the
    // server on every way out. The waits keep processing events, so a status timer can read
    // FirmwareUpdateReply() meanwhile.
    tFirmwareUpdateResult UpdateFirmware(const tFirmwareUpdateRequest& _request);
    // The device's reply to "update" so far, as lines; after the update its whole reply, until the
    // next one starts.
    QStringList FirmwareUpdateReply() const;

    // ---- u_projectsession_netdata.cpp: the learned traffic
    // The project's folder, where the list files live; empty when the project is gone.
    QString ProjectFolder() const;
    // Reads the learned lists from the connected device and writes the list files. When traffic is
    // stored already and new traffic of the same kind arrived, _askAdd decides: true adds the new
    // lines to the files, false replaces them.
    tNetDataDownloadResult DownloadNetworkData(const std::function<bool()>& _askAdd);
    // Removes the list files and empties the downloaded lists. The confirmation stays with the
    // caller.
    tNetDataDeleteResult DeleteNetworkData();

    // ---- u_projectsession_diag.cpp: the diagnostic pages' polling
    // Both keep away from every other use of the connection: while an operation of this session,
    // a command or a login runs they return Busy and send nothing. Report() is left alone, so a
    // poll during a message about the last operation does not change what that message shows.
    tDiagRefreshResult RefreshDiag();
    tDiagRefreshResult RefreshMessages();

    // ---- u_projectsession_passwords.cpp: the device's own passwords
    // The password of the account the session is logged in with, from _old to _new. The passwords
    // are sent as secret lines (masked in every log). When the opened user's key storage remembers
    // a device password for the account, it remembers the new one afterwards.
    tDevicePasswordResult ChangeDevicePassword(const QString& _old, const QString& _new);
    // Account _user's password on the device back to the device's default.
    tPasswordResetResult ResetDevicePassword(const QString& _user);

    // ---- u_projectsession_history.cpp: the device history (history/u_history.h)
    // The next go online records its snapshot as _op instead of Online (kxctl's backup reads the
    // device through go online).
    void SetSnapshotOperation(tSnapshotOperation _op) { m_readOperation = _op; }
    // The project's history, protected with its settings key; null when the project is gone.
    tHistoryStore* History();
    // Takes snapshot _id into the project: the areas that differ from it and that the project's user
    // may write (UserMayWriteArea), then saves the project and records the restore. Nothing is sent:
    // the upload stays a separate step.
    tRestoreResult Restore(const QString& _id);

    // ---- planning: no side effect on either copy, no busy gate --------------------------------
    // The areas whose project settings differ from the device's copy, in table order.
    QStringList DifferingAreas() const;
    // The lines an apply of _area (an area or a part) would send now (the changes writer run on
    // copies).
    QStringList PlanAreaLines(const QString& _area) const;
    // The choices the project's user may take in the difference question.
    QList<tDifferChoice> AllowedChoices() const;
    // ---- u_projectsession_plan.cpp
    // The complete configuration lines of _area (name as in ChangeAreas()) in one copy, as the
    // area's writer produces them; empty for an unknown area or a project that is gone.
    QStringList AreaLines(const QString& _area, tCopy _which) const;
    // The unified diff (UnifiedDiff) from the device's lines of _area to the project's: lines only
    // the device holds start with '-', lines only the project holds with '+'. Empty when equal.
    QString AreaDiff(const QString& _area, const QString& _deviceLabel, const QString& _projectLabel) const;

private:
    class tGate;
    enum class tRead
    {
        Ok,
        ConfigFailed,
        InfoFailed,
        ParseFailed
    };

    std::shared_ptr<tContainer> Find() const;
    QString Folder() const;
    // Whether the project's current user may carry out _op (u_sessionrights.h).
    static bool Allowed(const tContainer& _c, tSessionOperation _op);

    // ---- u_projectsession_online.cpp
    tLoginResult Login(tContainer& _c, const QString& _user);
    // Login as the connection settings' user (User2Connect).
    tLoginResult LoginAsConnectUser(tContainer& _c);
    int Attempt(tContainer& _c, const QString& _user, const QString& _method, const QString& _host,
                const QString& _port, const QString& _password);
    void RememberPassword(tContainer& _c, const QString& _user, const QString& _password);
    tRead ReadDevice(tContainer& _c, bool _diag, int _progressBase);
    // After the login of _user: read the device, compare and carry out the choice (GoOnline).
    tGoOnlineResult ReadAndCompare(tContainer& _c, const QString& _user, bool _noCompare);
    tGoOnlineResult CarryOutChoice(tContainer& _c, tDifferChoice _choice);
    void Disconnect(tContainer& _c);
    tGoOfflineResult Leave(tContainer& _c);

    // ---- u_projectsession_diag.cpp
    enum class tDiagKind
    {
        Diag,
        Messages
    };
    tDiagRefreshResult Refresh(tDiagKind _kind);

    // ---- u_projectsession_transfer.cpp
    tMaintenanceResult ResetAsFactoryUser(tContainer& _c);
    tMaintenanceResult ResetAsOwnUser(tContainer& _c);
    bool AskAndWriteFlash(tContainer& _c, tFlashQuestion _why);
    bool SaveProject(tContainer& _c);
    // ---- u_projectsession_files.cpp
    tHeldStoragesResult PutBackHeldStorages(const QStringList& _only);
    // ---- u_projectsession_history.cpp
    // Adds _lines (the device's running configuration) to the history as _op by the project's user,
    // with the device's serial number and firmware and the areas differing from the project; the
    // outcome goes to Report(). A failure never fails the operation that read the device.
    void RecordSnapshot(tContainer& _c, tSnapshotOperation _op, const QStringList& _lines,
                        const QString& _note = QString());
    // Reads the running configuration over the open connection and records it as _op.
    void RecordDeviceState(tContainer& _c, tSnapshotOperation _op, const QString& _note = QString());
    // The device's running configuration as this session last read it, else online.cfg's.
    QStringList DeviceLinesInHand(tContainer& _c) const;
    // The operation the snapshot of a go online is recorded as; back to Online afterwards.
    tSnapshotOperation TakeReadOperation();

    TfrmContainer& m_store;
    QString m_name;
    IProjectQuestions* m_questions = nullptr;
    bool m_busy = false;
    bool m_updating = false;
    std::function<void()> m_pump;
    QStringList m_updateReply;
    tSessionReport m_report;
    // The running configuration as the last ReadDevice received it.
    QStringList m_running;
    tSnapshotOperation m_readOperation = tSnapshotOperation::Online;
    // Kept for the session, so a changed configuration is stored as its difference to the full text
    // the history object still holds.
    std::unique_ptr<tHistoryStore> m_history;
    const tKeyStorage* m_historyKeys = nullptr; // the storage m_history was made with
};

// The device areas as the difference handling copies them: every area of ChangeAreas(), in its
// order. LocalSettings and LiveSettings are never copied.
void CopyDeviceAreas(const tSetSystem& _from, tSetSystem& _to);
// The same for the areas the device user _user may write (UserMayWriteArea); the others stay.
void CopyWritableAreas(const tSetSystem& _from, tSetSystem& _to, const QString& _user);
