// The local adapter list over a fake /sys, /proc, /var and /run tree, and the declared USB adapter
// of the simulator and demonstrations.
#include "net/u_adapterinfo.h"
#include "support/kx_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file tree laid out like the one the adapter reader looks at.
class tFakeSystem
{
public:
    QString Root() const { return m_dir.path(); }

    void Write(const QString& _relative, const QString& _text) const
    {
        const QString path = Root() + QLatin1Char('/') + _relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(_text.toUtf8());
    }

    void Link(const QString& _relativeLink, const QString& _relativeTarget) const
    {
        const QString link = Root() + QLatin1Char('/') + _relativeLink;
        const QString target = Root() + QLatin1Char('/') + _relativeTarget;
        QDir().mkpath(QFileInfo(link).path());
        QDir().mkpath(target);
        ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
    }

    // An interface whose device is interface 1.0 of a USB device; empty names are left out.
    void UsbNic(const QString& _if, const QString& _usbdev, const QString& _driver,
                const QString& _manufacturer, const QString& _product) const
    {
        const QString dev = S("sys/devices/pci0000:00/0000:00:14.0/usb1/") + _usbdev;
        const QString intf = dev + S("/") + _usbdev + S(":1.0");
        Write(dev + S("/idVendor"), S("1d6b\n"));
        if (!_manufacturer.isEmpty())
            Write(dev + S("/manufacturer"), _manufacturer + S("\n"));
        if (!_product.isEmpty())
            Write(dev + S("/product"), _product + S("\n"));
        Link(intf + S("/driver"), S("sys/bus/usb/drivers/") + _driver);
        Link(S("sys/class/net/") + _if + S("/device"), intf);
    }

    void PciNic(const QString& _if, const QString& _slot, const QString& _driver) const
    {
        const QString dev = S("sys/devices/pci0000:00/") + _slot;
        Write(dev + S("/vendor"), S("0x8086\n"));
        Link(dev + S("/driver"), S("sys/bus/pci/drivers/") + _driver);
        Link(S("sys/class/net/") + _if + S("/device"), dev);
    }

    void VirtualNic(const QString& _if) const { Write(S("sys/class/net/") + _if + S("/ifindex"), S("9\n")); }

private:
    QTemporaryDir m_dir;
};

tLinkInfo Lnk(const char* _name, int _index, const char* _ip = "", const char* _mask = "", bool _loop = false)
{
    tLinkInfo l;
    l.Name = S(_name);
    l.Index = _index;
    l.IP = S(_ip);
    l.Mask = S(_mask);
    l.Loopback = _loop;
    return l;
}

const tNetworkInterface* Find(const tNetworkInterfaceList& _list, const char* _name)
{
    for (const tNetworkInterface& a : _list)
        if (a.Adaptername == S(_name))
            return &a;
    return nullptr;
}

