// A learned network list file in the project folder (what the device recorded, or anyone who can
// write the folder): loading it with the other list files and building the host lists from it
// must not crash, and a line of the connection list is parsed alike in both formats' parsers.
//
// Input: byte 0 picks the file the rest becomes (connections, WAN in/out, LAN in/out, MACs) and
// in bit 3 whether the filter ignores MACs and source ports; the other files are absent.

#include "fuzz_common.h"
#include "io/u_textfile.h"
#include "learning/u_netlist_model.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    if (_size < 1)
        return 0;
    static const QTemporaryDir dir;
    static const QString files[] = {netlistfiles::Connections(), netlistfiles::WANIn(),
                                    netlistfiles::WANOut(),      netlistfiles::LANIn(),
                                    netlistfiles::LANOut(),      netlistfiles::MACs()};
    const QDir folder(dir.path());
    for (const QString& f : files)
        QFile::remove(folder.filePath(f));
    const QByteArray bytes(reinterpret_cast<const char*>(_data + 1), qsizetype(_size - 1));
    {
        QFile f(folder.filePath(files[(_data[0] & 7) % 6]));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            std::abort();
    }
    tNetlistModel model;
    const bool ignore = _data[0] & 8;
    model.NetlistFilter.IgnoreSrcMAC = model.NetlistFilter.IgnoreDstMAC = ignore;
    model.NetlistFilter.IgnoreSrcPortTCP = model.NetlistFilter.IgnoreSrcPortUDP = ignore;
    // The MACs, the lists, then the host lists (or the fallback from the lists alone).
    (void)model.LoadAllNetlistFromFile(dir.path());

    for (const QString& line : SplitLines(FuzzLatin1(_data + 1, _size - 1))) {
        tNetlist a, b;
        (void)ParseNetlistLine(line, QLatin1Char('|'), false, QString(), a);
        (void)ParseNetlistLine(line, QLatin1Char(','), true, QString(), b);
    }
    return 0;
}
