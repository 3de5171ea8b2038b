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
    <message id="frmPacketfilter.IDS_600">
        <source>The learned Network traffic proposes other settings than your Project holds:</source>
        <translation>Der gelernte Netzwerkverkehr schlägt andere Einstellungen vor, als Ihr Projekt enthält:</translation>
    </message>
    <message id="frmPacketfilter.IDS_601">
        <source>Operation mode: </source>
        <translation>Betriebsart: </translation>
    </message>
    <message id="frmPacketfilter.IDS_602">
        <source>Bridge Interface: </source>
        <translation>Bridge-Schnittstelle: </translation>
    </message>
    <message id="frmPacketfilter.IDS_603">
        <source>LAN Interface: </source>
        <translation>LAN-Schnittstelle: </translation>
    </message>
    <message id="frmPacketfilter.IDS_604">
        <source>WAN Interface: </source>
        <translation>WAN-Schnittstelle: </translation>
    </message>
    <message id="frmPacketfilter.IDS_605">
        <source>Do you want to take them into your Project?</source>
        <translation>Möchten Sie diese Einstellungen in Ihr Projekt übernehmen?</translation>
    </message>
    <message id="frmPacketfilter.IDS_606">
        <source>Do you want to take them into your Project and send them to the Device now?</source>
        <translation>Möchten Sie diese Einstellungen in Ihr Projekt übernehmen und jetzt an das Gerät senden?</translation>
    </message>
    <message id="frmPacketfilter.IDS_607">
        <source>An IP Address of the proposal is invalid.</source>
        <translation>Eine IP-Adresse des Vorschlags ist ungültig.</translation>
    </message>
    <message id="frmPacketfilter.IDS_608">
        <source>A Subnet Mask of the proposal is invalid.</source>
        <translation>Eine Subnetzmaske des Vorschlags ist ungültig.</translation>
    </message>
    <message id="frmPacketfilter.IDS_609">
        <source>The LAN and the WAN Interface of the proposal are in the same Network.</source>
        <translation>Die LAN- und die WAN-Schnittstelle des Vorschlags liegen im selben Netzwerk.</translation>
    </message>
    <message id="frmPacketfilter.IDS_610">
        <source>The proposal is not taken; your Operation mode and Interfaces stay as they are.</source>
        <translation>Der Vorschlag wird nicht übernommen; Ihre Betriebsart und Schnittstellen bleiben unverändert.</translation>
    </message>
    <message id="frmPacketfilter.IDS_611">
        <source>Operation mode and Interfaces taken from the learned Network traffic</source>
        <translation>Betriebsart und Schnittstellen aus dem gelernten Netzwerkverkehr übernommen</translation>
    </message>
</context>
</TS>
