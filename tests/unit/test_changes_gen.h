/*
 * Builds random device configurations as a whole tSetSystem and then changes a random subset of
 * its areas, for tests that compare a project with a device. System fills every area through the
 * private generators, and Mutate redraws or edits only some of them. Both finish with SyncFlags,
 * so the feature flags always agree with the rule lists. Every value comes from the single rng, so
 * the order of calls fixes the outcome: adding, removing or reordering a draw changes what each
 * seed produces. Rule lists are filled by Rules, or changed by MutateRules, which keeps Count in
 * step with List.
 */
#pragma once
// Random configurations for the property tests, from a seeded std::mt19937 so that a failure names
// the seed that reproduces it. Values are generated in the form the readers hold them (a field
// read in lower case gets lower case, one taken as written gets capitals, spaces and quotes), so a
// configuration written and read back is the same configuration.

#include "settings/u_settings_io.h"

#include <random>

// One object holds one engine. Each call consumes draws, so two tests share a sequence only if
// they make the same calls in the same order.
class tConfigGen
{
public:
    explicit tConfigGen(uint32_t _seed) : rng(_seed) {}

    // Both bounds are inclusive, so Int(1, 3) yields 1, 2 or 3 and Int(5, 5) always yields 5.
    int Int(int _lo, int _hi) { return std::uniform_int_distribution<int>(_lo, _hi)(rng); }
    // Int(0, 99) has 100 equally likely results, so Chance(20) is true for 0..19, which is 20 in
    // 100. Chance(0) is never true and Chance(100) is always true.
    bool Chance(int _percent) { return Int(0, 99) < _percent; }

    // N comes from the array type, so the index Int(0, N - 1) stays inside the array. The UTF-8
    // conversion keeps non-ASCII entries such as "Öl" intact.
    template <size_t N> QString Pick(const char* const (&_items)[N])
    {
        return QString::fromUtf8(_items[Int(0, int(N) - 1)]);
    }

    QString Num(int _lo, int _hi) { return QString::number(Int(_lo, _hi)); }
    QString IP() { return QStringLiteral("10.%1.%2.%3").arg(Int(0, 3)).arg(Int(0, 3)).arg(Int(1, 254)); }
    QString Mask()
    {
        static const char* const masks[] = {"255.255.255.0", "255.255.0.0", "255.255.255.128", "255.0.0.0"};
        return Pick(masks);
    }
    QString Host()
    {
        static const char* const hosts[] = {"pool.ntp.org", "ntp.plant.local", "log-1.example", "10.1.1.9"};
        return Pick(hosts);
    }

    // Free text as a user types it: capitals, spaces, sometimes a double quote or non-ASCII letters;
    // with _mayBeEmpty sometimes nothing.
    QString Text(bool _mayBeEmpty = true)
    {
        // The escaped double quote and the non-ASCII word check that quoting and encoding survive
        // being written out and read back.
        static const char* const words[] = {"Pump",  "line 4", "Hall",       "west", "GATE", "B-2",
                                            "Mixer", "tank",   "\"quoted\"", "Öl",   "x",    "Zone 7"};
        if (_mayBeEmpty && Chance(20))
            return QString();
        QStringList parts;
        // One to three words joined by single spaces, for example "Hall Öl B-2". Words may repeat.
        const int n = Int(1, 3);
        for (int i = 0; i < n; ++i)
            parts << Pick(words);
        return parts.join(QLatin1Char(' '));
    }

    // A held value that is one word in upper case, or empty.
    QString UpperOrAny(const QString& _value) { return Chance(30) ? QStringLiteral("ANY") : _value; }

    // The defaults are applied first so that the generators below overwrite them. Fields that no
    // generator sets keep their default values.
    tSetSystem System()
    {
        tSetSystem s;
        SetDefaultDeviceAreas(s);
        Device(s.Device);
        ExtraSets(s.ExtraSets);
        Syslog(s.Syslog);
        NetCap(s.NetCap);
        Time(s.Time);
        Mode(s.Mode);
        Users(s.Users);
        Network(s.Network);
        SNAT(s.NAT.SNAT);
        SimpleNAT(s.NAT.SimpleNAT);
        NetNAT(s.NAT.NetworkNAT);
        DNATWAN2LAN(s.NAT.DNAT.WAN2LAN);
        DNATLAN2WAN(s.NAT.DNAT.LAN2WAN);
        PF(s.Packetfilter.WAN2LAN);
        PF(s.Packetfilter.LAN2WAN);
        SR(s.Staticroutes);
        // This runs last because the flags are derived from the rule lists filled just above.
        SyncFlags(s);
        return s;
    }

