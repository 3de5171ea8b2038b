#include "settings/u_ruletables.h"

// Letter case: port forwarding and the filter read addresses, ports and list words in upper case
// and write every field but the comment and the condition in lower case ("TCP" held, "tcp"
// written); the other lists read addresses in lower case and write what they hold. Active is read
// in lower case everywhere; comments and conditions are kept as written.

namespace {

//% "Comment"
const char* const kComment = QT_TRID_NOOP("frmRules.IDS_2");
//% "Condition"
const char* const kCondition = QT_TRID_NOOP("frmRules.IDS_3");
//% "Active"
const char* const kActive = QT_TRID_NOOP("frmRules.IDS_4");
//% "WAN IP Address"
const char* const kWANIPAddress = QT_TRID_NOOP("frmRules.IDS_5");
//% "LAN IP Address"
const char* const kLANIPAddress = QT_TRID_NOOP("frmRules.IDS_6");
//% "Source IP"
const char* const kSourceIP = QT_TRID_NOOP("frmRules.IDS_7");
//% "Source Port"
const char* const kSourcePort = QT_TRID_NOOP("frmRules.IDS_8");
//% "WAN Port"
const char* const kWANPort = QT_TRID_NOOP("frmRules.IDS_9");
//% "Protocol"
const char* const kProtocol = QT_TRID_NOOP("frmRules.IDS_10");
//% "LAN IP"
const char* const kLANIP = QT_TRID_NOOP("frmRules.IDS_11");
//% "LAN Port"
const char* const kLANPort = QT_TRID_NOOP("frmRules.IDS_12");
//% "WAN IP"
const char* const kWANIP = QT_TRID_NOOP("frmRules.IDS_13");
//% "Source MAC"
const char* const kSourceMAC = QT_TRID_NOOP("frmRules.IDS_14");
//% "Destination MAC"
const char* const kDestinationMAC = QT_TRID_NOOP("frmRules.IDS_15");
//% "Destination IP"
const char* const kDestinationIP = QT_TRID_NOOP("frmRules.IDS_16");
//% "Dest. Port"
const char* const kDestPort = QT_TRID_NOOP("frmRules.IDS_17");
//% "Action"
const char* const kAction = QT_TRID_NOOP("frmRules.IDS_18");
//% "Options"
const char* const kOptions = QT_TRID_NOOP("frmRules.IDS_19");
//% "Network"
const char* const kNetwork = QT_TRID_NOOP("frmRules.IDS_20");
//% "Netmask"
const char* const kNetmask = QT_TRID_NOOP("frmRules.IDS_21");
//% "Gateway"
const char* const kGateway = QT_TRID_NOOP("frmRules.IDS_22");
//% "virtual IP Network"
const char* const kVirtualNetwork = QT_TRID_NOOP("frmRules.IDS_23");

// A column description built step by step: Col(caption, token).Address(...).Wide(...).
struct tCol : tRuleColumnInfo
{
    tCol(const char* _headerId, int _token)
    {
        HeaderId = _headerId;
        Token = _token;
    }
    tCol& Cases(tCellCase _read, tCellCase _write)
    {
        ReadCase = _read;
        WriteCase = _write;
        return *this;
    }
    tCol& Address(tCellCheck _check, tNetSide _side = tNetSide::None)
    {
        Check = _check;
        Editor = tCellEditor::IPv4;
        Side = _side;
        Width = 130;
        return *this;
    }
    tCol& Mac()
    {
        Check = tCellCheck::MAC;
        Editor = tCellEditor::MAC;
        Width = 170;
        return *this;
    }
    // The grid's default width of the column.
    tCol& Wide(int _width)
    {
        Width = _width;
        return *this;
    }
    tCol& PortCheck(tCellCheck _check)
    {
        Check = _check;
        Editor = tCellEditor::Digits;
        return *this;
    }
    tCol& List(std::vector<tRuleChoice> _choices, const char* _emptyShows)
    {
        Check = tCellCheck::Choice;
        Editor = tCellEditor::List;
        Choices = std::move(_choices);
        EmptyShows = _emptyShows;
        return *this;
    }
    // "ANY" stands for every value and shows in an empty cell.
    tCol& AnyValue()
    {
        Any = true;
        EmptyShows = "ANY";
        return *this;
    }
    tCol& Only(tRuleFeature _feature)
    {
        Feature = _feature;
        return *this;
    }
    tCol& NotMarking()
    {
        Marks = false;
        return *this;
    }
    tCol& Identifies()
    {
        Key = true;
        return *this;
    }
};

tCol CommentCol(int _token)
{
    tCol c(kComment, _token);
    c.Quoted = true;
    c.EmptyShowsHeader = true;
    c.Width = 200;
    return c;
}

tCol ActiveCol(int _token, tCellCase _write)
{
    tCol c(kActive, _token);
    c.Cases(tCellCase::Lower, _write).List({{"active"}, {"inactive"}}, nullptr);
    c.Editor = tCellEditor::Check;
    c.Width = 60;
    return c;
}

// The digital-input condition; _none is the list's first entry ("none" or "NONE").
tCol ConditionCol(int _token, const char* _none)
{
    tCol c(kCondition, _token);
    c.List({{_none}, {"DI1-High"}, {"DI1-Low"}, {"DI2-High"}, {"DI2-Low"}}, _none)
        .Only(tRuleFeature::Condition);
    return c;
}

tCol ProtocolCol(int _token)
{
    tCol c(kProtocol, _token);
    c.Cases(tCellCase::Upper, tCellCase::Lower).List({{"ANY"}, {"ICMP"}, {"UDP"}, {"TCP"}}, "ANY");
    return c;
}

const tCellCase kUp = tCellCase::Upper;
const tCellCase kLow = tCellCase::Lower;
const tCellCase kHeld = tCellCase::AsWritten;

// Port forwarding, both directions: only the address columns' names and networks differ.
template <typename Item, auto IP2, auto Port1, auto Port2>
tRuleTable<Item> DNATTable(tNetSide _srcSide, const char* _ip2, tNetSide _ip2Side, const char* _port1,
                           const char* _port2)
{
    // rule {i} {SrcIP} {SrcPort} {Port1} {Protocol} {IP2} {Port2} "{Comment}" {Active} {Condition}
    // Ports, protocol and comment narrower than elsewhere: so all eleven columns fit a usual window.
    constexpr int kNarrow = 70;
    return tRuleTable<Item>(
        QLatin1String("rule"),
        {Column<&Item::SrcIP>(
             tCol(kSourceIP, 0).Cases(kUp, kLow).Address(tCellCheck::IPv4, _srcSide).AnyValue()),
         Column<&Item::SrcPort>(
             tCol(kSourcePort, 1).Cases(kUp, kLow).PortCheck(tCellCheck::Port).AnyValue().Wide(kNarrow)),
         Column<Port1>(tCol(_port1, 2).Cases(kUp, kLow).PortCheck(tCellCheck::Port).AnyValue().Wide(kNarrow)),
         Column<&Item::Protocol>(ProtocolCol(3).Wide(kNarrow)),
         Column<IP2>(tCol(_ip2, 4).Cases(kUp, kLow).Address(tCellCheck::IPv4, _ip2Side).AnyValue()),
         Column<Port2>(tCol(_port2, 5).Cases(kUp, kLow).PortCheck(tCellCheck::Port).AnyValue().Wide(kNarrow)),
         Column<&Item::Comment>(CommentCol(6).Wide(110)), Column<&Item::Condition>(ConditionCol(8, "NONE")),
         Column<&Item::Active>(ActiveCol(7, kLow))});
}

tRuleTable<tPFItem> PFTable(tNetSide _srcSide, tNetSide _dstSide)
{
    // rule {i} {SrcMAC} {SrcIP} {SrcPort} {DstMAC} {DstIP} {DstPort} {Protocol} {Filter} "{Comment}"
    //   {Active} {Option} {Condition}
    using I = tPFItem;
    return tRuleTable<I>(
        QLatin1String("rule"),
        {Column<&I::SrcMAC>(tCol(kSourceMAC, 0).Cases(kUp, kLow).Mac().AnyValue()),
         Column<&I::SrcIP>(
             tCol(kSourceIP, 1).Cases(kUp, kLow).Address(tCellCheck::IPv4Range, _srcSide).AnyValue()),
         Column<&I::SrcPort>(
             tCol(kSourcePort, 2).Cases(kUp, kLow).PortCheck(tCellCheck::PortRange).AnyValue()),
         Column<&I::DstMAC>(tCol(kDestinationMAC, 3).Cases(kUp, kLow).Mac().AnyValue()),
         Column<&I::DstIP>(
             tCol(kDestinationIP, 4).Cases(kUp, kLow).Address(tCellCheck::IPv4Range, _dstSide).AnyValue()),
         Column<&I::DstPort>(tCol(kDestPort, 5).Cases(kUp, kLow).PortCheck(tCellCheck::PortRange).AnyValue()),
         Column<&I::Protocol>(ProtocolCol(6)),
         Column<&I::Filter>(
             tCol(kAction, 7).Cases(kUp, kLow).List({{"ACCEPT"}, {"REJECT"}, {"DROP"}}, "DROP")),
         Column<&I::Comment>(CommentCol(8)),
         // The list shows "FTP-Helper" until the device names the option, then its name in capitals.
         Column<&I::Option>(tCol(kOptions, 10)
                                .Cases(kUp, kLow)
                                .List({{"NONE"}, {"FTP-HELPER", "FTP-Helper"}}, "NONE")
                                .Only(tRuleFeature::Option)),
         Column<&I::Condition>(ConditionCol(11, "none")), Column<&I::Active>(ActiveCol(9, kLow))});
}

} // namespace

