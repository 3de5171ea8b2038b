// kxctl: the device history of a project (history/u_history.h): list, show, compare, restore.
#include "history/u_snapshotdiff.h"
#include "project/u_container_record.h"
#include "settings/u_change_areas.h"
#include "u_kxctl.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {

QJsonObject SnapshotJson(const tSnapshotInfo& _s, const tHistoryStore& _h)
{
    QJsonObject o;
    o.insert(S("id"), _s.Id);
    o.insert(S("time"), _s.Time.toUTC().toString(Qt::ISODateWithMs));
    o.insert(S("user"), _s.User);
    o.insert(S("operation"), SnapshotOperationName(_s.Operation));
    o.insert(S("serial"), _s.Serial);
    o.insert(S("firmware"), _s.Firmware);
    o.insert(S("areas"), QJsonArray::fromStringList(_s.Areas));
    o.insert(S("keep"), _s.Keep);
    o.insert(S("note"), _s.Note);
    o.insert(S("content"), _s.Content);
    // Whether its file is there; whether it verifies only reading tells (history-show).
    o.insert(S("file"), QFileInfo::exists(_h.Folder() + QLatin1Char('/') + _s.Content + S(".snap"))
                            ? S("present")
                            : S("missing"));
    return o;
}

} // namespace

QString tKxCtl::HistoryListText(tHistoryList _r, const QString& _name) const
{
    if (_r == tHistoryList::NoKey)
        //% "The history of the project %1 cannot be read: its settings key cannot be used."
        return qtTrId("kxctl.IDS_320").arg(_name);
    //% "The history of the project %1 is damaged: its index or key file does not verify. Nothing of it
    // is shown."
    return qtTrId("kxctl.IDS_321").arg(_name);
}

int tKxCtl::FailSnapshotRead(tSnapshotRead _r, const QString& _name, const QString& _id)
{
    switch (_r) {
    case tSnapshotRead::Read:
        break;
    case tSnapshotRead::UnknownId:
        //% "The project %1 has no snapshot %2 (kxctl history %1 lists them)."
        return Fail(qtTrId("kxctl.IDS_322").arg(_name, _id), tCliError::Failed);
    case tSnapshotRead::Missing:
        //% "The file of snapshot %2 of the project %1 is missing."
        return Fail(qtTrId("kxctl.IDS_323").arg(_name, _id), tCliError::File);
    case tSnapshotRead::Damaged:
        //% "Snapshot %2 of the project %1 is damaged: its file does not verify. It is not shown."
        return Fail(qtTrId("kxctl.IDS_324").arg(_name, _id), tCliError::Damaged);
    case tSnapshotRead::NoKey:
        return Fail(HistoryListText(tHistoryList::NoKey, _name), tCliError::Damaged);
    case tSnapshotRead::IndexDamaged:
        return Fail(HistoryListText(tHistoryList::Damaged, _name), tCliError::Damaged);
    }
    return Failed();
}

int tKxCtl::FailHistoryWrite(tHistoryWrite _w, const QString& _name)
{
    switch (_w) {
    case tHistoryWrite::Written:
        return cExitOk;
    case tHistoryWrite::Locked:
        //% "The history of the project %1 is being written by another program. Try again when it has
        // finished."
        return Fail(qtTrId("kxctl.IDS_325").arg(_name), tCliError::Locked);
    case tHistoryWrite::UnknownId:
        return Fail(qtTrId("kxctl.IDS_322").arg(_name, m_args.Value(S("--keep"))), tCliError::Failed);
    case tHistoryWrite::NoKey:
        return Fail(HistoryListText(tHistoryList::NoKey, _name), tCliError::Damaged);
    case tHistoryWrite::IndexDamaged:
        return Fail(HistoryListText(tHistoryList::Damaged, _name), tCliError::Damaged);
    case tHistoryWrite::Unencodable:
    case tHistoryWrite::Failed:
        break;
    }
    //% "The history of the project %1 could not be written; it is as it was."
    return Fail(qtTrId("kxctl.IDS_326").arg(_name), tCliError::File);
}

