/*
 * Holds the LAN, WAN, bridge, USB and global network settings, and reads and writes each as
 * "interface" blocks or "ip" lines. The LAN interfaces are "interface ethernet" 1 to 3 and WAN is
 * "interface ethernet 0"; bridge and USB are "interface bridge 0" and "interface usb 0", each with
 * one address line. Each changes writer compares against the matching part of the compare set.
 * When anything differs, it writes the whole block or line and then copies the written values into
 * the compare set. tSetNetwork chains the five parts in a fixed order.
 */
#include "settings/u_setnetwork.h"

#include "settings/u_settings.h"

namespace {

// This text means "no address": the global writers leave a gateway or name server with this value
// out, or remove it, instead of sending it as a real address.
const QString kNoAddress = QStringLiteral("0.0.0.0");

bool SameAddress(const tSetNWIPAddress& _a, const tSetNWIPAddress& _b)
{
    return _a.value == _b.value;
}

// The keyword line "interface {kind} {number}" at the cursor, tokens compared in lower case.
bool InterfaceLineAt(int _count, const QStringList& _list, const char* _kind, QString& _number)
{
    // At least three tokens are required. The number is returned as the raw third token so that
    // each caller applies its own rule: 1 to 3 for LAN and exactly "0" for the others.
    QStringList t;
    if (!TokensAtCursor(_count, _list, t, 3) || t.size() < 3 ||
        t.at(0).toLower() != QLatin1String("interface") || t.at(1).toLower() != QLatin1String(_kind))
        return false;
    _number = t.at(2);
    return true;
}

// The inner line "ip address {IP} {MASK}"; true when it is one.
bool ReadIPAddressLine(const QStringList& _tokens, tSetNWIPAddress& _ip, tSetNWIPAddress& _mask)
{
    if (_tokens.value(0).toLower() != QLatin1String("ip") ||
        _tokens.value(1).toLower() != QLatin1String("address"))
        return false;
    _ip.value = _tokens.value(2).toLower();
    _mask.value = _tokens.value(3).toLower();
    return true;
}

QString IPAddressLine(const tSetNWIPAddress& _ip, const tSetNWIPAddress& _mask)
{
    return ValuesLine(QStringLiteral(" ip address"), {_ip.value, _mask.value});
}

// ---- LAN ------------------------------------------------------------------------------------

int LANCount(const tSetNWLAN& _lan)
{
    // Clamps the stored count to the three IntF slots: a count of 5 writes three blocks, and a
    // negative count writes none.
    return qBound(0, _lan.IFCount, 3);
}

void WriteLANBlock(const tSetNWIF& _f, int _n, QStringList& _list)
{
    _list << QStringLiteral("interface ethernet ") + QString::number(_n)
          << ValuesLine(QStringLiteral(" hw-interface"),
                        {_f.HWIF[0].value, _f.HWIF[1].value, _f.HWIF[2].value})
          << IPAddressLine(_f.IP, _f.MASK) << QStringLiteral("!");
}

bool LANDiffers(const tSetNWIF& _a, const tSetNWIF& _b)
{
    // The hardware-interface count is compared as well as each of the three slots, so any
    // difference in the hw-interface line rewrites the whole block.
    if (!SameAddress(_a.IP, _b.IP) || !SameAddress(_a.MASK, _b.MASK) || _a.HWIFCount != _b.HWIFCount)
        return true;
    for (int i = 0; i < 3; ++i) {
        if (!tSetNWLAN::CompareItems2(_a.HWIF[i], _b.HWIF[i]))
            return true;
    }
    return false;
}

// ---- WAN, bridge, USB: blocks of one "ip address" line ----------------------------------------

bool ReadAddressBlock(const char* _kind, tSetNWIPAddress& _ip, tSetNWIPAddress& _mask, int& _count,
                      const QStringList& _list)
{
    QString number;
    // The number is compared as text, so only "0" matches. This keeps WAN's "interface ethernet 0"
    // apart from the LAN's ethernet 1 to 3, which share the keyword.
    if (!InterfaceLineAt(_count, _list, _kind, number) || number != QLatin1String("0"))
        return false;
    // Inner lines other than "ip address" are read and ignored.
    return ReadBlockLines(_count, _list,
                          [&](const QStringList& _tokens) { ReadIPAddressLine(_tokens, _ip, _mask); });
}

void WriteAddressBlock(const char* _kind, const tSetNWIPAddress& _ip, const tSetNWIPAddress& _mask,
                       QStringList& _list)
{
    _list << QStringLiteral("interface ") + QLatin1String(_kind) + QStringLiteral(" 0")
          << IPAddressLine(_ip, _mask) << QStringLiteral("!");
}

void WriteAddressBlockChanges(const char* _kind, const tSetNWIPAddress& _ip, const tSetNWIPAddress& _mask,
                              tSetNWIPAddress& _onlIP, tSetNWIPAddress& _onlMask, QStringList& _list)
{
    // IP and mask go out in one block, so a change in either one writes both and copies both into
    // the compare set.
    if (SameAddress(_ip, _onlIP) && SameAddress(_mask, _onlMask))
        return;
    WriteAddressBlock(_kind, _ip, _mask, _list);
    _onlIP = _ip;
    _onlMask = _mask;
}

// ---- global ---------------------------------------------------------------------------------

QString GatewayLine(const tSetNWGlobal& _g)
{
    return ValuesLine(QStringLiteral("ip default-gateway"), {_g.Gateway.value}, true);
}

QString NameServerLine(const tSetNWGlobal& _g)
{
    return ValuesLine(QStringLiteral("ip name-server"), {_g.DNS.value}, true);
}

// The first line of a kind wins; every line of the kind is counted.
void TakeFirst(tSetNWIPAddress& _item, const QString& _value)
{
    // While iCount is 0 the address is taken. Two gateway lines therefore leave the first address
    // with iCount 2, which WriteToList later uses to clear the device's list first.
    if (_item.iCount == 0)
        _item.value = _value;
    ++_item.iCount;
}

} // namespace

