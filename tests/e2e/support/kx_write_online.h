#pragma once
// Shared pieces of the online-write tests against kxdevice: the lines an area's write sends, and one
// edit for each of the sixteen areas (the session with the device: support/kx_device_session.h).

#include "../../support/kx_device_session.h"
#include "../../support/kx_settings.h"
#include "settings/u_change_areas.h"
#include "settings/u_changes.h"
#include "settings/u_settings_io.h"

#include <functional>
#include <string>
#include <vector>

namespace kxtest {

// The lines an area's online write sends, built on copies.
inline QStringList AreaLines(const tChangeArea& _area, const tSetSystem& _project, const tSettings& _device)
{
    tSetSystem project = _project;
    tSettings device = _device;
    QStringList lines;
    BuildAreaLines(_area, project, &device, lines);
    return lines;
}

inline void Toggle(QString& _value, const char* _a, const char* _b)
{
    _value = _value == QLatin1String(_a) ? QString::fromLatin1(_b) : QString::fromLatin1(_a);
}

// A rule list's edit: a first rule when there is none, else the first rule switched on or off.
template <typename List, typename Item> void EditRules(List& _list, const Item& _fresh)
{
    if (_list.RuleCount() == 0)
        _list.AppendRule(_fresh);
    else
        Toggle(_list.List[0].Active.value, "active", "inactive");
}

struct AreaEdit
{
    const char* Area;
    std::function<void(tSetSystem&)> Edit;
};

// One edit for each area: a value switched between two texts, so the edit differs from whatever
// the device holds. Values as the program's readers hold them ("ANY", "TCP"), so they compare
// equal after a read.
inline const std::vector<AreaEdit>& AreaEdits()
{
    static const std::vector<AreaEdit> edits = {
        {"Device",
         [](tSetSystem& _s) {
             Toggle(_s.Device.Description.value, "Line A", "Line B");
         }},
        {"ExtraSets",
         [](tSetSystem& _s) {
             Toggle(_s.ExtraSets.Serviceaccess.value, "yes", "no");
         }},
        {"Syslog",
         [](tSetSystem& _s) {
             Toggle(_s.Syslog.values.server.value, "10.0.0.1", "10.0.0.2");
         }},
        {"NetCap",
         [](tSetSystem& _s) {
             Toggle(_s.NetCap.values.listlimit.value, "100", "200");
         }},
        {"Time",
         [](tSetSystem& _s) {
             Toggle(_s.Time.Timeset.Zone.value, "Europe/Paris", "Europe/Berlin");
         }},
        {"Mode",
         [](tSetSystem& _s) {
             Toggle(_s.Mode.value, "bridge", "gateway");
         }},
        {"Users",
         [](tSetSystem& _s) {
             Toggle(_s.Users.values.viewer.enabled.value, "on", "off");
         }},
        {"Network",
         [](tSetSystem& _s) {
             Toggle(_s.Network.WAN.IP.value, "10.1.1.1", "10.1.1.2");
         }},
        {"NAT.SNAT",
         [](tSetSystem& _s) {
             Toggle(_s.NAT.SNAT.WAN2LAN.value, "active", "inactive");
         }},
        {"NAT.SimpleNAT",
         [](tSetSystem& _s) {
             tSimpleNATItem r;
             r.WANIP.value = QStringLiteral("10.0.0.10");
             r.LANIP.value = QStringLiteral("192.168.1.10");
             r.Comment.value = QStringLiteral("press");
             r.Active.value = QStringLiteral("active");
             EditRules(_s.NAT.SimpleNAT, r);
         }},
        {"NAT.NetworkNAT",
         [](tSetSystem& _s) {
             tNetNATItem r;
             r.VIPRange.value = QStringLiteral("10.0.1.0/24");
             r.Comment.value = QStringLiteral("cell 2");
             r.Active.value = QStringLiteral("active");
             EditRules(_s.NAT.NetworkNAT, r);
         }},
        {"NAT.DNAT.WAN2LAN",
         [](tSetSystem& _s) {
             EditRules(_s.NAT.DNAT.WAN2LAN,
                       PortForward(QStringLiteral("8080"), QStringLiteral("192.168.1.20"),
                                   QStringLiteral("80"), QStringLiteral("web")));
         }},
        {"NAT.DNAT.LAN2WAN",
         [](tSetSystem& _s) {
             EditRules(_s.NAT.DNAT.LAN2WAN, OutwardForward(QStringLiteral("502"), QStringLiteral("10.0.0.30"),
                                                           QStringLiteral("502"), QStringLiteral("modbus")));
         }},
        {"Packetfilter.WAN2LAN",
         [](tSetSystem& _s) {
             EditRules(_s.Packetfilter.WAN2LAN, FilterRule(QStringLiteral("192.168.1.30/32")));
         }},
        {"Packetfilter.LAN2WAN",
         [](tSetSystem& _s) {
             EditRules(_s.Packetfilter.LAN2WAN, FilterRule(QStringLiteral("10.0.0.40/32")));
         }},
        {"Staticroutes",
         [](tSetSystem& _s) {
             tSRItem r;
             r.NetIP.value = QStringLiteral("10.5.0.0");
             r.NetMask.value = QStringLiteral("255.255.0.0");
             r.Gateway.value = QStringLiteral("192.168.1.254");
             r.Comment.value = QStringLiteral("plant net");
             r.Active.value = QStringLiteral("active");
             EditRules(_s.Staticroutes, r);
         }},
    };
    return edits;
}

inline std::string AreaTestName(const char* _area)
{
    return QString::fromLatin1(_area).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
}

} // namespace kxtest
