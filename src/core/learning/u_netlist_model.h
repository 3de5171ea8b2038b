#pragma once
// The network list model: the traffic the device learned, read from the project folder's list
// files, grouped into hosts per side, connections and host pairs for the map and grid, turned into
// packet-filter rules and back, and the device addresses proposed from the hosts seen.
//
// The lookups that decide merging ("the first entry that matches") run through hash indexes keyed
// on the compared fields; each index keeps the first entry of its key, so the results and their
// order are those of a scan from the start of the list. docs/learning.md describes the model.

#include "learning/u_slottable.h"
#include "settings/u_pf.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

// One learned or rule-derived connection.
struct tNetlist
{
    int Nr = 0;
    QString Action; // "DROP", "ACCEPT", "REJECT" or "Ignore"; anything else is undecided
    QString SrcMac;
    QString SrcIP;
    QString SrcPort;
    QString Direction; // "WAN > LAN", "LAN > WAN", "WAN <> WAN" or "LAN <> LAN"
    QString DestMAC;
    QString DestIP;
    QString DestPort;
    QString Protocol;
    qint64 Traffic = 0; // bytes
    qint64 Frames = 0;
    bool FromRules = false; // stands for one of the project's own packet-filter rules
    QString Comment;        // origin marker ("@1" .. "@4") or the rule's comment
};

bool operator==(const tNetlist& _a, const tNetlist& _b);
// Only implicitly shared texts and numbers: a growing list moves its entries as memory.
Q_DECLARE_TYPEINFO(tNetlist, Q_RELOCATABLE_TYPE);

// Directions and actions as the map draws them (bit sets).
enum tDirectionBit : unsigned
{
    cWAN2LAN = 1u << 0,
    cLAN2WAN = 1u << 1,
    cWAN2WAN = 1u << 2,
    cLAN2LAN = 1u << 3
};
enum tActionBit : unsigned
{
    cBlocked = 1u << 0,
    cIgnored = 1u << 1,
    cDROP = 1u << 2,
    cReject = 1u << 3,
    cAccept = 1u << 4
};

// One drawable connection; one per list entry, same order.
struct tConnList
{
    int Nr = 0;
    int WANID = -1; // index into WANIPs (LANIPs for "LAN <> LAN"); -1 when absent
    QString WANMac, WANIP, WANPort;
    unsigned Action = 0;    // tActionBit set
    unsigned Direction = 0; // tDirectionBit set
    QString Protocol;
    int LANID = -1; // index into LANIPs (WANIPs for "WAN <> WAN"); -1 when absent
    QString LANMac, LANIP, LANPort;
    qint64 Traffic = 0;
    qint64 Frames = 0;
};

bool operator==(const tConnList& _a, const tConnList& _b);
Q_DECLARE_TYPEINFO(tConnList, Q_RELOCATABLE_TYPE);

// One host pair with the connections between them.
struct tIPList
{
    int Nr = 0;
    int WANID = -1;
    QString WANMac, WANIP;
    unsigned Direction = 0; // union over its connections
    QList<int> ConnectionIDs;
    int LANID = -1;
    QString LANMac, LANIP;
};

bool operator==(const tIPList& _a, const tIPList& _b);
Q_DECLARE_TYPEINFO(tIPList, Q_RELOCATABLE_TYPE);

struct tDeviceItem
{
    QString Mac;
    QString IP;
};

inline bool operator==(const tDeviceItem& _a, const tDeviceItem& _b)
{
    return _a.Mac == _b.Mac && _a.IP == _b.IP;
}

struct tLearned
{
    QString mode; // "bridge" or "gateway"
    QString WANIP, WANMAsk, LANIP, LANMask;
};

// What the learned entries and the rules made from them ignore. All set by default: a model that
// has just been built gives the same rules whatever page the user looked at before.
struct tNetlistFilter
{
    bool IgnoreSrcPortTCP = true;
    bool IgnoreSrcPortUDP = true;
    bool IgnoreSrcMAC = true;
    bool IgnoreDstMAC = true;
};

// Which rule lists MakeNetList2Rules changed.
struct tMakeRulesResult
{
    bool Made = false;           // at least one rule was made from the list
    bool WAN2LANChanged = false; // Status.Differ and Changed set; the view is to be told
    bool LAN2WANChanged = false;
};

// The file names in the project folder.
namespace netlistfiles {
inline QString Connections()
{
    return QStringLiteral("netlist.txt");
}
inline QString WANIn()
{
    return QStringLiteral("netlist_wanin.txt");
}
inline QString WANOut()
{
    return QStringLiteral("netlist_wanout.txt");
}
inline QString LANIn()
{
    return QStringLiteral("netlist_lanin.txt");
}
inline QString LANOut()
{
    return QStringLiteral("netlist_lanout.txt");
}
inline QString MACs()
{
    return QStringLiteral("netlist_macs.txt");
}
} // namespace netlistfiles

