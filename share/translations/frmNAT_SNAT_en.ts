<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmNAT_SNAT</name>
    <message id="frmNAT_SNAT.Caption">
        <source>SNAT</source>
        <translation>SNAT</translation>
    </message>
    <message id="frmNAT_SNAT.lblTitle">
        <source>SNAT</source>
        <translation>SNAT</translation>
    </message>
    <message id="frmNAT_SNAT.lblHint">
        <source>Replace the sender address of forwarded packets by the address of the device</source>
        <translation>Replace the sender address of forwarded packets by the address of the device</translation>
    </message>
    <message id="frmNAT_SNAT.gbxSNAT">
        <source>Source NAT</source>
        <translation>Source NAT</translation>
    </message>
    <message id="frmNAT_SNAT.lblWANLAN">
        <source>WAN to LAN</source>
        <translation>WAN to LAN</translation>
    </message>
    <message id="frmNAT_SNAT.lblLANWAN">
        <source>LAN to WAN</source>
        <translation>LAN to WAN</translation>
    </message>
    <message id="frmNAT_SNAT.swActive">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="frmNAT_SNAT.IDS_0">
        <source>Discard settings from SNAT</source>
        <translation>Discard settings from SNAT</translation>
    </message>
    <message id="frmNAT_SNAT.IDS_1">
        <source>Every Packet with Sender as </source>
        <translation>Every Packet with Sender as </translation>
    </message>
    <message id="frmNAT_SNAT.IDS_2">
        <source> will be exchanged with </source>
        <translation> will be exchanged with </translation>
    </message>
</context>
</TS>
