<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmPacketfilter</name>
    <message id="frmPacketfilter.Caption">
        <source>Packet Filter</source>
        <translation>Paketfilter</translation>
    </message>
    <message id="frmPacketfilter.IDS_0">
        <source>Settings changed in Packet Filter: WAN &gt; LAN</source>
        <translation>Einstellungen im Paketfilter geändert: WAN &gt; LAN</translation>
    </message>
    <message id="frmPacketfilter.IDS_1">
        <source>Settings changed in Packet Filter: LAN &gt; WAN</source>
        <translation>Einstellungen im Paketfilter geändert: LAN &gt; WAN</translation>
    </message>
    <message id="frmPacketfilter.IDS_2">
        <source>Discard settings from Packet Filter: WAN &gt; LAN</source>
        <translation>Einstellungen im Paketfilter verworfen: WAN &gt; LAN</translation>
    </message>
    <message id="frmPacketfilter.IDS_3">
        <source>Discard settings from Packet Filter: LAN &gt; WAN</source>
        <translation>Einstellungen im Paketfilter verworfen: LAN &gt; WAN</translation>
    </message>
    <message id="frmPacketfilter.IDS_4">
        <source>WAN &gt;&gt; LAN</source>
        <translation>WAN &gt;&gt; LAN</translation>
    </message>
    <message id="frmPacketfilter.IDS_5">
        <source>WAN &lt;&lt; LAN</source>
        <translation>WAN &lt;&lt; LAN</translation>
    </message>
    <message id="frmPacketfilter.IDS_6">
        <source>Needs Network traffic that the Device has learned (Network learning).</source>
        <translation>Benötigt Netzwerkverkehr, den das Gerät gelernt hat (Netzwerk-Lernen).</translation>
    </message>
    <message id="frmPacketfilter.lblTitle">
        <source>Packet Filter</source>
        <translation>Paketfilter</translation>
    </message>
    <message id="frmPacketfilter.lblHint">
        <source>Filter Data Traffic between WAN and LAN interface</source>
        <translation>Datenverkehr zwischen WAN- und LAN-Schnittstelle filtern</translation>
    </message>
    <message id="frmPacketfilter.btnNetworkRead">
        <source>Read Network traffic from Device</source>
        <translation>Netzwerkverkehr vom Gerät lesen</translation>
    </message>
    <message id="frmPacketfilter.tabWANLAN">
        <source>WAN &gt; LAN</source>
        <translation>WAN &gt; LAN</translation>
    </message>
    <message id="frmPacketfilter.tabLANWAN">
        <source>LAN &gt; WAN</source>
        <translation>LAN &gt; WAN</translation>
    </message>
    <message id="frmPacketfilter.cbxDisplayMAC">
        <source>MACs</source>
        <translation>MACs</translation>
    </message>
    <message id="frmPacketfilter.cbxDisplayIP">
        <source>IPs</source>
        <translation>IPs</translation>
    </message>
    <message id="frmPacketfilter.cbxDisplayPorts">
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
</context>
</TS>
