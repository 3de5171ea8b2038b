// The map's decisions from the network list model.
#include "learning/u_netmap.h"

namespace {

// The two directions that cross between the sides, and the two that stay on one side; a direction
// set is tested against these masks rather than against single bits.
constexpr unsigned kCrossing = cWAN2LAN | cLAN2WAN;
constexpr unsigned kSameSide = cWAN2WAN | cLAN2LAN;

// A crossing connection with _host at its end of the host's side. One set to "Ignore" in the list
// is left out: the person took it out of the rules, and a button for the host does not undo that.
bool ConnectionOfHost(const tConnList& _c, tMapHost _host)
{
    if (!(_c.Direction & kCrossing) || (_c.Action & cIgnored))
        return false;
    // A WAN host is matched on the connection's WANID, a LAN host on its LANID, so a host with the
    // same index on the other side never matches.
    return _host.WAN ? _c.WANID == _host.Index : _c.LANID == _host.Index;
}

} // namespace

QString MapActionText(unsigned _actions)
{
    if (_actions & cDROP)
        return QStringLiteral("DROP");
    if (_actions & cReject)
        return QStringLiteral("REJECT");
    if (_actions & cAccept)
        return QStringLiteral("ACCEPT");
    if (_actions & cIgnored)
        return QStringLiteral("Ignore");
    return QStringLiteral(" ??? ");
}

// Ids outside ConnList are skipped. With _sameSide, the first same-side connection returns
// DarkBlue at once. Otherwise only crossing connections are counted: 3 crossing with 1 accepted
// gives Orange, and a pair with no crossing connection at all has accepted == 0 and gives Red.
tPairColour PairColour(const tNetlistModel& _model, int _pair, bool _sameSide)
{
    const QList<int> conns = _model.EntriesOfPair(_pair);
    if (conns.isEmpty())
        return tPairColour::Grey;
    int crossing = 0;
    int accepted = 0;
    for (int id : conns) {
        if (id < 0 || id >= _model.ConnList.size())
            continue;
        const tConnList& c = _model.ConnList.at(id);
        if (_sameSide && (c.Direction & kSameSide))
            return tPairColour::DarkBlue;
        if (!(c.Direction & kCrossing))
            continue;
        ++crossing;
        if (c.Action & cAccept)
            ++accepted;
    }
    if (accepted == 0)
        return tPairColour::Red;
    return accepted == crossing ? tPairColour::Green : tPairColour::Orange;
}

bool PairCrosses(const tIPList& _pair)
{
    return (_pair.Direction & kCrossing) != 0;
}

QList<int> PairsOfHost(const tNetlistModel& _model, tMapHost _host)
{
    QList<int> out;
    if (!_host.IsValid())
        return out;
    for (int i = 0; i < _model.IPList.size(); ++i) {
        const tIPList& p = _model.IPList.at(i);
        bool has = false;
        if (_host.WAN) {
            // A WAN host is found at the WAN end of a crossing or "WAN <> WAN" pair, and also at
            // the LAN end of a "WAN <> WAN" pair, because both ends of such a pair index WANIPs;
            // the LAN branch mirrors this with "LAN <> LAN".
            has = ((p.Direction & (kCrossing | cWAN2WAN)) && p.WANID == _host.Index) ||
                  ((p.Direction & cWAN2WAN) && p.LANID == _host.Index);
        } else {
            has = ((p.Direction & (kCrossing | cLAN2LAN)) && p.LANID == _host.Index) ||
                  ((p.Direction & cLAN2LAN) && p.WANID == _host.Index);
        }
        if (has)
            out << i;
    }
    return out;
}

QString HostIP(const tNetlistModel& _model, tMapHost _host)
{
    const QStringList& ips = _host.WAN ? _model.WANIPs : _model.LANIPs;
    // An index outside the side's address list gives an empty text.
    return _host.Index >= 0 && _host.Index < ips.size() ? ips.at(_host.Index) : QString();
}

QString HostMac(const tNetlistModel& _model, tMapHost _host)
{
    const QList<tDeviceItem>& items = _host.WAN ? _model.WANDeviceList : _model.LANDeviceList;
    const QString ip = HostIP(_model, _host);
    // The device items run parallel to the addresses; an address found only in a list has none.
    if (_host.Index >= 0 && _host.Index < items.size() && items.at(_host.Index).IP == ip)
        return items.at(_host.Index).Mac;
    // The same index did not match, so the first device item with this address is taken; an empty
    // text is returned when there is none.
    for (const tDeviceItem& d : items)
        if (d.IP == ip)
            return d.Mac;
    return QString();
}

// _direction may hold more than one bit. The scan returns Tick at the first accepted connection,
// so a single accepted one outweighs any number of dropped ones.
tHostButton HostButtonState(const tNetlistModel& _model, tMapHost _host, unsigned _direction)
{
    bool seen = false;
    for (const tConnList& c : _model.ConnList) {
        if (!(c.Direction & _direction) || !ConnectionOfHost(c, _host))
            continue;
        if (c.Action & cAccept)
            return tHostButton::Tick;
        seen = true;
    }
    return seen ? tHostButton::Stop : tHostButton::Hidden;
}