QString tSetSTPEnabled::GetFromBool(bool _bool)
{
    return _bool ? QStringLiteral("active") : QStringLiteral("inactive");
}

bool tSetSTPEnabled::GetFromString(const QString& _str)
{
    return _str == QLatin1String("active");
}

// ---- tSetNWLAN ------------------------------------------------------------------------------

bool tSetNWLAN::CompareItems(const tSetNWIPAddress& _set1, const tSetNWIPAddress& _set2)
{
    return SameAddress(_set1, _set2);
}

bool tSetNWLAN::CompareItems2(const tSetHWInterface& _set1, const tSetHWInterface& _set2)
{
    return _set1.value == _set2.value;
}

void tSetNWLAN::SetDefault()
{
    IFCount = 1;
    tSetNWIF& f = IntF[0];
    f.IP.value = QStringLiteral("192.168.0.1");
    f.MASK.value = QStringLiteral("255.255.255.0");
    f.HWIF[0].value = QStringLiteral("1");
    f.HWIF[1].value = QStringLiteral("2");
    f.HWIF[2].value = QStringLiteral("3");
    f.HWIFCount = 3;
}

bool tSetNWLAN::ReadFromList(int& _count, const QStringList& _list)
{
    QString number;
    if (!InterfaceLineAt(_count, _list, "ethernet", number))
        return false;
    const int n = TextToInt(number, 0);
    // Interface numbers outside 1 to 3 are not taken; this includes a non-numeric number, which
    // TextToInt reads as 0.
    if (n < 1 || n > 3)
        return false;
    tSetNWIF& f = IntF[n - 1];
    return ReadBlockLines(_count, _list, [&f](const QStringList& _tokens) {
        // An "ip address" line is stored by ReadIPAddressLine and handling ends there. Any line
        // that is neither that nor "hw-interface" is ignored.
        if (ReadIPAddressLine(_tokens, f.IP, f.MASK) ||
            _tokens.value(0).toLower() != QLatin1String("hw-interface"))
            return;
        // A hw-interface line replaces all three slots and recounts the non-empty ones:
        // "hw-interface 1 2" stores "1", "2" and an empty third slot, with HWIFCount 2.
        f.HWIFCount = 0;
        for (int i = 0; i < 3; ++i) {
            f.HWIF[i].value = _tokens.value(i + 1).toLower();
            if (!f.HWIF[i].value.isEmpty())
                ++f.HWIFCount;
        }
    });
}

void tSetNWLAN::WriteToList(QStringList& _list) const
{
    for (int n = 1; n <= LANCount(*this); ++n)
        WriteLANBlock(IntF[n - 1], n, _list);
}

