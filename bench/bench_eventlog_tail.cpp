// kxbench eventlog_tail [MB]: reading the last 1000 lines of an event log of about MB megabytes
// (default 100) at start, the whole file read and split (as before) against the read backwards from
// the end. Alternating rounds; the time ratio is the median of old/new per round. Peak memory comes
// from one child process per reader (its peak resident size above that of an idle child).
#include "bench_registry.h"
#include "io/u_textfile.h"
#include "log/u_eventlog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKept = tEventLog::MaxLoadedLines;

int CountRows(const QStringList& _lines)
{
    int rows = 0;
    for (const QString& l : _lines)
        rows += tEventLog::SplitDelimited(l).size() == 4 ? 1 : 0;
    return rows;
}

// The previous start: the whole file into memory, split, the last lines kept.
int ReadOld(const QString& _path)
{
    QStringList lines;
    if (!ReadTextFile(_path, lines))
        return -1;
    if (lines.size() > kKept)
        lines = lines.mid(lines.size() - kKept);
    return CountRows(lines);
}

int ReadNew(const QString& _path, qint64* _bytesRead = nullptr)
{
    tTailLines tail;
    if (ReadLastLines(_path, kKept, tail) != tTailReadResult::Ok)
        return -1;
    if (_bytesRead)
        *_bytesRead = tail.BytesRead;
    QStringList lines;
    for (const QByteArray& l : tail.Lines)
        lines << QString::fromLatin1(l);
    return CountRows(lines);
}

// Peak resident size in KB of a child that runs _work (nothing when _work is null).
long ChildPeakKb(int (*_work)(const QString&), const QString& _path)
{
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int r = _work ? _work(_path) : 0;
        ::_exit(r < 0 ? 1 : 0);
    }
    if (pid < 0)
        return -1;
    int status = 0;
    struct rusage usage
    {
    };
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

int Run(const std::vector<std::string>& _args)
{
    qint64 megabytes = 100;
    if (!_args.empty()) {
        megabytes = QString::fromStdString(_args.at(0)).toLongLong();
        if (megabytes < 1) {
            std::printf("usage: kxbench eventlog_tail [MB]\n");
            return 2;
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logging.log"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block;
        for (qint64 i = 0; f.size() + block.size() < megabytes * 1024 * 1024; ++i) {
            QByteArray row;
            ToLatin1Bytes(tEventLog::EncodeRow({QStringLiteral("01.02.2026/10:00"),
                                                QStringLiteral("operator"), QStringLiteral("Plant 4"),
                                                QStringLiteral("changed rule %1 of wan2lan").arg(i)}),
                          row);
            block += row + "\r\n";
            if (block.size() > 1024 * 1024) {
                f.write(block);
                block.clear();
            }
        }
        f.write(block);
    }
    const qint64 size = QFileInfo(path).size();

    qint64 bytesRead = 0;
    const int rowsOld = ReadOld(path);
    const int rowsNew = ReadNew(path, &bytesRead);
    if (rowsOld != kKept || rowsNew != kKept) {
        std::printf("eventlog_tail: readers disagree (%d and %d rows)\n", rowsOld, rowsNew);
        return 1;
    }

    constexpr int kRounds = 7;
    std::vector<double> ratios;
    std::vector<double> oldMs, newMs;
    for (int r = 0; r < kRounds; ++r) {
        QElapsedTimer t;
        // Alternate which reader goes first, so neither always meets a warmer cache.
        qint64 o = 0, n = 0;
        for (int k = 0; k < 2; ++k) {
            const bool oldReader = (k == 0) == (r % 2 == 0);
            t.start();
            if (oldReader) {
                ReadOld(path);
                o = t.nsecsElapsed();
            } else {
                ReadNew(path);
                n = t.nsecsElapsed();
            }
        }
        oldMs.push_back(o / 1e6);
        newMs.push_back(n / 1e6);
        ratios.push_back(n > 0 ? double(o) / double(n) : 0.0);
    }

    const long idle = ChildPeakKb(nullptr, path);
    const long peakOld = ChildPeakKb(ReadOld, path);
    const long peakNew = ChildPeakKb([](const QString& _p) { return ReadNew(_p); }, path);
    auto mb = [idle](long _kb) {
        return _kb < 0 || idle < 0 ? -1.0 : std::max(0L, _kb - idle) / 1024.0;
    };

    std::printf("log %.1f MB, %d rounds: old median %.1f ms, new median %.3f ms\n", size / 1048576.0, kRounds,
                Median(oldMs), Median(newMs));
    std::printf(
        "eventlog_tail: bytes read %lld of %lld, peak memory old %.1f MB new %.1f MB, time ratio %.1f\n",
        static_cast<long long>(bytesRead), static_cast<long long>(size), mb(peakOld), mb(peakNew),
        Median(ratios));
    return 0;
}

} // namespace

KX_BENCH(eventlog_tail, Run);
