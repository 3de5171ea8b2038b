#pragma once
// Every text field of every area for the text property tests: how to set it in a configuration,
// how to get it back, and in which form a value comes back (the letter case its field is read in).
// Random texts from a seeded generator: Unicode of every kind (characters beyond Latin-1 whose low
// byte is a line feed or a quote, U+2028, NUL, emoji, control characters), quotes, "!", "#",
// empty texts and blanks.

#include "io/u_textfile.h"
#include "settings/u_ruletables.h"
#include "settings/u_settings_io.h"
#include "test_changes_gen.h"

#include <functional>
#include <string>
#include <vector>

struct tTextField
{
    std::string Name;
    QString Area; // the entry of ChangeAreas() that writes it
    // Sets the field to the value; false when the configuration has no such field (no rule).
    std::function<bool(tSetSystem&, const QString&)> Set;
    std::function<QString(const tSetSystem&)> Get;
    // The form a written value comes back in.
    std::function<QString(const QString&)> Held;
    // The value is written as typed (no letter case change, no line end taken off), so a character
    // the text cannot hold must make the writer refuse it.
    bool AsTyped = true;
};

// A failing case for the message: its seed, the field and the value with every character outside
// printable ASCII written as its code.
inline std::string Case(uint32_t _seed, const tTextField& _f, const QString& _v)
{
    QString shown;
    for (QChar c : _v)
        shown += c.unicode() >= 0x20 && c.unicode() < 0x7F
                     ? QString(c)
                     : QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return "seed " + std::to_string(_seed) + " " + _f.Name + " [" + shown.toStdString() + "]";
}

namespace textfields_detail {

inline QString Cased(const QString& _v, tCellCase _case)
{
    if (_case == tCellCase::Upper)
        return Latin1Upper(_v);
    if (_case == tCellCase::Lower)
        return Latin1Lower(_v);
    return _v;
}

inline std::function<QString(const QString&)> ReadIn(tCellCase _case)
{
    return [_case](const QString& _v) {
        return Cased(_v, _case);
    };
}

// A field of a record that is always there.
template <typename Get> tTextField Plain(const char* _name, const char* _area, Get _get, tCellCase _case)
{
    tTextField f;
    f.Name = _name;
    f.Area = QLatin1String(_area);
    f.Set = [_get](tSetSystem& _s, const QString& _v) {
        _get(_s) = _v;
        return true;
    };
    f.Get = [_get](const tSetSystem& _s) {
        return _get(const_cast<tSetSystem&>(_s));
    };
    f.Held = ReadIn(_case);
    f.AsTyped = _case == tCellCase::AsWritten;
    return f;
}

// Every column of a rule list, in the middle rule of the list.
template <typename GetList, typename Item>
void RuleFields(std::vector<tTextField>& _out, const char* _area, GetList _list,
                const tRuleTable<Item>& _table)
{
    for (int c = 0; c < _table.ColumnCount(); ++c) {
        tTextField f;
        f.Name = std::string(_area) + "." + _table.Info(c).HeaderId;
        f.Area = QLatin1String(_area);
        const tRuleTable<Item>* table = &_table;
        f.Set = [_list, table, c](tSetSystem& _s, const QString& _v) {
            auto& l = _list(_s);
            if (l.RuleCount() == 0)
                return false;
            table->SetCell(l.List[(l.RuleCount() - 1) / 2], c, _v);
            tConfigGen::SyncFlags(_s);
            return true;
        };
        f.Get = [_list, table, c](const tSetSystem& _s) {
            const auto& l = _list(const_cast<tSetSystem&>(_s));
            return l.RuleCount() == 0 ? QString() : table->Cell(l.List.at((l.RuleCount() - 1) / 2), c);
        };
        const tCellCase write = _table.Info(c).WriteCase;
        const tCellCase read = _table.Info(c).ReadCase;
        f.Held = [write, read](const QString& _v) {
            return Cased(Cased(_v, write), read);
        };
        f.AsTyped = write == tCellCase::AsWritten;
        _out.push_back(std::move(f));
    }
}

} // namespace textfields_detail

