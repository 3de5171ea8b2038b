// The project session: lookup by name, the busy gate, the planning functions and the operations
// that stay on this side of the connection (compare, apply, discard, leave).
#include "project/u_projectsession.h"

#include "diagnostics/u_diag.h"
#include "project/u_container_record.h"
#include "project/u_projectsession_p.h"
#include "project/u_sshsender.h"
#include "settings/u_change_areas.h"
#include "settings/u_changes.h"
#include "settings/u_compare.h"
#include "settings/u_writeonline.h"

void CopyDeviceAreas(const tSetSystem& _from, tSetSystem& _to)
{
    for (const tChangeArea& a : ChangeAreas())
        a.CopyArea(_from, _to);
}

void CopyWritableAreas(const tSetSystem& _from, tSetSystem& _to, const QString& _user)
{
    // Areas the user may not write keep _to's values, so after a partial copy those areas can
    // still differ.
    for (const tChangeArea& a : ChangeAreas())
        if (UserMayWriteArea(_user, a))
            a.CopyArea(_from, _to);
}

// ---- the busy gate ---------------------------------------------------------------------------------

tProjectSession::tGate::tGate(tProjectSession& _s, tContainer* _c) : m_s(_s), m_c(_c)
{
    // The session stays busy while the gate lives. With a container, the connection's in-progress
    // flag is also set and its previous value remembered. If the session has a pump, it replaces
    // the connection's pump for the gate's lifetime.
    m_s.m_busy = true;
    if (m_c) {
        m_wasInProgress = m_c->SSH.ConnectInProgress;
        m_c->SSH.ConnectInProgress = true;
        if (m_s.m_pump) {
            m_oldPump = m_c->SSH.Pump;
            m_c->SSH.Pump = m_s.m_pump;
        }
    }
}

// This undoes the constructor's changes. The old pump goes back only under the same condition that
// swapped it out.
tProjectSession::tGate::~tGate()
{
    if (m_c) {
        m_c->SSH.ConnectInProgress = m_wasInProgress;
        if (m_s.m_pump)
            m_c->SSH.Pump = m_oldPump;
    }
    m_s.m_busy = false;
}

// ---- lookup --------------------------------------------------------------------------------------

tProjectSession::tProjectSession(TfrmContainer& _store, const QString& _name, IProjectQuestions* _questions,
                                 QObject* _parent)
    : QObject(_parent), m_store(_store), m_name(_name), m_questions(_questions)
{}

tProjectSession::~tProjectSession() = default;

// The record is looked up by name on every call. The result is null when the name has left the
// list or its record is not a tContainer.
std::shared_ptr<tContainer> tProjectSession::Find() const
{
    return FindContainer(m_store, m_name);
}

QString tProjectSession::Folder() const
{
    return m_store.ProjectsPath();
}

bool tProjectSession::Allowed(const tContainer& _c, tSessionOperation _op)
{
    // Rights follow the user in the live settings, which is the user the project was opened or
    // logged in as.
    return UserMay(_c.Settings.System.LiveSettings.user, _op);
}

bool tProjectSession::IsConnected() const
{
    const std::shared_ptr<tContainer> c = Find();
    return c && c->SSH.Connected;
}

tChangemodes tProjectSession::ChangeMode() const
{
    const std::shared_ptr<tContainer> c = Find();
    return c ? c->Settings.System.LiveSettings.changemode : tChangemodes();
}

tCloseResult tProjectSession::CloseConnection()
{
    // Busy is checked before the lookup, so a busy session reports Busy even for a project that is
    // gone. Disconnect runs even when nothing is connected.
    if (m_busy)
        return tCloseResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tCloseResult::NoProject;
    Disconnect(*c);
    return tCloseResult::Closed;
}

QList<tDifferChoice> tProjectSession::AllowedChoices() const
{
    const std::shared_ptr<tContainer> c = Find();
    // A missing project gives an empty user. That user falls through to StayOnline only, which
    // also keeps c from being dereferenced below. Example: "operator" with ConfigDamaged gets
    // Download and StayOnline.
    const QString user = c ? c->Settings.System.LiveSettings.user : QString();
    // A project opened with defaults for an unreadable configuration offers no upload.
    if ((user == QLatin1String("admin") || user == QLatin1String("operator")) && !c->ConfigDamaged)
        return {tDifferChoice::Upload, tDifferChoice::Download, tDifferChoice::StayOnline};
    if (user == QLatin1String("admin") || user == QLatin1String("operator"))
        return {tDifferChoice::Download, tDifferChoice::StayOnline};
    if (user == QLatin1String("viewer"))
        return {tDifferChoice::Download, tDifferChoice::StayOnline};
    // "factoryreset", and anyone unknown, may only look.
    return {tDifferChoice::StayOnline};
}

