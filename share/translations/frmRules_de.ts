<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmRules</name>
    <message id="frmRules.IDS_0">
        <source>#</source>
        <translation>#</translation>
    </message>
    <message id="frmRules.IDS_1">
        <source>Add / Delete</source>
        <translation>Hinzufügen / Löschen</translation>
    </message>
    <message id="frmRules.IDS_2">
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message id="frmRules.IDS_3">
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message id="frmRules.IDS_4">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="frmRules.IDS_5">
        <source>WAN IP Address</source>
        <translation>WAN-IP-Adresse</translation>
    </message>
    <message id="frmRules.IDS_6">
        <source>LAN IP Address</source>
        <translation>LAN-IP-Adresse</translation>
    </message>
    <message id="frmRules.IDS_7">
        <source>Source IP</source>
        <translation>Quell-IP</translation>
    </message>
    <message id="frmRules.IDS_8">
        <source>Source Port</source>
        <translation>Quell-Port</translation>
    </message>
    <message id="frmRules.IDS_9">
        <source>WAN Port</source>
        <translation>WAN-Port</translation>
    </message>
    <message id="frmRules.IDS_10">
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message id="frmRules.IDS_11">
        <source>LAN IP</source>
        <translation>LAN-IP</translation>
    </message>
    <message id="frmRules.IDS_12">
        <source>LAN Port</source>
        <translation>LAN-Port</translation>
    </message>
    <message id="frmRules.IDS_13">
        <source>WAN IP</source>
        <translation>WAN-IP</translation>
    </message>
    <message id="frmRules.IDS_14">
        <source>Source MAC</source>
        <translation>Quell-MAC</translation>
    </message>
    <message id="frmRules.IDS_15">
        <source>Destination MAC</source>
        <translation>Ziel-MAC</translation>
    </message>
    <message id="frmRules.IDS_16">
        <source>Destination IP</source>
        <translation>Ziel-IP</translation>
    </message>
    <message id="frmRules.IDS_17">
        <source>Dest. Port</source>
        <translation>Ziel-Port</translation>
    </message>
    <message id="frmRules.IDS_18">
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message id="frmRules.IDS_19">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="frmRules.IDS_20">
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message id="frmRules.IDS_21">
        <source>Netmask</source>
        <translation>Netzmaske</translation>
    </message>
    <message id="frmRules.IDS_22">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="frmRules.IDS_23">
        <source>virtual IP Network</source>
        <translation>Virtuelles IP-Netzwerk</translation>
    </message>
</context>
</TS>
