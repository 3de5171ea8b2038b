// kxbench protected_file [BYTES]: writes and reads a configuration of about BYTES characters
// (default 1 MB) as a protected file, on one thread and on every core, and prints the times.
#include "bench_registry.h"
#include "store/u_keystorage.h"
#include "store/u_protectedfile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <thread>

namespace {

QStringList Configuration(qsizetype _bytes)
{
    QStringList lines;
    qsizetype size = 0;
    for (int i = 0; size < _bytes; ++i) {
        lines << QStringLiteral("packetfilter wan2lan %1 ACCEPT 10.%2.%3.0/24 ANY tcp 502 \"rule %1\"")
                     .arg(i)
                     .arg(i / 256 % 256)
                     .arg(i % 256);
        size += lines.last().size() + 2;
    }
    return lines;
}

struct Times
{
    qint64 write = -1;
    qint64 read = -1;
    qint64 readCpu = -1; // CPU time of all threads: shows lock contention when the machine is busy
};

qint64 CpuMs()
{
    return qint64(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

bool Measure(const QString& _path, const QStringList& _lines, tKeyStorage& _store, int _threads, Times& _t)
{
    constexpr int kRounds = 3;
    for (int r = 0; r < kRounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        if (WriteProtectedFile(_path, _lines, &_store, _threads) != tProtectedWrite::Protected)
            return false;
        const qint64 w = timer.elapsed();
        timer.restart();
        const qint64 cpu = CpuMs();
        QStringList back;
        if (ReadProtectedFile(_path, back, &_store, tPlainText::Legacy, _threads) != tProtectedRead::Verified)
            return false;
        const qint64 rd = timer.elapsed();
        const qint64 rdCpu = CpuMs() - cpu;
        if (back != _lines)
            return false;
        _t.write = _t.write < 0 ? w : std::min(_t.write, w);
        if (_t.read < 0 || rd < _t.read) {
            _t.read = rd;
            _t.readCpu = rdCpu;
        }
    }
    return true;
}

double Ratio(qint64 _a, qint64 _b)
{
    return _b > 0 ? double(_a) / double(_b) : 0.0;
}

int Run(const std::vector<std::string>& _args)
{
    qsizetype bytes = 1024 * 1024;
    if (!_args.empty()) {
        bool ok = false;
        bytes = QString::fromStdString(_args.at(0)).toLongLong(&ok);
        if (!ok || bytes < 1) {
            std::printf("usage: kxbench protected_file [BYTES]\n");
            return 1;
        }
    }
    QTemporaryDir dir;
    tKeyStorage store(dir.filePath(QStringLiteral("settings")), QStringLiteral("bench password"));
    if (store.Create() != tKeyStorage::Ok ||
        store.GenerateKey(QStringLiteral("settings")) != tKeyStorage::Ok) {
        std::printf("protected_file: the key storage could not be created\n");
        return 1;
    }
    const QStringList lines = Configuration(bytes);
    const QString path = dir.filePath(QStringLiteral("settings.cfg"));
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));

    Times one, all;
    if (!Measure(path, lines, store, 1, one) || !Measure(path, lines, store, 0, all)) {
        std::printf("protected_file: the round trip failed\n");
        return 1;
    }
    std::printf("protected_file: %lld bytes of text, %lld blocks and the signed end block, best of 3\n",
                static_cast<long long>(bytes), static_cast<long long>((bytes + 244) / 245));
    std::printf("  1 thread : write %6lld ms  read %6lld ms (cpu %lld ms)\n",
                static_cast<long long>(one.write), static_cast<long long>(one.read),
                static_cast<long long>(one.readCpu));
    std::printf("  %d threads: write %6lld ms  read %6lld ms (cpu %lld ms)\n", cores,
                static_cast<long long>(all.write), static_cast<long long>(all.read),
                static_cast<long long>(all.readCpu));
    std::printf("  speed-up : write %.2fx  read %.2fx\n", Ratio(one.write, all.write),
                Ratio(one.read, all.read));
    return 0;
}

} // namespace

KX_BENCH(protected_file, Run);