    // Changes some areas of _s: new values, or rules edited, inserted, deleted, appended, all removed.
    void Mutate(tSetSystem& _s, int _percent = 40)
    {
        // Each area gets its own independent draw. With the default 40 there are 16 draws, so no
        // area is chosen in about 3 of 10,000 calls (0.6 to the power 16). A chosen area can also
        // stay as it was, for example when the edit case meets an empty list.
        if (Chance(_percent))
            Device(_s.Device);
        if (Chance(_percent))
            ExtraSets(_s.ExtraSets);
        if (Chance(_percent))
            Syslog(_s.Syslog);
        if (Chance(_percent))
            NetCap(_s.NetCap);
        if (Chance(_percent))
            Time(_s.Time);
        if (Chance(_percent))
            Mode(_s.Mode);
        // Users are not regenerated here. MutateUsers changes exactly one field of one user, so
        // the project differs from the device in small steps.
        if (Chance(_percent))
            MutateUsers(_s.Users);
        if (Chance(_percent))
            Network(_s.Network);
        if (Chance(_percent))
            SNAT(_s.NAT.SNAT);
        if (Chance(_percent))
            MutateRules(_s.NAT.SimpleNAT, [this] { return SimpleNATItem(); });
        if (Chance(_percent))
            MutateRules(_s.NAT.NetworkNAT, [this] { return NetNATItem(); });
        if (Chance(_percent))
            MutateRules(_s.NAT.DNAT.WAN2LAN, [this] { return DNATWAN2LANItem(); });
        if (Chance(_percent))
            MutateRules(_s.NAT.DNAT.LAN2WAN, [this] { return DNATLAN2WANItem(); });
        // The casts give the initializer list a single element type so that both packet-filter
        // directions share one loop. Each direction gets its own draw, and Mode and DeclineMode
        // can change only when that direction was chosen, each with a 30 percent chance.
        for (tPFRules* pf : {static_cast<tPFRules*>(&_s.Packetfilter.WAN2LAN),
                             static_cast<tPFRules*>(&_s.Packetfilter.LAN2WAN)}) {
            if (Chance(_percent)) {
                MutateRules(*pf, [this] { return PFItem(); });
                if (Chance(30))
                    pf->Mode.value = PFMode();
                if (Chance(30))
                    pf->DeclineMode.value = Chance(50) ? QStringLiteral("drop") : QStringLiteral("reject");
            }
        }
        if (Chance(_percent))
            MutateRules(_s.Staticroutes, [this] { return SRItem(); });
        // Edits may have added or removed rules that carry a Condition or an Option, so the flags
        // must be recomputed.
        SyncFlags(_s);
    }

    // The feature flags as reading sets them: raised by any rule that carries the field.
    static void SyncFlags(tSetSystem& _s)
    {
        // A list with no rules, or with only empty Condition fields, leaves the flag false.
        _s.NAT.SimpleNAT.Condition = AnyField(_s.NAT.SimpleNAT.List, &tSimpleNATItem::Condition);
        _s.NAT.DNAT.WAN2LAN.Condition = AnyField(_s.NAT.DNAT.WAN2LAN.List, &tDNATItemWAN2LAN::Condition);
        _s.NAT.DNAT.LAN2WAN.Condition = AnyField(_s.NAT.DNAT.LAN2WAN.List, &tDNATItemLAN2WAN::Condition);
        for (tPFRules* pf : {static_cast<tPFRules*>(&_s.Packetfilter.WAN2LAN),
                             static_cast<tPFRules*>(&_s.Packetfilter.LAN2WAN)}) {
            pf->PFOptions = AnyField(pf->List, &tPFItem::Option);
            pf->PFCondition = AnyField(pf->List, &tPFItem::Condition);
        }
    }

    // Every generator draws from this one engine. A single extra draw anywhere shifts every later
    // value for the same seed.
    std::mt19937 rng;

private:
    // Returns true at the first item whose member has a non-empty value. An empty list gives
    // false. Field must have a value member with isEmpty.
    template <typename Item, typename Field>
    static bool AnyField(const QList<Item>& _items, Field Item::*_field)
    {
        for (const Item& i : _items) {
            if (!(i.*_field).value.isEmpty())
                return true;
        }
        return false;
    }

