#pragma once
// The network list's loading and grouping as plain linear scans, line by line as the algorithm
// is written ("the first entry that matches"). The indexed model must give exactly the same lists;
// the equivalence test and the benchmark compare against this.

#include "learning/u_netlist_model.h"

namespace kxtest {

struct PlainNetlistModel
{
    QList<tNetlist> NetList;
    QList<tConnList> ConnList;
    QList<tIPList> IPList;
    QList<tDeviceItem> WANDeviceList, LANDeviceList;
    QStringList WANIPs, LANIPs, WANMACs, LANMACs;
    tNetlistFilter NetlistFilter;

    bool LoadAllNetlistFromFile(const QString& _folder);
    bool LoadNetlistFromFile(const QString& _file);
    bool LoadNetlistWANLANFromFile(const QString& _file);
    void LoadNetlistMACsFromFile(const QString& _file);
    bool CreateListsFromNetlist();
    bool FindDeviceHosts(const QString& _folder);
    void DeviceOnlyFallback(const QString& _folder);

private:
    bool CrossesProperly(const tNetlist& _e) const;
    bool InList(const QStringList& _l, const QString& _mac) const;
    void BuildConnections();
};

} // namespace kxtest
