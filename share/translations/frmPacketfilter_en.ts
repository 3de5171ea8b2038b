<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmPacketfilter</name>
    <message id="frmPacketfilter.Caption">
        <source>Packet Filter</source>
        <translation>Packet Filter</translation>
    </message>
    <message id="frmPacketfilter.IDS_0">
        <source>Settings changed in Packet Filter: WAN &gt; LAN</source>
        <translation>Settings changed in Packet Filter: WAN &gt; LAN</translation>
    </message>
    <message id="frmPacketfilter.IDS_1">
        <source>Settings changed in Packet Filter: LAN &gt; WAN</source>
        <translation>Settings changed in Packet Filter: LAN &gt; WAN</translation>
    </message>
    <message id="frmPacketfilter.IDS_2">
        <source>Discard settings from Packet Filter: WAN &gt; LAN</source>
        <translation>Discard settings from Packet Filter: WAN &gt; LAN</translation>
    </message>
    <message id="frmPacketfilter.IDS_3">
        <source>Discard settings from Packet Filter: LAN &gt; WAN</source>
        <translation>Discard settings from Packet Filter: LAN &gt; WAN</translation>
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
        <translation>Needs Network traffic that the Device has learned (Network learning).</translation>
    </message>
    <message id="frmPacketfilter.lblTitle">
        <source>Packet Filter</source>
        <translation>Packet Filter</translation>
    </message>
    <message id="frmPacketfilter.lblHint">
        <source>Filter Data Traffic between WAN and LAN interface</source>
        <translation>Filter Data Traffic between WAN and LAN interface</translation>
    </message>
    <message id="frmPacketfilter.btnNetworkRead">
        <source>Read Network traffic from Device</source>
        <translation>Read Network traffic from Device</translation>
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
        <translation>The learned Network traffic proposes other settings than your Project holds:</translation>
    </message>
    <message id="frmPacketfilter.IDS_601">
        <source>Operation mode: </source>
        <translation>Operation mode: </translation>
    </message>
    <message id="frmPacketfilter.IDS_602">
        <source>Bridge Interface: </source>
        <translation>Bridge Interface: </translation>
    </message>
    <message id="frmPacketfilter.IDS_603">
        <source>LAN Interface: </source>
        <translation>LAN Interface: </translation>
    </message>
    <message id="frmPacketfilter.IDS_604">
        <source>WAN Interface: </source>
        <translation>WAN Interface: </translation>
    </message>
    <message id="frmPacketfilter.IDS_605">
        <source>Do you want to take them into your Project?</source>
        <translation>Do you want to take them into your Project?</translation>
    </message>
    <message id="frmPacketfilter.IDS_606">
        <source>Do you want to take them into your Project and send them to the Device now?</source>
        <translation>Do you want to take them into your Project and send them to the Device now?</translation>
    </message>
    <message id="frmPacketfilter.IDS_607">
        <source>An IP Address of the proposal is invalid.</source>
        <translation>An IP Address of the proposal is invalid.</translation>
    </message>
    <message id="frmPacketfilter.IDS_608">
        <source>A Subnet Mask of the proposal is invalid.</source>
        <translation>A Subnet Mask of the proposal is invalid.</translation>
    </message>
    <message id="frmPacketfilter.IDS_609">
        <source>The LAN and the WAN Interface of the proposal are in the same Network.</source>
        <translation>The LAN and the WAN Interface of the proposal are in the same Network.</translation>
    </message>
    <message id="frmPacketfilter.IDS_610">
        <source>The proposal is not taken; your Operation mode and Interfaces stay as they are.</source>
        <translation>The proposal is not taken; your Operation mode and Interfaces stay as they are.</translation>
    </message>
    <message id="frmPacketfilter.IDS_611">
        <source>Operation mode and Interfaces taken from the learned Network traffic</source>
        <translation>Operation mode and Interfaces taken from the learned Network traffic</translation>
    </message>
</context>
</TS>