int tKxCtl::CmdHistory()
{
    const QString name = m_args.Args.at(0);
    const bool changes = m_args.Has(S("--keep")) || m_args.Has(S("--unkeep")) ||
                         m_args.Has(S("--max-count")) || m_args.Has(S("--max-age-days"));
    if (!(changes ? LockAndOpen(name, true) : Open(name, true)))
        return Failed();
    tHistoryStore* h = Session(name).History();
    tHistoryRetention retention;
    tHistoryList listed = h->Retention(retention);
    if (listed != tHistoryList::Listed)
        return Fail(HistoryListText(listed, name), tCliError::Damaged);
    if (changes) {
        for (const char* option : {"--keep", "--unkeep"})
            if (m_args.Has(S(option))) {
                const int r =
                    FailHistoryWrite(h->SetKeep(m_args.Value(S(option)), option == S("--keep")), name);
                if (r != cExitOk)
                    return r;
            }
        tHistoryRetention wanted = retention;
        const struct
        {
            const char* Option;
            int* Value;
        } limits[] = {{"--max-count", &wanted.MaxCount}, {"--max-age-days", &wanted.MaxAgeDays}};
        for (const auto& l : limits) {
            if (!m_args.Has(S(l.Option)))
                continue;
            bool ok = false;
            *l.Value = m_args.Value(S(l.Option)).toInt(&ok);
            if (!ok || *l.Value < 0)
                //% "Invalid value %2 for %1: a whole number, 0 for no limit."
                return Usage(qtTrId("kxctl.IDS_327").arg(S(l.Option), m_args.Value(S(l.Option))));
        }
        if (!(wanted == retention)) {
            const int r = FailHistoryWrite(h->SetRetention(wanted), name);
            if (r != cExitOk)
                return r;
            retention = wanted;
        }
    }
    QList<tSnapshotInfo> list;
    listed = h->List(list);
    if (listed != tHistoryList::Listed)
        return Fail(HistoryListText(listed, name), tCliError::Damaged);
    QJsonArray snapshots;
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        snapshots.append(SnapshotJson(*it, *h));
        // id, time, operation, user, firmware, the areas that differed from the project, keep, note
        QStringList columns{it->Id.leftJustified(5),
                            it->Time.toUTC().toString(S("yyyy-MM-dd HH:mm:ss")),
                            SnapshotOperationName(it->Operation).leftJustified(13),
                            it->User.leftJustified(12),
                            it->Firmware.leftJustified(8),
                            it->Areas.isEmpty() ? S("=") : it->Areas.join(S(","))};
        if (it->Keep)
            columns << S("keep");
        if (!it->Note.isEmpty())
            columns << S("(") + it->Note + S(")");
        Out(columns.join(S("  ")));
    }
    if (list.isEmpty())
        //% "The project %1 has no snapshots yet."
        Err(qtTrId("kxctl.IDS_328").arg(name));
    QJsonObject limits;
    limits.insert(S("max_count"), retention.MaxCount);
    limits.insert(S("max_age_days"), retention.MaxAgeDays);
    Json().insert(S("project"), name);
    Json().insert(S("retention"), limits);
    Json().insert(S("snapshots"), snapshots);
    return cExitOk;
}

int tKxCtl::CmdHistoryShow()
{
    const QString name = m_args.Args.at(0);
    const QString id = m_args.Args.at(1);
    if (!Open(name, true))
        return Failed();
    tHistoryStore* h = Session(name).History();
    QStringList lines;
    tSnapshotInfo info;
    const tSnapshotRead r = h->ReadCached(id, lines, &info);
    if (r != tSnapshotRead::Read)
        return FailSnapshotRead(r, name, id);
    for (const QString& l : std::as_const(lines))
        Out(l);
    Json().insert(S("project"), name);
    Json().insert(S("snapshot"), SnapshotJson(info, *h));
    Json().insert(S("lines"), QJsonArray::fromStringList(lines));
    return cExitOk;
}