void tSetNWLAN::WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const
{
    if (!_CompareSets)
        return;
    tSetNWLAN& onl = _CompareSets->System.Network.LAN;
    // Only the first LANCount interfaces are compared. Each one that differs is written as a whole
    // block and copied into the same slot of the compare set.
    for (int n = 1; n <= LANCount(*this); ++n) {
        const tSetNWIF& f = IntF[n - 1];
        if (!LANDiffers(f, onl.IntF[n - 1]))
            continue;
        WriteLANBlock(f, n, _list);
        onl.IntF[n - 1] = f;
    }
}

int tSetNWLAN::ReadOnline(ISettingsSender* _onl)
{
    Q_UNUSED(_onl);
    return 0;
}

// ---- tSetNWWAN ------------------------------------------------------------------------------

bool tSetNWWAN::CompareItems(const tSetNWIPAddress& _set1, const tSetNWIPAddress& _set2)
{
    return SameAddress(_set1, _set2);
}

void tSetNWWAN::SetDefault()
{
    IP.value = QStringLiteral("10.10.10.1");
    MASK.value = QStringLiteral("255.255.255.0");
}

bool tSetNWWAN::ReadFromList(int& _count, const QStringList& _list)
{
    return ReadAddressBlock("ethernet", IP, MASK, _count, _list);
}

void tSetNWWAN::WriteToList(QStringList& _list) const
{
    WriteAddressBlock("ethernet", IP, MASK, _list);
}

void tSetNWWAN::WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const
{
    if (!_CompareSets)
        return;
    tSetNWWAN& onl = _CompareSets->System.Network.WAN;
    WriteAddressBlockChanges("ethernet", IP, MASK, onl.IP, onl.MASK, _list);
}

int tSetNWWAN::ReadOnline(ISettingsSender* _onl)
{
    Q_UNUSED(_onl);
    return 0;
}

// ---- tSetNWBridge ---------------------------------------------------------------------------

bool tSetNWBridge::CompareItems(const tSetNWIPAddress& _set1, const tSetNWIPAddress& _set2)
{
    return SameAddress(_set1, _set2);
}

void tSetNWBridge::SetDefault()
{
    IP.value = kNoAddress;
    MASK.value = kNoAddress;
    stp.value = tSetSTPEnabled::GetFromBool(true);
}

bool tSetNWBridge::ReadFromList(int& _count, const QStringList& _list)
{
    return ReadAddressBlock("bridge", IP, MASK, _count, _list);
}

void tSetNWBridge::WriteToList(QStringList& _list) const
{
    WriteAddressBlock("bridge", IP, MASK, _list);
}

void tSetNWBridge::WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const
{
    if (!_CompareSets)
        return;
    tSetNWBridge& onl = _CompareSets->System.Network.Bridge;
    WriteAddressBlockChanges("bridge", IP, MASK, onl.IP, onl.MASK, _list);
}

int tSetNWBridge::ReadOnline(ISettingsSender* _onl)
{
    Q_UNUSED(_onl);
    return 0;
}

// ---- tSetNWUSB ------------------------------------------------------------------------------

bool tSetNWUSB::CompareItems(const tSetNWIPAddress& _set1, const tSetNWIPAddress& _set2)
{
    return SameAddress(_set1, _set2);
}

void tSetNWUSB::SetDefault()
{
    IP.value = QStringLiteral("169.254.0.1");
    MASK.value = QStringLiteral("255.255.0.0");
}

bool tSetNWUSB::ReadFromList(int& _count, const QStringList& _list)
{
    return ReadAddressBlock("usb", IP, MASK, _count, _list);
}

void tSetNWUSB::WriteToList(QStringList& _list) const
{
    WriteAddressBlock("usb", IP, MASK, _list);
}

void tSetNWUSB::WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const
{
    if (!_CompareSets)
        return;
    tSetNWUSB& onl = _CompareSets->System.Network.USB;
    WriteAddressBlockChanges("usb", IP, MASK, onl.IP, onl.MASK, _list);
}

int tSetNWUSB::ReadOnline(ISettingsSender* _onl)
{
    Q_UNUSED(_onl);
    return 0;
}

// ---- tSetNWGlobal ---------------------------------------------------------------------------

bool tSetNWGlobal::CompareItems(const tSetNWIPAddress& _set1, const tSetNWIPAddress& _set2)
{
    return SameAddress(_set1, _set2);
}