    QString Active() { return Chance(70) ? QStringLiteral("active") : QStringLiteral("inactive"); }
    QString OnOff() { return Chance(50) ? QStringLiteral("on") : QStringLiteral("off"); }
    // Text(false) never returns empty, so a rule has a condition in 25 percent of cases and none
    // otherwise. This lets SyncFlags produce both flag states.
    QString Condition() { return Chance(25) ? Text(false) : QString(); }
    QString PFMode()
    {
        static const char* const modes[] = {"white", "black", "off"};
        return Pick(modes);
    }
    // In 30 percent of cases the port is "ANY"; otherwise it is a decimal number from 1 to 65535.
    QString Port() { return Chance(30) ? QStringLiteral("ANY") : Num(1, 65535); }
    QString Protocol()
    {
        static const char* const p[] = {"TCP", "UDP", "ANY", "ICMP"};
        return Pick(p);
    }

    void Device(tSetDevice& _d)
    {
        static const char* const levels[] = {"off", "admin", "operator", "viewer", "factoryreset"};
        // Text(false) never returns empty, so Name and Description are always set.
        _d.Name.value = Text(false);
        _d.Description.value = Text(false);
        // Each interface draws its level independently from the five entries.
        _d.CFGLevelUSB.value = Pick(levels);
        _d.CFGLevelLAN.value = Pick(levels);
        _d.CFGLevelWAN.value = Pick(levels);
        _d.CFGLevelBridge.value = Pick(levels);
    }
    void ExtraSets(tExtraSets& _e)
    {
        _e.Configured.value = Chance(50) ? QStringLiteral("yes") : QStringLiteral("no");
        _e.Serviceaccess.value = Chance(50) ? QStringLiteral("yes") : QStringLiteral("no");
    }
    void Syslog(tSetSyslog& _s)
    {
        _s.values.enable.value = OnOff();
        _s.values.level.value = Num(0, 7);
        _s.values.server.value = Host();
        _s.values.port.value = Num(1, 65535);
        _s.values.protocol.value = Chance(50) ? QStringLiteral("UDP") : QStringLiteral("TCP");
    }
    void NetCap(tSetNetlearn& _n)
    {
        _n.values.enable.value = OnOff();
        _n.values.level.value = Num(0, 9);
        _n.values.listlimit.value = Num(10, 5000);
    }
    void Time(tSetTime& _t)
    {
        static const char* const zones[] = {"Europe/Paris", "America/New_York", "Etc/GMT+2",
                                            "Local Time Zone"};
        // The enable field uses an even split of its own, not the 70/30 split of Active.
        _t.NTP.enable.value = Chance(50) ? QStringLiteral("active") : QStringLiteral("inactive");
        _t.NTP.server.value = Host();
        _t.NTP.interval.value = Num(1, 24);
        _t.NTP.retry.value = Num(1, 9);
        _t.Timeset.Zone.value = Pick(zones);
        // The literal digits fix the ranges: year 2010 to 2030, month 01 to 09, day 10 to 19, hour
        // 10 to 19, minute 30 to 39 and second 00 to 09. For example, draws of 24, 3, 5, 2, 7, 1
        // give "2024-03-15/12:37:01", and every possible draw is a real date.
        _t.Timeset.Default.value = QStringLiteral("20%1-0%2-1%3/1%4:3%5:0%6")
                                       .arg(Int(10, 30))
                                       .arg(Int(1, 9))
                                       .arg(Int(0, 9))
                                       .arg(Int(0, 9))
                                       .arg(Int(0, 9))
                                       .arg(Int(0, 9));
    }
    void Mode(tSetSystemOPMode& _m)
    {
        _m.value = Chance(50) ? QStringLiteral("bridge") : QStringLiteral("gateway");
    }