// A computer with a loopback, a PCI ethernet, the device's RNDIS gadget without names and with
// no address yet, a cdc_ether device with product names, a USB dongle of another driver, a wireless
// card and a bridge; each DHCP client format names a server for one of them.
class AdapterListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sys.PciNic(S("eth0"), S("0000:00:1f.6"), S("e1000e"));
        // The root hub has names of its own; a nameless gadget below it must not take them.
        sys.Write(S("sys/devices/pci0000:00/0000:00:14.0/usb1/idVendor"), S("1d6b\n"));
        sys.Write(S("sys/devices/pci0000:00/0000:00:14.0/usb1/product"), S("xHCI Host Controller\n"));
        sys.UsbNic(S("usb0"), S("1-1"), S("rndis_host"), QString(), QString());
        sys.UsbNic(S("usb1"), S("1-2"), S("cdc_ether"), S("zqKORVEX"), S("zqKORVEX Firewall"));
        sys.UsbNic(S("enx00e04c680001"), S("1-3"), S("r8152"), S("Realtek"), S("USB 10/100/1000 LAN"));
        sys.PciNic(S("wlan0"), S("0000:00:14.3"), S("iwlwifi"));
        sys.VirtualNic(S("br0"));

        // Two default routes through eth0 (the lower metric wins), one through wlan0; a network
        // route and a default route without gateway do not count.
        sys.Write(S("proc/net/route"),
                  S("Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
                    "eth0\t00000000\tFE00A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
                    "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                    "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
                    "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t700\t00000000\t0\t0\t0\n"
                    "usb1\t00000000\t00000000\t0001\t0\t0\t50\t00000000\t0\t0\t0\n"));

        // dhclient: eth0's newest lease wins; br0's lease gave another address than br0 has now.
        sys.Write(S("var/lib/dhcp/dhclient.leases"),
                  S("lease {\n  interface \"eth0\";\n  fixed-address 192.168.0.20;\n"
                    "  option subnet-mask 255.255.255.0;\n  option dhcp-server-identifier 192.168.0.99;\n}\n"
                    "lease {\n  interface \"wlan9\";\n  fixed-address 192.168.0.20;\n"
                    "  option dhcp-server-identifier 10.9.9.9;\n}\n"
                    "lease {\n  interface \"eth0\";\n  fixed-address 192.168.0.20;\n"
                    "  option dhcp-server-identifier 192.168.0.1;\n  renew 4 2024/01/04 10:00:00;\n}\n"));
        sys.Write(S("var/lib/dhcp/dhclient.br0.leases"),
                  S("lease {\n  interface \"br0\";\n  fixed-address 172.16.5.5;\n"
                    "  option dhcp-server-identifier 172.16.0.1;\n}\n"));
        // systemd-networkd names the lease by the interface index (usb1 is 4).
        sys.Write(S("run/systemd/netif/leases/4"),
                  S("# This is private data. Do not parse.\nADDRESS=10.0.0.50\nNETMASK=255.255.255.0\n"
                    "SERVER_ADDRESS=10.0.0.1\n"));
        // NetworkManager: its internal client's KEY=value file and a file in dhclient's format.
        sys.Write(S("var/lib/NetworkManager/internal-6d1c-enx00e04c680001.lease"),
                  S("ADDRESS=172.20.0.7\nSERVER_ADDRESS=172.20.0.2\n"));
        sys.Write(
            S("var/lib/NetworkManager/dhclient-91ab-wlan0.lease"),
            S("lease {\n  fixed-address 192.168.1.33;\n  option dhcp-server-identifier 192.168.1.1;\n}\n"));
    }

    tAdapterSource Source(const QList<tLinkInfo>& _links, const QString& _usb = QString()) const
    {
        tAdapterSource s;
        s.Root = sys.Root();
        s.Links = [_links] {
            return _links;
        };
        s.UsbAdapter = _usb;
        return s;
    }

    // As the operating system lists them: not in index order.
    QList<tLinkInfo> Links() const
    {
        return {Lnk("wlan0", 6, "192.168.1.33", "255.255.255.0"),
                Lnk("lo", 1, "127.0.0.1", "255.0.0.0", true),
                Lnk("eth0", 2, "192.168.0.20", "255.255.255.0"),
                Lnk("usb0", 3),
                Lnk("usb1", 4, "10.0.0.50", "255.255.255.0"),
                Lnk("enx00e04c680001", 5, "172.20.0.7", "255.255.0.0"),
                Lnk("br0", 7, "172.16.9.9", "255.255.0.0")};
    }

    tFakeSystem sys;
};