namespace netlistload {
class tLineReader;
class tLoadState;
struct tEntryIds;
struct tParsedLine;
} // namespace netlistload

// One connection line in either format ("|"-separated, or ","-separated key=value fields); false
// unless it has exactly ten fields. _origin goes to Comment.
bool ParseNetlistLine(const QString& _line, QChar _separator, bool _keyValue, const QString& _origin,
                      tNetlist& _out);

class tNetlistModel
{
public:
    tNetlistModel() = default;

    // ---- the lists (read-only for the page; changed through the operations below)
    QList<tNetlist> NetList;
    QList<tConnList> ConnList;
    QList<tIPList> IPList;
    QList<tDeviceItem> WANDeviceList;
    QList<tDeviceItem> LANDeviceList;
    QStringList WANIPs, LANIPs;
    QStringList WANMACs, LANMACs; // upper case, "-" separated
    tLearned LearnedItems;
    tNetlistFilter NetlistFilter;

    // Empties the five lists and the four string lists; the filter stays.
    void Clear();

    // ---- loading (the folder is the project folder)
    // All files; true when any connection file yielded an entry. The caller clears first.
    bool LoadAllNetlistFromFile(const QString& _folder);
    bool LoadNetlistFromFile(const QString& _file);
    bool LoadNetlistWANLANFromFile(const QString& _file);
    // Empties WANMACs and LANMACs, then fills them from the file (missing: stays empty).
    void LoadNetlistMACsFromFile(const QString& _file);

    // Hosts, connections and host pairs from NetList; false (nothing changed) when it is empty.
    bool CreateListsFromNetlist();
    // Hosts seen only in the WAN/LAN lists: steps 1 to 4 of the device-only fallback; true when
    // any host or MAC was found.
    bool FindDeviceHosts(const QString& _folder);
    // The whole fallback: the host search, then NetList rebuilt from the hosts found.
    bool DeviceOnlyFallback(const QString& _folder);

    // ---- the project's packet filter
    // Its active rules into NetList (an equal entry of the same direction takes the rule's
    // action); true when an entry was appended.
    bool AddRules2NetList(const tPF& _pf);
    // The rule lists made from NetList. Rules the list does not describe (inactive ones, or rules
    // of entries no longer listed) stay at their places; a rule remade from an entry keeps its
    // option and condition; an entry whose action is not ACCEPT, DROP or REJECT writes no rule.
    tMakeRulesResult MakeNetList2Rules(tPF& _pf) const;

    // Proposed device addresses from the private hosts per side; true when either side found one.
    bool GenerateBestIPandMask(QString& _wanIP, QString& _wanMask, QString& _lanMask, QString& _lanIP) const;

    // ---- for the page
    // The entries of a host pair (indexes into NetList, same as into ConnList).
    QList<int> EntriesOfPair(int _pair) const;
    // Sets an entry's action (the map's right-click); false for a bad index.
    bool SetAction(int _entry, const QString& _action);
    // A connection drawn by the user ("@4"): appended with its hosts and pair.
    int AddUserEntry(const tNetlist& _entry);

private:
    // The loaders, on a file read before and the state the loads of one call share.
    bool LoadConnections(netlistload::tLineReader& _file, netlistload::tLoadState& _state);
    bool LoadWANLAN(netlistload::tLineReader& _file, netlistload::tLoadState& _state);
    // CrossesProperly on the fields' ids.
    bool CrossesProperly(netlistload::tLoadState& _state, const netlistload::tEntryIds& _e) const;
    uint8_t Facts(netlistload::tLoadState& _state, uint32_t _id) const;
    // A parsed line appended as entry _nr.
    void Append(netlistload::tLoadState& _state, const netlistload::tParsedLine& _line, int _nr,
                const QString& _origin);
    bool IsWANMac(const QString& _mac) const;
    bool IsLANMac(const QString& _mac) const;
    void AddHost(bool _wan, const QString& _mac, const QString& _ip);
    // The hosts of an entry by its direction; false (none added) for a direction none of the four.
    bool AddHostsOf(const tNetlist& _e);
    void BuildConnectionsAndPairs();
    void AppendConnection(const tNetlist& _e);

    QSet<QString> m_wanMacSet, m_lanMacSet;
    QHash<QString, int> m_wanIPIndex, m_lanIPIndex;
    // Host pairs by a hash of WANIP and LANIP, sized by the pairs (a few thousand at most), not by
    // the entries, so it stays in the cache however long the list is.
    tSlotTable m_pairs;
};
