#include "settings/u_settings_io.h"

const std::vector<tSettingsArea>& SettingsAreas()
{
    // The text order.
    static const std::vector<tSettingsArea> areas = {
        MakeSettingsArea(
            QStringLiteral("Device"), [](auto& _s) -> auto& { return _s.Device; }),
        MakeSettingsArea(
            QStringLiteral("ExtraSets"), [](auto& _s) -> auto& { return _s.ExtraSets; }),
        MakeSettingsArea(
            QStringLiteral("Syslog"), [](auto& _s) -> auto& { return _s.Syslog; }),
        MakeSettingsArea(
            QStringLiteral("NetCap"), [](auto& _s) -> auto& { return _s.NetCap; }),
        MakeSettingsArea(
            QStringLiteral("Time"), [](auto& _s) -> auto& { return _s.Time; }),
        MakeSettingsArea(
            QStringLiteral("Mode"), [](auto& _s) -> auto& { return _s.Mode; }),
        // The four auth readers in one entry (admin, operator, viewer, factoryreset).
        MakeSettingsArea(
            QStringLiteral("Users"), [](auto& _s) -> auto& { return _s.Users; }),
        // LAN, WAN, Bridge, USB, Global in one entry.
        MakeSettingsArea(
            QStringLiteral("Network"), [](auto& _s) -> auto& { return _s.Network; }),
        MakeSettingsArea(
            QStringLiteral("NAT.SNAT"), [](auto& _s) -> auto& { return _s.NAT.SNAT; }),
        MakeSettingsArea(
            QStringLiteral("NAT.SimpleNAT"), [](auto& _s) -> auto& { return _s.NAT.SimpleNAT; }),
        MakeSettingsArea(
            QStringLiteral("NAT.NetworkNAT"), [](auto& _s) -> auto& { return _s.NAT.NetworkNAT; }),
        MakeSettingsArea(
            QStringLiteral("NAT.DNAT.WAN2LAN"), [](auto& _s) -> auto& { return _s.NAT.DNAT.WAN2LAN; }),
        MakeSettingsArea(
            QStringLiteral("NAT.DNAT.LAN2WAN"), [](auto& _s) -> auto& { return _s.NAT.DNAT.LAN2WAN; }),
        MakeSettingsArea(
            QStringLiteral("Packetfilter.WAN2LAN"),
            [](auto& _s) -> auto& { return _s.Packetfilter.WAN2LAN; }),
        MakeSettingsArea(
            QStringLiteral("Packetfilter.LAN2WAN"),
            [](auto& _s) -> auto& { return _s.Packetfilter.LAN2WAN; }),
        MakeSettingsArea(
            QStringLiteral("Staticroutes"), [](auto& _s) -> auto& { return _s.Staticroutes; }),
    };
    return areas;
}

void SetDefaultDeviceAreas(tSetSystem& _system)
{
    for (const tSettingsArea& a : SettingsAreas())
        a.SetDefault(_system);
}

void ReadSettingsFromList(const QStringList& _list, tSetSystem& _system)
{
    const std::vector<tSettingsArea>& areas = SettingsAreas();
    SetDefaultDeviceAreas(_system);
    ForEachConfigLine(_list, [&](int& _count) {
        for (const tSettingsArea& a : areas)
            a.ReadFromList(_system, _count, _list);
    });
    // What was just read is what is stored: no area holds unsaved edits, also after an empty list.
    for (const tSettingsArea& a : areas)
        a.Status(_system).Changed = false;
}

void ReadSettingsFromList(const QStringList& _list, tSettings& _settings)
{
    ReadSettingsFromList(_list, _settings.System);
}

void WriteSettingsToList(const tSetSystem& _system, QStringList& _list)
{
    _list.clear();
    for (const tSettingsArea& a : SettingsAreas())
        a.WriteToList(_system, _list);
}

void WriteSettingsToList(tSettings& _settings, QStringList& _list)
{
    WriteSettingsToList(_settings.System, _list);
}