TEST_F(AdapterListTest, DescribesEachAdapterInIndexOrderWithoutLoopback)
{
    tNetworkInterfaceList list;
    ASSERT_TRUE(GetAdapterList(list, Source(Links())));

    QStringList names, descriptions, usb;
    for (const tNetworkInterface& a : list) {
        names << a.Adaptername;
        descriptions << a.Description;
        if (IsDeviceUsbAdapter(a))
            usb << a.Adaptername;
    }
    EXPECT_EQ(names, L({"eth0", "usb0", "usb1", "enx00e04c680001", "wlan0", "br0"}));
    EXPECT_EQ(descriptions,
              L({"e1000e (eth0)", "USB Ethernet/RNDIS (usb0)", "zqKORVEX Firewall (USB Ethernet/RNDIS, usb1)",
                 "Realtek USB 10/100/1000 LAN (enx00e04c680001)", "iwlwifi (wlan0)", "br0"}));
    // Only the gadget drivers carry the marker; another USB dongle is an ordinary adapter.
    EXPECT_EQ(usb, L({"usb0", "usb1"}));
}

TEST_F(AdapterListTest, AddressesGatewaysAndDhcpServers)
{
    tNetworkInterfaceList list;
    ASSERT_TRUE(GetAdapterList(list, Source(Links())));

    struct tRow
    {
        const char* Name;
        const char* AddrIP;
        const char* SubnetMask;
        const char* Broadcast;
        const char* Gateway;
        const char* DHCPServer;
    };
    const tRow rows[] = {
        {"eth0", "192.168.0.20", "255.255.255.0", "192.168.0.255", "192.168.0.1", "192.168.0.1"},
        // No address yet: zeros, and no lease is believed.
        {"usb0", "0.0.0.0", "0.0.0.0", "255.255.255.255", "", ""},
        {"usb1", "10.0.0.50", "255.255.255.0", "10.0.0.255", "", "10.0.0.1"},
        {"enx00e04c680001", "172.20.0.7", "255.255.0.0", "172.20.255.255", "", "172.20.0.2"},
        {"wlan0", "192.168.1.33", "255.255.255.0", "192.168.1.255", "192.168.1.1", "192.168.1.1"},
        // The only lease is for an address br0 no longer has.
        {"br0", "172.16.9.9", "255.255.0.0", "172.16.255.255", "", ""},
    };
    for (const tRow& r : rows) {
        SCOPED_TRACE(r.Name);
        const tNetworkInterface* a = Find(list, r.Name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->AddrIP, S(r.AddrIP));
        EXPECT_EQ(a->SubnetMask, S(r.SubnetMask));
        EXPECT_EQ(a->Broadcast, S(r.Broadcast));
        EXPECT_EQ(a->Gateway, S(r.Gateway));
        EXPECT_EQ(a->DHCPServer, S(r.DHCPServer));
    }
}

TEST_F(AdapterListTest, MissingFilesLeaveDescriptionsPlainAndServersEmpty)
{
    tFakeSystem empty;
    tAdapterSource s;
    s.Root = empty.Root();
    s.Links = [] {
        return QList<tLinkInfo>{Lnk("eth7", 2, "192.168.0.20", "255.255.255.0")};
    };
    tNetworkInterfaceList list;
    ASSERT_TRUE(GetAdapterList(list, s));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Description, S("eth7"));
    EXPECT_TRUE(list[0].Gateway.isEmpty());
    EXPECT_TRUE(list[0].DHCPServer.isEmpty());
}

