// kxbench config_roundtrip [BYTES]: reads and writes a configuration text of about BYTES
// characters (default 1 MB) made of the areas that the whole-configuration writer knows, so every
// area added to the table is measured too.
#include "bench_registry.h"
#include "settings/u_settings_io.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

// One configuration with values away from the defaults, so readers take every branch.
QStringList OneConfiguration()
{
    tSetSystem s;
    SetDefaultDeviceAreas(s);
    s.Device.Name.value = QStringLiteral("Bench \"unit\" 01");
    s.Device.Description.value = QStringLiteral("Line 4, hall 7, cabinet 12");
    s.Device.CFGLevelLAN.value = QStringLiteral("admin");
    s.ExtraSets.Configured.value = QStringLiteral("yes");
    s.Mode.value = QStringLiteral("gateway");
    QStringList lines;
    WriteSettingsToList(s, lines);
    return lines;
}

qsizetype TextSize(const QStringList& _lines)
{
    qsizetype n = 0;
    for (const QString& l : _lines)
        n += l.size() + 2; // CR LF in the file
    return n;
}

int Run(const std::vector<std::string>& _args)
{
    qsizetype target = 1024 * 1024;
    if (!_args.empty()) {
        bool ok = false;
        target = QString::fromStdString(_args.at(0)).toLongLong(&ok);
        if (!ok || target < 1) {
            std::printf("usage: kxbench config_roundtrip [BYTES]\n");
            return 1;
        }
    }
    const QStringList unit = OneConfiguration();
    const qsizetype unitSize = TextSize(unit);
    const int copies = static_cast<int>(std::max<qsizetype>(1, (target + unitSize - 1) / unitSize));
    QStringList text;
    text.reserve(unit.size() * copies);
    for (int i = 0; i < copies; ++i)
        text << unit;

    constexpr int kRounds = 5;
    qint64 bestRead = -1;
    qint64 bestWrite = -1;
    tSetSystem s;
    qsizetype written = 0;
    for (int r = 0; r < kRounds; ++r) {
        QElapsedTimer t;
        t.start();
        ReadSettingsFromList(text, s);
        const qint64 read = t.nsecsElapsed();
        bestRead = bestRead < 0 ? read : std::min(bestRead, read);

        // The writer emits one configuration per call: write as many as were read.
        QStringList out;
        written = 0;
        t.start();
        for (int i = 0; i < copies; ++i) {
            WriteSettingsToList(s, out);
            written += out.size();
        }
        const qint64 write = t.nsecsElapsed();
        bestWrite = bestWrite < 0 ? write : std::min(bestWrite, write);
    }

    std::printf("config_roundtrip: %d areas, %lld lines, %lld bytes (%d copies of %lld lines)\n",
                static_cast<int>(ChangeAreas().size()), static_cast<long long>(text.size()),
                static_cast<long long>(TextSize(text)), copies, static_cast<long long>(unit.size()));
    std::printf("  read : %8.3f us/line  (%.1f ms total, best of %d)\n", bestRead / 1000.0 / text.size(),
                bestRead / 1e6, kRounds);
    std::printf("  write: %8.3f us/line  (%.1f ms total, best of %d)\n", bestWrite / 1000.0 / written,
                bestWrite / 1e6, kRounds);
    return 0;
}

} // namespace

KX_BENCH(config_roundtrip, Run);