int tKxCtl::CmdHistoryDiff()
{
    const QString name = m_args.Args.at(0);
    const QString from = m_args.Args.at(1);
    const bool toProject = m_args.Flags.contains(S("--project"));
    if (toProject == (m_args.Args.size() == 3))
        //% "history-diff compares a snapshot with a second one or, with --project, with the project."
        return Usage(qtTrId("kxctl.IDS_329"));
    const std::shared_ptr<tContainer> c = Open(name, !toProject);
    if (!c)
        return Failed();
    tHistoryStore* h = Session(name).History();
    QStringList a, b;
    tSnapshotRead r = h->ReadCached(from, a);
    if (r != tSnapshotRead::Read)
        return FailSnapshotRead(r, name, from);
    const QString to = toProject ? S("project") : m_args.Args.at(2);
    if (toProject) {
        b = ProjectConfigLines(c->Settings.System);
        if (b.isEmpty())
            return FailUnencodable(name, c->Settings.System);
    } else if ((r = h->ReadCached(to, b)) != tSnapshotRead::Read) {
        return FailSnapshotRead(r, name, to);
    }
    const QStringList differing = SnapshotDifferingAreas(a, b);
    QJsonArray areas;
    for (const tChangeArea& area : ChangeAreas()) {
        const bool differs = differing.contains(area.Name);
        QString diff;
        if (differs)
            diff = UnifiedDiff(SnapshotAreaLines(a, area.Name), SnapshotAreaLines(b, area.Name), from, to);
        QJsonObject o;
        o.insert(S("area"), area.Name);
        o.insert(S("differs"), differs);
        if (differs)
            o.insert(S("diff"), diff);
        areas.append(o);
        if (differs && !diff.isEmpty()) {
            Out(S("differs ") + area.Name);
            Out(diff.endsWith(QLatin1Char('\n')) ? diff.chopped(1) : diff);
        }
    }
    // Lines no area reads (a comment the device printed) count too: the texts are compared whole.
    const QString whole = UnifiedDiff(a, b, from, to);
    if (differing.isEmpty() && !whole.isEmpty())
        Out(whole.chopped(1));
    Json().insert(S("project"), name);
    Json().insert(S("from"), from);
    Json().insert(S("to"), to);
    Json().insert(S("equal"), whole.isEmpty());
    Json().insert(S("areas"), areas);
    Json().insert(S("diff"), whole);
    if (whole.isEmpty())
        //% "Snapshot %1 and %2 hold the same configuration."
        Err(qtTrId("kxctl.IDS_330").arg(from, to));
    return whole.isEmpty() ? cExitOk : cExitDifferent;
}

int tKxCtl::CmdRestore()
{
    const QString name = m_args.Args.at(0);
    const QString id = m_args.Args.at(1);
    if (!LockAndOpen(name))
        return Failed();
    tProjectSession& session = Session(name);
    const tRestoreResult r = session.Restore(id);
    const tSessionReport& report = session.Report();
    Json().insert(S("project"), name);
    Json().insert(S("snapshot"), id);
    Json().insert(S("areas"), QJsonArray::fromStringList(report.RestoredAreas));
    Json().insert(S("recorded"), report.SnapshotId);
    switch (r) {
    case tRestoreResult::Restored:
    case tRestoreResult::Partial:
        Json().insert(S("result"), r == tRestoreResult::Restored ? S("restored") : S("partial"));
        if (r == tRestoreResult::Restored)
            //% "Snapshot %2 was taken into the project %1 and saved (%3). kxctl upload %1 sends it to the
            // device."
            Err(qtTrId("kxctl.IDS_331").arg(name, id, report.RestoredAreas.join(S(", "))));
        else
            //% "Snapshot %2 was taken into the project %1 and saved as far as the user %3 may write it (%4).
            // kxctl upload %1 sends it to the device."
            Err(qtTrId("kxctl.IDS_332").arg(name, id, User(), report.RestoredAreas.join(S(", "))));
        if (report.SnapshotWrite != tHistoryWrite::Written)
            //% "The restore could not be recorded in the history of the project %1."
            Err(qtTrId("kxctl.IDS_333").arg(name));
        return cExitOk;
    case tRestoreResult::NothingToRestore:
        Json().insert(S("result"), S("nothing"));
        //% "The project %1 holds the configuration of snapshot %2 already."
        Err(qtTrId("kxctl.IDS_334").arg(name, id));
        return cExitOk;
    case tRestoreResult::NotAllowed:
        return Fail(NotAllowedText(name), tCliError::NotPermitted);
    case tRestoreResult::UnknownSnapshot:
        return FailSnapshotRead(tSnapshotRead::UnknownId, name, id);
    case tRestoreResult::SnapshotMissing:
        return FailSnapshotRead(tSnapshotRead::Missing, name, id);
    case tRestoreResult::SnapshotDamaged:
        return FailSnapshotRead(tSnapshotRead::Damaged, name, id);
    case tRestoreResult::HistoryDamaged:
        return FailSnapshotRead(tSnapshotRead::IndexDamaged, name, id);
    case tRestoreResult::NoKey:
        return FailSnapshotRead(tSnapshotRead::NoKey, name, id);
    case tRestoreResult::SaveFailed:
        //% "Snapshot %2 could not be saved into the project %1; the project's files are as they were."
        return Fail(qtTrId("kxctl.IDS_335").arg(name, id), tCliError::File);
    case tRestoreResult::NoProject:
    case tRestoreResult::Busy:
        break;
    }
    return Fail(qtTrId("kxctl.IDS_113"), tCliError::Busy);
}