    QString Key()
    {
        // A quarter of users have no key at all.
        if (Chance(25))
            return QString();
        // The key body is a fixed prefix plus a four-digit number, followed by a comment taken
        // from Text.
        QString k = QStringLiteral("ssh-rsa AAAAB3NzaC1yc2E%1 %2").arg(Int(1000, 9999)).arg(Text(false));
        return Chance(50) ? k + QLatin1Char('\n') : k; // key files end in a line feed
    }
    void User(tSetUser& _u, bool _factoryreset)
    {
        static const char* const enabled[] = {"on", "off", "On"}; // taken as written
        // "On" and "on" compare as different values, so a project and a device can differ only in
        // letter case.
        _u.enabled.value = Pick(enabled);
        // Because of short-circuiting, the factoryreset user always gets "pw" and consumes no
        // Chance draw. The other users get "pw" 30 percent of the time and "key" otherwise.
        _u.authmethod.value = _factoryreset || Chance(30) ? QStringLiteral("pw") : QStringLiteral("key");
        _u.key.value = Key();
    }
    void Users(tSetUserVals& _u)
    {
        User(_u.values.admin, false);
        User(_u.values.operator_, false);
        User(_u.values.viewer, false);
        User(_u.values.factoryreset, true);
    }
    void MutateUsers(tSetUserVals& _u)
    {
        tSetUser* users[] = {&_u.values.admin, &_u.values.operator_, &_u.values.viewer,
                             &_u.values.factoryreset};
        // One of the four users is chosen, then one of three changes. An authmethod that is not
        // "key" becomes "key". An enabled value other than "on" becomes "on", so "On" turns into
        // "on", which changes only the letter case.
        tSetUser* u = users[Int(0, 3)];
        switch (Int(0, 2)) {
        case 0:
            u->key.value = Key();
            break;
        case 1:
            u->authmethod.value =
                u->authmethod.value == QLatin1String("key") ? QStringLiteral("pw") : QStringLiteral("key");
            break;
        default:
            u->enabled.value =
                u->enabled.value == QLatin1String("on") ? QStringLiteral("off") : QStringLiteral("on");
        }
    }

    void Network(tSetNetwork& _n)
    {
        static const char* const ports[] = {"1", "2", "3", "eth4"};
        // Only the first LAN interface is generated; the others keep their defaults.
        tSetNWIF& f = _n.LAN.IntF[0];
        f.IP.value = IP();
        f.MASK.value = Mask();
        // Port names are a list from the first: an empty name in the middle cannot be written.
        f.HWIFCount = Int(0, 3);
        // For example, a HWIFCount of 2 fills HWIF[0] and HWIF[1] and empties HWIF[2].
        for (int i = 0; i < 3; ++i)
            f.HWIF[i].value = i < f.HWIFCount ? Pick(ports) : QString();
        _n.WAN.IP.value = IP();
        _n.WAN.MASK.value = Mask();
        _n.Bridge.IP.value = Chance(50) ? QStringLiteral("0.0.0.0") : IP();
        _n.Bridge.MASK.value = Chance(50) ? QStringLiteral("0.0.0.0") : Mask();
        _n.USB.IP.value = IP();
        _n.USB.MASK.value = Mask();
        _n.Global.Gateway.value = Chance(40) ? QStringLiteral("0.0.0.0") : IP();
        _n.Global.Gateway.iCount = _n.Global.Gateway.value == QLatin1String("0.0.0.0") ? 0 : 1;
        // A name server of 0.0.0.0 is not written and reads back as the default (see the network
        // area), so the generated ones are real addresses.
        _n.Global.DNS.value = IP();
        // Exactly one name server is generated, so the count is 1.
        _n.Global.DNS.iCount = 1;
    }

    void SNAT(tSNAT& _s)
    {
        _s.WAN2LAN.value = Active();
        _s.LAN2WAN.value = Active();
    }

