<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmNetlist</name>
    <message id="frmNetlist.Caption">
        <source>Networklist</source>
        <translation>Netzwerkliste</translation>
    </message>
    <message id="frmNetlist.lblTitle">
        <source>Network Learning</source>
        <translation>Netzwerk lernen</translation>
    </message>
    <message id="frmNetlist.gbxNetCap">
        <source>Network Traffic Capture</source>
        <translation>Aufzeichnung des Netzwerkverkehrs</translation>
    </message>
    <message id="frmNetlist.cbxEnable">
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message id="frmNetlist.lblCaptureMode">
        <source>Capturemode</source>
        <translation>Aufzeichnungsmodus</translation>
    </message>
    <message id="frmNetlist.lblListlimit">
        <source>Listlimit</source>
        <translation>Listengrenze</translation>
    </message>
    <message id="frmNetlist.IDS_0">
        <source>Discard settings from NetCap</source>
        <translation>Einstellungen von NetCap verworfen</translation>
    </message>
    <message id="frmNetlist.IDS_1">
        <source>NetCap changed from </source>
        <translation>NetCap geändert von </translation>
    </message>
    <message id="frmNetlist.IDS_2">
        <source> to </source>
        <translation> auf </translation>
    </message>
    <message id="frmNetlist.IDS_3">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="frmNetlist.IDS_4">
        <source>Mode </source>
        <translation>Modus </translation>
    </message>
</context>
</TS>
