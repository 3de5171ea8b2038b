<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmStaticroutes</name>
    <message id="frmStaticroutes.Caption">
        <source>Static Routes</source>
        <translation>Statische Routen</translation>
    </message>
    <message id="frmStaticroutes.IDS_0">
        <source>Settings changed in Static Routes</source>
        <translation>Einstellungen der statischen Routen geändert</translation>
    </message>
    <message id="frmStaticroutes.IDS_1">
        <source>Discard settings from Static Routes</source>
        <translation>Einstellungen der statischen Routen verworfen</translation>
    </message>
    <message id="frmStaticroutes.lblTitle">
        <source>Static Routes</source>
        <translation>Statische Routen</translation>
    </message>
    <message id="frmStaticroutes.lblHint">
        <source>Define Routes to access Network on the WAN site</source>
        <translation>Routen zu Netzwerken auf der WAN-Seite festlegen</translation>
    </message>
</context>
</TS>
