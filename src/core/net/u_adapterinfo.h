#pragma once
// The computer's own network adapters, as the connect dialog and the USB watch need them: a
// readable description, the first IPv4 address with its mask, the default gateway and the DHCP
// server, all as dotted text.
//
// On Linux the interfaces and their addresses come from QNetworkInterface; the description is
// built from /sys/class/net/<if> (the driver and, for USB adapters, the device's manufacturer and
// product), the gateway from /proc/net/route and the DHCP server from the lease files of
// dhclient, systemd-networkd and NetworkManager. The device's USB network is recognised by its
// description (IsDeviceUsbAdapter), so a gadget driven by rndis_host, cdc_ether, cdc_ncm or
// cdc_eem is described with the marker "USB Ethernet/RNDIS".
//
// For the simulator and demonstrations one adapter can be declared the device's USB adapter
// (option --usb-adapter NAME or KXMANAGER_USB_ADAPTER): it is described as "USB KORVEX (NAME)" and
// listed even when it is the loopback interface.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct tNetworkInterface
{
    QString Description; // as the program builds it, see above
    QString Adaptername; // the interface name ("eth0")
    QString AddrIP;      // the first IPv4 address; "0.0.0.0" when there is none
    QString SubnetMask;  // the mask of that address
    QString Gateway;     // the default route's gateway through this adapter; empty when none
    QString Broadcast;   // (address AND mask) OR NOT mask
    QString DHCPServer;  // from the DHCP client's lease; empty when unknown
};

// In the kernel's interface index order.
using tNetworkInterfaceList = QList<tNetworkInterface>;

// What the operating system tells about one interface, before the files are read.
struct tLinkInfo
{
    QString Name;
    int Index = 0;
    bool Loopback = false;
    QString IP;   // first IPv4 address, empty when none
    QString Mask; // its mask
};

// Where GetAdapterList looks. The default reads the running system; tests point Root at a fake
// tree (Root + "/sys/class/net", Root + "/proc/net/route", Root + "/var/lib/...", Root + "/run/...")
// and hand in the interfaces.
struct tAdapterSource
{
    QString Root;                            // prefix of every file path; empty: "/"
    std::function<QList<tLinkInfo>()> Links; // unset: QNetworkInterface
    QString UsbAdapter;                      // the adapter declared the device's USB adapter

    // The running system with the process-wide declared USB adapter (UsbAdapterSetting).
    static tAdapterSource System();
};

// Empties _list and fills it from the operating system. false (and an empty list) when no
// interface at all could be read.
bool GetAdapterList(tNetworkInterfaceList& _list);
bool GetAdapterList(tNetworkInterfaceList& _list, const tAdapterSource& _source);

// True when the description carries one of the markers of the device's USB adapter,
// "USB Ethernet/RNDIS" or "USB KORVEX".
bool IsDeviceUsbAdapter(const tNetworkInterface& _adapter);

// "--usb-adapter NAME" (or "--usb-adapter=NAME") wins, then the environment variable
// KXMANAGER_USB_ADAPTER; empty when neither names an adapter.
QString ResolveUsbAdapter(const QStringList& _args);

// The process-wide declared USB adapter that tAdapterSource::System() uses; set once at start.
void SetUsbAdapterSetting(const QString& _name);
QString UsbAdapterSetting();
