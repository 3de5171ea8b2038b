<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmStaticroutes</name>
    <message id="frmStaticroutes.Caption">
        <source>Static Routes</source>
        <translation>Static Routes</translation>
    </message>
    <message id="frmStaticroutes.IDS_0">
        <source>Settings changed in Static Routes</source>
        <translation>Settings changed in Static Routes</translation>
    </message>
    <message id="frmStaticroutes.IDS_1">
        <source>Discard settings from Static Routes</source>
        <translation>Discard settings from Static Routes</translation>
    </message>
    <message id="frmStaticroutes.lblTitle">
        <source>Static Routes</source>
        <translation>Static Routes</translation>
    </message>
    <message id="frmStaticroutes.lblHint">
        <source>Define Routes to access Network on the WAN site</source>
        <translation>Define Routes to access Network on the WAN site</translation>
    </message>
</context>
</TS>
