#pragma once
// Realistic learned traffic for tests and the benchmark: several hosts per side, request/reply
// pairs, broadcasts, multicast, same-side traffic, hosts the MAC list does not know, and a MAC list
// with WAN and LAN ports. Lines come as the device prints them (seed kxdevice's show-*.txt) and as
// the project's list files hold them.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace kxtest {

struct NetTrafficSpec
{
    uint32_t Seed = 1;
    int Connections = 200; // lines of "show netlearn-list"
    int ListLines = 200;   // lines of each of "wan in" and "lan in"
    int WANHosts = 6;      // in 10.0.0.0/8
    int LANHosts = 6;      // in 192.168.1.0/24
    QString WANNet = QStringLiteral("10.0.%1.%2");
    QString LANNet = QStringLiteral("192.168.%1.%2");
};

// A spec in one line.
inline NetTrafficSpec TrafficSpec(uint32_t _seed, int _connections, int _listLines, int _wanHosts,
                                  int _lanHosts)
{
    NetTrafficSpec s;
    s.Seed = _seed;
    s.Connections = _connections;
    s.ListLines = _listLines;
    s.WANHosts = _wanHosts;
    s.LANHosts = _lanHosts;
    return s;
}

// The small plant the learning tests check results for: WAN hosts 10.0.1.1 .. 10.0.1.4, LAN hosts
// 192.168.1.10 .. 192.168.1.13.
inline NetTrafficSpec SmallPlantTraffic()
{
    return TrafficSpec(11, 120, 60, 4, 4);
}

struct NetTraffic
{
    // As the device prints them.
    QStringList Connections, WANIn, LANIn, MACs;
    // As the project folder's files hold them (normalised like a download).
    QStringList ConnectionFile() const;
    QStringList WANInFile() const;
    QStringList LANInFile() const;
    QStringList MACFile() const;
    // Writes netlist.txt, netlist_wanin.txt, netlist_lanin.txt and netlist_macs.txt into _folder.
    bool WriteProjectFiles(const QString& _folder) const;
    // Writes kxdevice's show-netlearn-list*.txt and show-macs.txt into its data folder.
    bool WriteDeviceFiles(const QString& _dataFolder) const;
};

NetTraffic GenerateTraffic(const NetTrafficSpec& _spec);

} // namespace kxtest
