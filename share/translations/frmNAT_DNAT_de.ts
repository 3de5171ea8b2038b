<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmNAT_DNAT</name>
    <message id="frmNAT_DNAT.Caption">
        <source>DNAT - Port forwarding</source>
        <translation>DNAT - Portweiterleitung</translation>
    </message>
    <message id="frmNAT_DNAT.lblTitle">
        <source>Port forwarding</source>
        <translation>Portweiterleitung</translation>
    </message>
    <message id="frmNAT_DNAT.lblHint">
        <source>Access to IP services in a isolated network</source>
        <translation>Zugriff auf IP-Dienste in einem isolierten Netzwerk</translation>
    </message>
    <message id="frmNAT_DNAT.IDS_0">
        <source>Settings changed in DNAT: WAN &gt; LAN</source>
        <translation>Einstellungen geändert in DNAT: WAN &gt; LAN</translation>
    </message>
    <message id="frmNAT_DNAT.IDS_1">
        <source>Settings changed in DNAT: LAN &gt; WAN</source>
        <translation>Einstellungen geändert in DNAT: LAN &gt; WAN</translation>
    </message>
    <message id="frmNAT_DNAT.IDS_2">
        <source>Discard settings from DNAT: WAN &gt; LAN</source>
        <translation>Einstellungen von DNAT: WAN &gt; LAN verworfen</translation>
    </message>
    <message id="frmNAT_DNAT.IDS_3">
        <source>Discard settings from DNAT: LAN &gt; WAN</source>
        <translation>Einstellungen von DNAT: LAN &gt; WAN verworfen</translation>
    </message>
</context>
</TS>