void tSetNWGlobal::SetDefault()
{
    // With the "no address" value the full writer leaves the gateway out; iCount 0 lets the first
    // line read set the value.
    Gateway.value = kNoAddress;
    Gateway.iCount = 0;
    DNS.value = QStringLiteral("8.8.8.8");
    DNS.iCount = 0;
}

bool tSetNWGlobal::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    // A line without its address is ignored, like every single-line item lacking its value.
    if (!TokensAtCursor(_count, _list, t, 3) || t.size() < 3 || t.at(0).toLower() != QLatin1String("ip"))
        return false;
    const QString key = t.at(1).toLower();
    if (key == QLatin1String("default-gateway"))
        TakeFirst(Gateway, t.at(2).toLower());
    else if (key == QLatin1String("name-server"))
        TakeFirst(DNS, t.at(2).toLower());
    else
        return false;
    return true;
}

void tSetNWGlobal::WriteToList(QStringList& _list) const
{
    // More than one line of a kind was read: the device's list is cleared before the one is set.
    if (Gateway.value != kNoAddress) {
        if (Gateway.iCount > 1)
            _list << QStringLiteral("no ip default-gateway");
        AppendItem(_list, GatewayLine(*this));
    }
    if (DNS.value != kNoAddress) {
        if (DNS.iCount > 1)
            _list << QStringLiteral("no ip name-server");
        AppendItem(_list, NameServerLine(*this));
    }
}

void tSetNWGlobal::WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const
{
    if (!_CompareSets)
        return;
    tSetNWGlobal& onl = _CompareSets->System.Network.Global;
    // "0.0.0.0" means no address: a gateway or name server removed in the project is removed on the
    // device too, so the device's copy never claims an address the device no longer has (or the
    // other way round).
    if (!SameAddress(Gateway, onl.Gateway)) {
        if (Gateway.value != kNoAddress)
            AppendItem(_list, GatewayLine(*this));
        else
            AppendItem(_list, QStringLiteral("no ip default-gateway"));
        onl.Gateway = Gateway;
    }
    // The name-server list is always cleared first, so the device ends up with exactly this one.
    if (!SameAddress(DNS, onl.DNS) || onl.DNS.iCount > 1) {
        // The write is also forced when the device copy holds more than one name server, even if
        // the first one matches, so the extra ones are cleared. The lines are closed with "!".
        _list << QStringLiteral("no ip name-server");
        if (DNS.value != kNoAddress)
            _list << NameServerLine(*this);
        _list << QStringLiteral("!");
        onl.DNS = DNS;
    }
}

int tSetNWGlobal::ReadOnline(ISettingsSender* _onl)
{
    Q_UNUSED(_onl);
    return 0;
}

// ---- tSetNetwork ----------------------------------------------------------------------------

void tSetNetwork::SetDefault()
{
    LAN.SetDefault();
    WAN.SetDefault();
    Bridge.SetDefault();
    USB.SetDefault();
    Global.SetDefault();
}

QString tSetNetwork::GetIPFromIF(const QString& _if) const
{
    // The interface name is compared in upper case, so "lan" and "Lan" both give the first LAN
    // interface's address; an unknown name gives an empty string.
    const QString name = _if.toUpper();
    if (name == QLatin1String("USB"))
        return USB.IP.value;
    if (name == QLatin1String("LAN"))
        return LAN.IntF[0].IP.value;
    if (name == QLatin1String("WAN"))
        return WAN.IP.value;
    if (name == QLatin1String("WAN/LAN"))
        return Bridge.IP.value;
    return QString();
}

bool tSetNetwork::ReadFromList(int& _count, const QStringList& _list)
{
    // Each part's reader is called before the accumulated flag is tested, so short-circuiting
    // never skips a reader after an earlier one has succeeded. The result is true when any part
    // took the line.
    bool any = LAN.ReadFromList(_count, _list);
    any = WAN.ReadFromList(_count, _list) || any;
    any = Bridge.ReadFromList(_count, _list) || any;
    any = USB.ReadFromList(_count, _list) || any;
    return Global.ReadFromList(_count, _list) || any;
}

void tSetNetwork::WriteToList(QStringList& _list) const
{
    LAN.WriteToList(_list);
    WAN.WriteToList(_list);
    Bridge.WriteToList(_list);
    USB.WriteToList(_list);
    Global.WriteToList(_list);
}