TEST_F(AdapterListTest, NoInterfacesAtAllIsAFailureWithAnEmptyList)
{
    tNetworkInterfaceList list{tNetworkInterface{S("old"), S("old0"), S("1.2.3.4"), {}, {}, {}, {}}};
    EXPECT_FALSE(GetAdapterList(list, Source({})));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(AdapterListTest, DeclaredUsbAdapterIsListedWithTheMarkerEvenAsLoopback)
{
    struct tCase
    {
        const char* Declared;
        tLinkInfo Link;
        const char* Description;
        const char* AddrIP;
    };
    const tCase cases[] = {
        {"lo", Lnk("lo", 1, "127.0.0.1", "255.0.0.0", true), "USB KORVEX (lo)", "127.0.0.1"},
        {"lo", Lnk("lo", 1, "", "", true), "USB KORVEX (lo)", "0.0.0.0"},
        // Declaring beats the driver's own description.
        {"eth0", Lnk("eth0", 2, "192.168.0.20", "255.255.255.0"), "USB KORVEX (eth0)", "192.168.0.20"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Declared);
        tNetworkInterfaceList list;
        ASSERT_TRUE(GetAdapterList(list, Source({c.Link}, S(c.Declared))));
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list[0].Description, S(c.Description));
        EXPECT_EQ(list[0].AddrIP, S(c.AddrIP));
        EXPECT_TRUE(IsDeviceUsbAdapter(list[0]));
    }
    // Without the declaration loopback stays out.
    tNetworkInterfaceList list;
    ASSERT_TRUE(GetAdapterList(list, Source({Lnk("lo", 1, "127.0.0.1", "255.0.0.0", true)}, S("usb9"))));
    EXPECT_TRUE(list.isEmpty());
}

TEST(AdapterMarkers, OnlyTheDeviceMarkersCount)
{
    struct tCase
    {
        const char* Description;
        bool Usb;
    };
    const tCase cases[] = {
        {"Remote NDIS based Internet Sharing Device", false},
        {"Remote NDIS Compatible Device", false},
        {"Realtek USB GbE Family Controller", false},
        {"USB Ethernet/RNDIS Gadget", true},
        {"zqKORVEX USB Ethernet/RNDIS Gadget #2", true},
        {"USB KORVEX (lo)", true},
        {"usb ethernet/rndis gadget", false},
    };
    for (const tCase& c : cases) {
        tNetworkInterface a;
        a.Description = S(c.Description);
        EXPECT_EQ(IsDeviceUsbAdapter(a), c.Usb) << c.Description;
    }
}

TEST(UsbAdapterOption, OptionWinsOverEnvironment)
{
    qputenv("KXMANAGER_USB_ADAPTER", "from-env");
    EXPECT_EQ(ResolveUsbAdapter({S("kxmanager")}), S("from-env"));
    EXPECT_EQ(ResolveUsbAdapter({S("kxmanager"), S("--usb-adapter"), S("lo")}), S("lo"));
    EXPECT_EQ(ResolveUsbAdapter({S("kxmanager"), S("--usb-adapter=usb1")}), S("usb1"));
    EXPECT_EQ(ResolveUsbAdapter({S("kxmanager"), S("--data-dir"), S("/tmp/x"), S("--usb-adapter"), S("lo")}),
              S("lo"));
    // An option without its value does not count.
    EXPECT_EQ(ResolveUsbAdapter({S("kxmanager"), S("--usb-adapter")}), S("from-env"));
    qunsetenv("KXMANAGER_USB_ADAPTER");
    EXPECT_TRUE(ResolveUsbAdapter({S("kxmanager")}).isEmpty());
}

// The seam on the real system: loopback declared the device's USB adapter.
TEST(UsbAdapterOption, DeclaredLoopbackIsListedOnThisComputer)
{
    SetUsbAdapterSetting(ResolveUsbAdapter({S("kxmanager"), S("--usb-adapter"), S("lo")}));
    tNetworkInterfaceList list;
    const bool ok = GetAdapterList(list);
    SetUsbAdapterSetting(QString());
    ASSERT_TRUE(ok);
    const tNetworkInterface* lo = Find(list, "lo");
    ASSERT_NE(lo, nullptr);
    EXPECT_EQ(lo->Description, S("USB KORVEX (lo)"));
    EXPECT_EQ(lo->AddrIP, S("127.0.0.1"));
    EXPECT_EQ(lo->SubnetMask, S("255.0.0.0"));
    EXPECT_TRUE(IsDeviceUsbAdapter(*lo));

    // Undeclared, loopback is not an adapter to reach a device through.
    ASSERT_TRUE(GetAdapterList(list));
    EXPECT_EQ(Find(list, "lo"), nullptr);
}

} // namespace
