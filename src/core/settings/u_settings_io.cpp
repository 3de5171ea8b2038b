#include "settings/u_settings_io.h"

const std::vector<tSettingsArea>& SettingsAreas()
{
    // The text order. Still to join, at their places: Syslog, NetCap, Time (before Mode); after
    // Mode: Users (the four auth readers in one entry), Network (LAN, WAN, Bridge, USB, Global in
    // one entry).
    static const std::vector<tSettingsArea> areas = {
        MakeSettingsArea(
            QStringLiteral("Device"), [](auto& _s) -> auto& { return _s.Device; }),
        MakeSettingsArea(
            QStringLiteral("ExtraSets"), [](auto& _s) -> auto& { return _s.ExtraSets; }),
        MakeSettingsArea(
            QStringLiteral("Mode"), [](auto& _s) -> auto& { return _s.Mode; }),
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
