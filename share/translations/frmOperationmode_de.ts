<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmOperationmode</name>
    <message id="frmOperationmode.Caption">
        <source>Operation mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message id="frmOperationmode.lblTitle">
        <source>Operation mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message id="frmOperationmode.rbtnBridgemode">
        <source>Bridge Mode</source>
        <translation>Bridge-Modus</translation>
    </message>
    <message id="frmOperationmode.lblBridgemode">
        <source>Protect single components inside a network</source>
        <translation>Einzelne Komponenten innerhalb eines Netzwerks schützen</translation>
    </message>
    <message id="frmOperationmode.rbtnGatewaymode">
        <source>Gateway Mode</source>
        <translation>Gateway-Modus</translation>
    </message>
    <message id="frmOperationmode.lblGatewaymode">
        <source>Segment two networks</source>
        <translation>Zwei Netzwerke trennen</translation>
    </message>
    <message id="frmOperationmode.IDS_0">
        <source>Discard settings from Operation mode</source>
        <translation>Einstellungen der Betriebsart verworfen</translation>
    </message>
    <message id="frmOperationmode.IDS_1">
        <source>Settings changed to </source>
        <translation>Einstellungen geändert auf </translation>
    </message>
</context>
</TS>