const tRuleTable<tSimpleNATItem>& SimpleNATColumns()
{
    // rule {i} {WANIP} {LANIP} "{Comment}" {Active} {Condition}
    using I = tSimpleNATItem;
    static const tRuleTable<I> table(
        QLatin1String("rule"),
        {Column<&I::WANIP>(
             tCol(kWANIPAddress, 0).Cases(kLow, kHeld).Address(tCellCheck::IPv4, tNetSide::WAN).Identifies()),
         Column<&I::LANIP>(
             tCol(kLANIPAddress, 1).Cases(kLow, kHeld).Address(tCellCheck::IPv4, tNetSide::LAN).Identifies()),
         Column<&I::Comment>(CommentCol(2)), Column<&I::Condition>(ConditionCol(4, "none")),
         Column<&I::Active>(ActiveCol(3, kHeld))});
    return table;
}

const tRuleTable<tNetNATItem>& NetNATColumns()
{
    // rule {i} {VIPRange} "{Comment}" {Active}; a changed comment alone does not mark the list.
    using I = tNetNATItem;
    static const tRuleTable<I> table(
        QLatin1String("rule"),
        {Column<&I::VIPRange>(tCol(kVirtualNetwork, 0).Cases(kLow, kHeld).Address(tCellCheck::IPv4Range)),
         Column<&I::Comment>(CommentCol(1).NotMarking()), Column<&I::Active>(ActiveCol(2, kHeld))});
    return table;
}

