// The device history of the session's project: the snapshots its operations record, and the
// restore of one into the project.
#include "history/u_snapshotdiff.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "project/u_projectsession_p.h"
#include "settings/u_change_areas.h"
#include "settings/u_settings_io.h"
#include "store/u_protectedfile.h"

// Returns the history of the project that Find gives, or null when there is none. The store is
// built on first use and kept in m_history, and m_historyKeys remembers which SettingsStorage it
// was built over. RecordSnapshot and Restore therefore share one instance until the project's
// storage object changes.
tHistoryStore* tProjectSession::History()
{
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return nullptr;
    // A project read anew (another record, another storage object) gets a history object of its own.
    if (!m_history || m_historyKeys != &c->SettingsStorage) {
        m_history = std::make_unique<tHistoryStore>(Folder(), c->Name, &c->SettingsStorage);
        m_historyKeys = &c->SettingsStorage;
    }
    return m_history.get();
}

// Hands out the operation set for the next read only once. The stored value is returned and reset
// to Online, so a later read with nothing set records as Online.
tSnapshotOperation tProjectSession::TakeReadOperation()
{
    const tSnapshotOperation op = m_readOperation;
    m_readOperation = tSnapshotOperation::Online;
    return op;
}

void tProjectSession::RecordSnapshot(tContainer& _c, tSnapshotOperation _op, const QStringList& _lines,
                                     const QString& _note)
{
    // Without a project there is no history, and nothing is recorded or reported.
    tHistoryStore* history = History();
    if (!history)
        return;
    const tSetSystem& sys = _c.Settings.System;
    tSnapshotInfo info;
    info.Operation = _op;
    info.User = sys.LiveSettings.user;
    // The serial number from the diagnostics is preferred. An empty one falls back to the serial
    // kept in the connection settings.
    info.Serial = _c.Diag.System.Serialnum.value.isEmpty() ? sys.LocalSettings.ConnectSets.Serialnum.value
                                                           : _c.Diag.System.Serialnum.value;
    info.Firmware = sys.LocalSettings.ConnectSets.FirmwareVersion.value;
    info.Areas = SnapshotDifferingAreas(_lines, sys);
    info.Note = _note;
    // The write outcome stays in the report. SnapshotId is filled from info.Id only when the
    // outcome is Written, so a skipped or failed write leaves it empty.
    m_report.SnapshotWrite = history->Record(info, _lines);
    m_report.SnapshotId = m_report.SnapshotWrite == tHistoryWrite::Written ? info.Id : QString();
}

void tProjectSession::RecordDeviceState(tContainer& _c, tSnapshotOperation _op, const QString& _note)
{
    // With no connection, or when saving the running configuration fails, nothing is recorded and
    // the report says Failed.
    if (!_c.SSH.Connected || !_c.SSH.SaveRunningConfigToFile(Folder(), _c.Name)) {
        m_report.SnapshotWrite = tHistoryWrite::Failed;
        return;
    }
    // Kept so that DeviceLinesInHand can return these lines later without another read.
    m_running = _c.SSH.LastResponse;
    RecordSnapshot(_c, _op, m_running, _note);
}

// Prefers the lines last read in this session. Otherwise it reads the project's online.cfg through
// the protected-file reader and accepts only a Verified or Legacy result; any other result gives
// an empty list.
QStringList tProjectSession::DeviceLinesInHand(tContainer& _c) const
{
    if (!m_running.isEmpty())
        return m_running;
    QStringList lines;
    const QString online = Folder() + QLatin1Char('/') + _c.Name + QStringLiteral("/online.cfg");
    const tProtectedRead r = ReadProtectedFile(online, lines, &_c.SettingsStorage);
    return r == tProtectedRead::Verified || r == tProtectedRead::Legacy ? lines : QStringList();
}

tRestoreResult tProjectSession::Restore(const QString& _id)
{
    if (m_busy)
        return tRestoreResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tRestoreResult::NoProject;
    // The gate is held until the return, including every early failure return below.
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    QStringList lines;
    // Each kind of read failure maps to its own result, and the project is left untouched.
    switch (History()->ReadCached(_id, lines)) {
    case tSnapshotRead::Read:
        break;
    case tSnapshotRead::UnknownId:
        return tRestoreResult::UnknownSnapshot;
    case tSnapshotRead::Missing:
        return tRestoreResult::SnapshotMissing;
    case tSnapshotRead::Damaged:
        return tRestoreResult::SnapshotDamaged;
    case tSnapshotRead::NoKey:
        return tRestoreResult::NoKey;
    case tSnapshotRead::IndexDamaged:
        return tRestoreResult::HistoryDamaged;
    }
    tSetSystem snapshot;
    ReadSettingsFromList(lines, snapshot);
    tSetSystem& sys = c->Settings.System;
    const QString user = sys.LiveSettings.user;
    QStringList differing, writable;
    // Collects every area in which the snapshot and the project differ, and the subset of those
    // the current user may write.
    for (const tChangeArea& a : ChangeAreas()) {
        if (!a.Differs(snapshot, sys))
            continue;
        differing << a.Name;
        if (UserMayWriteArea(user, a))
            writable << a.Name;
    }
    if (differing.isEmpty())
        return tRestoreResult::NothingToRestore;
    if (writable.isEmpty())
        return tRestoreResult::NotAllowed;
    // Copies only the writable areas, walking ChangeAreas in its own order.
    for (const tChangeArea& a : ChangeAreas())
        if (writable.contains(a.Name)) {
            // The status flags stay the project's; the record is the snapshot's.
            const tStatusSettings status = a.ConstStatus(sys);
            // CopyArea would replace the status flags as well. The saved flags are put back, and
            // Changed is then set so the restored area counts as changed.
            a.CopyArea(snapshot, sys);
            a.Status(sys) = status;
            a.Status(sys).Changed = true;
        }
    m_report.RestoredAreas = writable;
    // When saving fails, the copied areas remain in memory, and no restore snapshot is recorded.
    if (!SaveProject(*c))
        return tRestoreResult::SaveFailed;
    // Records the restored lines with the snapshot id as the note.
    RecordSnapshot(*c, tSnapshotOperation::Restore, lines, _id);
    // For example, 3 differing areas of which 2 are writable gives Partial; 3 of 3 gives Restored.
    return writable.size() == differing.size() ? tRestoreResult::Restored : tRestoreResult::Partial;
}
