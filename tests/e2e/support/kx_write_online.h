#pragma once
// Shared pieces of the online-write tests against kxdevice: a session that records what it sent,
// the device's running configuration read through it, and one edit for each of the sixteen areas.

#include "device/u_sshfunc.h"
#include "project/u_sshsender.h"
#include "settings/u_change_areas.h"
#include "settings/u_changes.h"
#include "settings/u_settings_io.h"
#include "support/kx_device_process.h"

#include <functional>
#include <string>
#include <vector>

namespace kxtest {

struct LoggedSession
{
    LoggedSession()
    {
        ssh.DeviceMessage = [this](const QString&, const QString& _text) {
            log << _text;
        };
    }
    int Login(const DeviceProcess& _dev, const QString& _user = QStringLiteral("admin"))
    {
        ssh.Local_PW = _user; // the factory password of every account is its name
        return ssh.Connect(_user, QStringLiteral("pw"), QStringLiteral("127.0.0.1"), _dev.PortText());
    }
    // The command lines sent since the log was cleared, without their CR.
    QStringList Sent() const
    {
        QStringList out;
        for (const QString& l : log) {
            if (l.startsWith(QLatin1String("Send: ")))
                out << l.mid(6).chopped(1);
        }
        return out;
    }
    tSSHFunc ssh;
    tSSHSender sender{&ssh}; // what the sending loop talks to
    QStringList log;
};

// "show running-config" through the session into a fresh tSettings.
inline bool ReadDevice(tSSHFunc& _ssh, tSettings& _out)
{
    if (!_ssh.SaveRunningConfigToFile(QString(), QString()))
        return false;
    _out = tSettings();
    ReadSettingsFromList(_ssh.LastResponse, _out.System);
    return true;
}

inline std::string Differing(const tSetSystem& _a, const tSetSystem& _b)
{
    QStringList names;
    for (const tChangeArea& area : ChangeAreas()) {
        if (area.Differs(_a, _b))
            names << area.Name;
    }
    return names.join(QLatin1Char(' ')).toStdString();
}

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

inline tPFItem FilterRule(const QString& _dst)
{
    tPFItem r;
    r.SrcMAC.value = QStringLiteral("ANY");
    r.SrcIP.value = QStringLiteral("ANY");
    r.SrcPort.value = QStringLiteral("ANY");
    r.DstMAC.value = QStringLiteral("ANY");
    r.DstIP.value = _dst;
    r.DstPort.value = QStringLiteral("443");
    r.Filter.value = QStringLiteral("ACCEPT");
    r.Protocol.value = QStringLiteral("TCP");
    r.Comment.value = QStringLiteral("https");
    r.Active.value = QStringLiteral("active");
    return r;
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
             tDNATItemWAN2LAN r;
             r.SrcIP.value = QStringLiteral("ANY");
             r.SrcPort.value = QStringLiteral("ANY");
             r.WANPort.value = QStringLiteral("8080");
             r.LANIP.value = QStringLiteral("192.168.1.20");
             r.LANPort.value = QStringLiteral("80");
             r.Protocol.value = QStringLiteral("TCP");
             r.Comment.value = QStringLiteral("web");
             r.Active.value = QStringLiteral("active");
             EditRules(_s.NAT.DNAT.WAN2LAN, r);
         }},
        {"NAT.DNAT.LAN2WAN",
         [](tSetSystem& _s) {
             tDNATItemLAN2WAN r;
             r.SrcIP.value = QStringLiteral("ANY");
             r.SrcPort.value = QStringLiteral("ANY");
             r.WANIP.value = QStringLiteral("10.0.0.30");
             r.WANPort.value = QStringLiteral("502");
             r.LANPort.value = QStringLiteral("502");
             r.Protocol.value = QStringLiteral("TCP");
             r.Comment.value = QStringLiteral("modbus");
             r.Active.value = QStringLiteral("active");
             EditRules(_s.NAT.DNAT.LAN2WAN, r);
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