const tRuleTable<tDNATItemWAN2LAN>& DNATWAN2LANColumns()
{
    using I = tDNATItemWAN2LAN;
    static const tRuleTable<I> table = DNATTable<I, &I::LANIP, &I::WANPort, &I::LANPort>(
        tNetSide::WAN, kLANIP, tNetSide::LAN, kWANPort, kLANPort);
    return table;
}

const tRuleTable<tDNATItemLAN2WAN>& DNATLAN2WANColumns()
{
    using I = tDNATItemLAN2WAN;
    static const tRuleTable<I> table = DNATTable<I, &I::WANIP, &I::LANPort, &I::WANPort>(
        tNetSide::LAN, kWANIP, tNetSide::WAN, kLANPort, kWANPort);
    return table;
}

const tRuleTable<tPFItem>& PFWAN2LANColumns()
{
    static const tRuleTable<tPFItem> table = PFTable(tNetSide::WAN, tNetSide::LAN);
    return table;
}

const tRuleTable<tPFItem>& PFLAN2WANColumns()
{
    static const tRuleTable<tPFItem> table = PFTable(tNetSide::LAN, tNetSide::WAN);
    return table;
}

const tRuleTable<tSRItem>& SRColumns()
{
    // route {i} {NetIP} {NetMask} {Gateway} "{Comment}" {Active}; the network is written with its
    // network address under a mask whose ones stand together.
    using I = tSRItem;
    tCol net = tCol(kNetwork, 0).Cases(kLow, kHeld).Address(tCellCheck::IPv4);
    net.MaskColumn = 1;
    tCol mask = tCol(kNetmask, 1).Cases(kLow, kHeld).Address(tCellCheck::Mask);
    static const tRuleTable<I> table(
        QLatin1String("route"),
        {Column<&I::NetIP>(net), Column<&I::NetMask>(mask),
         Column<&I::Gateway>(tCol(kGateway, 2).Cases(kLow, kHeld).Address(tCellCheck::IPv4, tNetSide::WAN)),
         Column<&I::Comment>(CommentCol(3)), Column<&I::Active>(ActiveCol(4, kHeld))});
    return table;
}