tLoginResult LoginResultFromConnect(int _connectCode)
{
    // Any code not listed here, including unknown ones, becomes ConnectFailed.
    switch (_connectCode) {
    case cConnectOK:
        return tLoginResult::Connected;
    case cConnectAuthFailed:
        return tLoginResult::AuthFailed;
    case cConnectRefused:
        return tLoginResult::Refused;
    case cConnectHostKeyChanged:
        return tLoginResult::HostKeyChanged;
    case cConnectHostKeyNotPinned:
        return tLoginResult::HostKeyNotPinned;
    default:
        return tLoginResult::ConnectFailed;
    }
}

// ---- planning ------------------------------------------------------------------------------------

QStringList tProjectSession::DifferingAreas() const
{
    QStringList names;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return names;
    // Names follow ChangeAreas() order. Each area compares the project's System against the
    // device's copy.
    for (const tChangeArea& a : ChangeAreas())
        if (a.Differs(c->Settings.System, c->OnlineSettings.System))
            names << a.Name;
    return names;
}

QStringList tProjectSession::PlanAreaLines(const QString& _area) const
{
    QStringList lines;
    const std::shared_ptr<tContainer> c = Find();
    const tChangeArea* area = FindWriteArea(_area);
    if (!c || !area)
        return lines;
    // The changes writers bring both sides up to date as they go; they run on copies here.
    tSetSystem project = c->Settings.System;
    // The writer takes whole settings, so a fresh tSettings carries only the device's System.
    tSettings device;
    device.System = c->OnlineSettings.System;
    BuildAreaLines(*area, project, &device, lines);
    return lines;
}

// ---- operations on the copies ----------------------------------------------------------------------

tCompareResult tProjectSession::Compare()
{
    if (m_busy)
        return tCompareResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tCompareResult::NoProject;
    // A null container makes the gate mark the session busy without touching the connection's
    // flags or pump. The report is reset, so only DifferingAreas describes this compare.
    tGate gate(*this, nullptr);
    m_report = tSessionReport();
    const bool equal = CompareSettings(c->Settings.System, c->OnlineSettings.System);
    m_report.DifferingAreas = DifferingAreas();
    return equal ? tCompareResult::Equal : tCompareResult::Different;
}

tApplyResult tProjectSession::ApplyArea(const QString& _area)
{
    if (m_busy)
        return tApplyResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tApplyResult::NoProject;
    const tChangeArea* area = FindWriteArea(_area);
    if (!area)
        return tApplyResult::UnknownArea;
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    const bool connected = c->SSH.Connected;
    // Rights are checked only when connected. Offline, the write goes ahead and only brings the
    // device's copy up to date.
    if (connected && !UserMayWriteArea(c->Settings.System.LiveSettings.user, *area))
        return tApplyResult::NotAllowed;
    // The plan must be taken before WriteOnline, because that call updates both copies and a later
    // plan would be empty. A plan of zero or one line counts as nothing to send.
    const bool nothing = PlanAreaLines(_area).size() < 2;
    tSendReport report;
    tSSHSender sender(&c->SSH);
    // WriteOnline runs even when offline. Its cancel callback reads the store's CancelCreating
    // flag each time it is asked.
    const int r = WriteOnline(
        *area, c->Settings.System, &sender, &c->OnlineSettings, [this] { return m_store.CancelCreating; },
        &report);
    // The check order matters. Offline wins over NothingToSend, and both win over WriteOnline's
    // result code, so a failing code is reported only when connected and something differed.
    if (!connected)
        return tApplyResult::Offline;
    if (nothing)
        return tApplyResult::NothingToSend;
    if (r == cWriteOnlineOK)
        return tApplyResult::Written;
    m_report.FailedCommand = report.FailedCommand;
    m_report.DeviceReply = report.Error;
    return tApplyResult::Failed;
}

