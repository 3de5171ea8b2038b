<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmPacketfilterMain</name>
    <message id="frmPacketfilterMain.Caption">
        <source>Packet filter Main</source>
        <translation>Packet filter Main</translation>
    </message>
    <message id="frmPacketfilterMain.IDS_0">
        <source>Drop (the Sender will not be informed)</source>
        <translation>Drop (the Sender will not be informed)</translation>
    </message>
    <message id="frmPacketfilterMain.IDS_1">
        <source>Reject (the Sender will be informed with ICMP)</source>
        <translation>Reject (the Sender will be informed with ICMP)</translation>
    </message>
    <message id="frmPacketfilterMain.lblTitle">
        <source>Packet Filter</source>
        <translation>Packet Filter</translation>
    </message>
    <message id="frmPacketfilterMain.lblHint">
        <source>Define the basic setting of the packet filter for each direction.</source>
        <translation>Define the basic setting of the packet filter for each direction.</translation>
    </message>
    <message id="frmPacketfilterMain.gbxWANLAN">
        <source>WAN &gt; LAN</source>
        <translation>WAN &gt; LAN</translation>
    </message>
    <message id="frmPacketfilterMain.gbxLANWAN">
        <source>LAN &gt; WAN</source>
        <translation>LAN &gt; WAN</translation>
    </message>
    <message id="frmPacketfilterMain.lblWANLANHint">
        <source>Access from the external to the internal network can present a security risk. Define the basic setting for communication from WAN to LAN.</source>
        <translation>Access from the external to the internal network can present a security risk. Define the basic setting for communication from WAN to LAN.</translation>
    </message>
    <message id="frmPacketfilterMain.lblLANWANHint">
        <source>Access from the internal to the external network is mostly not necessary. Define the basic setting for communication from LAN to WAN.</source>
        <translation>Access from the internal to the external network is mostly not necessary. Define the basic setting for communication from LAN to WAN.</translation>
    </message>
    <message id="frmPacketfilterMain.rbtnWhitelist">
        <source>Decline everything, except filter rules (recommended)</source>
        <translation>Decline everything, except filter rules (recommended)</translation>
    </message>
    <message id="frmPacketfilterMain.rbtnBlacklist">
        <source>Allow everything, except filter rules</source>
        <translation>Allow everything, except filter rules</translation>
    </message>
    <message id="frmPacketfilterMain.rbtnOff">
        <source>Allow everything (Filter Off)</source>
        <translation>Allow everything (Filter Off)</translation>
    </message>
    <message id="frmPacketfilterMain.lblDeclinemode">
        <source>Decline Mode</source>
        <translation>Decline Mode</translation>
    </message>
</context>
</TS>