    tSimpleNATItem SimpleNATItem()
    {
        tSimpleNATItem r;
        r.WANIP.value = IP();
        r.LANIP.value = IP();
        r.Comment.value = Text();
        r.Condition.value = Condition();
        r.Active.value = Active();
        return r;
    }
    tNetNATItem NetNATItem()
    {
        tNetNATItem r;
        r.VIPRange.value = IP() + QStringLiteral("/24");
        r.Comment.value = Text();
        r.Active.value = Active();
        return r;
    }
    // Fills the fields that both DNAT item types share. Each caller then adds the address for its
    // own direction: LANIP for WAN2LAN and WANIP for LAN2WAN.
    template <typename Item> void DNATCommon(Item& _r)
    {
        _r.SrcIP.value = UpperOrAny(IP());
        _r.SrcPort.value = Port();
        _r.WANPort.value = Port();
        _r.LANPort.value = Port();
        _r.Protocol.value = Protocol();
        _r.Comment.value = Text();
        _r.Condition.value = Condition();
        _r.Active.value = Active();
    }
    tDNATItemWAN2LAN DNATWAN2LANItem()
    {
        tDNATItemWAN2LAN r;
        DNATCommon(r);
        r.LANIP.value = IP();
        return r;
    }
    tDNATItemLAN2WAN DNATLAN2WANItem()
    {
        tDNATItemLAN2WAN r;
        DNATCommon(r);
        r.WANIP.value = IP();
        return r;
    }
    tPFItem PFItem()
    {
        static const char* const filters[] = {"ACCEPT", "DROP", "REJECT"};
        static const char* const options[] = {"LOG", "RATE 10"};
        tPFItem r;
        // A rule matches a MAC address or an IP address; the other field stays empty.
        const bool mac = Chance(20);
        // The last MAC byte is a decimal number from 10 to 99, for example "00:1B:1B:AA:BB:42".
        // With a MAC address, SrcIP is left empty; without one, SrcMAC is "ANY".
        r.SrcMAC.value = mac ? QStringLiteral("00:1B:1B:AA:BB:%1").arg(Int(10, 99)) : QStringLiteral("ANY");
        r.SrcIP.value = mac ? QString() : UpperOrAny(IP());
        r.SrcPort.value = Port();
        r.DstMAC.value = QStringLiteral("ANY");
        // The destination is either a single host with /32 appended or, 30 percent of the time,
        // "ANY".
        r.DstIP.value = UpperOrAny(IP() + QStringLiteral("/32"));
        r.DstPort.value = Port();
        r.Protocol.value = Protocol();
        r.Filter.value = Pick(filters);
        r.Comment.value = Text();
        // One rule in five carries an option, and SyncFlags turns this into PFOptions for the
        // list.
        r.Option.value = Chance(20) ? Pick(options) : QString();
        r.Condition.value = Condition();
        r.Active.value = Active();
        return r;
    }
    tSRItem SRItem()
    {
        tSRItem r;
        r.NetIP.value = IP();
        r.NetMask.value = Mask();
        r.Gateway.value = IP();
        r.Comment.value = Text();
        r.Active.value = Active();
        return r;
    }

    // The list is cleared first. It then stays empty 20 percent of the time, or gets 1 to 8 rules,
    // each drawn fresh from _make.
    template <typename List, typename Make> void Rules(List& _l, Make _make)
    {
        _l.ClearRules();
        const int n = Chance(20) ? 0 : Int(1, 8); // empty lists too
        for (int i = 0; i < n; ++i)
            _l.AppendRule(_make());
    }
    // The six cases are equally likely. n is read before any change, and the delete and insert
    // cases set Count by hand because they change List directly.
    template <typename List, typename Make> void MutateRules(List& _l, Make _make)
    {
        const int n = _l.RuleCount();
        switch (Int(0, 5)) {
        case 0: // edit one rule
            // This is guarded because Int(0, -1) would be an empty range on an empty list. The
            // edit and delete cases do nothing when n is 0.
            if (n > 0)
                _l.List[Int(0, n - 1)] = _make();
            break;
        case 1: // delete one (the later rules move up)
            if (n > 0) {
                _l.List.removeAt(Int(0, n - 1));
                // removeAt changes only List, so Count is lowered here to match.
                _l.Count = n - 1;
            }
            break;
        case 2: // insert one
            // Int(0, n) includes n, so the insert can also land after the last rule. For n = 3 the
            // positions are 0 to 3.
            _l.List.insert(Int(0, n), _make());
            _l.Count = n + 1;
            break;
        case 3: // append some
            for (int k = Int(1, 4); k > 0; --k)
                _l.AppendRule(_make());
            break;
        case 4: // remove all
            _l.ClearRules();
            break;
        default:
            // Case 5 replaces the whole list with a freshly generated one.
            Rules(_l, _make);
        }
    }

    void SimpleNAT(tSimpleNAT& _l)
    {
        Rules(_l, [this] { return SimpleNATItem(); });
    }
    void NetNAT(tNetNAT& _l)
    {
        Rules(_l, [this] { return NetNATItem(); });
    }
    void DNATWAN2LAN(tDNATWAN2LAN& _l)
    {
        Rules(_l, [this] { return DNATWAN2LANItem(); });
    }
    void DNATLAN2WAN(tDNATLAN2WAN& _l)
    {
        Rules(_l, [this] { return DNATLAN2WANItem(); });
    }
    void PF(tPFRules& _l)
    {
        Rules(_l, [this] { return PFItem(); });
        // The list mode and the decline mode are drawn after the rules, so adding a rule draw also
        // changes these values for the same seed.
        _l.Mode.value = PFMode();
        _l.DeclineMode.value = Chance(50) ? QStringLiteral("drop") : QStringLiteral("reject");
    }
    void SR(tSR& _l)
    {
        Rules(_l, [this] { return SRItem(); });
    }
};