tDiscardResult tProjectSession::DiscardArea(const QString& _area)
{
    if (m_busy)
        return tDiscardResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tDiscardResult::NoProject;
    const tChangeArea* area = FindChangeArea(_area);
    if (!area)
        return tDiscardResult::UnknownArea;
    // The rights check comes before the gate. A refusal leaves the session untouched.
    if (!Allowed(*c, tSessionOperation::Discard))
        return tDiscardResult::NotAllowed;
    tGate gate(*this, nullptr);
    // The area's values go back to the snapshot. Clearing ApplyChanges drops the area's
    // pending-apply mark.
    area->CopyArea(c->Settings.Backup, c->Settings.System);
    area->Status(c->Settings.System).ApplyChanges = false;
    return tDiscardResult::Discarded;
}

// ---- leaving ---------------------------------------------------------------------------------------

void tProjectSession::Disconnect(tContainer& _c)
{
    // The live flag is cleared only after DisConnect has run, whatever its outcome.
    _c.SSH.DisConnect();
    _c.Settings.System.LiveSettings.connected = false;
}

bool tProjectSession::AskAndWriteFlash(tContainer& _c, tFlashQuestion _why)
{
    // Not even offered to a user who may not write the flash.
    if (!Allowed(_c, tSessionOperation::WriteFlash) || !m_questions || !m_questions->AskSaveToFlash(_why))
        return false;
    // The report records whether CMDWrite succeeded. If questions are missing or the answer is no,
    // this line is never reached and FlashWritten keeps its value.
    m_report.FlashWritten = _c.SSH.CMDWrite();
    return m_report.FlashWritten;
}

// The store saves by list index, which is found from the record's name at call time. Only the
// Saved outcome counts as success.
bool tProjectSession::SaveProject(tContainer& _c)
{
    // The store's save also takes what is saved now as a configuration the person chose (the
    // device's, after a download), no longer the defaults taken for an unreadable file.
    m_report.Saved = m_store.SaveProject(m_store.GetContainerIdxByName(_c.Name)) ==
                     TfrmContainer::tSaveProjectResult::Saved;
    // The saved state is the one a view's Cancel returns to.
    if (m_report.Saved)
        CopyDeviceAreas(_c.Settings.System, _c.Settings.Backup);
    return m_report.Saved;
}

tGoOfflineResult tProjectSession::Leave(tContainer& _c)
{
    // This is a reference into the settings that the reload below overwrites, which is why a copy
    // is taken before loading.
    tLiveSettings& live = _c.Settings.System.LiveSettings;
    // The flash is offered only when the change mode includes online, the connection is still up
    // and the settings were changed.
    if (live.changemode.Contains(conline) && _c.SSH.Connected && GetSettingsChanged(_c.Settings))
        AskAndWriteFlash(_c, tFlashQuestion::OnlineChanged);
    // The disconnect happens whatever the flash answer.
    Disconnect(_c);
    // An empty change mode is a project that never went online: nothing to restore.
    if (live.changemode.Contains(coffline) || !live.changemode.Contains(conline))
        return tGoOfflineResult::Offline;
    // Online only: the project in memory holds the device's settings; the files hold the project.
    const tLiveSettings keep = live;
    // The files hold the users as last saved, so the key storages go back to that state too.
    PutBackHeldStorages({});
    // Only the return value 1 counts as a successful read. The later loads do not affect the
    // result.
    const int read =
        m_store.LoadSettingsFromFile(Folder(), _c.Name, _c.Settings, QStringLiteral("settings.cfg"));
    m_store.RefreshUserKeys(Folder(), _c.Name, _c.Settings);
    m_store.LoadLocalSettingsFromFile(Folder(), _c.Name, _c.Settings, QStringLiteral("local.cfg"));
    LoadInfoFromFile(Folder(), _c.Name, _c.Diag, QStringLiteral("info.cfg"));
    LoadDiagFromFile(Folder(), _c.Name, _c.Diag, QStringLiteral("diag.cfg"));
    // The live settings read from file would replace the session's, so the kept copy goes back
    // with connected forced to false.
    _c.Settings.System.LiveSettings = keep;
    _c.Settings.System.LiveSettings.connected = false;
    // On a failed read, Backup is not refreshed and keeps the previous snapshot.
    if (read != 1)
        return tGoOfflineResult::ReloadFailed;
    // The reloaded project becomes the snapshot that DiscardArea returns to.
    CopyDeviceAreas(_c.Settings.System, _c.Settings.Backup);
    return tGoOfflineResult::OfflineReloaded;
}

tGoOfflineResult tProjectSession::GoOffline()
{
    // Busy is checked before NoProject. The gate holds the connection for the whole flash question
    // and reload, and the report is reset first.
    if (m_busy)
        return tGoOfflineResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tGoOfflineResult::NoProject;
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    return Leave(*c);
}