tHostButton PressHostButton(tNetlistModel& _model, tMapHost _host, unsigned _direction)
{
    const tHostButton now = HostButtonState(_model, _host, _direction);
    if (now == tHostButton::Hidden)
        return tHostButton::Hidden;
    const bool drop = now == tHostButton::Tick;
    for (tConnList& c : _model.ConnList)
        if ((c.Direction & _direction) && ConnectionOfHost(c, _host))
            c.Action = drop ? cDROP : cAccept;
    // Every entry follows its connection, so the list and the rules made from it agree.
    const int n = std::min<int>(_model.ConnList.size(), _model.NetList.size());
    // Entries and connections are paired by index; every entry up to the shorter list's length is
    // rewritten, not only those of this host.
    for (int i = 0; i < n; ++i)
        _model.NetList[i].Action = MapActionText(_model.ConnList.at(i).Action);
    return drop ? tHostButton::Stop : tHostButton::Tick;
}

QString DirectionArrow(unsigned _directions)
{
    if ((_directions & cWAN2LAN) && (_directions & cLAN2WAN))
        return QStringLiteral(" <> ");
    if (_directions & cWAN2LAN)
        return QStringLiteral(" > ");
    // Any set without cWAN2LAN falls through to here, including same-side and empty sets.
    return QStringLiteral(" < ");
}

QString ConnectionDescription(const tConnList& _c, const QString& _frames)
{
    return MapActionText(_c.Action) + QStringLiteral(" : ") + _c.WANIP + QLatin1Char(':') + _c.WANPort +
           QStringLiteral(" (") + _c.WANMac + QStringLiteral(") ") + DirectionArrow(_c.Direction) +
           QLatin1Char('[') + _c.Protocol + QStringLiteral("] ") + _c.LANIP + QLatin1Char(':') + _c.LANPort +
           QStringLiteral(" (") + _c.LANMac + QStringLiteral(") ") +
           _frames.arg(QString::number(_c.Frames), QString::number(_c.Traffic));
}

QString PairDescription(const tIPList& _p)
{
    return _p.WANIP + QStringLiteral(" (") + _p.WANMac + QStringLiteral(") ") + DirectionArrow(_p.Direction) +
           _p.LANIP + QStringLiteral(" (") + _p.LANMac + QLatin1Char(')');
}

namespace {

// The first crossing pair of _dragged whose other end is not _target (-1: none).
int PairForDrop(const tNetlistModel& _model, tMapHost _dragged, tMapHost _target)
{
    // Pairs are tried in IPList order; an invalid target accepts the first crossing pair.
    for (int i : PairsOfHost(_model, _dragged)) {
        const tIPList& p = _model.IPList.at(i);
        if (!PairCrosses(p))
            continue;
        const int other = _dragged.WAN ? p.LANID : p.WANID;
        if (!_target.IsValid() || other != _target.Index)
            return i;
    }
    return -1;
}

} // namespace

bool MayDragHost(const tNetlistModel& _model, tMapHost _host)
{
    for (int i : PairsOfHost(_model, _host))
        if (PairCrosses(_model.IPList.at(i)))
            return true;
    return false;
}

bool MayDropOn(const tNetlistModel& _model, tMapHost _dragged, tMapHost _target)
{
    // The two hosts must be on opposite sides. A WAN host may always be dropped; a LAN host only
    // when it has a crossing pair to a host other than the target. DropEntry still asks
    // PairForDrop, so a WAN drop without such a pair fails there.
    if (!_dragged.IsValid() || !_target.IsValid() || _dragged.WAN == _target.WAN)
        return false;
    if (_dragged.WAN)
        return true;
    return PairForDrop(_model, _dragged, _target) >= 0;
}

bool DropEntry(const tNetlistModel& _model, tMapHost _dragged, tMapHost _target, tNetlist& _out)
{
    if (!MayDropOn(_model, _dragged, _target))
        return false;
    const int pair = PairForDrop(_model, _dragged, _target);
    if (pair < 0)
        return false;
    const tIPList& p = _model.IPList.at(pair);
    const QString any = QStringLiteral("ANY");
    _out = tNetlist();
    _out.Action = QStringLiteral("ACCEPT");
    _out.Direction = _dragged.WAN ? QStringLiteral("WAN > LAN") : QStringLiteral("LAN > WAN");
    // The source is the dragged end of the chosen pair and the destination is the target host;
    // ports and protocol are left as "ANY". Nr is one past the current list size.
    _out.SrcMac = _dragged.WAN ? p.WANMac : p.LANMac;
    _out.SrcIP = _dragged.WAN ? p.WANIP : p.LANIP;
    _out.SrcPort = any;
    _out.DestMAC = HostMac(_model, _target);
    _out.DestIP = HostIP(_model, _target);
    _out.DestPort = any;
    _out.Protocol = any;
    _out.FromRules = false;
    _out.Comment = QStringLiteral("@4");
    _out.Nr = static_cast<int>(_model.NetList.size()) + 1;
    return true;
}
