// kxbench history [SNAPSHOTS] [RULES]: a project's device history of SNAPSHOTS snapshots (default
// 1000) of a configuration with RULES packet-filter rules (default 4000), one rule changed every
// 50th snapshot and the rest unchanged, as the session records them. Prints the time of listing the
// history from a fresh object (the index alone), of one snapshot's decryption, of one difference of
// two snapshots (both read from a fresh object, compared area by area and as a whole), and the
// bytes the history holds per snapshot. Last line: the summary the issue asks for.
#include "bench_registry.h"
#include "history/u_history.h"
#include "history/u_snapshotdiff.h"
#include "settings/u_settings_io.h"
#include "store/u_keystorage.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

tPFItem Rule(int _i, const QString& _comment)
{
    tPFItem r;
    r.SrcMAC.value = QStringLiteral("ANY");
    r.SrcIP.value = QStringLiteral("10.1.%1.%2/32").arg(_i / 250 % 250).arg(_i % 250 + 1);
    r.SrcPort.value = QStringLiteral("ANY");
    r.DstMAC.value = QStringLiteral("ANY");
    r.DstIP.value = QStringLiteral("10.2.%1.%2").arg(_i / 250 % 250).arg(_i % 250 + 1);
    r.DstPort.value = QString::number(1000 + _i % 60000);
    r.Protocol.value = QStringLiteral("TCP");
    r.Filter.value = QStringLiteral("ACCEPT");
    r.Comment.value = _comment;
    r.Active.value = QStringLiteral("active");
    return r;
}

qint64 FolderBytes(const QString& _folder)
{
    qint64 total = 0;
    QDirIterator it(_folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

double Ms(const QElapsedTimer& _t)
{
    return double(_t.nsecsElapsed()) / 1e6;
}

int Run(const std::vector<std::string>& _args)
{
    const int snapshots = _args.size() > 0 ? std::max(2, std::stoi(_args.at(0))) : 1000;
    const int rules = _args.size() > 1 ? std::max(1, std::stoi(_args.at(1))) : 4000;
    QTemporaryDir dir;
    const QString project = QStringLiteral("bench");
    tKeyStorage keys(dir.filePath(project + QStringLiteral("/settings")), QStringLiteral("bench password"));
    if (keys.Create() != tKeyStorage::Ok || keys.GenerateKey(QStringLiteral("settings")) != tKeyStorage::Ok) {
        std::printf("history: the key storage could not be created\n");
        return 1;
    }
    tSetSystem system;
    SetDefaultDeviceAreas(system);
    system.Mode.value = QStringLiteral("gateway");
    for (int i = 0; i < rules; ++i)
        system.Packetfilter.WAN2LAN.AppendRule(Rule(i, QStringLiteral("Rule %1 of line 4").arg(i)));
    QStringList lines;
    if (WriteSettingsToList(system, lines) != tConfigTextResult::Ok) {
        std::printf("history: the configuration could not be written\n");
        return 1;
    }

    // Recorded as one session records them: one history object, the full text it wrote at hand.
    tHistoryStore recorder(dir.path(), project, &keys);
    QElapsedTimer timer;
    timer.start();
    QStringList changedIds;
    qint64 unchangedBytes = 0;
    int unchangedCount = 0;
    for (int n = 0; n < snapshots; ++n) {
        const bool change = n > 0 && n % 50 == 0;
        if (change) {
            const int i = (n * 37) % rules;
            system.Packetfilter.WAN2LAN.List[i].Comment.value = QStringLiteral("changed at %1").arg(n);
            WriteSettingsToList(system, lines);
        }
        const qint64 before = FolderBytes(recorder.Folder());
        tSnapshotInfo info;
        info.Operation = n % 3 == 0 ? tSnapshotOperation::Online : tSnapshotOperation::Backup;
        info.User = QStringLiteral("admin");
        info.Serial = QStringLiteral("KX00000001");
        info.Firmware = QStringLiteral("1.4.2");
        if (recorder.Record(info, lines) != tHistoryWrite::Written) {
            std::printf("history: snapshot %d could not be recorded\n", n);
            return 1;
        }
        if (change)
            changedIds << info.Id;
        else if (n > 0) {
            unchangedBytes += FolderBytes(recorder.Folder()) - before;
            ++unchangedCount;
        }
    }
    const double recordMs = Ms(timer);
    const qint64 total = FolderBytes(recorder.Folder());

    // Listing: a fresh object, as the page and kxctl history open it.
    std::vector<double> list, decrypt, diff;
    int listed = 0;
    for (int r = 0; r < 5; ++r) {
        tHistoryStore fresh(dir.path(), project, &keys);
        QList<tSnapshotInfo> all;
        timer.restart();
        if (fresh.List(all) != tHistoryList::Listed)
            return 1;
        list.push_back(Ms(timer));
        listed = int(all.size());
    }
    // One snapshot's decryption (its full text), from a fresh object.
    for (int r = 0; r < 3; ++r) {
        tHistoryStore fresh(dir.path(), project, &keys);
        QStringList back;
        timer.restart();
        if (fresh.Read(QStringLiteral("1"), back) != tSnapshotRead::Read || back.size() < rules)
            return 1;
        decrypt.push_back(Ms(timer));
    }
    // One difference of two snapshots that differ in one rule, both read from a fresh object.
    const QString a = changedIds.isEmpty() ? QStringLiteral("1") : changedIds.first();
    const QString b = changedIds.size() > 1 ? changedIds.at(1) : QString::number(snapshots);
    int differing = 0;
    for (int r = 0; r < 3; ++r) {
        tHistoryStore fresh(dir.path(), project, &keys);
        QStringList la, lb;
        timer.restart();
        if (fresh.ReadCached(a, la) != tSnapshotRead::Read || fresh.ReadCached(b, lb) != tSnapshotRead::Read)
            return 1;
        const QStringList areas = SnapshotDifferingAreas(la, lb);
        const QString whole = UnifiedDiff(la, lb, a, b);
        diff.push_back(Ms(timer));
        differing = int(areas.size()) + (whole.isEmpty() ? 0 : 1000);
    }
    const double listMs = Median(list), decryptMs = Median(decrypt), diffMs = Median(diff);
    const double perKb = double(total) / snapshots / 1024.0;
    const double unchangedKb = unchangedCount > 0 ? double(unchangedBytes) / unchangedCount / 1024.0 : 0.0;
    std::printf("history: %d snapshots (%d listed) of %d rules (%lld lines), one rule changed every 50th\n",
                snapshots, listed, rules, static_cast<long long>(lines.size()));
    std::printf("  recording        %9.0f ms in all, %.1f ms per snapshot\n", recordMs, recordMs / snapshots);
    std::printf("  list (index)     %9.1f ms (median of 5)\n", listMs);
    std::printf("  one decryption   %9.1f ms (snapshot 1, full text)\n", decryptMs);
    std::printf("  diff %s and %s  %9.1f ms = %.2f decryptions (%s)\n", qPrintable(a), qPrintable(b), diffMs,
                decryptMs > 0 ? diffMs / decryptMs : 0.0, differing >= 1000 ? "they differ" : "equal?");
    std::printf("  stored           %9.1f KB in all, %.2f KB per snapshot, %.2f KB per unchanged one\n",
                double(total) / 1024.0, perKb, unchangedKb);
    std::printf("history summary: list_1000_ms=%.1f diff_4k_ms=%.1f store_per_snapshot_kb=%.2f\n", listMs,
                diffMs, perKb);
    return 0;
}

} // namespace

KX_BENCH(history, Run);