inline const std::vector<tTextField>& TextFields()
{
    using namespace textfields_detail;
    using C = tCellCase;
    static const std::vector<tTextField> fields = [] {
        std::vector<tTextField> t;
        t.push_back(Plain(
            "Device.Name", "Device", [](tSetSystem& _s) -> QString& { return _s.Device.Name.value; },
            C::AsWritten));
        tTextField d = Plain(
            "Device.Description", "Device",
            [](tSetSystem& _s) -> QString& { return _s.Device.Description.value; }, C::AsWritten);
        // The format's one exception: an empty description is written as one space.
        d.Held = [](const QString& _v) {
            return _v.isEmpty() ? QStringLiteral(" ") : _v;
        };
        t.push_back(d);
        t.push_back(Plain(
            "Syslog.server", "Syslog",
            [](tSetSystem& _s) -> QString& { return _s.Syslog.values.server.value; }, C::Lower));
        t.push_back(Plain(
            "Syslog.port", "Syslog", [](tSetSystem& _s) -> QString& { return _s.Syslog.values.port.value; },
            C::Lower));
        t.push_back(Plain(
            "Syslog.level", "Syslog", [](tSetSystem& _s) -> QString& { return _s.Syslog.values.level.value; },
            C::Lower));
        t.push_back(Plain(
            "NetCap.level", "NetCap", [](tSetSystem& _s) -> QString& { return _s.NetCap.values.level.value; },
            C::Lower));
        t.push_back(Plain(
            "NetCap.listlimit", "NetCap",
            [](tSetSystem& _s) -> QString& { return _s.NetCap.values.listlimit.value; }, C::Lower));
        t.push_back(Plain(
            "Time.NTP.server", "Time", [](tSetSystem& _s) -> QString& { return _s.Time.NTP.server.value; },
            C::Lower));
        t.push_back(Plain(
            "Time.NTP.interval", "Time",
            [](tSetSystem& _s) -> QString& { return _s.Time.NTP.interval.value; }, C::Lower));
        t.push_back(Plain(
            "Time.NTP.retry", "Time", [](tSetSystem& _s) -> QString& { return _s.Time.NTP.retry.value; },
            C::Lower));
        t.push_back(Plain(
            "Time.Zone", "Time", [](tSetSystem& _s) -> QString& { return _s.Time.Timeset.Zone.value; },
            C::AsWritten));
        t.push_back(Plain(
            "Time.Default", "Time", [](tSetSystem& _s) -> QString& { return _s.Time.Timeset.Default.value; },
            C::AsWritten));
        tTextField key = Plain(
            "Users.admin.key", "Users",
            [](tSetSystem& _s) -> QString& { return _s.Users.values.admin.key.value; }, C::AsWritten);
        // A key file's line end is not part of the key.
        key.Held = [](const QString& _v) {
            return tSetUserKey::WithoutFirstLineFeed(_v);
        };
        key.AsTyped = false;
        t.push_back(key);
        t.push_back(Plain(
            "Network.LAN.IP", "Network",
            [](tSetSystem& _s) -> QString& { return _s.Network.LAN.IntF[0].IP.value; }, C::Lower));
        t.push_back(Plain(
            "Network.LAN.MASK", "Network",
            [](tSetSystem& _s) -> QString& { return _s.Network.LAN.IntF[0].MASK.value; }, C::Lower));
        t.push_back(Plain(
            "Network.WAN.IP", "Network", [](tSetSystem& _s) -> QString& { return _s.Network.WAN.IP.value; },
            C::Lower));
        t.push_back(Plain(
            "Network.WAN.MASK", "Network",
            [](tSetSystem& _s) -> QString& { return _s.Network.WAN.MASK.value; }, C::Lower));
        t.push_back(Plain(
            "Network.Bridge.IP", "Network",
            [](tSetSystem& _s) -> QString& { return _s.Network.Bridge.IP.value; }, C::Lower));
        t.push_back(Plain(
            "Network.USB.MASK", "Network",
            [](tSetSystem& _s) -> QString& { return _s.Network.USB.MASK.value; }, C::Lower));
        t.push_back(Plain(
            "Network.Gateway", "Network",
            [](tSetSystem& _s) -> QString& { return _s.Network.Global.Gateway.value; }, C::Lower));
        t.push_back(Plain(
            "Network.DNS", "Network", [](tSetSystem& _s) -> QString& { return _s.Network.Global.DNS.value; },
            C::Lower));
        RuleFields(
            t, "NAT.SimpleNAT", [](tSetSystem & _s) -> auto& { return _s.NAT.SimpleNAT; },
            SimpleNATColumns());
        RuleFields(
            t, "NAT.NetworkNAT", [](tSetSystem & _s) -> auto& { return _s.NAT.NetworkNAT; }, NetNATColumns());
        RuleFields(
            t, "NAT.DNAT.WAN2LAN", [](tSetSystem & _s) -> auto& { return _s.NAT.DNAT.WAN2LAN; },
            DNATWAN2LANColumns());
        RuleFields(
            t, "NAT.DNAT.LAN2WAN", [](tSetSystem & _s) -> auto& { return _s.NAT.DNAT.LAN2WAN; },
            DNATLAN2WANColumns());
        RuleFields(
            t, "Packetfilter.WAN2LAN", [](tSetSystem & _s) -> auto& { return _s.Packetfilter.WAN2LAN; },
            PFWAN2LANColumns());
        RuleFields(
            t, "Packetfilter.LAN2WAN", [](tSetSystem & _s) -> auto& { return _s.Packetfilter.LAN2WAN; },
            PFLAN2WANColumns());
        RuleFields(
            t, "Staticroutes", [](tSetSystem & _s) -> auto& { return _s.Staticroutes; }, SRColumns());
        return t;
    }();
    return fields;
}

// Random text for a field: pieces a user may type, the characters that broke the text before,
// empty texts and blanks.
inline QString RandomText(tConfigGen& _gen)
{
    static const char16_t special[] = {
        0x010A, // low byte: line feed
        0x010D, // low byte: carriage return
        0x0122, // low byte: double quote
        0x0121, // low byte: "!"
        0x2028, // line separator
        0x0000, 0x0009, 0x000A, 0x000D, 0x001B, 0x007F, 0x0085, 0x009F,
        0x03A9,                                         // Omega
        0x4E2D,                                         // a CJK character
        0x00A0, 0x00D6, 0x00DF, 0x00E9, 0x00FF, 0x00B5, // Latin-1 letters and a no-break space
    };
    static const char* const pieces[] = {"\"",  "\"\"",   "!",        "#",   " ",   "  ",
                                         "a",   "Pump",   "10.0.0.1", "ANY", "x y", "!name Hacked",
                                         "ntp", "rule 0", "255",      "-"};
    switch (_gen.Int(0, 9)) {
    case 0:
        return QString();
    case 1:
        return QString(_gen.Int(1, 3), QLatin1Char(' '));
    default:
        break;
    }
    QString out;
    for (int n = _gen.Int(1, 6); n > 0; --n) {
        switch (_gen.Int(0, 3)) {
        case 0:
            out += QChar(special[_gen.Int(0, int(std::size(special)) - 1)]);
            break;
        case 1:
            out += QString::fromUtf8("😀"); // a pair of surrogates
            break;
        default:
            out += QString::fromLatin1(pieces[_gen.Int(0, int(std::size(pieces)) - 1)]);
        }
    }
    return out;
}
