<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmNAT_SimpleNAT</name>
    <message id="frmNAT_SimpleNAT.Caption">
        <source>Simple NAT</source>
        <translation>Simple NAT</translation>
    </message>
    <message id="frmNAT_SimpleNAT.lblTitle">
        <source>Simple NAT</source>
        <translation>Simple NAT</translation>
    </message>
    <message id="frmNAT_SimpleNAT.lblHint">
        <source>Access to IP devices in a isolated network</source>
        <translation>Zugriff auf IP-Geräte in einem isolierten Netzwerk</translation>
    </message>
    <message id="frmNAT_SimpleNAT.IDS_0">
        <source>Settings changed in SimpleNAT</source>
        <translation>Einstellungen geändert in SimpleNAT</translation>
    </message>
    <message id="frmNAT_SimpleNAT.IDS_1">
        <source>Settings changed in Packet Filter: WAN &gt; LAN</source>
        <translation>Einstellungen geändert in Paketfilter: WAN &gt; LAN</translation>
    </message>
    <message id="frmNAT_SimpleNAT.IDS_2">
        <source>Discard settings from Simple-NAT</source>
        <translation>Einstellungen von Simple-NAT verworfen</translation>
    </message>
</context>
</TS>
